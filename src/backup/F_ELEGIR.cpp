/*
 * Runs the dialog that picks an existing backup file and asks for confirmation before accepting
 * it. Filters come in through AddExtension; Form_Load appends the "*.*" one, fills cboExtension
 * and opens the default folder. From then on a change in Carpeta moves Archivo to the same folder,
 * and a change in cboExtension gives Archivo another pattern. Aceptar keeps folder and name in
 * m_strCarpeta and m_strNombre, which strArchivoEscogido joins on request. A caller's filters have
 * to be added before Form_Load runs, because the box is filled there once.
 */
#include "backup/F_ELEGIR.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include "backup/ListasArchivos.h"
#include "common/BFG_FIC.h"
#include "dialogs/Controles.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/RegistroVentanas.h"

namespace backup {

namespace {
// The constant exists for its initializer: it runs during static initialization and registers a
// factory for the window under the name "F_ELEGIR".
const bool registrada =
    screens::registrarVentana(QStringLiteral("F_ELEGIR"), [] { return std::make_unique<F_ELEGIR>(); });
}  // namespace

F_ELEGIR::F_ELEGIR(QWidget* parent)
    : DialogoArchivo(parent, {"F_ELEGIR",
                              "Seleccionar fichero_",
                              6705,
                              3795,
                              {240, 150, 3000, 315},
                              {210, 600, 3000, 2565},
                              {3540, 3270, 1335, 435},
                              {5130, 3270, 1335, 435},
                              {"&Aceptar_", "&Cancelar_"}}) {
    Archivo = new ListaArchivos(this);
    dialogs::nombrar(Archivo, QStringLiteral("Archivo"));
    dialogs::colocar(Archivo, 3480, 150, 3000, 3015);
    cboExtension = new QComboBox(this);
    dialogs::nombrar(cboExtension, QStringLiteral("cboExtension"));
    dialogs::colocar(cboExtension, 210, 3270, 3015, 315);

    // A folder that went away meanwhile: the file list stays as it was.
    connect(Carpeta, &ListaCarpetas::cambio, this,
            [this] { plat::quietly([&] { Archivo->setPath(Carpeta->Path()); }); });
    connect(cboExtension, &QComboBox::currentIndexChanged, this, &F_ELEGIR::cboExtension_Click);
    // activated also fires when the entry already shown is picked again, which currentIndexChanged
    // does not. Picking a different entry therefore runs the handler twice, with the same pattern
    // both times.
    connect(cboExtension, &QComboBox::activated, this, &F_ELEGIR::cboExtension_Click);
    connect(Archivo, &QListWidget::itemClicked, this, [this] { cmd[0]->setEnabled(true); });
    // Whatever empties the selection (another folder, another filter) takes
    // the accept back until a file is clicked again.
    connect(Archivo, &QListWidget::itemSelectionChanged, this, [this] {
        if (Archivo->FileName().isEmpty()) cmd[0]->setEnabled(false);
    });
}

void F_ELEGIR::AddExtension(const QString& p_strWildCard, const QString& p_strDes_Cas,
                            const QString& p_StrDes_Eus) {
    plat::trap(QStringLiteral("AddExtension"), [&] {
        auto filtro = std::make_shared<Filtro>();
        filtro->add(p_strWildCard, QStringLiteral("EXT"));
        filtro->add(p_strDes_Cas, QStringLiteral("CAS"));
        filtro->add(p_StrDes_Eus, QStringLiteral("EUS"));
        // The order of adding matters: the position in m_colFiltros is also the row in
        // cboExtension.
        m_colFiltros.add(filtro);
    });
}

void F_ELEGIR::Form_Load() {
    const QString titulo = QStringLiteral("Form Load");
    const bool euskera = booEuskera();
    plat::trap(titulo, [&] {
        // Added after the caller's filters, so it is the last entry, and the only one when the
        // caller added none.
        AddExtension(QStringLiteral("*.*"), QStringLiteral("Todos los archivos"),
                     QStringLiteral("Fitxategi guztiak"));
    });
    plat::trap(titulo, [&] {
        // Adding the first item to an empty combo box makes it current and emits
        // currentIndexChanged; the blocker keeps the handler from running while the box is half
        // filled.
        const QSignalBlocker todavia(cboExtension);
        for (const auto& f : m_colFiltros)
            cboExtension->addItem((*f)(euskera ? QStringLiteral("EUS") : QStringLiteral("CAS")) +
                                  QStringLiteral(" (") + (*f)(QStringLiteral("EXT")) + QLatin1Char(')'));
    });
    plat::trap(titulo, [&] {
        if (cboExtension->count() > 0) {
            cboExtension->setCurrentIndex(0);
            // Row 0 is normally current already, so setCurrentIndex emits nothing and the pattern
            // has to be applied by hand.
            cboExtension_Click();
        }
    });
    plat::trap(titulo, [&] {
        AbrirCarpetaDefecto();
        // Sets the folder explicitly, so the file list is filled even if opening the default
        // folder announced no change.
        Archivo->setPath(Carpeta->Path());
    });
    // Nothing has been clicked yet, so accepting starts disabled.
    cmd[0]->setEnabled(false);
    plat::trap(titulo, [&] {
        PonerRotulos(QStringLiteral("Seleccionar el fichero de copia de seguridad para restaurar"),
                     QStringLiteral("Hautatu berreskuratu beharreko segurtasun-kopia dagoen fitxategia"));
    });
}

void F_ELEGIR::cboExtension_Click() {
    plat::quietly([&] {
        const int i = cboExtension->currentIndex();
        // The index is -1 while the box has no current entry.
        if (i < 0 || i >= m_colFiltros.count()) return;
        // Combo rows count from 0 and the collection from 1: row 0 reads filter 1.
        Archivo->setPattern((*m_colFiltros(i + 1))(QStringLiteral("EXT")));
    });
}

void F_ELEGIR::Aceptar() {
    plat::trap(QStringLiteral("Cmd_Click"), [&] {
        m_strNombre = Archivo->FileName();
        m_strCarpeta = Carpeta->Path();
        const QString aviso =
            strIdioma == u"C"
                ? QStringLiteral(
                      "Al restaurar la copia de seguridad perderá todos los datos "
                      "que tiene en el programa en este momento, siendo sustituidos por los de la "
                      "copia de seguridad. ¿Desea continuar?")
                : QStringLiteral(
                      "Segurtasun-kopia berreskuratzen baduzu programan dituzun datu guztiak "
                      "galduko dituzu eta haien ordez kopiakoak sartuko dituzu. Jarraitu nahi duzu?");
        booAceptar =
            plat::msgBox(aviso, plat::mb::Information | plat::mb::YesNo, windowTitle()) == plat::mb::Yes;
        // Any answer other than Yes empties both parts, so strArchivoEscogido then returns an
        // empty string.
        if (!booAceptar) {
            m_strCarpeta.clear();
            m_strNombre.clear();
        }
    });
}

QString F_ELEGIR::strArchivoEscogido() const {
    QString resultado;
    plat::trap(QStringLiteral("Nombre fichero"), [&] {
        const QString carpeta = plat::trimBlanks(m_strCarpeta), nombre = plat::trimBlanks(m_strNombre);
        // Without a name the result is the folder alone, which is empty too after a refusal.
        if (nombre.isEmpty()) {
            resultado = carpeta;
            return;
        }
        resultado =
            carpeta.isEmpty() ? nombre : plat::trimBlanks(common::BFG_FIC::strComponerRuta(carpeta, nombre));
    });
    return resultado;
}

}  // namespace backup
