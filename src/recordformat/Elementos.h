#pragma once
// The model of a loaded definition file: formats, their fields and repeated
// groups (tables). Fields and tables are the items of a format, kept in
// record order; the format tells them apart by strTipoObjeto.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Collection.h"
#include "recordformat/Valores.h"
#include "recordformat/clsInformeNota.h"

namespace recordformat {

class ClsCampo;
class clsTabla;

// Where a build takes the value of each field from.
enum class FormaValores { MAC, MAO, MAP, COL, VAC, PorNombre };

// A run of one build: failures that must not produce a line.
struct EstadoConstruccion {
    bool booCorrecto = true;
};

class ElementoFormato : public plat::Object {
  public:
    virtual QString strTipoObjeto() const = 0;
    virtual QString strNombreElemento() const = 0;
    virtual ClsCampo* campo() { return nullptr; }
    virtual clsTabla* tabla() { return nullptr; }
};
using ElementoPtr = std::shared_ptr<ElementoFormato>;
using Elementos = plat::Collection<ElementoPtr>;

// The correction report of one record (notes, the record as corrected).
class clsInformeErrores {
  public:
    QString strFormato;
    QString strRegistro;
    QString strRegistroCorregido;
    plat::Collection<clsInformeNotaPtr> colNotas;

    void Inicializar(const QString& p_strFormato, const QString& p_strRegistro);
    void AgregarNota(ClsCampo& p_objCampo, int32_t p_lngFila, const QString& p_strValor, int32_t p_lngError,
                     const QString& p_strDesCas, const QString& p_strDesEus);
    int32_t lngCorregidos() const;
    void InformeModificaciones(Valores& p_colAvisos) const;
};

class ClsCampo : public ElementoFormato {
  public:
    // Definition properties, set by AsignarPropiedades.
    int32_t lngContador = 0;
    QString strNombreCampo;
    QString strTipoCampo = QStringLiteral(" ");
    int16_t intLongCampo = 0;
    QString strCampoCiego;
    bool booDefineTipo = false;
    QString strCampoDescripcion;
    bool booObligatorio = false;
    QString strObjeto;
    QString strPropiedad;
    QString strTipoVisor;
    // Items 13 and 14 of the definition line, kept as read.
    QString strItem13;
    QString strItem14;

    QString strTipoObjeto() const override { return QStringLiteral("CAMPO"); }
    QString strNombreElemento() const override { return strNombreCampo; }
    ClsCampo* campo() override { return this; }

    void AsignarPropiedades(const Valores& p_Datos, bool p_booConClave);

    // Positions.
    void booAgregar_LngIni_Campos(bool p_booTabla, int32_t p_lngInicial, int32_t p_lngLongitudFila);
    int32_t lngPosicionInicial(int32_t p_lngFila = 0) const;
    int32_t lngPosicionFinal(int32_t p_lngFila = 0) const;
    int32_t lngPosicionBase() const { return m_lngPosicionInicial; }
    bool booEnTabla() const { return m_booEnTabla; }
    int32_t lngLongRealCampo() const;
    bool booCumpleObligatorio(const QString& p_strValor) const;

    // Kinds and conversion.
    // How a kind formats a value.
    enum class Formateo : uint8_t {
        Texto, Numero, NumeroSigno, Dec3Signo, Dec3, Cent, CentSigno, Cent3, Cent3Signo
    };
    QString strTipoFormateo() const;
    QString strPrefijo() const;
    QString strSufijo() const;
    QString strFormatearValorFichero(const QString& p_strValor, bool* p_booAceptado = nullptr) const;
    bool booFormatearValorTexto(const QString& p_strValor, QString& p_strResultado) const;
    bool booFormatearValorNumerico(const QString& p_strValor, bool p_booSigno, QString& p_strResultado) const;
    bool booFormatearValorDecimal(const QString& p_strValor, int p_intDecimales, QString& p_strResultado,
                                  bool p_booConSigno, bool p_booSinPunto) const;
    QString strValorDefecto() const;
    static void ObtenerListaTipos(Valores& p_Datos);
    bool booValidarCampo(const Valores& p_Datos, Valores& p_Errores) const;
    static void AgregarErrorCampo(const QString& p_strClave, const QString& p_strTexto, Valores& p_Errores);

