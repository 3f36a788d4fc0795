/*
 * Turns the user's choice of fields and directions into a list of sort keys. The lists, their
 * lines and the marks come from the base dialog; this class adds the captions, the two buttons and
 * the exchange with the caller. The first show fills the lists from CamposOrdenables and Orden, so
 * both must be set before then. Accepting writes the chosen lines back to Orden and sets
 * booAceptar, which the caller reads after the window closes.
 */
#include "queries/F_ORDENAR_CONSULTA.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "screens/clsGestorPantallas.h"
#include "shell/VarGlobal.h"

namespace queries {

namespace {

// Initialising this constant at start-up registers a factory under the window's name, with no call
// needed from elsewhere.
const bool registrada = screens::registrarVentana(QStringLiteral("F_ORDENAR_CONSULTA"),
                                                  [] { return std::make_unique<F_ORDENAR_CONSULTA>(); });

}  // namespace

// Both lists start empty but not null, so a caller can fill them in place or put its own in their
// stead.
F_ORDENAR_CONSULTA::F_ORDENAR_CONSULTA(QWidget* parent)
    : DialogoOrden(QStringLiteral("F_ORDENAR_CONSULTA"), Medidas{7635, 3735, 105, 2550, 2820}, parent),
      Orden(std::make_shared<OrdenConsulta>()),
      CamposOrdenables(std::make_shared<queries::CamposOrdenables>()) {
    setWindowTitle(QStringLiteral("Ordenar por ..._"));
    fra = new QGroupBox(this);
    screens::nombrar(fra, QStringLiteral("fra"), 0);
    screens::colocar(fra, 45, -15, 6240, 3630);
    fra->lower();
    lbl[0] = crearTitulo(QStringLiteral("lbl"), 0, 105, 2550);
    lbl[0]->setText(QStringLiteral("Campos disponibles_"));
    lbl[1] = crearTitulo(QStringLiteral("lbl"), 1, 3390, 2730);
    lbl[1]->setText(QStringLiteral("Campos por los que se ordenará la lista_"));
    const QString textos[2] = {QStringLiteral("&Aceptar_"), QStringLiteral("&Cancelar_")};
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(textos[i], this);
        screens::nombrar(cmd[i], QStringLiteral("cmd"), i);
        screens::colocar(cmd[i], 6390, i == 0 ? 90 : 525, 1155, 375);
        cmd[i]->setAutoDefault(false);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    mnuAscDesc[0]->setText(QStringLiteral("Ascendente"));
    mnuAscDesc[2]->setText(QStringLiteral("Descendente"));
}

F_ORDENAR_CONSULTA::~F_ORDENAR_CONSULTA() {
    // An exception must not leave a destructor, so the clearing runs where a failure is swallowed.
    plat::quietly([&] { colCamposPorDescripcion.clear(); });
}

void F_ORDENAR_CONSULTA::showEvent(QShowEvent* e) {
    // The flag is set before loading, so a later or nested show does not offer the fields a second
    // time.
    if (!m_booCargada) {
        m_booCargada = true;
        Form_Load();
    }
    QDialog::showEvent(e);
}

void F_ORDENAR_CONSULTA::Form_Load() {
    const QString titulo = QStringLiteral("Carga de Pantalla");
    // Each step has its own trap: one that fails does not keep the following ones from running.
    auto paso = [&](const std::function<void()>& f) { plat::trap(titulo, f); };
    paso([&] {
        if (!shell::gobjGestorPantallas)
            throw plat::err::objectNotSet(QStringLiteral("gobjGestorPantallas"));
        const screens::clsDefinicionPantallaPtr& definicion = shell::gobjGestorPantallas->Definiciones->item(strNombre);
        if (definicion) definicion->booInicializarPantalla(this, strIdioma, false);
    });
    paso([&] {
        // A language other than C or E leaves the menu texts as they are at this point.
        if (strIdioma == u"C") {
            mnuAscDesc[0]->setText(QStringLiteral("Ascendente "));
            mnuAscDesc[2]->setText(QStringLiteral("Descendente"));
        } else if (strIdioma == u"E") {
            mnuAscDesc[0]->setText(QStringLiteral("Behetik gora"));
            mnuAscDesc[2]->setText(QStringLiteral("Goitik behera"));
        }
    });
    paso([&] { PrepararListas(strIdioma == u"C" ? QStringLiteral("Nombre") : QStringLiteral("Izena")); });
    // A field without a caption is still offered, with an empty text. Each has its own trap, so
    // one bad field does not hide the rest.
    if (CamposOrdenables)
        for (const CampoOrdenable& c : *CamposOrdenables)
            paso([&] { AgregarCampoOfrecido(c.DESCRIPCION.value_or(QString()), c.CAMPO, booOrdenEstablecido); });
    if (booOrdenEstablecido && Orden) CargarOrden(*Orden, titulo);
}

// An index other than 0 closes the window without touching Orden or setting booAceptar.
void F_ORDENAR_CONSULTA::cmd_Click(int p_intIndice) {
    if (p_intIndice != 0) {
        close();
        return;
    }
    bool booFallo = false;
    auto paso = [&](const std::function<void()>& f) {
        if (!plat::trap(QStringLiteral("Acción"), f)) booFallo = true;
    };
    paso([&] {
        QCoreApplication::processEvents();
        booAceptar = false;
    });
    paso([&] {
        if (!Orden) Orden = std::make_shared<OrdenConsulta>();
        // The list is emptied in place and not replaced, so everyone who shares the pointer sees
        // the new keys.
        if (booOrdenEstablecido) Orden->clear();
    });
    paso([&] {
        // A line without a mark takes the direction of the nearest marked
        // line above it; none above leaves the direction to the query.
        QString anterior;
        for (int i = 0; i < lvOrden->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* linea = lvOrden->topLevelItem(i);
            QString campo;
            plat::trap(QStringLiteral("Obtener Campo"), [&] {
                if (const CampoCatalogo* c = colCamposPorDescripcion.find(linea->text(0))) campo = c->CAMPO_BD;
            });
            // Image 1 is ascending and 2 descending. Lines marked 2, unmarked, 1 give DESC, DESC,
            // ASC.
            const int imagen = intImagen(linea);
            if (imagen == 1) anterior = QStringLiteral("ASC");
            if (imagen == 2) anterior = QStringLiteral("DESC");
            plat::trap(QStringLiteral("Establecer Orden"), [&] { Orden->add(CampoOrden{campo, anterior}); });
        }
    });
    // After a failed step the window stays open and the order is not reported as accepted.
    if (booFallo) return;
    booAceptar = true;
    close();
}

}  // namespace queries
