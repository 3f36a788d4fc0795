// Loading the list's query and the window of rows.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "list_control/basLista.h"
#include "list_control/Formatos.h"
#include "list_control/clsGridLista.h"
#include "list_control/ctrlLista.h"
#include "list_control/frmListaBuscar.h"
#include "platform/BusyCursor.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace list_control {

namespace {

const QString kClave = QStringLiteral("K_CLAVE");

QString lugar(const char* procedimiento) {
    return QStringLiteral("ctrlLista.") + QLatin1String(procedimiento);
}

}  // namespace

// ---- The query ----

void ctrlLista::setStrSQLSelect(const QString& p_strSelect) {
    m_strSQLSelect = p_strSelect;
    notificar("strSQLSelect");
}

void ctrlLista::setStrSQLWhere(const QString& p_strWhere) {
    m_strSQLWhere = p_strWhere;
    notificar("strSQLWhere");
}

void ctrlLista::setBDWrite(plat::jet::DatabasePtr p_Dtb) {
    m_BDWrite = std::move(p_Dtb);
    notificar("BDWrite");
}

QString ctrlLista::strSentenciaBase() const {
    QString s = m_strSQLSelect;
    if (!booCadenaVacia(m_strSQLWhere)) s += QStringLiteral(" where ") + m_strSQLWhere;
    return s;
}

QString ctrlLista::strSentencia() const {
    return m_Datos.booAbierto() ? m_Datos.strSentenciaOrdenada() : strSentenciaBase();
}

int32_t ctrlLista::lngNumRegistros() const {
    return m_Datos.booAbierto() ? m_Datos.lngRecordCount() : 0;
}

ElementosFilaPtr ctrlLista::colCopiarDatos() const {
    auto copia = std::make_shared<ElementosFila>();
    paso(lugar("colCopiarDatos"), [&] {
        if (m_colElementosVisibles)
            for (const ElementoFilaPtr& e : *m_colElementosVisibles) copia->add(e);
    });
    return copia;
}

void ctrlLista::CargarDatos() {
    plat::BusyCursor reloj;
    SincronizarTamano();
    grdLista->hide();
    plat::quietly([&] {
        if (booCadenaVacia(m_strSQLSelect) && m_Definicion) {
            QStringList campos, tablas;
            for (const clsControlListaPtr& d : *m_Definicion) {
                campos << d->strTabla() + QLatin1Char('.') + d->strOrigenDato();
                if (!tablas.contains(d->strTabla())) tablas << d->strTabla();
            }
            setStrSQLSelect(QStringLiteral("Select ") + campos.join(QLatin1Char(',')) + QStringLiteral(" from ") +
                            tablas.join(QLatin1Char(',')));
        }
    });
    // A query the database refuses leaves no rows on screen: the list greys out.
    OrdenListaPtr orden;
    plat::quietly([&] { orden = Orden(); });
    if (orden)
        Ordenar(orden);
    else
        abrirDatos(nullptr);

    if (!m_Datos.booAbierto() || m_Datos.lngRecordCount() == 0) {
        DeshabilitarControlLista();
        grdLista->show();
        return;
    }
    plat::quietly([&] {
        if (m_booDeshabilitado) {
            HabilitarControlLista();
            m_booDeshabilitado = false;
        }
        const int32_t N = m_Datos.lngRecordCount();
        const int32_t R = lngFilasVisibles();
        if (clsVentanaFilas::booSinPaginar(N, R)) {
            scbLista->hide();
            m_booPaginado = false;
            m_lngFilasPaginado = m_lngRows;
            setRows(N + 1);
            m_booCambiandoScroll = true;
            m_booVisibleSelGuardado = m_booVisibleSel;
            m_booVisibleNRegGuardado = m_booVisibleNReg;
            m_booDeshabilitado = true;
        } else {
            setRows(R);
            scbLista->setValue(0);
        }
        scbLista->setMaximum(N);
        lblNReg[1]->setText(QString::number(N));
    });
    CargarElementos(true, nullptr);
    emit VScroll();
    MostrarSeleccion();
    plat::quietly([&] {
        if (m_intRegistroSeleccionado == 0) m_intRegistroSeleccionado = 1;
        InicializarColecciones();
        RellenarElemento(m_colElementoAnterior, m_intRegistroSeleccionado - 1);
        RellenarElemento(m_colElementoSiguiente, m_intRegistroSeleccionado + 1);
        RellenarElemento(m_colElementoSeleccionado, m_intRegistroSeleccionado);
    });
    grdLista->show();
    plat::quietly([&] {
        if (grdLista->isEnabled()) grdLista->setFocus(Qt::OtherFocusReason);
    });
}

