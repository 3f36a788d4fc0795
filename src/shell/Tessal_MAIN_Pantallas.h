#pragma once
// The shared screen procedures of the start-up module: completing an input
// box from a lookup list, display rows and the first finding of an error
// list, name, number and postcode formatting, enabling the controls bound to
// a property or marked in their tags, and check-box arrays that behave as
// one choice. They keep no state and use the global managers.
#include <QColor>
#include <QList>
#include <QString>
#include <cstdint>

#include "catalogues/clsListaErrores.h"
#include "dialogs/clsArbolErrores.h"

class QCheckBox;
class QObject;
class QWidget;

namespace common {
class ctlTextBox;
}

namespace shell::Tessal_MAIN {

// The box takes its own text trimmed and upper-cased and then, when a
// description of the list begins with it, that whole description.
bool booBuscarCampo(common::ctlTextBox& p_Caja, const QString& p_strLista, const QString& p_strIdioma);

// A stored province as the language names it: the description in the
// language of the code in that province list, when the stored text names
// that code in either language (in host form); otherwise the stored text as
// it is, for the checks to show.
QString strNombreProvincia(const QString& p_strLista, int32_t p_lngCodigo, const QString& p_strTexto,
                           const QString& p_strIdioma);

// One row per finding (error text, field description, field value; each only
// when not empty) in the order the list hands its first finding out; the
// list is emptied as it goes. The rows collection is not emptied first.
bool booObtenerColeccion(catalogues::clsListaErrores& p_Lista, const QString& p_strIdioma,
                         dialogs::ColeccionErrores& p_Filas);
// 1-based position of the first finding of that object, field and code; -1 when none.
int16_t intClaveError(const catalogues::clsListaErrores& p_Lista, const QString& p_strObjeto,
                      const QString& p_strCampo, int32_t p_lngCodigo);
// The first grave finding's text in a warning box; p_strCampo receives its field.
void MostrarError(catalogues::clsListaErrores& p_Lista, const QString& p_strIdioma, const QString& p_strTitulo,
                  QString& p_strCampo);

QString strFormatearNombre(const QString& p_strNombre, const QString& p_strNif);
QString strFormatearNif(const QString& p_strNif);
QString strFormatearCodigoPostal(const QString& p_strCodigoPostal);

// The control that the screen binds to the property, enabled or disabled by
// the screen manager.
void HabilitarControl(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                      const QString& p_strPantalla, bool p_booHabilitar);
// The controls whose tag holds "REG_FISCAL" (enabled for regime 1),
// "EN_ESPECIE" (disabled for regime 2 with an in-kind donation) and
// "REVOCACION" (enabled by the flag).
void HabilitarRegFiscal(QWidget* p_Form, int32_t p_lngRegimenFiscal);
void HabilitarEnEspecie(QWidget* p_Form, bool p_booEnEspecie, int32_t p_lngRegimenFiscal);
void HabilitarRevocacion(QWidget* p_Form, bool p_booHabilitar);
// "TXT", "CHK", "OPT", "CMD", "LBL", "LINE", or empty for any other control.
QString strObtenerTipoControl(const QObject* p_Control);

// A line of a window is a frame drawn as a horizontal or vertical line; its
// border colour is its foreground.
QColor colorLinea(const QWidget* p_Linea);
// The system colour of an inactive window caption (a disabled line of the
// fiscal-regime family).
QColor colorTituloInactivo();

// The check boxes of a window that share one name, in index order.
using ArregloCheck = QList<QCheckBox*>;
ArregloCheck arregloCheck(QWidget* p_Form, const QString& p_strNombre);
// When the box of that index is ticked, every other box is unticked.
void MarcarCheckExclusivo(const ArregloCheck& p_Checks, int16_t p_intIndice);
// The box of that index ticked, every other unticked.
void MarcarCheck(const ArregloCheck& p_Checks, int32_t p_lngIndice);
// The index of the first ticked box; -1 when none.
int32_t intCheckMarcado(const ArregloCheck& p_Checks);

}  // namespace shell::Tessal_MAIN
