#pragma once
// Moving a record's values between the three shapes they take during a run:
// the texts of one data-file record by object and property (ValoresMAO), the
// typed instances of the objects (DatosObjetos) and the file texts by field
// counter or box number (ValoresMAC); and the address line of the labels.
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "objects/InstanciaObjeto.h"
#include "platform/Amount.h"
#include "recordformat/Valores.h"

namespace objects {
class clsgestorObjetos;
}

namespace declaration_print {

class clsPresentacion;

using objects::DatosObjetos;
using objects::InstanciaObjeto;
using objects::InstanciaObjetoPtr;
using objects::ValoresMAC;
// Texts of one record keyed by object name, each a collection keyed by property.
using ValoresMAO = recordformat::Valores;

namespace FuncionesEspecialesObjetos {

// One property of an object's definition with what every record asks of it,
// read once per definition set. An answer the definition could only give
// with a message is not kept: the ask then goes to the object manager.
struct PropiedadObjeto {
    QString nombre;
    QString tipoMemoria;
    std::optional<QString> tag, tipoDato;
    std::optional<bool> obligatorio;
    std::optional<int32_t> numero, partida;

    QString strTag(const objects::clsgestorObjetos& g, const QString& p_strObjeto) const;
    QString strTipoDato(const objects::clsgestorObjetos& g, const QString& p_strObjeto) const;
    int32_t lngNumero(const objects::clsgestorObjetos& g, const QString& p_strObjeto) const;
    int32_t lngPartida(const objects::clsgestorObjetos& g, const QString& p_strObjeto) const;
};
using PropiedadesObjeto = std::vector<PropiedadObjeto>;
// A property's value read as the manager's typed RecuperarValor reads it;
// straight from the instance when the kept definition and the instance
// answer plainly, else through the manager (with its messages).
void LeerValor(const objects::clsgestorObjetos& g, const QString& p_strObjeto, const QString& p_strPropiedad,
               const InstanciaObjeto& p_Instancia, QString& p_valor);
void LeerValor(const objects::clsgestorObjetos& g, const QString& p_strObjeto, const QString& p_strPropiedad,
               const InstanciaObjeto& p_Instancia, int32_t& p_valor);
void LeerValor(const objects::clsgestorObjetos& g, const QString& p_strObjeto, const QString& p_strPropiedad,
               const InstanciaObjeto& p_Instancia, plat::Amount& p_valor);
// The manager's booErrorDatoObligatorio, answered the same way.
bool booFaltaObligatorio(const objects::clsgestorObjetos& g, const QString& p_strObjeto,
                         const PropiedadObjeto& p_Propiedad, const InstanciaObjeto& p_Instancia);
// Whether the object's property of that exact name is this kept one, so
// that a read or check of it by name is answered from it.
bool booPropiedadDirecta(const objects::clsgestorObjetos& g, const QString& p_strObjeto,
                         const PropiedadObjeto& p_Propiedad);
// The properties of a defined object in definition order (as the manager's
// ObtenerListaPropiedades lists them); null for an object not defined.
std::shared_ptr<const PropiedadesObjeto> propiedadesObjeto(const objects::clsgestorObjetos& p_objGestor,
                                                           const QString& p_strObjeto);

// A new instance with the object's defaults, added under the object's name
// (trimmed, upper case); false when it cannot be made or the name is taken.
bool booAgregarObjeto(const objects::clsgestorObjetos& p_objGestor, const QString& p_strObjeto,
                      DatosObjetos& p_colDestino);
// Loads every property the record holds for the object into its instance,
// converted by the property's memory type; the others keep their values.
bool booMAO_MEM(const objects::clsgestorObjetos& p_objGestor, const ValoresMAO& p_colOrigen,
                DatosObjetos& p_colDestino, const QString& p_strObjeto);
bool booExistePropiedad(const QString& p_strObjeto, const QString& p_strPropiedad, const ValoresMAO& p_colOrigen);
// The text of a property of the record (false when it has none).
bool booTextoPropiedad(const ValoresMAO& p_colOrigen, const QString& p_strObjeto, const QString& p_strPropiedad,
                       QString& p_strTexto);
// Every boxed amount of the object, without decimals, keyed "K_" + box number.
bool booObtenerImportesEspeciales(const objects::clsgestorObjetos& p_objGestor, const DatosObjetos& p_colOrigen,
                                  const QString& p_strObjeto, ValoresMAC& p_colDestino);
// The label address of the presenter (true) or of the first declarant.
QString strCalcularDireccionEtiquetas(clsPresentacion& p_objPresentacion, bool p_booPresentador);
// The same from one instance of the object named.
QString strDireccionEtiqueta(const objects::clsgestorObjetos& p_objGestor, const QString& p_strObjeto,
                             const InstanciaObjeto& p_Instancia);
QString strAnadirDomicilio(const QString& p_strDomicilio, const QString& p_strParte, const QString& p_strSeparador,
                           bool p_booCortar);
// Hundredths as units, as Amount::fromDouble(hundredths / 100) gives them:
// worked out exactly for a whole number of hundredths up to 10^13.
plat::Amount curCentesimasAUnidades(const plat::Amount& p_curCentesimas);
// "IMPORTE": "." before the last two characters; other data types unchanged.
QString strConvertirValorFIC(const QString& p_strTipoDato, const QString& p_strValor);

}  // namespace FuncionesEspecialesObjetos

}  // namespace declaration_print
