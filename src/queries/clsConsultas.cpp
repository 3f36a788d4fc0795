/*
 * Builds and checks a donation search from definitions kept in the database. Initialising a window
 * loads its selection and output fields by the window's object name, checks them against the saved
 * query, restores the sort order from the INI file and sets up the list. Generating a statement
 * then walks the window's text boxes, matches each to a selection field by control index and turns
 * its text into a condition. The field collections and the sort order are shared state, so
 * initialisation has to come before a statement is generated.
 */
#include "queries/clsConsultas.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "common/BFG_FOR.h"
#include "common/B_Utilidades_Comun.h"
#include "common/FuncConversionYColecciones.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "queries/Controles.h"
#include "queries/Definiciones.h"
#include "screens/Controles.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace queries {

namespace {

// Gives a missing store an error that names it, instead of a null dereference. The reference
// returned does not own the store, so the shared pointer must outlive its use.
storage::clsInterfazAlmacDAO36& almacen(const std::shared_ptr<storage::clsInterfazAlmacDAO36>& p, const char* nombre) {
    if (!p)
        throw plat::err::objectNotSet(QLatin1String(nombre));
    return *p;
}

// Reading and writing the order both take the section name from here, so they cannot drift apart.
// The window F_CONSULTAS gets the section Consultas_F_CONSULTAS.
QString strSeccionOrden(const QString& p_strPantalla) {
    return QStringLiteral("Consultas_") + p_strPantalla;
}

// A number written as SQL reads it: no exponent, no trailing zeros.
QString strNumeroSQL(double p_dblValor) {
    // Infinity and NaN have no number text that SQL could read, so they stop here as an overflow.
    if (!std::isfinite(p_dblValor)) throw plat::err::fault(plat::err::Overflow);
    // Ten decimals are written and then trimmed: 12.5 goes from 12.5000000000 to 12.5, and 100
    // from 100.0000000000 through "100." to 100. The point stops the loop, so the zeros of a whole
    // number survive. A tiny negative value that rounds to -0 becomes 0.
    QString t = QString::number(p_dblValor, 'f', 10);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t == u"-0" ? QStringLiteral("0") : t;
}

// The pattern of a LIKE condition: the text between two wildcards. The
// user's "*" and "?" stay wildcards, as the query language of the stored
// queries had them; the engine's own wildcards are taken literally.
QString strPatronLike(const QString& p_strTexto) {
    // The text a*b_ becomes %a%b\_%. The backslash has its effect only through the ESCAPE clause
    // that booGenerarConsulta adds after the pattern.
    QString out;
    out.reserve(p_strTexto.size() + 2);
    out += QLatin1Char('%');
    for (const QChar c : p_strTexto) {
        if (c == u'*')
            out += QLatin1Char('%');
        else if (c == u'?')
            out += QLatin1Char('_');
        else {
            if (c == u'%' || c == u'_' || c == u'\\') out += QLatin1Char('\\');
            out += c;
        }
    }
    out += QLatin1Char('%');
    return out;
}

}  // namespace

// The order and the offered fields exist from the start, which is why the methods below use them
// without a null check.
clsConsultas::clsConsultas()
    : m_colOrdenConsulta(std::make_shared<OrdenConsulta>()),
      m_colCamposOrdenables(std::make_shared<CamposOrdenables>()) {}

clsConsultas::~clsConsultas() {
    plat::quietly([&] {
        // The connection may not have been opened, hence the test. A failure while closing is
        // swallowed, as it must not leave the destructor.
        if (DtbEscritura) DtbEscritura->close();
    });
}

// ---- Set-up ----

