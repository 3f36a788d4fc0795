#pragma once
// One donation certificate of the certificate print program: it creates the
// certificate's five objects, turns them into the print values of its page
// and validates them. Every finding becomes one numbered data error of the
// run; a grave one keeps the certificate from being printed.
#include <QString>
#include <cstdint>
#include <functional>

#include "objects/InstanciaObjeto.h"
#include "print_support/ClsGestorErrores.h"

namespace objects {
class clsgestorObjetos;
}
namespace print_support {
class clsGestorMensajes;
class clsGestorParametros;
class clsLstDescrip;
}  // namespace print_support

namespace certificate_print {

using objects::DatosObjetos;
using objects::InstanciaObjeto;
using objects::ValoresMAC;
using print_support::ColeccionErrores;

// The number that stands for a donor without one.
inline const QString kNifSinIdentificar = QStringLiteral("X0000000T");

class clsDeclaracion182 {
  public:
    // ---- Handed in by the caller, not owned ----
    print_support::ClsGestorErrores* clsGestorErrores = nullptr;
    objects::clsgestorObjetos* clsGestorObjetos = nullptr;
    print_support::clsGestorMensajes* clsGestorMensajes = nullptr;
    print_support::clsGestorParametros* clsGestorParametros = nullptr;
    print_support::clsLstDescrip* clsListaProvincias = nullptr;
    print_support::clsLstDescrip* clsListaClaves = nullptr;

    void setIntNumeroDeclaracionProceso(int32_t p_intNumeroDeclaracion);
    void setStrReferencia(const QString& p_strReferencia);

    // ---- Objects and print values ----
    // "ENTIDAD", "DEC182", "DONANTE", "DONATIVO" and "OTROS" at their
    // defaults, each only while the ones before were added.
    bool booNuevo(const objects::clsgestorObjetos& p_GestorObjetos, DatosObjetos& p_Declaracion);
    // The print texts of the five objects, keyed "K_" + field counter; the
    // map is emptied first.
    bool booObtenerMAC_IMP(const objects::clsgestorObjetos& p_GestorObjetos,
                           const DatosObjetos& p_ValoresDeclaracion, ValoresMAC& p_MAC_IMP);

    // ---- Validation ----
    bool booValidar(const objects::clsgestorObjetos& p_GestorObjetos, DatosObjetos& p_Declaracion,
                    ColeccionErrores& p_Errores);
    bool booValidarDatosObligatorios(const objects::clsgestorObjetos& p_GestorObjetos,
                                     const InstanciaObjeto& p_Objeto, ColeccionErrores& p_Errores,
                                     const QString& p_strObjeto);
    bool booValidarEntidad(const objects::clsgestorObjetos& p_GestorObjetos, DatosObjetos& p_Declaracion,
                           ColeccionErrores& p_Errores);
    bool booValidarDonante(const objects::clsgestorObjetos& p_GestorObjetos, DatosObjetos& p_Declaracion,
                           ColeccionErrores& p_Errores);
    bool booValidarDonativo(const objects::clsgestorObjetos& p_GestorObjetos, DatosObjetos& p_Declaracion,
                            ColeccionErrores& p_Errores, const QString& p_strNifDonante);
    bool booValidarDeclaracion(const objects::clsgestorObjetos& p_GestorObjetos, DatosObjetos& p_Declaracion,
                               ColeccionErrores& p_Errores);

    // ---- Identification checks and finding texts ----
    // Format and control character right.
    bool booValidarNif(const QString& p_strNif);
    // The name rule of a party; records its own finding ("610", "012", "013").
    bool booValidarNombre(const QString& p_strNombre, const QString& p_strNif, ColeccionErrores& p_Errores);
    // Looked up by the code's plain decimal text (1, never 01).
    bool booValidarProvincia(int32_t p_lngCodProvincia);
    // Leaves the key trimmed and upper-cased in the caller's variable.
    bool booValidarClave(QString& p_strClave);
    // Message "500", " = " and the number; empty for a blank number.
    QString strMensajeNif(const QString& p_strNif);
    // The code's message, then ": " and the detail, or the separator, a blank
    // and the detail; the message alone for a blank detail.
    QString strMensajeError(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strDetalle,
                            const QString& p_strSeparador);

  private:
    bool booAgregarObjeto(const objects::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                          DatosObjetos& p_Declaracion);
    bool booComprobarObjeto(const QString& p_strTitulo, const objects::clsgestorObjetos& p_GestorObjetos,
                            DatosObjetos& p_Declaracion, ColeccionErrores& p_Errores, const QString& p_strObjeto,
                            const std::function<bool()>& p_pasos);
    bool booValidarDatosEntidad(const objects::clsgestorObjetos& g, DatosObjetos& d, ColeccionErrores& e);
    bool booValidarDatosDonante(const objects::clsgestorObjetos& g, DatosObjetos& d, ColeccionErrores& e);
    bool booValidarDatosDonativo(const objects::clsgestorObjetos& g, DatosObjetos& d, ColeccionErrores& e,
                                 const QString& p_strNifDonante);
    bool booValidarEjercicio(const objects::clsgestorObjetos& g, DatosObjetos& d, ColeccionErrores& e);
    bool booValidarModelo(const objects::clsgestorObjetos& g, DatosObjetos& d, ColeccionErrores& e);
    bool booValidarIdioma(const objects::clsgestorObjetos& g, DatosObjetos& d, ColeccionErrores& e);
    bool booValidarLocalidadFecha(const objects::clsgestorObjetos& g, DatosObjetos& d, ColeccionErrores& e);

    // One finding of this certificate.
    void Registrar(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strDetalle,
                   const QString& p_strSeparador, ColeccionErrores& p_Errores);
    QString strIdioma();

    int32_t m_intNumeroDeclaracionProceso = 0;
    QString m_strReferencia;
};

}  // namespace certificate_print
