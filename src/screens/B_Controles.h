#pragma once
// The controls of a window reached by the kind the screen tables give them
// ("TEXTBOX", "CUSTOM_TEXTBOX", "CUSTOM_SINO", "COMBO", "LABEL", "CHECK",
// "OPTION", "FORM", "BOTON", "FRAME", "MENU"). Every property is reached by
// member name (Controles.h); each procedure shows its own faults.
#include <QObject>
#include <QString>
#include <cstdint>

namespace screens::B_Controles {

// The window itself for "FORM"; otherwise the control of that name and index
// (an index below 0: a control outside any array). A missing control is shown
// under "Asignar control" and gives false; p_Control is then left as it was.
bool booAsignarControl(QObject* p_Form, const QString& p_strControl, int32_t p_lngIndice,
                       const QString& p_strTipoControl, QObject*& p_Control);
void AsignarDescripcionControl(QObject* p_Control, const QString& p_strTipoControl,
                               const QString& p_strDescripcion);
void RecuperarValorControl(QObject* p_Control, const QString& p_strTipoControl, QString& p_strValor);
void AsignarValorControl(QObject* p_Control, const QString& p_strTipoControl, const QString& p_strValor);
void InicializarControl(QObject* p_Control, const QString& p_strTipoControl, const QString& p_strAlineacion,
                        const QString& p_strFormatoGenerico, bool p_booSigno, bool p_booMayusculas,
                        int32_t p_lngLongitud, const QString& p_strToolTipText, int32_t p_lngDecimales,
                        int32_t p_lngNumeroMaximoDigitos, bool p_booCualquierCaracter, bool p_booAlfabeticos,
                        bool p_booDigitos, bool p_booEspacios, const QString& p_strOtrosCaracteres,
                        const QString& p_strProhibidos);

}  // namespace screens::B_Controles
