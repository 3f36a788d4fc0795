// The result list: its columns, a search with its totals, and the sort by
// one column.
#include <QApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>
#include <memory>

#include "common/BFG_FOR.h"
#include "common/FuncConversionYColecciones.h"
#include "dialogs/RepartoColumnas.h"
#include "platform/BusyCursor.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "queries/Controles.h"
#include "queries/Definiciones.h"
#include "queries/F_MENSAJES.h"
#include "queries/clsConsultas.h"
#include "screens/Controles.h"
#include "shell/Tessal_MAIN_Registros.h"

namespace queries {

namespace {

namespace conv = common::FuncConversionYColecciones;

// The sort state lives in dynamic properties of the list widget itself, so it belongs to the list
// and not to the engine. ConfigurarListView sets it up and OrdenarList changes it.
const char* const kOrdenado = "Sorted";
const char* const kClaveOrden = "SortKey";
const char* const kSentido = "SortOrder";  // 0 ascending, 1 descending
// ConfigurarListView stores each column's alignment under this role in the header item, and
// LineaDeFila reads it back for the cells of every row.
constexpr int kRolAlineacion = Qt::UserRole + 1;

QString strImportePantalla(plat::Amount p_curValor) {
    return conv::strCurrencyMEM_PAN(p_curValor, true, 2, true);
}

// What a list line shows of a stored value.
QString strTextoMostrado(const plat::jet::Field& p_Campo, const QString& p_strTipo) {
    // Null is handled by type: an amount is formatted from "0" and a number shows "0", while dates
    // and other types show whatever the field gives as text.
    const QString texto = plat::trimBlanks(p_Campo.toText());
    if (p_strTipo == u"IMP")
        return strImportePantalla(common::BFG_FOR::curBAS_VAL(p_Campo.isNull() ? QStringLiteral("0") : texto,
                                                             QStringLiteral("E")));
    if (p_strTipo == u"NUM") return p_Campo.isNull() ? QStringLiteral("0") : texto;
    if (p_strTipo == u"FEC") {
        // A stored date as the short date of the screen.
        const QDate d = QDate::fromString(texto.left(10), QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : texto;
    }
    return texto;
}

// A blank or unknown code returns the alignment passed in, which the caller sets to that of the
// previous shown column.
Qt::Alignment alineacionCodigo(const QString& p_strCodigo, Qt::Alignment p_Anterior) {
    const QString c = plat::upper(plat::trimBlanks(p_strCodigo));
    if (c == u"I") return Qt::AlignLeft | Qt::AlignVCenter;
    if (c == u"D") return Qt::AlignRight | Qt::AlignVCenter;
    if (c == u"C") return Qt::AlignHCenter | Qt::AlignVCenter;
    return p_Anterior;
}

// One total as the status line shows it.
QString strTotalEstado(const QString& p_strIdioma, const QString& p_strDescripcion, const QString& p_strValor) {
    if (p_strIdioma == u"C")
        return QStringLiteral("  Total ") + p_strDescripcion + QStringLiteral(": ") + p_strValor + QStringLiteral("  ");
    if (p_strIdioma == u"E")
        return QStringLiteral("  ") + p_strDescripcion + QStringLiteral(" guztira: ") + p_strValor +
               QStringLiteral("  ");
    // A language other than "C" or "E" adds nothing to the status line for the total.
    return QString();
}

}  // namespace

// ---- Columns ----

void clsConsultas::ConfigurarListView(QWidget* p_Form, QTreeWidget* p_objListView) {
    const QString titulo = QStringLiteral("Configurar List View");
    auto paso = [&](const std::function<void()>& f) { plat::trap(titulo, f); };
    // The null check throws inside whichever step asks for the list, so a missing list fails the
    // steps that touch it and not the whole method.
    auto lista = [&]() -> QTreeWidget& {
        if (!p_objListView) throw plat::err::objectNotSet(QStringLiteral("lista"));
        return *p_objListView;
    };
    paso([&] {
        QTreeWidget& l = lista();
        l.setRootIsDecorated(false);
        l.setItemsExpandable(false);
        l.setUniformRowHeights(true);
        l.setEditTriggers(QAbstractItemView::NoEditTriggers);
        l.setSelectionMode(QAbstractItemView::SingleSelection);
        l.setSelectionBehavior(QAbstractItemView::SelectRows);
        l.setAllColumnsShowFocus(true);
        l.header()->setSectionsMovable(false);
        l.header()->setStretchLastSection(false);
        l.header()->setSectionsClickable(true);
        ponerFondoLista(&l, fondoLista(&l));
        // The state is written only once, so setting up the columns again keeps the last sort. The
        // direction starts at 1 because OrdenarList flips it before it sorts.
        if (!l.property(kClaveOrden).isValid()) {
            // The first click on a header sorts ascending.
            l.setProperty(kOrdenado, false);
            l.setProperty(kClaveOrden, 0);
            l.setProperty(kSentido, 1);
        }
    });
    paso([&] {
        lista().clear();
        lista().setColumnCount(0);
    });
    QStringList titulos;
    QList<Qt::Alignment> alineaciones;
    QList<int> anchos;
    Qt::Alignment anterior = Qt::AlignLeft | Qt::AlignVCenter;
    for (int i = 1; i <= colCamposSalida.count(); ++i) {
        const storage::FilaDatos& fila = *colCamposSalida.item(i);
        // Hidden fields are skipped before anything is appended, so the index in the three lists
        // below is the list column. They do not pass their alignment on either.
        if (!booVisible(fila)) continue;
        Qt::Alignment alineacion = anterior;
        QString caption;
        int ancho = 0;
        // Each value is worked out in its own step with a default already in place: the previous
        // alignment, an empty caption, width 0. A failure therefore still adds one entry to each
        // list, and the three stay the same length.
        paso([&] {
            // The first output field is left-aligned whatever its code says. The test is on the
            // position in colCamposSalida, so when that field is hidden the first column shown
            // follows its own code.
            alineacion = i == 1 ? Qt::AlignLeft | Qt::AlignVCenter : alineacionCodigo(fila.item(sal::ALINEACION), anterior);
        });
        paso([&] {
            caption = strIdioma == u"C" ? fila.item(sal::DES_CAS) : strIdioma == u"E" ? fila.item(sal::DES_EUS)
                                                                                      : QString();
        });
        // A stored screen width wins. Without one, the column is made as wide as its caption in
        // the window's font plus 12 pixels, so the caption must be known by now.
        paso([&] {
            const QString anchura = plat::trimBlanks(fila.item(sal::ANCHURA_PAN));
            if (!anchura.isEmpty())
                ancho = screens::pixels(lngNumeroFila(anchura));
            else
                ancho = static_cast<int>(std::ceil(QFontMetricsF(p_Form ? p_Form->font() : QApplication::font())
                                                       .horizontalAdvance(plat::trimBlanks(caption)))) +
                        12;
        });
        anterior = alineacion;
        titulos << caption;
        alineaciones << alineacion;
        anchos << ancho;
    }
    paso([&] {
        QTreeWidget& l = lista();
        l.setColumnCount(titulos.size());
        QTreeWidgetItem* cabecera = l.headerItem();
        for (int c = 0; c < titulos.size(); ++c) {
            cabecera->setText(c, titulos[c]);
            cabecera->setTextAlignment(c, alineaciones[c]);
            // The cells are aligned from this copy, so rows can be built only after the columns
            // are configured.
            cabecera->setData(c, kRolAlineacion, static_cast<int>(alineaciones[c]));
            l.setColumnWidth(c, anchos[c]);
        }
        dialogs::repartirColumnas(&l);
    });
}

// ---- A search ----

void clsConsultas::AcumularTotal(int p_intPosicion, plat::Amount p_curValor) {
    // The key holds the position in colCamposSalida, not the list column, so a hidden column can
    // be totalled too. If positions 3 and 5 are totalled, each row moves 3 and then 5 to the end,
    // which leaves them in the order 3, 5 again.
    const QString clave = QStringLiteral("K_") + QString::number(p_intPosicion);
    const int en = m_colTotalesColumnas.indexOf(clave);
    // A column with no prepared entry is ignored, so PrepararTotalesColumnas has to run before the
    // first row.
    if (en < 1) return;
    TotalConsulta total = m_colTotalesColumnas.item(en);
    total.VALOR += p_curValor;
    // The entry is replaced, so that it moves to the end of the totals.
    m_colTotalesColumnas.remove(en);
    m_colTotalesColumnas.add(total, clave);
}

void clsConsultas::CompletarTotalesAdicionales() {
    // A total that comes back from the callback object without a type is taken as an amount. This
    // must be done before the status line or the footer chooses a format by type.
    for (TotalConsulta& t : m_colTotalesAdicionales)
        plat::trap(QStringLiteral("Completar Totales Adicionales"), [&] {
            if (!t.TIPO) t.TIPO = QStringLiteral("IMP");
        });
}

// Every totalled column gets an entry at zero before the rows are read, hidden ones included. TIPO
// stays unset, which makes the footer print the total as an amount.
void clsConsultas::PrepararTotalesColumnas() {
    m_colTotalesColumnas.clear();
    for (int i = 1; i <= colCamposSalida.count(); ++i) {
        const storage::FilaDatos& fila = *colCamposSalida.item(i);
        if (!booTotalizar(fila)) continue;
        m_colTotalesColumnas.add(
            TotalConsulta{plat::Amount(),
                          strIdioma == u"C" ? fila.item(sal::DES_CAS_ABR)
                                            : strIdioma == u"E" ? fila.item(sal::DES_EUS_ABR) : QString(),
                          std::nullopt},
            QStringLiteral("K_") + QString::number(i));
    }
}

std::unique_ptr<QTreeWidgetItem> clsConsultas::LineaDeFila(const plat::jet::Snapshot& p_Resultado, int p_intCampos,
                                                           const QTreeWidget& p_objListView) {
    FilaConsulta fila;
    for (int k = 0; k < p_intCampos; ++k) {
        // Fields and output rows are paired by position only: field 0 belongs to output row 1. The
        // statement must therefore select its columns in the order of colCamposSalida, and
        // p_intCampos must not exceed its count.
        const storage::FilaDatos& salida = *colCamposSalida.item(k + 1);
        const QString tipo = strTipoDato(salida);
        const plat::jet::Field& valor = p_Resultado.field(k);
        const QString texto = strTextoMostrado(valor, tipo);
        // An amount is totalled from the stored value, because its shown text is already formatted
        // for the screen. A number's shown text is the trimmed value itself, or "0" for null, so
        // it can be used directly. A totalled column of another type keeps its zero.
        if (booTotalizar(salida)) {
            if (tipo == u"IMP")
                AcumularTotal(k + 1, common::BFG_FOR::curBAS_VAL(
                                         valor.isNull() ? QStringLiteral("0") : plat::trimBlanks(valor.toText()),
                                         QStringLiteral("E")));
            else if (tipo == u"NUM")
                AcumularTotal(k + 1, common::BFG_FOR::curBAS_VAL(texto, QStringLiteral("E")));
        }
        if (booVisible(salida)) fila.add(texto, plat::trimBlanks(salida.item(sal::NOMBRE_BD)));
    }
    // The callback object gets the row before the line is made from it, and only with the shown
    // fields, keyed by their trimmed names. The totals have been taken by then.
    if (objControlConsultas) objControlConsultas->ElementoListado(fila);
    auto linea = std::make_unique<QTreeWidgetItem>();
    for (int c = 0; c < fila.count(); ++c) {
        linea->setText(c, fila.item(c + 1));
        // The header item holds an alignment only for configured columns, so a cell beyond them
        // gets its text and nothing more.
        if (c < p_objListView.columnCount())
            linea->setTextAlignment(c, Qt::Alignment(p_objListView.headerItem()->data(c, kRolAlineacion).toInt()));
    }
    return linea;
}

QString clsConsultas::strLineaEstado(int32_t p_lngCodMen) {
    QString linea =
        shell::Tessal_MAIN::strObtenerMensaje(QStringLiteral("PAN"), p_lngCodMen == -1 ? 38 : p_lngCodMen, strIdioma);
    // Message texts come trimmed: the count would touch the colon.
    if (!linea.isEmpty() && !linea.endsWith(QLatin1Char(' '))) linea += QLatin1Char(' ');
    linea += QString::number(m_lngNumeroRegistros) + QStringLiteral("  ");
    // The totals are looked up by position instead of walking the collection, whose order changes
    // with each addition; the line thus follows the order of the output fields.
    for (int i = 1; i <= colCamposSalida.count(); ++i) {
        const TotalConsulta* t = m_colTotalesColumnas.find(QStringLiteral("K_") + QString::number(i));
        if (t) linea += strTotalEstado(strIdioma, t->DESCRIPCION, strImportePantalla(t->VALOR));
    }
    if (objControlConsultas) {
        // The extra totals are asked for only now, after every row has passed through
        // ElementoListado. As this method runs only when the search found rows, an empty search
        // leaves them cleared.
        objControlConsultas->ObtenerTotalesAdicionales(m_colTotalesAdicionales);
        CompletarTotalesAdicionales();
    }
    // Amounts get the currency format; other types show the bare number with a decimal comma, so
    // 12.5 appears as 12,5.
    for (const TotalConsulta& t : m_colTotalesAdicionales)
        linea += strTotalEstado(strIdioma, t.DESCRIPCION,
                                t.TIPO.value_or(QString()) == u"IMP"
                                    ? strImportePantalla(t.VALOR)
                                    : t.VALOR.toString().replace(QLatin1Char('.'), QLatin1Char(',')));
    return linea;
}

bool clsConsultas::booCargarListView(QWidget* p_Form, QTreeWidget* p_objListView, int32_t p_lngCodMen,
                                     bool p_booOrdenar) {
    const plat::BusyCursor reloj;
    booAnchuraExcedida = false;
    std::unique_ptr<F_MENSAJES> avance;
    // The window that was active before the progress window showed gets the focus back.
    QPointer<QWidget> activa;
    bool booFallo = false;
    // Lines are put into the list in one go; those made before a failure stay.
    std::vector<std::unique_ptr<QTreeWidgetItem>> lineas;
    // Ownership of each line passes from the vector to the list, or the lines are deleted if there
    // is no list. The vector is left empty, so a second call adds nothing twice.
    auto volcar = [&] {
        QList<QTreeWidgetItem*> nuevas;
        nuevas.reserve(static_cast<qsizetype>(lineas.size()));
        for (auto& l : lineas) nuevas << l.release();
        lineas.clear();
        if (p_objListView) p_objListView->addTopLevelItems(nuevas);
        else qDeleteAll(nuevas);
    };
    try {
        if (!p_objListView) throw plat::err::objectNotSet(QStringLiteral("lista"));
        p_objListView->clear();
        m_colTotalesAdicionales.clear();
        // The callback object is told of the new search before any row is handed to it, and the
        // old extra totals are already gone.
        if (objControlConsultas) objControlConsultas->IniciarConsulta();

        PrepararTotalesColumnas();

        QString sql;
        // A statement that could not be built is a failure without a message from here; the old
        // rows have been cleared by then.
        if (!booGenerarConsulta(p_Form, sql)) {
            booFallo = true;
        } else {
            if (!DtbEscritura)
                throw plat::err::objectNotSet(QStringLiteral("DtbEscritura"));
            plat::jet::Snapshot resultado = DtbEscritura->openSnapshot(sql);
            m_lngNumeroRegistros = resultado.recordCount();

            auto* estado = qobject_cast<QLabel*>(controlRequerido(p_Form, QStringLiteral("lblEstado"), 0));
            // An empty result is not a failure. The user is told in the label and in a box, no
            // progress window is made, and the code below still runs to disable the buttons.
            if (m_lngNumeroRegistros == 0) {
                const QString mensaje = shell::Tessal_MAIN::strObtenerMensaje(QStringLiteral("PAN"), 39, strIdioma);
                if (estado) estado->setText(mensaje);
                plat::msgBox(mensaje, plat::mb::Information, p_Form->windowTitle());
            } else {
                activa = QApplication::activeWindow();
                avance = std::make_unique<F_MENSAJES>(p_Form ? p_Form->window() : nullptr);
                avance->setStrMensaje(shell::Tessal_MAIN::strObtenerMensaje(QStringLiteral("PAN"), 40, strIdioma));
                avance->setLngMaximo(m_lngNumeroRegistros);
                avance->show();
                avance->repaint();
            }

            // The smaller count rules, so surplus fields of the query are ignored and missing ones
            // are not read.
            const int campos = std::min(resultado.fieldCount(), colCamposSalida.count());
            lineas.reserve(static_cast<size_t>(m_lngNumeroRegistros));
            for (resultado.moveFirst(); !resultado.eof() && !booFallo; resultado.moveNext()) {
                if (avance) avance->Incrementar();
                lineas.push_back(LineaDeFila(resultado, campos, *p_objListView));
            }
            // The list must be filled before the buttons are set, since they are enabled by the
            // number of lines it holds.
            volcar();

            auto* imprimir = qobject_cast<QPushButton*>(controlRequerido(p_Form, QStringLiteral("Cmd"), 1));
            imprimir->setEnabled(p_objListView->topLevelItemCount() > 0);
            // The sort order button is touched only when the caller asks for it; otherwise it
            // keeps its state.
            if (p_booOrdenar)
                controlRequerido(p_Form, QStringLiteral("Cmd"), 4)->setEnabled(p_objListView->topLevelItemCount() > 0);

            if (m_lngNumeroRegistros > 0) {
                const QString linea = strLineaEstado(p_lngCodMen);
                if (estado) estado->setText(linea);
            }
        }
    } catch (const std::exception& e) {
        // The message appears while the progress window may still be open; the clean-up below runs
        // on success and on failure alike.
        plat::msgBox(plat::faultText(e), plat::mb::Information, QStringLiteral("Cargar ListView"));
        booFallo = true;
    }
    // After a normal search the vector is already empty and this does nothing. After an exception
    // it puts the rows read so far into the list.
    plat::quietly(volcar);
    // The progress window is closed first, and only then is the earlier window activated. The
    // guarded pointer is null if that window has been destroyed in the meantime.
    plat::quietly([&] {
        if (avance) avance->close();
        avance.reset();
        if (activa) activa->activateWindow();
    });
    plat::quietly([&] { ponerFondoLista(p_objListView, kFondoVigente); });
    plat::quietly([&] { dialogs::repartirColumnas(p_objListView); });
    return !booFallo;
}

// ---- Sort by one column ----

void clsConsultas::OrdenarList(QWidget* p_Form, QTreeWidget* p_objList, int32_t p_intColumna) {
    // The widget compares cells as text, so for numbers, amounts and dates the cells are rewritten
    // as sortable keys, sorted, and then given back their display form. The steps are trapped one
    // by one, so the display form is restored even when the sort itself fails.
    const QString titulo = QStringLiteral("Ordenar Lista");
    auto paso = [&](const std::function<void()>& f) { plat::trap(titulo, f); };
    const plat::BusyCursor reloj;
    // Pending painting is done first, so the window is up to date while a long list is being
    // sorted.
    paso([&] {
        if (p_Form) p_Form->repaint();
        QApplication::processEvents();
    });
    QString tipo;
    int32_t ancho = 0;
    paso([&] {
        const int posicion = intIdxColSalida(p_intColumna);
        // A column without an output field leaves the type empty, and no branch below sorts for an
        // empty type.
        if (posicion < 1) return;
        const storage::FilaDatos& fila = *colCamposSalida.item(posicion);
        tipo = strTipoDato(fila);
        // The declared length loses its decimals and cannot go below zero: 12.7 gives 12. It sets
        // the width of the sort keys below.
        ancho = plat::roundToLong(std::floor(std::max(0.0, plat::leadingNumber(fila.item(sal::LONGITUD)))));
    });
    if (!p_objList) return;
    const int columna = p_intColumna - 1;
    auto ordenar = [&] {
        paso([&] {
            // The direction belongs to the list and not to a column: each sort reverses the one
            // before, even when another header is clicked. From the initial 1 the first sort gives
            // 0, ascending.
            const int sentido = p_objList->property(kSentido).toInt() == 0 ? 1 : 0;
            p_objList->setProperty(kSentido, sentido);
            p_objList->setProperty(kClaveOrden, columna);
            p_objList->setProperty(kOrdenado, true);
            p_objList->sortItems(columna, sentido == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
        });
    };
    auto cadaValor = [&](const std::function<QString(const QString&)>& f) {
        paso([&] {
            for (int i = 0; i < p_objList->topLevelItemCount(); ++i) {
                QTreeWidgetItem* linea = p_objList->topLevelItem(i);
                linea->setText(columna, f(linea->text(columna)));
            }
        });
    };
    if (tipo == u"NUM" || tipo == u"IMP") {
        // Keys of one width sort as numbers; every line gets back the text
        // it showed before.
        std::vector<std::pair<QTreeWidgetItem*, QString>> antes;
        // The texts are kept by item pointer and not by row number, because sorting moves the
        // lines while the items stay the same objects.
        paso([&] {
            for (int i = 0; i < p_objList->topLevelItemCount(); ++i)
                antes.emplace_back(p_objList->topLevelItem(i), p_objList->topLevelItem(i)->text(columna));
        });
        // With a length of 6 the keys are 7 characters wide: "7" becomes "0000007" and "42"
        // becomes "0000042", so 7 sorts before 42, which plain text would reverse. A text that is
        // already that long is left as it is.
        cadaValor([&](const QString& v) {
            return v.size() >= ancho + 1 ? v : QString(ancho + 1 - v.size(), QLatin1Char('0')) + v;
        });
        ordenar();
        paso([&] {
            for (auto& [linea, texto] : antes) linea->setText(columna, texto);
        });
    } else if (tipo == u"FEC") {
        // The parts are put in the order year, month, day, so that text order is date order:
        // 05/03/2024 becomes 2024/03/05. A text that does not normalise to a date keeps its form
        // and is sorted as it stands.
        cadaValor([](const QString& v) {
            const QString d = common::FuncConversionYColecciones::strNormalizarFecha(v);
            return d.isEmpty() ? v : d.mid(6, 4) + QLatin1Char('/') + d.mid(3, 2) + QLatin1Char('/') + d.left(2);
        });
        ordenar();
        // Only texts that read as a date in key form are turned back, so those the first pass left
        // alone normally pass through here unchanged.
        cadaValor([](const QString& v) {
            const QDate d = QDate::fromString(v, QStringLiteral("yyyy/MM/dd"));
            return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v;
        });
    } else if (tipo == u"TXT") {
        // Text is sorted exactly as shown. A field of any type other than these is not sorted, and
        // its click leaves the stored direction alone.
        ordenar();
    }
}

}  // namespace queries
