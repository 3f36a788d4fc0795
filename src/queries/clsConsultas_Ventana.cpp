// What the engine does for its window rather than for the query: emptying
// the boxes, a new query object, and keeping the controls fitted to the
// window's size.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <map>

#include "common/ctlTextBox.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "queries/Controles.h"
#include "queries/Definiciones.h"
#include "queries/clsConsultas.h"
#include "screens/Controles.h"
#include "shell/VarGlobal.h"

namespace queries {

bool clsConsultas::booEsCampoSeleccion(int32_t p_intIndice) const {
    return colCamposSeleccion.contains(strClaveSeleccion(p_intIndice));
}

// Each step runs in its own trap, so one failing control does not keep the others from being
// emptied. If listing the controls fails, controles stays empty and only the last step has work to
// do.
void clsConsultas::VaciarCampos(QWidget* p_Form, QTreeWidget* p_objListView) {
    const QString titulo = QStringLiteral("VaciarCampos");
    auto paso = [&](const std::function<void()>& f) { plat::trap(titulo, f); };
    // The highest option index chosen so far, by option group.
    std::map<QString, int> opciones;
    QList<QWidget*> controles;
    paso([&] { controles = controlesVentana(p_Form); });
    for (QWidget* c : controles) {
        paso([&] {
            switch (tipoControl(c)) {
                case TipoControl::ListView: {
                    auto* l = static_cast<QTreeWidget*>(c);
                    l->clear();
                    ponerFondoLista(l, kFondoVigente);
                    break;
                }
                case TipoControl::CtlTextBox: {
                    const int32_t indice = screens::indiceControl(c);
                    // A selection field with a non-blank ESPECIAL keeps its text: the break leaves
                    // the switch before setText. contains has to be asked first, since the entry
                    // is dereferenced at once.
                    if (booEsCampoSeleccion(indice) &&
                        !plat::trimBlanks(colCamposSeleccion.item(strClaveSeleccion(indice))->item(sel::ESPECIAL))
                             .isEmpty())
                        break;
                    static_cast<common::ctlTextBox*>(c)->setText(QString());
                    break;
                }
                case TipoControl::Label:
                    if (plat::upper(c->objectName()) == u"LBLESTADO") static_cast<QLabel*>(c)->setText(QString());
                    break;
                case TipoControl::TextBox:
                    static_cast<QLineEdit*>(c)->setText(QString());
                    break;
                case TipoControl::OptionButton: {
                    const int32_t indice = screens::indiceControl(c);
                    int& mayor = opciones[plat::upper(c->objectName())];
                    // A new group starts at 0, so an option with a negative index is never
                    // checked. With indexes 0, 2, 1 in list order, 0 and then 2 are checked and 1
                    // is passed over.
                    if (indice >= mayor) {
                        mayor = indice;
                        static_cast<QRadioButton*>(c)->setChecked(true);
                    }
                    break;
                }
                case TipoControl::CheckBox:
                    static_cast<QCheckBox*>(c)->setChecked(false);
                    break;
                default:
                    break;
            }
        });
    }
    // Has to follow the loop: if this list is among the window's controls, the loop gives it
    // kFondoVigente and would overwrite kFondoCambiado were the order reversed.
    paso([&] {
        if (p_objListView) ponerFondoLista(p_objListView, kFondoCambiado);
    });
}

bool clsConsultas::booNUEVO(const QString& p_strOBJConsulta, objects::InstanciaObjeto& p_objeto) {
    bool booOk = true;
    auto paso = [&](const std::function<void()>& f) {
        if (!plat::trap(QStringLiteral("Perceptor NUEVO"), f)) booOk = false;
    };
    // Items count from 1 and close up on removal, so taking the first until none is left empties
    // the collection. A fault here turns the result false but does not skip the creation below.
    paso([&] {
        while (!p_objeto.isEmpty()) p_objeto.remove(1);
    });
    paso([&] {
        if (!shell::gobjGestorObjetos)
            throw plat::err::objectNotSet(QStringLiteral("gobjGestorObjetos"));
        shell::gobjGestorObjetos->booCrearObjeto(p_strOBJConsulta, p_objeto);
    });
    return booOk;
}

void clsConsultas::Resize(QWidget* p_Form) {
    if (!p_Form) return;
    const int32_t ancho = anchoTwips(p_Form), alto = altoTwips(p_Form);
    if (ancho < m_intAnchoMinimo && alto < m_intAltoMinimo) return;
    const bool horizontal = ancho >= m_intAnchoMinimo;
    const bool vertical = alto >= m_intAltoMinimo;
    // Controls are shifted by the difference from the last size applied, in twips. With a minimum
    // of 6000 and a last width of 8000, narrowing to 5000 moves nothing sideways and keeps 8000;
    // widening to 9000 then gives dW = 1000.
    const int32_t dW = ancho - m_intAnchoAnterior;
    const int32_t dH = alto - m_intAltoAnterior;

    // A control that would be left with no width keeps the one it has. The height goes back in
    // pixels, untouched by the twips conversion.
    auto ensanchar = [&](QWidget* c) {
        const int32_t nuevo = anchoTwips(c) + dW;
        if (horizontal && nuevo > 0) c->resize(screens::pixels(nuevo), c->height());
    };
    for (QWidget* c : controlesVentana(p_Form)) {
        plat::quietly([&] {
            const QString nombre = plat::upper(c->objectName());
            switch (tipoControl(c)) {
                case TipoControl::CommandButton:
                    if (horizontal && nombre == u"CMD")
                        c->move(screens::pixels(screens::twips(c->x()) + dW), c->y());
                    break;
                case TipoControl::PictureBox:
                    ensanchar(c);
                    if (vertical && nombre == u"PIC") c->move(c->x(), screens::pixels(screens::twips(c->y()) + dH));
                    break;
                case TipoControl::Frame:
                case TipoControl::ComboBox:
                    ensanchar(c);
                    break;
                case TipoControl::OptionButton:
                    if (plat::upper(c->property("Tag").toString()) == u"E") ensanchar(c);
                    break;
                case TipoControl::ListView: {
                    ensanchar(c);
                    const int32_t nuevo = altoTwips(c) + dH;
                    // ensanchar has already run, so c->width() is the new width and survives this
                    // second resize.
                    if (vertical && nuevo > 0) c->resize(c->width(), screens::pixels(nuevo));
                    break;
                }
                default:
                    break;
            }
        });
    }
    // An axis below its minimum was not applied, so its old size must stay as the base of the next
    // difference.
    if (horizontal) m_intAnchoAnterior = ancho;
    if (vertical) m_intAltoAnterior = alto;
}

}  // namespace queries
