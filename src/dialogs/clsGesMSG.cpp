/*
 * Loads message texts in two languages from a table and answers them by code. booCargar must fill
 * colMensajes before strMensaje can find anything; strMensaje reads strIdioma at each call, so a
 * change of language needs no reload. CargarMensajes puts the texts on a window, taking the codes
 * from the tags of its controls.
 */
#include "dialogs/clsGesMSG.h"

#include <QWidget>

#include "common/BFG_BAS.h"
#include "dialogs/Controles.h"
#include "platform/Messages.h"
#include "platform/Trap.h"

namespace dialogs {

bool clsGesMSG::booCargar(const plat::jet::DatabasePtr& p_Dtb) {
    // Emptied before the query, so a failed load does not leave the former texts in place.
    colMensajes->clear();
    const QString sql = QStringLiteral("SELECT ") + strCampoCas + QLatin1Char(',') + strCampoEus +
                        QLatin1Char(',') + strCampoCodigo + QStringLiteral(" FROM ") + strTabla;
    common::BFG_BAS::FilasConsulta filas;
    if (!common::BFG_BAS::booBAS_CargarColeccion(p_Dtb, filas, sql, 0)) return false;
    // The rows are read by position: the statement fixes their order.
    return plat::trap(QString(), [&] {
        while (filas.count() > 0) {
            const auto& fila = *filas(1);
            auto entrada = std::make_shared<Entrada>();
            entrada->add(fila(1), QStringLiteral("C"));
            entrada->add(fila(2), QStringLiteral("E"));
            colMensajes->add(entrada, fila(3));
            // Taking the row out makes the next one number 1 and shortens the loop; fila must not
            // be used after this.
            filas.remove(1);
        }
    });
}

QString clsGesMSG::strMensaje(const QString& p_strCodigo) const {
    if (const auto* entrada = colMensajes->find(p_strCodigo)) {
        // A known code without a text in this language falls through to the same message as an
        // unknown code.
        if (const QString* texto = (*entrada)->find(strIdioma)) return *texto;
    }
    plat::msgBox(QStringLiteral("No se pudo encontrar el mensaje '") + p_strCodigo +
                     QStringLiteral("' en el idioma '") + strIdioma + QStringLiteral("'."),
                 plat::mb::Information, QString());
    return QString();
}

void clsGesMSG::CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption) const {
    if (!p_Form) return;
    if (!p_strCodigoCaption.isEmpty()) p_Form->setWindowTitle(strMensaje(p_strCodigoCaption));
    for (QObject* control : controlesDe(p_Form)) {
        const QString tag = leerTag(control);
        if (tag.isEmpty()) continue;
        // Outside the try: a code that is not found brings its message and then an empty caption.
        const QString texto = strMensaje(tag);
        try {
            escribirCaption(control, texto);
        } catch (const std::exception&) {
            // A tagged control without a caption keeps its look.
        }
    }
}

}  // namespace dialogs
