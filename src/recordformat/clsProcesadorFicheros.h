#pragma once
// The record format processor: loads the named fixed-width record formats of
// a definition file and converts between record lines and value collections
// in both directions (identify, split, extract, build, assign, verify,
// correct). One processor per definition file, loaded once and kept.
//
// Every operation traps its own faults: it shows them in an information box
// titled with its purpose and answers False, 0, an empty value or an empty
// text. Findings about the user's data go into the caller's collections.
#include <QString>
#include <cstdint>

#include "platform/Amount.h"
#include "platform/Value.h"
#include "recordformat/Elementos.h"
#include "recordformat/Valores.h"

namespace recordformat {

class clsProcesadorFicheros {
  public:
    clsProcesadorFicheros();

    // Item separator of definition lines; "|" by default.
    QString strSeparador() const { return m_strSeparador; }
    void setStrSeparador(const QString& p_strSeparador) { m_strSeparador = p_strSeparador; }

    // ---- Definitions ----
    bool booFormatos_Cargar(const QString& p_strFichero);
    bool booAgregarFormato(const QString& p_strFormato);
    // The name of the n-th format (from 1), or an empty value.
    plat::Value strNombreFormato(int16_t p_intFormato) const;
    int32_t lngLongitudCampo(const QString& p_strFormato, const QString& p_strTabla,
                             const QString& p_strCampo) const;
    int32_t lngContadorCampo(const QString& p_strFormato, const QString& p_strCampo) const;
    int32_t lngNumFilasTabla(const QString& p_strFormato, const QString& p_strTabla) const;
    void ColeccionFormato(Valores& p_Datos) const;
    bool booFormat_Con_Sin_Tabla(Valores& p_Datos);
    // The processor's own formats (not a copy).
    Formatos& colFormatos() { return m_formatos; }
    const Formatos& colFormatos() const { return m_formatos; }
    QString strFicheroCargado() const { return m_strFicheroCargado; }

    // ---- Field kinds and converters ----
    QString strCUR_FIC(plat::Amount p_curValor, int16_t p_intDecimal, const QString& p_strSeparadorDecimales,
                       bool p_booConsigno) const;
    QString strLNG_FIC(int32_t p_lngValor) const;
    QString strBOO_FIC_SN(bool p_booValor) const;
    QString strBOO_FIC_X(bool p_booValor) const;
    void ListaTiposDeCampo(Valores& p_Col) const;
    bool booValidarCampo(const Valores& p_Datos, Valores& p_Errores, const QString& p_strCampo) const;

    // ---- Building ----
    bool booFTO_AsignarValor(QString& p_strRegistro, const QString& p_strValor,
                             const QString& p_strNombreCampo, const QString& p_strTabla, int16_t p_intNumFila,
                             const QString& p_strFormato = QString());
    QString strGenerarRegistro(const QString& p_strRegistro, const Valores& p_Datos);
    QString strGenerarRegistroValDefecto(const QString& p_strTipo);
    QString strMAVAC_FTO(const QString& p_strTipo);
    QString strMAO_FTO(const QString& p_strTipo, const Valores& p_Datos);
    QString strMAC_FTO(const QString& p_strTipo, const Valores& p_Datos);
    QString strCOL_FTO(const QString& p_strTipo, const Valores& p_Datos);
    // The same from plain text collections (the object manager's ValoresMAC).
    QString strMAC_FTO(const QString& p_strTipo, const plat::Collection<QString>& p_Datos);
    QString strGenerarRegistro(const QString& p_strRegistro, const plat::Collection<QString>& p_Datos);
    QString strCOL_FTO(const QString& p_strTipo, const plat::Collection<QString>& p_Datos);