bool clsConsultas::booInicializar(QWidget* p_Form, QTreeWidget* p_objListView) {
    // Steps run through paso are tried whatever happened before; those through pasoSiNoFallo are
    // skipped after a failure. The sort fields and the stored order are therefore loaded even when
    // the definitions could not be. One failure anywhere makes the result false.
    const QString titulo = QStringLiteral("Inicializar");
    bool booFallo = false;
    auto paso = [&](const std::function<void()>& f) {
        if (!plat::trap(titulo, f)) booFallo = true;
    };
    auto pasoSiNoFallo = [&](const std::function<void()>& f) {
        if (!booFallo) paso(f);
    };
    QString pantalla;
    paso([&] {
        if (!p_Form) throw plat::err::objectNotSet(QStringLiteral("formulario"));
        // The object name selects the field definitions and the INI section, so renaming the
        // window cuts it off from both.
        pantalla = p_Form->objectName();
        // The window's present size is recorded as both the minimum and the previous size, so it
        // should have its designed size when this runs.
        m_intAltoMinimo = m_intAltoAnterior = altoTwips(p_Form);
        m_intAnchoMinimo = m_intAnchoAnterior = anchoTwips(p_Form);
    });
    storage::FilasDatos filas;
    paso([&] {
        almacen(shell::gobjBDLectura, "gobjBDLectura")
            .booRecuperarDatosSQL(QStringLiteral("SELECT NOMBRE_BD, DESCRIPCION, TIPO_DATO_BD,") +
                                      QStringLiteral(" INDICE, ESPECIAL, OPERADOR") +
                                      QStringLiteral(" FROM CONSULTA_CAMPOS_SELECCION") +
                                      QStringLiteral(" WHERE NOMBRE_PANTALLA = ") + plat::jet::literal(pantalla),
                                  filas, true);
    });
    pasoSiNoFallo([&] {
        colCamposSeleccion.clear();
        // Collections count from 1, and removing the first row moves the next one into its place.
        // Each row gets a key made from its control index, by which booGenerarConsulta later finds
        // the field of a text box.
        while (!filas.isEmpty()) {
            storage::FilaDatosPtr fila = filas.item(1);
            colCamposSeleccion.add(fila, strClaveSeleccion(lngIndiceSeleccion(*fila)));
            filas.remove(1);
        }
    });
    pasoSiNoFallo([&] {
        colCamposSalida.clear();
        almacen(shell::gobjBDLectura, "gobjBDLectura")
            .booRecuperarDatosSQL(QStringLiteral("SELECT NOMBRE_BD, DES_CAS, DES_CAS_ABR, DES_EUS, DES_EUS_ABR,") +
                                      QStringLiteral(" ALINEACION, LONGITUD, TIPO_DATO, ANCHURA_PAN, ANCHURA_IMP,") +
                                      QStringLiteral(" TOTALIZAR, INVISIBLE, ORDEN") +
                                      QStringLiteral(" FROM CONSULTA_CAMPOS_SALIDA") +
                                      QStringLiteral(" WHERE NOMBRE_PANTALLA = ") + plat::jet::literal(pantalla) +
                                      QStringLiteral(" ORDER BY ORDEN"),
                                  colCamposSalida, true);
        // COL_LIS holds the column's number among the visible ones, or 0 for a hidden one.
        // Visible, hidden, visible gives 1, 0, 2. The numbering relies on the rows arriving sorted
        // by ORDEN.
        int contador = 1;
        for (const storage::FilaDatosPtr& fila : colCamposSalida) {
            if (booVisible(*fila))
                fila->add(QString::number(contador++), QStringLiteral("COL_LIS"));
            else
                fila->add(QStringLiteral("0"), QStringLiteral("COL_LIS"));
        }
    });
    pasoSiNoFallo([&] {
        // The property is read by name, so a window of any class will do. One without the property
        // counts as not in development, and its special boxes are hidden.
        if (p_Form->property("booDesarrollo").toBool()) return;
        for (const storage::FilaDatosPtr& fila : colCamposSeleccion)
            if (!plat::trimBlanks(fila->item(sel::ESPECIAL)).isEmpty())
                controlRequerido(p_Form, QStringLiteral("Txt"), lngIndiceSeleccion(*fila))->setVisible(false);
    });
    pasoSiNoFallo([&] {
        // The check reports a problem through its result and not by throwing, so the trap would
        // not notice it; the flag is set by hand.
        if (!booComprobarCampos(p_Form)) booFallo = true;
    });
    paso([&] { ObtenerCamposOrdenarPor(); });
    paso([&] { LeerOrdenGuardado(pantalla); });
    // The list is set up last, and only when the output columns were loaded and checked.
    pasoSiNoFallo([&] { ConfigurarListView(p_Form, p_objListView); });
    return !booFallo;
}

