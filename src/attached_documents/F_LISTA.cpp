/*
 * Lists the stored documents of one kind in a grid and hands the chosen one's sequence number back
 * to the window that opened it. The flags booRequerimiento and booRectificacion, the language and
 * strNif must be set before loading, because Form_Load picks the connection, list object and
 * columns from them. The grid controller holds the rows, and Cmd_Click reads the selected one to
 * reorder, print or return it. The sequence number identifies a document throughout, since its row
 * changes with the order.
 */
#include "attached_documents/F_LISTA.h"

#include <QApplication>
#include <QPushButton>

#include "attached_documents/BFG_FOR.h"
#include "attached_documents/PRINCIPAL.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "screens/clsControladorGrid.h"
#include "screens/clsFlexGrid.h"

namespace attached_documents {

namespace {

// Runs during static initialisation and registers a maker under the window's name. The flag is set
// because Form_Load would otherwise fall through to the appeals list.
const bool kRegistrada = screens::registrarVentana(u"F_LISTA"_qs, [] {
    auto v = std::make_unique<F_LISTA>();
    v->booRequerimiento = true;
    return v;
});

// Equals the width Form_Load gives to column 7, which only the requirements list shows, so the
// window grows by just that column.
constexpr int kAnchoExtra = 1500;

// The place of the sequence number among the values the grid controller
// sets from a row: the controller keeps them in the order the connection
// reads its columns, which need not be the list object's order (there it is
// the seventh).
int16_t posicionSecuencia(const QString& p_strConexion) {
    const storage::clsConexionPtr* c = gobjGestorConexiones->conexiones().find(p_strConexion);
    if (!c || !*c || (*c)->tablas().isEmpty()) return 7;
    int16_t n = 0;
    for (const storage::clsConexionCampoPtr& campo : (*c)->tablas().item(1)->campos()) {
        // Counting before the comparison makes the position start at 1: if SECUENCIA is the third
        // field of the first table, the result is 3.
        ++n;
        if (campo->strPropiedad() == u"SECUENCIA") return n;
    }
    return 7;
}

}  // namespace

F_LISTA::F_LISTA(QWidget* parent)
    : VentanaAnexo(u"F_LISTA"_qs, 9135, 5190, parent), m_controlador(std::make_unique<screens::clsControladorGrid>()) {
    setWindowTitle(u"Form1"_qs);
    m_grdLista = new screens::clsFlexGrid(this);
    screens::nombrar(m_grdLista, u"grdLista"_qs);
    screens::colocar(m_grdLista, 120, 120, 8985, 4395);
    // One fixed header row and a column per property of the list objects.
    m_grdLista->setCols(8);
    const char* diseño[] = {"&Imprimir listado_", "&Ordenar por NIF _", "&Modificar_", "&Salir_"};
    const double x[] = {240, 1820, 6585, 7800}, w[] = {1560, 1560, 1200, 1200};
    for (int i = 0; i < 4; ++i) {
        m_cmd[size_t(i)] = boton(u"cmd"_qs, i, QString::fromUtf8(diseño[i]), x[i], 4620, w[i], 495);
        connect(m_cmd[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    // A double click on a row does the same as the Modify button.
    connect(m_grdLista, &screens::clsFlexGrid::DblClick, this, [this] { plat::quietly([&] { Cmd_Click(2); }); });
    connect(m_grdLista, &screens::clsFlexGrid::SelChange, this, [this] {
        plat::quietly([&] { screens::clsControladorGrid::SeleccionarFilaGrid(m_grdLista, m_grdLista->Row()); });
    });
}

// Defaulted here, where clsControladorGrid is a complete type, as the unique_ptr that owns it
// requires.
F_LISTA::~F_LISTA() = default;

void F_LISTA::Form_Load() {
    plat::trap(QStringLiteral("Carga Formulario"), [&] {
        gobjGestorPantallas->Definiciones->item(u"F_LISTA"_qs)->booInicializarPantalla(this, strIdioma, true);
        QString conexion;
        // The requirement flag wins if both are set, and with neither set the list is of appeals.
        // The message number is that of the printed title, and the subtitle is the next one, so
        // requirements use 5 and 6.
        if (booRequerimiento) {
            conexion = u"LISTA_REQUERIMIENTO"_qs;
            m_strObjeto = u"LST_REQ"_qs;
            m_intTituloMensaje = 5;
        } else if (booRectificacion) {
            conexion = u"LISTA_RECTIFICACION"_qs;
            m_strObjeto = u"LST_RECT"_qs;
            m_intTituloMensaje = 7;
        } else {
            conexion = u"LISTA_RECURSO"_qs;
            m_strObjeto = u"LST_RECU"_qs;
            m_intTituloMensaje = 9;
        }
        // Tells the controller which value of a row to compare with the sequence number that
        // CargarGrid passes when it has to find a document again.
        m_controlador->AddCampoSeleccion(posicionSecuencia(conexion));
        m_controlador->AddControlDependiente(u"Cmd"_qs, 2);
        m_controlador->AddControlDependiente(u"cmd"_qs, 0);
        m_controlador->AddControlDependiente(u"cmd"_qs, 1);
        const bool castellano = strIdioma == u"C";
        m_controlador->AddColumna(1, 1000, 1);
        m_controlador->AddColumna(2, 3000, 1);
        m_controlador->AddColumna(3, 2000, 1);
        m_controlador->AddColumna(4, 1000, 1);
        // Columns 5 and 6 are alternatives by language: one gets 1700 and the other 0, which keeps
        // it in the grid but out of sight. Column 8 is hidden the same way in every list.
        m_controlador->AddColumna(5, castellano ? 1700 : 0, castellano ? 1 : 7);
        m_controlador->AddColumna(6, castellano ? 0 : 1700, castellano ? 7 : 1);
        m_controlador->AddColumna(7, booRequerimiento ? 1500 : 0, 7);
        m_controlador->AddColumna(8, 0, 7);
        m_controlador->Inicializar(gobjGestorPantallas.get(), gobjGestorConexiones.get(), gobjBDDocumentos.get(),
                                   gobjGestorObjetos.get(), this, conexion, m_strObjeto, strIdioma, m_grdLista);
        // Message 3 belongs to the order by NOMBRE and message 4 to the order by NIF; Cmd_Click
        // swaps the caption together with the order.
        m_cmd[1]->setText(gobjGestorMensajes->strMensaje(u"PAN"_qs, 3, strIdioma));
        if (booRequerimiento) {
            // Grows to the right, after the centring.
            const int extra = screens::pixels(kAnchoExtra);
            setFixedSize(width() + extra, height());
            m_grdLista->resize(m_grdLista->width() + extra, m_grdLista->height());
            // Modify and Exit stand at the right edge, so they move with it while the other two
            // buttons stay.
            for (int i : {2, 3}) m_cmd[size_t(i)]->move(m_cmd[size_t(i)]->x() + extra, m_cmd[size_t(i)]->y());
        }
        CargarGrid(0);
    });
}

// Fills the grid in the current order. A sequence number above 0 asks for that document to be
// selected again, and 0 loads without looking for one.
void F_LISTA::CargarGrid(int32_t p_lngSecuencia) {
    plat::trap(QStringLiteral("Cargar Grid"), [&] {
        storage::ListaTextos orden;
        orden.add(m_strOrden);
        // Clears the value of the previous load first, so that a load with 0 does not search for
        // an old document.
        m_controlador->ValoresSeleccion_RESET();
        m_controlador->strIdioma = strIdioma;
        if (p_lngSecuencia > 0) m_controlador->ValoresSeleccion_ADD(plat::Value(QString::number(p_lngSecuencia)));
        // A blank NIF adds no condition, so the list is then not limited to one taxpayer.
        if (!strNif.trimmed().isEmpty())
            m_controlador->AddCondicionConsulta(u"NIF"_qs, u"="_qs, plat::Value(strNif), u"NIF"_qs);
        m_controlador->CargarGrid(orden, false);
        // Scrolls the selected row to the top, since after a reorder it may lie outside the
        // visible part.
        if (p_lngSecuencia > 0 && m_controlador->lngFilas() > 0) m_grdLista->setTopRow(m_grdLista->Row());
        QApplication::processEvents();
    });
}

void F_LISTA::Cmd_Click(int p_intIndice) {
    plat::trap(QStringLiteral("CMD_CLICK"), [&] {
        // Exit is handled before the row check so that it also works on an empty list; the other
        // buttons do nothing without a selected row between 1 and the row count.
        if (p_intIndice == 3) {
            close();
            return;
        }
        const int32_t filas = m_controlador->lngFilas();
        const int32_t fila = m_controlador->lngFilaSeleccionada();
        if (filas <= 0 || fila < 1 || fila > filas) return;
        const objects::InstanciaObjetoPtr& datos = m_controlador->Datos->item(fila);
        QString texto;
        gobjGestorObjetos->RecuperarValor(m_strObjeto, u"SECUENCIA"_qs, texto, *datos);
        // The number is taken before the switch because reordering reloads the rows. A document
        // with sequence 15 in row 2 by name may be in row 6 by NIF, and 15 still finds it.
        const auto secuencia = static_cast<int32_t>(BFG_FOR::lngPAN_VAL(texto));
        switch (p_intIndice) {
            case 0:
                ImprimirLista();
                break;
            case 1:
                if (m_strOrden == u"NOMBRE") {
                    m_strOrden = u"NIF"_qs;
                    m_cmd[1]->setText(gobjGestorMensajes->strMensaje(u"PAN"_qs, 4, strIdioma));
                } else {
                    m_strOrden = u"NOMBRE"_qs;
                    m_cmd[1]->setText(gobjGestorMensajes->strMensaje(u"PAN"_qs, 3, strIdioma));
                }
                CargarGrid(secuencia);
                break;
            case 2:
                // The inner guard keeps a missing origin window from skipping close(): the error
                // ends here and the list still shuts.
                plat::trap(QStringLiteral("CMD_CLICK"), [&] {
                    if (!frmOrigen) throw plat::err::objectNotSet(QStringLiteral("frmOrigen"));
                    frmOrigen->setLngSecuencia(secuencia);
                });
                close();
                break;
            default:
                break;
        }
    });
}

void F_LISTA::ImprimirLista() {
    plat::trap(QStringLiteral("Imprimir Lista"), [&] {
        const QString titulo = gobjGestorMensajes->strMensaje(u"PAN"_qs, m_intTituloMensaje, strIdioma);
        const QString subtitulo = gobjGestorMensajes->strMensaje(u"PAN"_qs, m_intTituloMensaje + 1, strIdioma);
        // The header row is not counted, so 13 rows with 1 fixed print "12" after the subtitle.
        const int32_t n = m_grdLista->Rows() - m_grdLista->FixedRows();
        screens::DatosGrid filas;
        // Stops at the shorter of the grid and the controller's data, so no item beyond the
        // collection's end is asked for.
        for (int32_t i = 1; i <= n && i <= m_controlador->Datos->count(); ++i) filas.add(m_controlador->Datos->item(i));
        m_controlador->ImprimirFlexGrid(titulo, subtitulo + u' ' + QString::number(n), m_grdLista, filas,
                                        *gobjGestorObjetos, m_strObjeto, strIdioma, plat::Collection<QString>(), true, 7);
    });
}

}  // namespace attached_documents
