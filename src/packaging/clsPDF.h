#pragma once
// Barcode pictures of a data file: the file is compressed (PKWARE format) and
// the compressed bytes are encoded as a Macro PDF417 sequence, one bitmap
// file per block (a single block is a plain PDF417 symbol).
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace packaging {

class clsPDF {
  public:
    clsPDF() = default;
    ~clsPDF();
    clsPDF(const clsPDF&) = delete;
    clsPDF& operator=(const clsPDF&) = delete;

    // intError after a source that needs more blocks than allowed.
    static constexpr int16_t ErrorDemasiadosBloques = 30;

    // Whether Borrar (and the end of a generated object) deletes the pictures.
    bool booBorrarBMPsCreados = true;
    // Whether the pictures are kept in memory under their names
    // (platform/MemoryFiles.h) for the pages of this program, instead of
    // being written to the temporary folder.
    bool booEnMemoria = false;

    int16_t intFormato() const { return m_formato; }
    void setIntFormato(int16_t v) { m_formato = v; }
    int16_t intNum_Maximo_Bloques() const { return m_maxBloques; }
    void setIntNum_Maximo_Bloques(int16_t v) { m_maxBloques = v; }
    int16_t intNum_Bloques() const { return m_numBloques; }
    int16_t intError() const { return m_error; }
    int16_t intContador() const { return m_contador; }
    void setIntContador(int16_t v) { m_contador = v; }
    bool booGenerado() const { return m_generado; }
    bool booIniciado() const { return m_iniciado; }

    bool booGenerar();
    // The blocks the source needs, counted as booGenerar would cut it but
    // without drawing any: true when they are no more than
    // intNum_Maximo_Bloques. False with intError ErrorDemasiadosBloques when
    // it needs more (a source far past the maximum is told so without
    // being cut), or with the reason booGenerar would give.
    bool booContarBloques();
    // The same for a source held in memory, compressed as the file would be,
    // with no file of its own nor a working file.
    bool booContarBloques(const QByteArray& p_bytFuente);
    // What booContarBloques counted; past the maximum, at least that many.
    int16_t intBloquesNecesarios() const { return m_necesarios; }
    // After a booContarBloques that fitted: the pictures of the blocks it
    // cut, as booGenerar makes them, without compressing or cutting the
    // source again (which may have changed since).
    bool booGenerarContados();
    // What booContarBloques cut, for a caller that counts many sources and
    // keeps their blocks elsewhere until it draws them: the blocks, the
    // sequence's file id and the format they were cut for.
    const QList<QByteArray>& bloquesContados() const { return m_contados; }
    const QString& strIdContados() const { return m_idContados; }
    int16_t intFormatoContados() const { return m_formatoContados; }
    // Such blocks handed back, as though this generator had counted them.
    void setContados(const QList<QByteArray>& p_bloques, const QString& p_strId, int16_t p_intFormato);
    void Borrar();
    // The picture of block p_intInd (1-based); empty outside 1..intNum_Bloques.
    QString strNF_Bloque(int16_t p_intInd) const;
    QString strNF_Origen() const { return m_origen; }
    void setStrNF_Origen(const QString& nombre);

  private:
    void reset();
    bool applySettings();
    bool encodeBlocks();
    bool contar(const QByteArray& p_bytComprimidos);
    // A block's picture under a name of its own: empty when it could not be kept.
    QString guardarBloque(const QImage& p_Imagen) const;

    bool m_iniciado = false;
    QString m_origen;
    QString m_trabajo;
    int16_t m_formato = 58;
    int16_t m_maxBloques = 1;
    bool m_generado = false;
    int16_t m_numBloques = 0;
    QStringList m_bloques{QString()};
    int16_t m_error = 0;
    int16_t m_contador = 0;
    int16_t m_necesarios = 0;
    QList<QByteArray> m_contados;
    QString m_idContados;
    int16_t m_formatoContados = 0;
};

}  // namespace packaging