void clsConsultas::LeerOrdenGuardado(const QString& p_strPantalla) {
    namespace U = common::B_Utilidades_Comun;
    const QString carpeta = plat::paths::programFolder();
    const QString seccion = strSeccionOrden(p_strPantalla);
    const QString cero = QStringLiteral("0");
    // The list is emptied in place, since the sort-order dialog may share it.
    m_colOrdenConsulta->clear();
    double n = plat::leadingNumber(U::strLeerINI(carpeta, StrFicheroINI, seccion, QStringLiteral("NumeroCampos"), cero));
    // A count that is not a 16-bit number counts as none.
    if (!(n >= -32768.5 && n < 32767.5)) n = 0;
    // The range test before this allows for rounding: 32767.4 becomes 32767, while 32767.5 would
    // pass the 16-bit limit and is turned into 0. A negative count simply gives no turns of the
    // loop.
    const int32_t total = plat::roundToLong(n);
    for (int32_t i = 1; i <= total; ++i) {
        const QString numero = QString::number(i);
        // Names and directions are taken as they come; booGenerarConsulta compares them with the
        // output columns before using them.
        m_colOrdenConsulta->add(
            CampoOrden{U::strLeerINI(carpeta, StrFicheroINI, seccion, QStringLiteral("Campo_") + numero, cero),
                       U::strLeerINI(carpeta, StrFicheroINI, seccion, QStringLiteral("Orden_") + numero, cero)});
    }
}

void clsConsultas::EscribirOrdenGuardado(const QString& p_strPantalla) {
    namespace U = common::B_Utilidades_Comun;
    const QString carpeta = plat::paths::programFolder();
    const QString seccion = strSeccionOrden(p_strPantalla);
    // The count limits what is read back. When an order shrinks from three keys to one, this
    // method does not remove entries 2 and 3, but the reader stops after entry 1.
    U::EscribirINI(carpeta, StrFicheroINI, seccion, QStringLiteral("NumeroCampos"),
                   QString::number(m_colOrdenConsulta->count()));
    int i = 0;
    for (const CampoOrden& c : *m_colOrdenConsulta) {
        const QString numero = QString::number(++i);
        U::EscribirINI(carpeta, StrFicheroINI, seccion, QStringLiteral("Campo_") + numero, c.CAMPO);
        U::EscribirINI(carpeta, StrFicheroINI, seccion, QStringLiteral("Orden_") + numero, c.TIPO_ORDEN);
    }
}

bool clsConsultas::booExisteTabla() {
    storage::FilasDatos filas;
    if (almacen(shell::gobjBDEscritura, "gobjBDEscritura")
            .booRecuperarDatosSQL(QStringLiteral("SELECT * FROM ") + strNombreSQL(strConsultaDatos) +
                                      QStringLiteral(" LIMIT 1"),
                                  filas))
        return true;
    plat::msgBox(QStringLiteral("No existe la tabla ") + plat::upper(strConsultaDatos) +
                     QStringLiteral(" en la Base de Datos de escritura"),
                 plat::mb::Exclamation, QStringLiteral("Existe Tabla"));
    return false;
}