void ctrlLista::abrirDatos(const OrdenListaPtr& p_Orden) {
    const bool conOrden = p_Orden != nullptr;
    try {
        QStringList claves;
        if (m_colClaves)
            for (const QString& c : *m_colClaves) claves << c;
        m_Datos.Abrir(m_BDWrite, strSentenciaBase(), TerminosOrden(p_Orden, true), claves);
    } catch (const std::exception& e) {
        MostrarError(lugar(conOrden ? "Ordenar" : "CargarDatos"), e);
        m_Datos.Cerrar();
        m_colElementosVisibles.reset();
        InicializarColecciones();
        return;
    }
    plat::quietly([&] {
        m_colElementosVisibles.reset();
        if (m_Datos.lngRecordCount() == 0) return;
        m_colElementosVisibles = std::make_shared<ElementosFila>();
        const std::vector<FilaDatos> filas = m_Datos.Filas(0, lngFilasVisibles());
        for (size_t i = 0; i < filas.size(); ++i)
            m_colElementosVisibles->add(colDatos(filas[i], static_cast<int32_t>(i) + 1));
    });
}

// ---- The window ----

void ctrlLista::CargarElementos(bool p_booReposicionar, const OrdenListaPtr& p_Orden) {
    paso(lugar("CargarElementos"), [&] {
        OcultarSeleccion();
        Ordenar(p_Orden);
        // Without repositioning the rows are filled from the first record, where
        // a new order leaves the records, and no record counts as in the window.
        m_Ventana = VentanaFilas{};
        if (p_booReposicionar) {
            m_Ventana = clsVentanaFilas::Colocar(m_Datos.lngRecordCount(), scbLista->value(), m_lngRows,
                                                 grdLista->FixedRows());
            if (m_Ventana.barra) CambiarValorScroll(*m_Ventana.barra);
        }
        RellenarGrid(m_Datos.Filas(m_Ventana.s, m_lngLastRow - m_lngFirstRow + 1));
        emit VScroll();
        const int32_t k = m_intRegistroSeleccionado;
        if (k < 1) {
            MostrarSeleccion();
            SeleccionarFilaGrid(grdLista, m_lngFirstRow);
        } else if (p_booReposicionar) {
            const int32_t fila = clsVentanaFilas::lngFilaGrid(k, m_Ventana, m_booPaginado);
            if (fila > 0) {
                MostrarSeleccion();
                SeleccionarFilaGrid(grdLista, fila);
                grdLista->viewport()->update();
            }
        }
    });
}

void ctrlLista::CambiarValorScroll(int32_t p_lngValor) {
    // Moves the bar without its change placing the window a second time.
    const bool antes = m_booCambiandoScroll;
    m_booCambiandoScroll = true;
    scbLista->setValue(p_lngValor);
    m_booCambiandoScroll = antes;
}

QString ctrlLista::strTextoCelda(const clsControlLista& p_Def, const plat::jet::Field& p_Valor) const {
    if (p_Valor.isNull() || booCadenaVacia(p_Valor.toText())) return QString();
    switch (booTipo(p_Def.strOrigenDato())) {
        case tipo::Importe: return strFormatoImporte(p_Valor);
        case tipo::Fecha: return strFormatoFecha(p_Valor);
        default: return p_Valor.toText();
    }
}

void ctrlLista::RellenarGrid(const std::vector<FilaDatos>& p_Filas) {
    paso(lugar("RellenarGrid"), [&] {
        m_colElementosVisibles = std::make_shared<ElementosFila>();
        int32_t fila = m_lngFirstRow;
        int32_t numero = (m_Ventana.s > 0 ? m_Ventana.s : 0);
        for (const FilaDatos& datos : p_Filas) {
            if (fila > m_lngLastRow) break;
            ++numero;
            ElementoFilaPtr e = colDatos(datos, numero);
            m_colElementosVisibles->add(e);
            emit BeforeShow(e);
            const int cols = grdLista->Cols();
            if (e && e->count() > 0) {
                for (int c = 1; c < e->count() && c < cols; ++c) {
                    const clsControlLista* def =
                        m_Definicion && c <= m_Definicion->count() ? m_Definicion->item(c).get() : nullptr;
                    const plat::jet::Field& v = e->item(c);
                    grdLista->setTextMatrix(fila, c, def ? strTextoCelda(*def, v)
                                                         : (v.isNull() ? QString() : v.toText()));
                }
                const plat::jet::Field* clave = e->find(kClave);
                grdLista->setTextMatrix(fila, 0, clave ? clave->toText() : QString::number(numero));
            } else {
                for (int c = 1; c < cols; ++c) grdLista->setTextMatrix(fila, c, QString());
                // The record is still there: its number stays for the selection.
                grdLista->setTextMatrix(fila, 0, QString::number(numero));
            }
            ++fila;
        }
    });
}

