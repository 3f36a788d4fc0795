#pragma once
// The internet filing text: a tagged text in the manner of XML built from the
// format file "F_XML.TXT" and the caller's value collections, its inner part
// digested with the file seal's key, kept as a trace copy and packed into a
// zip archive, with limits on the number of declarations and on the size.
//
// Values and record lines are written exactly as received, without escaping:
// the data has been through the host conversion, which blanks quotes, and the
// authority's reader takes the bytes as the filer sent them under the seal.
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "packaging/clsCampo_XML.h"
#include "packaging/clsFicTemporal.h"
#include "platform/Collection.h"
#include "recordformat/Valores.h"

namespace packaging {

// Texts keyed "K_" followed by the field counter.
using ValoresMAC = plat::Collection<QString>;

class clsGestor_XML {
  public:
    clsGestor_XML();
    ~clsGestor_XML();
    clsGestor_XML(const clsGestor_XML&) = delete;
    clsGestor_XML& operator=(const clsGestor_XML&) = delete;

    bool booDesarrollo = false;
    int32_t lngMaxDeclaraciones = 100;
    int32_t lngMaxTamaño = 10000;
    QString strNomRegistroP = QStringLiteral("RP");
    QString strCodigoError;
    // Why the last booGenerarFichero could not write its archive, in the
    // program's language (the folder missing, read-only or full); empty when
    // it did or no reason is known.
    QString strMotivoError;
    QString strOZKNET;

    // Once per object: a second load finds its section names taken.
    bool booCargarFormato(const QString& p_strNF);
    // One declaration block: its "RI" and presenter-record sections and its
    // record lines, written to the work files now, so that a run holds no
    // more than the line in hand.
    void AddDeclaracion(const ValoresMAC& p_Datos, plat::CollectionPtr<QString> p_colPDF,
                        bool p_booPresentador);
    // The same with the record lines drawn one by one: `p_siguiente` gives
    // the next line and false when there is none; a fault it throws is shown
    // and ends the block's lines.
    using FuenteRegistros = std::function<bool(QString& p_strLinea)>;
    void AddDeclaracion(const ValoresMAC& p_Datos, const FuenteRegistros& p_siguiente, bool p_booPresentador);
    // The same with lines already in the text's code page: `p_siguiente`
    // points `p_linea` at the next line's bytes, which stay valid until it
    // is asked again.
    using FuenteBytes = std::function<bool(QByteArrayView& p_linea)>;
    void AddDeclaracion(const ValoresMAC& p_Datos, const FuenteBytes& p_siguiente, bool p_booPresentador);
    // The same with the record lines left where the caller keeps them: the
    // block holds `p_abrir`, and making the file draws the lines from a new
    // source of it twice, for the digest and for the text, so that no copy of
    // them is written. Each source must give the same lines; what one throws
    // ends the making of the file, which throws it on once its work files are
    // let go.
    using AbrirFuente = std::function<FuenteBytes()>;
    void AddDeclaracion(const ValoresMAC& p_Datos, AbrirFuente p_abrir, bool p_booPresentador);
    bool booGenerarFichero(const QString& p_strFichero, const ValoresMAC& p_colDatos, bool p_booPresentador);
    // The same from the record format engine's value collections: each value
    // stands for its text; a value holding a collection counts as missing.
    void AddDeclaracion(const recordformat::Valores& p_Datos, plat::CollectionPtr<QString> p_colPDF,
                        bool p_booPresentador);
    bool booGenerarFichero(const QString& p_strFichero, const recordformat::Valores& p_colDatos,
                           bool p_booPresentador);

    // A value by the element's object, property and format; values are sets
    // keyed by object name, each keyed by property name.
    QString strFormatearValorXML(const clsCampo_XML& p_Campo,
                                 const plat::Collection<plat::CollectionPtr<QString>>& p_Valores) const;

    // The sections loaded, for checks.
    const plat::Collection<QList<clsCampo_XML>>& formato() const { return m_formato; }

  private:
    enum class Forma { Plana, Atributos };
    class Salida;

    bool booDescomponerRegistro(const QString& p_strLinea, QStringList* p_campos, int p_intNumero) const;
    void AgregarElementoFormato(QList<clsCampo_XML>& seccion, const QStringList& campos) const;
    QStringList booGenerarSeccion(const QString& seccion, const ValoresMAC* valores, Forma forma,
                                  const QString& hash) const;
    QString strFormarLineaXML(const clsCampo_XML& campo, const QString& valor, Forma forma) const;
    void EscribirSeccion(Salida& out, const QString& etiqueta, const QString& seccion,
                         const ValoresMAC* valores, Forma forma, const QString& hash = QString()) const;
    bool booObtenerValor(const ValoresMAC& valores, int32_t contador, QString* valor) const;
    struct Trozo;
    struct Bloque;
    // Hands the pieces' bytes on in order, and in `p_lineas` how many record
    // lines each block left with its caller gave; false when a work file
    // could not be read or such a block's source threw (m_falloFuente).
    bool booRecorrer(const std::vector<Trozo>& p_trozos,
                     const std::function<void(const char*, qint64)>& p_destino,
                     std::vector<qsizetype>& p_lineas);
    bool booRecorrerBloque(const Bloque& p_bloque, const std::function<void(const char*, qint64)>& p_destino,
                           qsizetype& p_lineas);
    // The "DECLAR" part of a block, in the declarations' work file.
    void EscribirDeclaracion(const ValoresMAC& p_Datos, bool p_booPresentador);
    // The envelope around the inner text, with the inner text's digest,
    // written once into the archive and into the trace copy.
    // `p_lineas`: what the digest's pass counted of the lines the callers keep.
    bool booCrearFichero(const std::vector<Trozo>& p_interior, const QString& resumen, const QString& archivo,
                         const std::vector<qsizetype>& p_lineas);

    // Where a block's record lines lie in the records work file, already
    // written as SUBREG lines, or how they are drawn from the caller's.
    struct Bloque {
        qint64 desde = 0;
        qint64 bytes = 0;
        qsizetype lineas = 0;
        AbrirFuente fuente;
    };
    void QuitarRegistros();

    plat::Collection<QList<clsCampo_XML>> m_formato;
    QList<Bloque> m_bloques;
    clsFicTemporal m_temporal;
    QString m_declaraciones;
    // Made by the first block, removed once the file is made.
    QString m_registros;
    bool m_falloRegistros = false;
    std::exception_ptr m_falloFuente;
};

}  // namespace packaging
