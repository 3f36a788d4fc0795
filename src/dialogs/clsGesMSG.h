#pragma once
// The bilingual texts of one library, read once from a table of (code,
// Castilian text, Basque text) rows and answered in the current language.
#include <QString>
#include <memory>

#include "platform/Collection.h"
#include "platform/jet/Jet.h"

class QWidget;

namespace dialogs {

class clsGesMSG {
  public:
    // One code's texts under "C" (Castilian) and "E" (Basque).
    using Entrada = plat::Collection<QString>;
    using Mensajes = plat::Collection<std::shared_ptr<Entrada>>;

    QString strIdioma = QStringLiteral("C");
    std::shared_ptr<Mensajes> colMensajes = std::make_shared<Mensajes>();
    QString strCampoCodigo = QStringLiteral("CODIGO");
    QString strCampoCas = QStringLiteral("DES_CAS");
    QString strCampoEus = QStringLiteral("DES_EUS");
    QString strTabla = QStringLiteral("MENSAJES");

    // Replaces the texts by the table's rows; false (after a message) when
    // the table could not be read or a code came twice.
    bool booCargar(const plat::jet::DatabasePtr& p_Dtb);
    // The code's text in strIdioma; the empty text, after a message, when
    // the code or the language is missing.
    QString strMensaje(const QString& p_strCodigo) const;
    // The window's caption from the code (when given) and the caption of
    // every control whose tag is a code.
    void CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption) const;
};

}  // namespace dialogs