    // ---- Identifying, splitting, extracting ----
    QString strFormato(const QString& p_strReg) const;
    void TratarFicheroDatos(const QString& p_strFichero, Valores& p_Contenedor);
    bool booDescomponerRegistroDatos(const QString& p_strRegistro, Valores& p_Datos);
    bool booFTO_COL(const QString& p_strRegistro, Valores& p_Datos);
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, Valores& p_Datos,
                                 const QString& p_strFormato = QString());
    bool booFTO_MAO(const QString& p_strRegistro, Valores& p_Datos, QString& p_strFormato);
    bool booFTO_MAC(const QString& p_strRegistro, Valores& p_Datos, QString& p_strFormato);
    bool booFTO_MAC(const QString& p_strRegistro, plat::Collection<QString>& p_Datos, QString& p_strFormato);
    bool booFTO_MAP(const QString& p_strRegistro, Valores& p_Datos);
    QString strFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                const QString& p_strTabla, int16_t p_intNumFila,
                                const QString& p_strFormato = QString()) const;
    int32_t lngFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                const QString& p_strTabla, int16_t p_intNumFila) const;
    bool booFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                             const QString& p_strTabla, int16_t p_intNumFila) const;
    // p_booImporte: the field holds an amount in cents.
    plat::Amount curFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                     const QString& p_strTabla, int16_t p_intNumFila,
                                     bool p_booImporte) const;
    plat::Amount curFTO_ExtraerCampoDecimal(const QString& p_strRegistro, const QString& p_strNombre,
                                            const QString& p_strTabla, int16_t p_intNumFila) const;

    // ---- Verifying and correcting ----
    bool booVerificarRegistro(const QString& p_strRegistro, Valores& p_Errores);
    bool booVerificarRegistro_Extendida(const QString& p_strRegistro, Valores& p_Errores,
                                        QString& p_strFormato);
    bool booFTO_Validar(const QString& p_strRegistro, Valores& p_Errores);
    bool booFTO_Validar_Extendida(const QString& p_strRegistro, Valores& p_Errores, QString& p_strFormato);
    bool booFTO_VerificarRegistro(const QString& p_strRegistro, Valores& p_Errores,
                                  const QString& p_strFormato);
    QString strCorregirErroresFormato(const QString& p_strRegistro, const QString& p_strFormato,
                                      Valores& p_colModificaciones);

    // ---- Separated lines ----
    bool booDescomponerRegistro(const QString& p_strRegistro, Valores& p_Datos, const QString& p_strSeparador,
                                int16_t p_intCampos);
    bool booFSP_COL(const QString& p_strRegistro, Valores& p_Datos, const QString& p_strSeparador,
                    int16_t p_intCampos);

    // ---- Designer ----
    void InsertarCampoVacio(const QString& p_strFormato, const QString& p_strCampo);
    bool booABM_Campo(const QString& p_strFormato, const QString& p_strCampo, const Valores& p_Datos,
                      bool p_booBorrar);
    bool booBorrarFormato(const QString& p_strFormato);
    bool booModificarFormato(const QString& p_strViejo, const QString& p_strNuevo);
    // Appends one field data record (13 items) per field, and per field and
    // row of a table. The result is always empty.
    plat::Value ObtenerDatosFormato(const QString& p_strFormato, Valores& p_Datos) const;

    // ---- Saving definitions; writing texts ----
    bool booTratarFicheroFor(const QString& p_strFichero);
    bool booFicheroFor_GuardarCambios();
    bool booFicheroFor_Guardar(const QString& p_strFichero);
    bool booFormatos_Guardar(const QString& p_strFichero);
    bool booGenerarFichero(const QString& p_strFichero, const Valores& p_Datos);
    bool booCOL_FTX(const QString& p_strFichero, const Valores& p_Datos, bool p_booSinSaltoL = false);

    // ---- Listings, reports, printing ----
    bool booGridCampos_Formato(const QString& p_strFormato, Valores& p_Lista) const;
    void ResumenFormatos(Valores& p_Lista) const;
    bool booLstbox_Maestro_For(const QString& p_strFor, Valores& p_Maestro, Valores& p_colList) const;
    bool booFormato_A_Impresora(const QString& p_strFormato);
    bool booFormato_A_Fichero(const QString& p_strFormato, const QString& p_strFichero);
    bool booGenerarImpreso(const Valores& p_Datos, bool p_booFinalizarImpreso);
    bool booCOL_IMP(const Valores& p_Datos, bool p_booFinalizarImpreso);

  private:
    bool ObtenerInforme(const QString& p_strFormato, Valores& p_Lineas) const;
    ClsFormato* objIdentificarFormato(const QString& p_strRegistro) const;
    QString construir(const QString& p_strTipo, const Valores& p_Datos, FormaValores p_forma,
                      const QString& p_strTitulo);
    QString textoCampo(const QString& p_strRegistro, const QString& p_strNombre, const QString& p_strTabla,
                       int16_t p_intNumFila) const;

    QString m_strSeparador = QStringLiteral("|");
    Formatos m_formatos;
    QString m_strFicheroCargado;
};

}  // namespace recordformat