ElementoFilaPtr ctrlLista::colDatos(const FilaDatos& p_Fila, int32_t p_lngNumero) const {
    auto e = std::make_shared<ElementoFila>();
    paso(lugar("colDatos"), [&] {
        const QStringList& campos = m_Datos.Campos();
        for (size_t i = 0; i < p_Fila.size(); ++i)
            e->add(p_Fila[i], i < static_cast<size_t>(campos.size()) ? campos[static_cast<int>(i)] : QString());
        e->add(plat::jet::Field::integer(p_lngNumero), kClave);
    });
    return e;
}

// ---- Element collections ----

void ctrlLista::InicializarColecciones() {
    paso(lugar("InicializarColecciones"), [&] {
        m_colElementoAnterior = std::make_shared<ElementoLista>();
        m_colElementoSeleccionado = std::make_shared<ElementoLista>();
        m_colElementoSiguiente = std::make_shared<ElementoLista>();
    });
}

void ctrlLista::RellenarElemento(ElementoListaPtr& p_col, int32_t p_lngNumero) {
    paso(lugar("RellenarElemento"), [&] {
        if (p_lngNumero < 1 || p_lngNumero > m_Datos.lngRecordCount()) {
            p_col.reset();
            return;
        }
        const FilaDatos fila = m_Datos.Registro(p_lngNumero);
        auto col = std::make_shared<ElementoLista>();
        p_col = col;
        for (size_t i = 0; i < fila.size(); ++i) {
            if (!m_Definicion || static_cast<int>(i) + 1 > m_Definicion->count())
                throw plat::Error(QStringLiteral("Subíndice fuera del intervalo"), plat::err::SubscriptOutOfRange);
            const QString nombre = m_Definicion->item(static_cast<int>(i) + 1)->strOrigenDato();
            QString texto;
            if (fila[i].isNull()) {
                const int clase = booTipo(nombre);
                texto = clase == tipo::Numerico || clase == tipo::Importe ? QStringLiteral("0") : QString();
            } else {
                texto = fila[i].toText();
            }
            col->add(texto, booCadenaVacia(nombre) ? QString() : nombre);
        }
    });
}

// ---- Positioning ----

ElementoListaPtr ctrlLista::colElementoPosicionar(const ElementoListaPtr& p_col) const {
    if (!booColeccionVacia(p_col)) return p_col;
    for (const ElementoListaPtr& c : {m_colElementoSeleccionado, m_colElementoSiguiente, m_colElementoAnterior})
        if (!booColeccionVacia(c)) return c;
    return nullptr;
}

bool ctrlLista::booColeccionVacia(const ElementoListaPtr& p_col) {
    return !p_col || p_col->count() == 0;
}

void ctrlLista::Posicionar(const ElementoListaPtr& p_colValores) {
    std::vector<clsDatosLista::ValorClave> valores;
    bool seguir = paso(lugar("Posicionar"), [&] {
        const ElementoListaPtr col = colElementoPosicionar(p_colValores);
        if (!col || !m_colClaves) return;
        for (const QString& clave : *m_colClaves) {
            paso(lugar("Posicionar"), [&] {
                const QString& texto = col->item(clave);
                if (texto.isNull()) return;
                const int clase = booTipo(clave);
                if ((clase == tipo::Numerico || clase == tipo::Importe) && plat::isNumeric(texto))
                    valores.push_back({clave, plat::Value(plat::leadingNumber(texto))});
                else
                    valores.push_back({clave, plat::Value(texto)});
            });
        }
    });
    if (seguir && !valores.empty()) BuscarPosicion(valores);
}

