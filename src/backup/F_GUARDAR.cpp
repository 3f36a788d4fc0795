/*
 * Runs the dialog that asks for the folder and name of a new backup file. Form_Load opens the
 * default folder and proposes strArchivoDefecto, so that field must be set before loading. Each
 * edit of txtArchivo decides whether accepting is possible; Aceptar then stores the trimmed name
 * and the folder, and strArchivoEscogido builds the path from them with the extension ".OZK".
 */
#include "backup/F_GUARDAR.h"

#include <QLineEdit>
#include <QPushButton>

#include "backup/ListasArchivos.h"
#include "common/BFG_FIC.h"
#include "dialogs/Controles.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/RegistroVentanas.h"

namespace backup {

namespace {
const bool registrada =
    screens::registrarVentana(QStringLiteral("F_GUARDAR"), [] { return std::make_unique<F_GUARDAR>(); });
}  // namespace

F_GUARDAR::F_GUARDAR(QWidget* parent)
    : DialogoArchivo(parent, {"F_GUARDAR",
                              "Indicar fichero",
                              5565,
                              3720,
                              {240, 150, 3645, 315},
                              {210, 600, 3645, 2565},
                              {4080, 150, 1335, 435},
                              {4080, 630, 1335, 435},
                              {"&Aceptar", "&Cancelar"}}) {
    txtArchivo = new QLineEdit(this);
    dialogs::nombrar(txtArchivo, QStringLiteral("txtArchivo"));
    dialogs::colocar(txtArchivo, 210, 3300, 3675, 285);
    connect(txtArchivo, &QLineEdit::textChanged, this, &F_GUARDAR::txtArchivo_Change);
}

void F_GUARDAR::Form_Load() {
    const QString titulo = QStringLiteral("Form Load");
    plat::trap(titulo, [&] { AbrirCarpetaDefecto(); });
    plat::trap(titulo, [&] {
        if (!strArchivoDefecto.isEmpty()) txtArchivo->setText(strArchivoDefecto);
        // Called directly because setText emits no textChanged when the text stays the same, as
        // with an empty default; the button state is still set.
        txtArchivo_Change();
    });
    plat::trap(titulo, [&] {
        PonerRotulos(QStringLiteral("Indicar el nombre del fichero donde crear la copia de seguridad"),
                     QStringLiteral("Adierazi segurtasun-kopia gordeko den fitxategiaren izena"));
    });
}

void F_GUARDAR::txtArchivo_Change() {
    // A name of blanks alone counts as empty and keeps accepting disabled.
    cmd[0]->setEnabled(!plat::trimBlanks(txtArchivo->text()).isEmpty());
}

void F_GUARDAR::Aceptar() {
    plat::trap(QStringLiteral("cmd_click"), [&] {
        m_strNombre = plat::trimBlanks(txtArchivo->text());
        m_strCarpeta = Carpeta->Path();
        booAceptar = true;
    });
}

QString F_GUARDAR::strArchivoEscogido() const {
    QString resultado;
    plat::trap(QStringLiteral("Nombre fichero"), [&] {
        // Before an accept both members are normally empty, and so is the result.
        if (m_strNombre.isEmpty()) {
            resultado = m_strCarpeta;
            return;
        }
        // The cut is at the first full stop, not the last: "copia.enero.zip" becomes "copia.OZK",
        // and "copia" without one also becomes "copia.OZK".
        const qsizetype punto = m_strNombre.indexOf(QLatin1Char('.'));
        const QString nombre = (punto >= 0 ? m_strNombre.left(punto) : m_strNombre) + QStringLiteral(".OZK");
        // With no folder the bare name is returned, without a separator in front.
        resultado = m_strCarpeta.isEmpty() ? nombre : common::BFG_FIC::strComponerRuta(m_strCarpeta, nombre);
    });
    return resultado;
}

}  // namespace backup