    static bool booEsNumerico(const QString& p_strValor);
    static bool booSoloDigitos(const QString& p_strValor);
    static bool booNumeroConSigno(const QString& p_strValor);
    static bool booDecimalConSigno(const QString& p_strValor, int p_intDecimales);
    static bool booDecimalSinSigno(const QString& p_strValor, int p_intDecimales);
    static bool booDescomponerNumero(const QString& p_strValor, const QString& p_strSeparador,
                                     QString& p_strSigno, QString& p_strEntero, QString& p_strDecimal);
    static QString strQuitarCerosIzquierda(const QString& p_strValor);
    static QString strQuitarCerosDerecha(const QString& p_strValor);

    // Reading.
    QString strExtraerValor(const QString& p_strRegistro, int32_t p_lngFila = 0) const;
    // Whether the field of a line outside a table holds the blind value,
    // both trimmed of blanks and compared upper-cased.
    bool booLlevaCiego(const QString& p_strRegistro) const;
    // The key of the counter in value collections: "K_" + lngContador.
    const QString& strClaveContador() const { return resuelto().clave; }
    bool booCargar_Maestro(const QString& p_strRegistro, int32_t p_lngFila, Valores& p_Datos,
                           FormaValores p_forma);
    bool booLlenarColeccion(const QString& p_strRegistro, int32_t p_lngFila, Valores& p_Datos);
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, int32_t p_lngFila, Valores& p_Datos);

    // Building.
    QString strValorFichero(const Valores& p_Datos, FormaValores p_forma, int p_intPosicion,
                            EstadoConstruccion& p_estado) const;
    // The same by counter from plain texts (the object manager's file texts).
    QString strValorFichero(const plat::Collection<QString>& p_Datos, EstadoConstruccion& p_estado) const;
    // The same from the value found for the counter (null: none found).
    QString strValorFichero(const QString* p_strHallado, EstadoConstruccion& p_estado) const;
    QString strValorFichero_ValDefect() const;
    // What a file text asks of the field, read once for a run that builds
    // many lines (PlanFormato).
    struct Relleno {
        // A kind of the table: an unknown one is formatted by the field,
        // which says so in a box.
        bool conocida = false;
        Formateo forma = Formateo::Texto;
        int32_t longitud = 0;  // the value's, between prefix and suffix
        QString prefijo, sufijo;
    };
    Relleno relleno() const;
    // Adds to a line the field's text of a value that strFormatearValorFichero
    // writes without a word, the same text; false, and the line as it was,
    // for any other value (refused, or with tabs or line ends to drop), which
    // is the field's to format and tell.
    static bool booAnadirValorFichero(const Relleno& p_Relleno, QStringView p_Valor, QString& p_strLinea);
    bool BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, int32_t p_lngFila);

    // Verifying.
    bool booVerificarRegistro(const QString& p_strRegistro, int32_t p_lngFila, Valores& p_Errores,
                              clsInformeErrores* p_objInforme);
    // What booVerificarRegistro asks of the field's text, read once for a
    // run that checks many lines (PlanFormato).
    struct Comprobacion {
        enum class Clase : uint8_t { Texto, Digitos, NumeroConSigno, DecimalConSigno, DecimalSinSigno };
        // A kind of the table: an unknown one is checked by the field itself,
        // which says so in a box.
        bool conocida = false;
        Clase clase = Clase::Texto;
        bool obligatorio = false;
        int32_t cuerpo = 0;  // the value's length, between prefix and suffix
        QString prefijo, sufijo;
    };
    Comprobacion comprobacion() const;
    // Whether the field's text, as a line in the host form holds it (its
    // bytes Latin-1), passes every check of booVerificarRegistro.
    static bool booSinHallazgos(const Comprobacion& p_Comprobacion, QLatin1String p_Texto);
    // The blind value as booLlevaCiego compares it.
    const QString& strCiegoComparable() const { return resuelto().ciegoComparable; }

    // Designer, listings and saving.
    void ObtenerDatosCampo(int p_intNumero, int32_t p_lngFila, Valores& p_Datos) const;
    void ObtenerAtributosTipoVisor(Valores& p_colAtributos) const;
    static bool booTieneAtributo(const Valores& p_colAtributos, const QString& p_strAtributo);
    bool booImportable() const;
    void PropiedadesGrid(Valores& p_Lista) const;
    QString strResumenPropiedades() const;
    void ObtenerInforme(int32_t p_intFila, Valores& p_Datos, int p_intNumCampo) const;
    bool booLstbox_Maestro(Valores& p_Datos, Valores& p_colLst, QString& p_strObjeto,
                           int32_t p_lngFila = 0) const;
    bool booFicheroFormato(const QString& p_strTipo, const QString& p_strSeparador, Valores& p_Datos) const;

  private:
    // What the type code, the counter and the blind value come to, read
    // once and kept while they stay as they were.
    struct Resuelto {
        bool listo = false;
        QString tipoCampo, ciego;  // what it was read from
        int32_t contador = 0;
        int indiceTipo = -1;  // in the type table; -1 for an unknown code
        const void* textos = nullptr;  // that type's texts
        QString clave;        // "K_" + the counter
        bool hayDefecto = false;
        QString defecto;  // strValorDefecto, when it shows nothing
        QString ciegoComparable;  // the blind value trimmed and upper-cased
        plat::LookupMemo<1> buscada;  // where the counter's key was found last
    };
    const Resuelto& resuelto() const;
    // What a build does with the value found (or the default): the messages
    // of a value missing or obligatory, then the field text.
    QString terminarValorFichero(const QString& p_strValor, bool p_booBusqueda, bool p_booFallida,
                                 FormaValores p_forma, EstadoConstruccion& p_estado) const;

    int32_t m_lngPosicionInicial = 0;
    bool m_booEnTabla = false;
    int32_t m_lngLongitudFilaTabla = 0;
    mutable Resuelto m_resuelto;
};
using ClsCampoPtr = std::shared_ptr<ClsCampo>;