void ctrlLista::BuscarPosicion(const std::vector<clsDatosLista::ValorClave>& p_Valores) {
    paso(lugar("BuscarPosicion"), [&] {
        const int32_t p = m_Datos.lngPosicion(p_Valores);
        if (p == 0) return;
        const int32_t p0 = p - 1;
        m_booMoviendoVentana = true;
        // The found record takes the grid row of the present selection.
        if (m_booPaginado) {
            const int32_t fila = grdLista->RowSel() - 2;
            if (p == m_Datos.lngRecordCount())
                scbLista->setValue(scbLista->maximum());
            else if (p0 > fila)
                scbLista->setValue(p0 - fila);
            else
                scbLista->setValue(0);
        }
        m_booMoviendoVentana = false;
        m_intRegistroSeleccionado = p;
        CargarElementos(true, nullptr);
    });
    m_booMoviendoVentana = false;
}

int32_t ctrlLista::intBuscarClave(int32_t p_lngPosicion) const {
    int32_t r = 0;
    paso(lugar("intBuscarClave"), [&] {
        if (!m_colElementosVisibles) return;
        for (const ElementoFilaPtr& e : *m_colElementosVisibles) {
            const plat::jet::Field* k = e ? e->find(kClave) : nullptr;
            if (k && k->toInt64() == p_lngPosicion) {
                r = p_lngPosicion;
                return;
            }
        }
    });
    return r;
}

void ctrlLista::ValidarRowSel() {
    paso(lugar("ValidarRowSel"), [&] {
        const int F = grdLista->FixedRows();
        const int sel = grdLista->RowSel();
        if (sel == F && m_lngFirstRow != F)
            grdLista->SeleccionarFila(m_lngFirstRow);
        else if (sel == grdLista->Rows() - 1 && m_lngLastRow != sel)
            grdLista->SeleccionarFila(m_lngLastRow);
    });
}

void ctrlLista::ValidarUltimoRegistro() {
    paso(lugar("ValidarUltimoRegistro"), [&] {
        if (!m_booPaginado) return;
        const int32_t V = scbLista->value();
        const int32_t d = V + m_lngRows - scbLista->maximum() - 1;
        if (V == scbLista->maximum() || (d >= 0 && d < grdLista->RowSel()))
            grdLista->setRowHeight(grdLista->Rows() - 1, 0);
        else
            setRowsHeight(m_lngRowsHeight);
    });
}

void ctrlLista::MostrarSeleccion() {
    plat::quietly([&] {
        grdLista->setSelectionMode(1);
        grdLista->setFocusRect(0);
        grdLista->setHighLight(1);
    });
}

void ctrlLista::OcultarSeleccion() {
    plat::quietly([&] {
        grdLista->setSelectionMode(0);
        grdLista->setFocusRect(0);
        grdLista->setHighLight(0);
    });
}

// ---- The scroll bar ----

void ctrlLista::scbLista_Change() {
    if (m_booCambiandoScroll) return;
    m_booCambiandoScroll = true;
    plat::quietly([&] {
        if (m_booMoviendoVentana) return;
        const int32_t V = scbLista->value();
        // A click in the trough below the thumb moves one page, as page down does.
        const bool pagina = V == m_intValorScrollAnterior + scbLista->pageStep();
        CargarElementos(true, nullptr);
        grdLista->setFocus(Qt::OtherFocusReason);
        if (m_intRegistroSeleccionado == 0) ActualizarGridSeleccion();
        ValidarUltimoRegistro();
        m_intValorScrollAnterior = scbLista->value();
        if (pagina) {
            MostrarSeleccion();
            SeleccionarFilaGrid(grdLista, m_lngFirstRow);
            int16_t codigo = tecla::AvPag, mascara = 0;
            emit KeyUp(codigo, mascara);
        }
    });
    m_booCambiandoScroll = false;
}

// ---- Ending ----

void ctrlLista::Terminar() {
    plat::quietly([&] {
        if (m_frmBuscar) m_frmBuscar->setEstado(EstadoBuscar::Cerrar);
    });
    m_booTerminado = true;
    m_colClaves.reset();
    m_colElementoAnterior.reset();
    m_colElementoSeleccionado.reset();
    m_colElementoSiguiente.reset();
    m_objFormulario = nullptr;
    m_colControlesDependientes.clear();
    m_colPosicionBotones.clear();
    m_Datos.Cerrar();
    m_colElementosVisibles.reset();
}

void ctrlLista::Clear() {
    paso(lugar("Clear"), [&] {
        for (int r = 0; r < grdLista->Rows(); ++r)
            for (int c = 0; c < grdLista->Cols(); ++c) grdLista->setTextMatrix(r, c, QString());
    });
}

}  // namespace list_control