// Checks run from the general to the particular: the table, the selection columns, the output
// columns, then the text boxes. An exception counts as a failed check and goes no further.
bool clsConsultas::booComprobarCampos(QWidget* p_Form) {
    const QString titulo = QStringLiteral("Comprobar Campos");
    try {
        if (!booExisteTabla()) return false;
        storage::clsInterfazAlmacDAO36& bd = almacen(shell::gobjBDEscritura, "gobjBDEscritura");
        bool booFallo = false;
        QString mensaje;
        // A first row of those columns can be read from the saved query.
        auto leer = [&](const QStringList& p_Campos, const QString& p_strMensaje) {
            if (booFallo || p_Campos.isEmpty()) return;
            // Reading one row is enough to prove that the columns exist, without fetching the
            // whole query.
            storage::FilasDatos filas;
            if (bd.booRecuperarDatosSQL(QStringLiteral("SELECT ") + p_Campos.join(QStringLiteral(", ")) +
                                            QStringLiteral(" FROM ") + strNombreSQL(strConsultaDatos) +
                                            QStringLiteral(" LIMIT 1"),
                                        filas))
                return;
            booFallo = true;
            mensaje = p_strMensaje;
        };
        QStringList seleccion, salida;
        for (const storage::FilaDatosPtr& fila : colCamposSeleccion) seleccion << fila->item(sel::NOMBRE_BD);
        for (const storage::FilaDatosPtr& fila : colCamposSalida) salida << strNombreSQL(fila->item(sal::NOMBRE_BD));
        leer(seleccion, QStringLiteral("Error en la definición de los Campos de Selección o de Acceso a la Base de Datos"));
        // A failure with the selection columns makes this call return at once, so at most one of
        // the two messages is kept.
        leer(salida, QStringLiteral("Error en la definición de los Campos de Salida o de Acceso a la Base de Datos"));
        if (!booFallo) {
            // The loop goes on after a missing box, so a single run names each index that lacks
            // one.
            for (const storage::FilaDatosPtr& fila : colCamposSeleccion) {
                const int32_t indice = lngIndiceSeleccion(*fila);
                if (control(p_Form, QStringLiteral("Txt"), indice)) continue;
                plat::msgBox(QStringLiteral("No existe el TextBox de índice ") + QString::number(indice),
                             plat::mb::Exclamation, titulo);
                booFallo = true;
            }
        }
        if (!mensaje.isEmpty()) plat::msgBox(mensaje, plat::mb::Exclamation, titulo);
        return !booFallo;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Statement ----

bool clsConsultas::booGenerarConsulta(QWidget* p_Form, QString& p_strSQL) {
    return plat::trap(QStringLiteral("Generar Consulta"), [&] {
        // Without output columns the statement would have nothing between SELECT and FROM.
        if (colCamposSalida.isEmpty())
            throw plat::Error(QStringLiteral("No hay ningún campo de salida definido para la consulta"), plat::err::InvalidCall);
        QStringList salida;
        for (const storage::FilaDatosPtr& fila : colCamposSalida) salida << strNombreSQL(fila->item(sal::NOMBRE_BD));
        QString sql = QStringLiteral("SELECT ") + salida.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                      strNombreSQL(strConsultaDatos);

        QStringList condiciones;
        for (QWidget* c : controlesVentana(p_Form)) {
            if (c->objectName().compare(u"Txt", Qt::CaseInsensitive) != 0) continue;
            if (tipoControl(c) != TipoControl::CtlTextBox && tipoControl(c) != TipoControl::TextBox) continue;
            const QString texto = textoCaja(c);
            const int32_t indice = screens::indiceControl(c);
            // A blank box sets no condition, and a box without a selection field is ignored. The
            // second test must come before the lookup by key that follows.
            if (plat::trimBlanks(texto).isEmpty() || !booEsCampoSeleccion(indice)) continue;
            const storage::FilaDatos& fila = *colCamposSeleccion.item(strClaveSeleccion(indice));
            const QString tipo = plat::upper(plat::trimBlanks(fila.item(sel::TIPO_DATO_BD)));
            const QString operador = plat::trimBlanks(fila.item(sel::OPERADOR));
            const bool like = plat::upper(operador) == u"LIKE";
            QString valor;
            if (tipo == u"FEC") {
                valor = common::FuncConversionYColecciones::strFechaMEM_BAS(texto);
                // A bad date stops the whole statement. Dropping just this condition would list
                // more rows than the user asked for.
                if (valor.isEmpty())
                    throw plat::Error(QStringLiteral("El valor '") + texto + QStringLiteral("' no es una fecha"),
                                      plat::err::TypeMismatch);
            } else if (tipo == u"IMP") {
                // The amount is written with two decimals, so a value of 1234.5 reaches the
                // statement as 1234.50.
                valor = common::BFG_FOR::curBAS_VAL(
                            common::BFG_FOR::insertarseparadordecimales(texto, QStringLiteral("."), 2),
                            QStringLiteral("E"))
                            .toFixed(2);
            } else if (tipo == u"NUM") {
                valor = strNumeroSQL(plat::leadingNumber(texto));
            } else {
                valor = texto;
            }
            // Every text reaches the statement as a literal; a number or an
            // amount only as the number text made of it.
            QString expresion;
            // LIKE is tested first because it needs a quoted pattern whatever the type: the number
            // 12 becomes '%12%'. With other operators numbers and amounts stay unquoted, while
            // dates and texts are quoted.
            if (like)
                expresion = plat::jet::literal(strPatronLike(valor)) + QStringLiteral(" ESCAPE '\\'");
            else if (tipo == u"NUM" || tipo == u"IMP")
                expresion = valor;
            else
                expresion = plat::jet::literal(valor);
            condiciones << strNombreSQL(fila.item(sel::NOMBRE_BD)) + QLatin1Char(' ') + operador +
                               QLatin1Char(' ') + expresion;
        }
        // Conditions are joined with AND, so each filled box narrows the result. With none filled
        // there is no WHERE and the rows are not narrowed.
        if (!condiciones.isEmpty()) sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));

        // Only the output columns can order the rows: a key the INI names
        // otherwise is passed over, and a direction other than ASC or DESC
        // leaves the column's own.
        QStringList orden;
        for (const CampoOrden& c : *m_colOrdenConsulta) {
            const int posicion = intPosicionSalida(colCamposSalida, c.CAMPO);
            if (posicion < 1) continue;
            // The name comes from the column's definition and not from the sort key, so text from
            // the INI file does not enter the statement.
            QString elemento = strNombreSQL(colCamposSalida.item(posicion)->item(sal::NOMBRE_BD));
            // The direction is trimmed and raised to capitals first, so " desc " also counts as
            // DESC.
            const QString sentido = plat::upper(plat::trimBlanks(c.TIPO_ORDEN));
            if (sentido == u"ASC" || sentido == u"DESC") elemento += QLatin1Char(' ') + sentido;
            orden << elemento;
        }
        if (!orden.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orden.join(QStringLiteral(", "));
        // The caller's text is assigned last; a failure in an earlier step leaves it unchanged.
        p_strSQL = sql;
    });
}

// ---- Combo ----

bool clsConsultas::booCargarCombo(QComboBox* p_objComboBox, const QString& p_strSQL,
                                  plat::Collection<QString>* p_colValoresAuxiliares) {
    return plat::trap(QStringLiteral("Cargar Combo"), [&] {
        if (!p_objComboBox) throw plat::err::objectNotSet(QStringLiteral("combo"));
        storage::FilasDatos filas;
        // The first column of the statement is the text to show, the second the value that goes
        // with it. The second is read only when the caller passes a collection for it.
        almacen(shell::gobjBDEscritura, "gobjBDEscritura").booRecuperarDatosSQL(p_strSQL, filas);
        {
            // Adding the first entry must not count as choosing it.
            const QSignalBlocker bloqueo(p_objComboBox);
            // Both lists grow in the same pass. If they start empty, the entry at combo index 0
            // belongs to auxiliary item 1, index 1 to item 2, and so on. Neither is cleared here,
            // so a second call would append.
            for (const storage::FilaDatosPtr& fila : filas) {
                p_objComboBox->addItem(fila->item(1));
                if (p_colValoresAuxiliares) p_colValoresAuxiliares->add(fila->item(2));
            }
            // Adding to an empty combo selects its first entry by itself. Going back to -1 while
            // signals are blocked makes the selection below a real change.
            p_objComboBox->setCurrentIndex(-1);
        }
        // Signals work again here, so choosing the first entry notifies the window once, when the
        // auxiliary values are already complete. An empty combo stays without a selection.
        if (p_objComboBox->count() > 0) p_objComboBox->setCurrentIndex(0);
    });
}

}  // namespace queries