class clsTabla : public ElementoFormato {
  public:
    int32_t intCamposEsperados = 0;
    int32_t lngFilas = 0;

    QString strNombre() const { return m_strNombre; }
    void setStrNombre(const QString& p_strNombre);
    QString strTipoObjeto() const override { return QStringLiteral("TABLA"); }
    QString strNombreElemento() const override { return m_strNombre; }
    clsTabla* tabla() override { return this; }

    plat::Collection<ClsCampoPtr>& colCampos() { return m_campos; }
    const plat::Collection<ClsCampoPtr>& colCampos() const { return m_campos; }
    int32_t lngCampos() const { return m_campos.count(); }
    int16_t intCampos() const { return static_cast<int16_t>(m_campos.count()); }
    int32_t lngLongitudFila() const;
    int32_t lngLongRealTabla() const;
    int32_t lngLongitudCampo(const QString& p_strCampo) const;
    QString strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo) const;

    void AsignarPropiedades(const Valores& p_Datos);
    void AgregarCampo(const Valores& p_Datos, bool p_booConClave);
    bool booAgregar_LngIni_Campos(int32_t& p_lngInicial);

    bool booObtenerValorCampo(const QString& p_strRegistro, Valores& p_Datos);
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, Valores& p_Datos);
    bool booCargar_Maestro(const QString& p_strRegistro, Valores& p_Maestro, FormaValores p_forma);
    QString strValorFichero(const Valores& p_Datos, FormaValores p_forma, EstadoConstruccion& p_estado) const;
    bool booVerificarRegistro(const QString& p_strRegistro, int32_t p_intFila, Valores& p_Errores,
                              clsInformeErrores* p_objInforme);

    bool booLstbox_Maestro(Valores& p_Datos, Valores& p_colLst, QString& p_strObjeto) const;
    void ObtenerInforme(Valores& p_Datos, int& p_intNumCampo) const;
    void ObtenerDatosTabla(Valores& p_Datos, int& p_intNumCampo, const QString& p_strRegistro) const;
    bool booFicheroFormato(const QString& p_strTipo, const QString& p_strSeparador, Valores& p_Datos) const;

  private:
    QString m_strNombre;
    plat::Collection<ClsCampoPtr> m_campos;
};
using clsTablaPtr = std::shared_ptr<clsTabla>;

