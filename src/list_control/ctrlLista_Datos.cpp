// Loading the list's query and the window of rows.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "list_control/basLista.h"
#include "list_control/Formatos.h"
#include "list_control/clsGridLista.h"
#include "list_control/ctrlLista.h"
#include "list_control/frmListaBuscar.h"
#include "platform/BusyCursor.h"
#include "platform/Messages.h"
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
        // The number kept from before the load may lie outside the first
        // window: its record and neighbours are then read together from the
        // new result, until the window positions on the record it means.
        const int32_t k = m_intRegistroSeleccionado;
        const int32_t N = m_Datos.lngRecordCount();
        bool cubierto = true;
        for (int32_t j = k - 1; j <= k + 1; ++j)
            if (j >= 1 && j <= N && !m_Pagina.fila(j)) cubierto = false;
        if (cubierto) {
            RellenarSeleccion(m_Pagina);
        } else {
            PaginaFilas alrededor;
            alrededor.lngDesde = std::max(k - 2, 0);
            alrededor.filas = m_Datos.Filas(alrededor.lngDesde, k - 1 - alrededor.lngDesde + 2);
            RellenarSeleccion(alrededor);
        }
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
        m_Pagina = {};
        m_colElementosVisibles.reset();
        InicializarColecciones();
        return;
    }
    plat::quietly([&] {
        m_colElementosVisibles.reset();
        m_Pagina = {};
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
        // One record either side of the window comes in the same read, so
        // that a row shown and its neighbours are the records the user sees.
        const int32_t filas = m_lngLastRow - m_lngFirstRow + 1;
        const int32_t antes = m_Ventana.s > 0 ? 1 : 0;
        m_Pagina = {};
        m_Pagina.lngDesde = m_Ventana.s - antes;
        m_Pagina.filas = m_Datos.Filas(m_Pagina.lngDesde, filas + antes + 1);
        const auto desde = m_Pagina.filas.begin() + std::min<size_t>(antes, m_Pagina.filas.size());
        RellenarGrid(std::vector<FilaDatos>(desde, desde + std::min<ptrdiff_t>(filas, m_Pagina.filas.end() - desde)));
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
        m_ClaveAnterior.clear();
        m_ClaveSeleccionado.clear();
        m_ClaveSiguiente.clear();
    });
}

const FilaDatos* ctrlLista::PaginaFilas::fila(int32_t p_lngNumero) const {
    const int64_t i = int64_t(p_lngNumero) - 1 - lngDesde;
    return i >= 0 && i < static_cast<int64_t>(filas.size()) ? &filas[static_cast<size_t>(i)] : nullptr;
}

void ctrlLista::RellenarSeleccion(const PaginaFilas& p_Pagina) {
    InicializarColecciones();
    const int32_t k = m_intRegistroSeleccionado;
    RellenarElemento(m_colElementoAnterior, m_ClaveAnterior, k - 1, p_Pagina);
    RellenarElemento(m_colElementoSiguiente, m_ClaveSiguiente, k + 1, p_Pagina);
    RellenarElemento(m_colElementoSeleccionado, m_ClaveSeleccionado, k, p_Pagina);
}

void ctrlLista::RellenarElemento(ElementoListaPtr& p_col, ClaveRegistro& p_Clave, int32_t p_lngNumero,
                                 const PaginaFilas& p_Pagina) {
    paso(lugar("RellenarElemento"), [&] {
        p_Clave.clear();
        // A number that the read does not hold is no record of it: reading
        // it again by number could bring another record than the one shown.
        const FilaDatos* fila =
            p_lngNumero >= 1 && p_lngNumero <= m_Datos.lngRecordCount() ? p_Pagina.fila(p_lngNumero) : nullptr;
        if (!fila) {
            p_col.reset();
            return;
        }
        p_col = colElemento(*fila);
        p_Clave = ValoresClave(*fila);
    });
}

ElementoListaPtr ctrlLista::colElemento(const FilaDatos& p_Fila) const {
    auto col = std::make_shared<ElementoLista>();
    for (size_t i = 0; i < p_Fila.size(); ++i) {
        if (!m_Definicion || static_cast<int>(i) + 1 > m_Definicion->count())
            throw plat::err::fault(plat::err::SubscriptOutOfRange);
        const QString nombre = m_Definicion->item(static_cast<int>(i) + 1)->strOrigenDato();
        QString texto;
        if (p_Fila[i].isNull()) {
            const int clase = booTipo(nombre);
            texto = clase == tipo::Numerico || clase == tipo::Importe ? QStringLiteral("0") : QString();
        } else {
            texto = p_Fila[i].toText();
        }
        col->add(texto, booCadenaVacia(nombre) ? QString() : nombre);
    }
    return col;
}

ctrlLista::ClaveRegistro ctrlLista::ValoresClave(const FilaDatos& p_Fila) const {
    ClaveRegistro clave;
    if (!m_colClaves || !m_Definicion) return clave;
    for (const QString& nombre : *m_colClaves) {
        for (int i = 1; i <= m_Definicion->count() && i <= static_cast<int>(p_Fila.size()); ++i) {
            if (m_Definicion->item(i)->strOrigenDato() != nombre) continue;
            clave.push_back({nombre, p_Fila[static_cast<size_t>(i - 1)].toValue()});
            break;
        }
    }
    return clave;
}

bool ctrlLista::booSeleccionVigente(const QString& p_strAviso, const QString& p_strTitulo) {
    bool vigente = true;
    paso(lugar("booSeleccionVigente"), [&] {
        if (!m_Datos.booAbierto() || booColeccionVacia(m_colElementoSeleccionado) || m_ClaveSeleccionado.empty())
            return;
        const std::optional<FilaDatos> fila = m_Datos.RegistroPorClave(m_ClaveSeleccionado);
        if (fila)
            m_colElementoSeleccionado = colElemento(*fila);
        else
            vigente = false;
    });
    if (vigente) return true;
    const ClaveRegistro siguiente = m_ClaveSiguiente;
    const ClaveRegistro anterior = m_ClaveAnterior;
    plat::msgBox(p_strAviso, plat::mb::Information, p_strTitulo);
    CargarDatos();
    if (BuscarPosicion(siguiente) || BuscarPosicion(anterior) || lngNumRegistros() == 0) return false;
    // Neither is there: the first row of the reloaded list, not the record
    // that now holds the old number out of sight.
    m_intRegistroSeleccionado = 0;
    MostrarSeleccion();
    SeleccionarFilaGrid(grdLista, m_lngFirstRow);
    return false;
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
    ClaveRegistro valores;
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

bool ctrlLista::BuscarPosicion(const ClaveRegistro& p_Valores) {
    bool encontrado = false;
    paso(lugar("BuscarPosicion"), [&] {
        const int32_t p = m_Datos.lngPosicion(p_Valores);
        if (p == 0) return;
        encontrado = true;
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
    return encontrado;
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
    m_Pagina = {};
    m_colElementosVisibles.reset();
}

void ctrlLista::Clear() {
    paso(lugar("Clear"), [&] {
        for (int r = 0; r < grdLista->Rows(); ++r)
            for (int c = 0; c < grdLista->Cols(); ++c) grdLista->setTextMatrix(r, c, QString());
    });
}

}  // namespace list_control
