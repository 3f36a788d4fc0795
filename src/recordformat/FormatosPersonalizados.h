#pragma once
// Custom record formats: flat fixed-width formats of "NUM" and "TXT" fields
// kept in an INI file ("General", one "FormatoNN" section per format and one
// "FormatoNN_CampoMM" section per field), read and written one value at a
// time.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/Collection.h"
#include "platform/Ini.h"
#include "recordformat/Valores.h"

namespace recordformat {

class clsProcesadorFicheros;

class clsFPCampo : public plat::Object {
  public:
    QString strNombre;
    QString strDescripcionCAS;
    QString strDescripcionEUS = QStringLiteral("@");
    QString strTipo = QStringLiteral("TXT");
    int32_t lngPosicionInicial = 0;
    int32_t lnglongitud = 0;
    int32_t lngLongitudMaxima = -1;
    QString strValorDefecto;
    QString strTag;
    bool booImportable = false;
    bool booModificable = true;
    bool booObligatorio = false;
    bool booClave = false;
    int32_t lngContador = 0;
    int32_t lngNumero = 0;

    bool booGuardar(const QString& p_strFichero, const QString& p_strClaveFormato, int32_t p_lngNumero) const;
    bool booCargar(const QString& p_strFichero, const QString& p_strClaveFormatoINI, int32_t p_lngNumero);
    // The same on the file read into memory; the save is the caller's.
    bool booGuardar(plat::ini::Document& p_docFichero, const QString& p_strClaveFormato,
                    int32_t p_lngNumero) const;
    bool booCargar(const plat::ini::Document& p_docFichero, const QString& p_strClaveFormatoINI,
                   int32_t p_lngNumero);
    QString strExtraerValor(const QString& p_strRegistro) const;
    // The form in which values of the field are compared.
    QString strValorClave(const QString& p_strValor) const;
    bool booValidar(const QString& p_strValor, bool& p_booErrorObligatorio, bool& p_booErrorTipo) const;
    // The field's text for a record, from values keyed by field name.
    QString strObtenerValorSalida(const Valores& p_colValores) const;
    void ObtenerDatosCampo(Valores& p_colValores) const;
    int32_t lngPosicionFinal() const;
};
using clsFPCampoPtr = std::shared_ptr<clsFPCampo>;
using CamposFP = plat::Collection<clsFPCampoPtr>;

class clsFPFormato : public plat::Object {
  public:
    clsFPFormato();

    QString strNombre;
    QString strDescripcionCAS;
    QString strDescripcionEUS;
    int32_t lngNumero = 0;

    CamposFP& colCampos() { return *m_campos; }
    const CamposFP& colCampos() const { return *m_campos; }
    void setColCampos(std::shared_ptr<CamposFP> p_colCampos) { m_campos = std::move(p_colCampos); }
    QString strClaveFormatoINI() const;

    bool booGuardar(const QString& p_strFichero, int32_t p_lngNumero);
    bool booGuardarCampo(const QString& p_strFichero, const clsFPCampo& p_objCampo) const;
    bool booCargar(const QString& p_strFichero, int32_t p_lngNumero);
    // The same on the file read into memory; the save is the caller's.
    bool booGuardar(plat::ini::Document& p_docFichero, int32_t p_lngNumero);
    bool booCargar(const plat::ini::Document& p_docFichero, int32_t p_lngNumero);
    void ObtenerValores(const QString& p_strRegistro, Valores& p_colValores,
                        bool p_booRecuperarNoImportables = false, bool p_booRecuperarConNombre = false) const;
    bool booIdentificarRegistro(const QString& p_strRegistro) const;
    void GenerarDatosCalculados();
    bool booValidar(const Valores& p_colDatos, Valores& p_colErrores,
                    bool p_booValidarCamposNoImportables = false,
                    bool p_booValidarCamposObligatorios = true) const;
    int32_t lnglongitud() const { return m_lngLongitud; }
    void ObtenerDatosFormato(Valores& p_colDatos) const;

  private:
    std::shared_ptr<CamposFP> m_campos;
    CamposFP m_claves;
    int32_t m_lngLongitud = 0;
};
using clsFPFormatoPtr = std::shared_ptr<clsFPFormato>;
using FormatosFP = plat::Collection<clsFPFormatoPtr>;

class clsFPFichero {
  public:
    clsFPFichero();

    QString strDescripcionCAS;
    QString strDescripcionEUS;
    FormatosFP& colFormatos() { return *m_formatos; }
    void setColFormatos(std::shared_ptr<FormatosFP> p_colFormatos) { m_formatos = std::move(p_colFormatos); }
    QString strFichero() const { return m_strFichero; }

    bool booCargar(const QString& p_strFichero);
    bool booGuardarCampo(const QString& p_strFormato, const QString& p_strCampo);
    bool booModificarCampo(const QString& p_strFormato, const clsFPCampoPtr& p_objCampo);
    bool booGuardar(const QString& p_strFichero);
    bool booFTO_MAC(const QString& p_strRegistro, Valores& p_colValores, QString& p_strFormato,
                    bool p_booValidar, bool p_booRecuperarValoresNoImportables = false,
                    Valores* p_colErrores = nullptr);
    bool booRecuperarValoresRegistro(const QString& p_strRegistro, Valores& p_colValores,
                                     QString& p_strFormato, bool p_booValidar,
                                     bool p_booRecuperarValoresNoImportables = false,
                                     Valores* p_colErrores = nullptr, bool p_booPorContador = false);
    // p_colFormatos: names or positions of the processor's formats; all of
    // them, last first, when none is given.
    bool booImportarFormato(clsProcesadorFicheros& p_ProcesadorFicheros,
                            const Valores* p_colFormatos = nullptr);
    QString strGenerarRegistro(const QString& p_strFormato, const Valores& p_colValores);
    void GenerarDatosCalculados();
    void ObtenerDatosFormato(const QString& p_strFormato, Valores& p_colDatos);

  private:
    std::shared_ptr<FormatosFP> m_formatos;
    QString m_strFichero;
};

}  // namespace recordformat