class ClsFormato : public plat::Object {
  public:
    QString strNombre() const { return m_strNombre; }
    void setStrNombre(const QString& p_strNombre);
    Elementos& colCampos() { return m_campos; }
    const Elementos& colCampos() const { return m_campos; }
    int16_t intCamposVacios = 0;  // attempts to insert the designer's empty field

    int32_t lnglongitud() const;
    bool booTieneTabla() const;
    bool booExiste_Si_No_Tabla(Valores& p_Datos);

    // Loading.
    bool booAgregarCampo(const Valores& p_Datos, bool p_booConClave,
                         const QString& p_strCampoPosterior = QString());
    void AgregarTabla(const clsTablaPtr& p_Tabla);
    void AgregarCampoTabla(const QString& p_strTabla, const Valores& p_Datos, int32_t& p_intRestantes);
    bool booAgregar_LngIni_Campos();

    // Lookups.
    int32_t lngLongitudCampo(const QString& p_strTabla, const QString& p_strCampo) const;
    int32_t lngContadorCampo(const QString& p_strCampo) const;
    int32_t lngNumFilasTabla(const QString& p_strTabla) const;
    ClsCampo* booIdentificarCampo(const QString& p_strNombre, const QString& p_strTabla) const;

    // Reading.
    bool booIdentificarRegistro(const QString& p_strRegistro) const;
    QString strExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                            const QString& p_strTabla, int32_t p_intNumFila) const;
    bool booCargar_Maestro(const QString& p_strRegistro, Valores& p_Datos, FormaValores p_forma);
    bool booObtenerValorCampoTabla(const QString& p_strRegistro, Valores& p_Datos);
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, Valores& p_Datos);

    // Building.
    QString strConstruirRegistro(const Valores& p_Datos, FormaValores p_forma) const;
    // By counter from plain texts, without making values of them.
    QString strConstruirRegistro(const plat::Collection<QString>& p_Datos) const;
    bool BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, const QString& p_strNombreCampo,
                         const QString& p_strTabla, int32_t p_intNumFila);

    // Verifying.
    bool booVerificarRegistro(const QString& p_strRegistro, Valores& p_Errores,
                              clsInformeErrores* p_objInforme);
    void EliminarErroresTipo(const QString&, Valores&) {}

    // Designer, listings and saving.
    bool booValidarCampo(const Valores& p_Datos, Valores& p_Errores, const QString& p_strCampo) const;
    void ObtenerDatosFormato(Valores& p_Datos) const;
    void AgregarCampoVacio(const QString& p_strCampoPosterior);
    bool booBorrarCampo(const QString& p_strNombre);
    bool booModificarCampo(const QString& p_strCampo, const Valores& p_Datos);
    bool booGridCampos(Valores& p_Lista) const;
    void ObtenerResumen(Valores& p_Lista) const;
    void ObtenerInforme(Valores& p_Datos) const;
    bool booLstbox_Maestro_For(Valores& p_Datos, Valores& p_colLst) const;
    bool booFicheroFormato(const QString& p_strSeparador, Valores& p_Datos) const;

  private:
    // The keys a split by counter gives, in order, made once while the
    // fields and their counters stay the same; null when a split may fail.
    const Valores* moldeMAC() const;

    QString m_strNombre;
    Elementos m_campos;
    mutable Valores m_moldeMAC;
    struct PiezaMolde {
        const ElementoFormato* elemento;
        const ClsCampo* campo;  // null for a table
        QString clave;          // null for no counter
    };
    mutable std::vector<PiezaMolde> m_firmaMoldeMAC;
    mutable bool m_hayMoldeMAC = false;
};
using ClsFormatoPtr = std::shared_ptr<ClsFormato>;
using Formatos = plat::Collection<ClsFormatoPtr>;

// Shows a message box of the engine: information icon, the given title.
void aviso(const QString& p_strTexto, const QString& p_strTitulo);
// A line of 100 "-", the headings of listings.
QString lineaGuiones();

}  // namespace recordformat
