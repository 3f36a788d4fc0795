/*
 * Holds the one open database, Dtb, and carries out storage requests on it, mostly by passing them
 * to m_worker. Requests that repeat go through statements or queries prepared on Dtb, and the
 * queries that booRecuperarDatosSQL prepares for itself are cached for as long as the same
 * database stays open. Callers learn the outcome from a bool or a null pointer, since exceptions
 * are mostly turned into one of these here. booConectar has to succeed before data can be read or
 * written, and CerrarBD undoes it.
 */
#include "storage/clsInterfazAlmacDAO36.h"

#include <cmath>

#include "common/BFG_BAS.h"
#include "platform/NumberText.h"
#include "platform/Messages.h"
#include "platform/Trap.h"
#include "storage/clsSGBD.h"

namespace storage {

namespace {
// The standard text form of a number: whole numbers without decimals.
QString textoNumero(double d) {
    // 7.0 gives "7" and 7.5 gives "7.5". The finite test and the 1e15 limit come before the cast
    // because converting a double outside the range of int64_t is undefined. From 1e15 upwards the
    // text has 15 significant digits, so 1e15 itself gives "1e+15".
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
        return QString::number(static_cast<int64_t>(d));
    return QString::number(d, 'g', 15);
}
}  // namespace

clsInterfazAlmacDAO36::clsInterfazAlmacDAO36() : m_worker(std::make_unique<clsSGBD>()) {}

clsInterfazAlmacDAO36::~clsInterfazAlmacDAO36() {
    CerrarBD();
}

bool clsInterfazAlmacDAO36::booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError,
                                           bool p_booMensajeSiDuplicado) {
    try {
        // The worker notes the error number of this run, which booClaveDuplicada reads afterwards.
        // Prepared statements keep a number of their own, so a failure in one of them does not
        // show in this object's booClaveDuplicada.
        return m_worker->booEjecutarSQL(p_strSQL, p_booMensajeError, p_booMensajeSiDuplicado, Dtb);
    } catch (const std::exception&) {
        return false;
    }
}

bool clsInterfazAlmacDAO36::booClaveDuplicada() const {
    return m_worker->booClaveDuplicada();
}

bool clsInterfazAlmacDAO36::booConectar(const QString& p_strBD, bool p_booExclusivo, bool p_booSoloLectura) {
    try {
        // Closing comes first, so after a failed open Dtb is empty and does not still point at the
        // previous database.
        CerrarBD();
        // p_booExclusivo goes in twice: as the open mode and, in the last place, as the order to
        // fail without messages.
        return m_worker->booAbrirBaseDatos(Dtb, p_strBD, p_booExclusivo, p_booSoloLectura, p_booExclusivo);
    } catch (const std::exception&) {
        return false;
    }
}

void clsInterfazAlmacDAO36::CerrarBD() {
    // The prepared queries belong to the database about to close, so they go before it. The
    // pointer that identifies that database is cleared with them, as it must not outlive it.
    m_consultas.clear();
    m_dbConsultas = nullptr;
    try {
        if (Dtb) Dtb->close();
    } catch (const std::exception&) {
    }
    // Runs even when close throws, so Dtb is empty after this method whatever happened.
    Dtb.reset();
}

bool clsInterfazAlmacDAO36::booRecuperarDatos(const ListaTextos& p_Campos, const ListaTextos& p_Tablas,
                                              const CondicionesDatos& p_Opciones,
                                              const ListaTextos& p_CamposOrdenacion, FilasDatos& p_Datos) {
    p_Datos.clear();
    QString strWhere;
    // strConstruirWhere throws on a name it cannot bracket or on a numeric condition whose value
    // is not a number. The trap turns that into false before anything is read.
    if (!plat::trap(QStringLiteral("Construir Where"), [&] { strWhere = strConstruirWhere(p_Opciones); }))
        return false;
    bool ok = false;
    // The trap's own result can be ignored: if the call throws, ok is not assigned and stays
    // false.
    plat::trap(QStringLiteral("Recuperar Datos"), [&] {
        ok = m_worker->booRecuperarDatos(Dtb, p_Campos, p_Tablas, strWhere, p_CamposOrdenacion, p_Datos,
                                         QString());
    });
    return ok;
}

bool clsInterfazAlmacDAO36::booRecuperarDatosSQL(const QString& p_strSQL, FilasDatos& p_Datos,
                                                 bool p_booIndexar) {
    try {
        // The empty field list makes the worker take the columns from the result itself, and a
        // statement that is not empty is run as it stands.
        return m_worker->booRecuperarDatos_Extendida(Dtb, ListaTextos(), ListaTextos(), QString(),
                                                     ListaTextos(), p_Datos, p_strSQL, p_booIndexar);
    } catch (const std::exception&) {
        return false;
    }
}

bool clsInterfazAlmacDAO36::booRecorrerDatosSQL(const QString& p_strSQL,
                                                const std::function<bool(const FilaDatos&)>& p_Fila,
                                                bool p_booIndexar) {
    try {
        return m_worker->booRecorrerDatosSQL(Dtb, p_strSQL, p_Fila, p_booIndexar);
    } catch (const std::exception&) {
        return false;
    }
}

namespace {
const QString kTituloGrabacion = QStringLiteral("Error de grabación en Base de Datos ");

// A failure of a statement: its number, and its text or the engine's.
std::pair<int32_t, QString> falloDe(const std::exception& e) {
    // Only plat::Error carries an engine number and perhaps an empty description, for which the
    // general text of the number stands in. Other exceptions are given the number Reserved.
    if (auto p = dynamic_cast<const plat::Error*>(&e)) {
        const QString t = p->description();
        return {p->number(), t.isEmpty() ? plat::jet::errorText(p->number()) : t};
    }
    return {plat::jet::jeterr::Reserved, plat::faultText(e)};
}
}  // namespace

clsSentenciaPreparadaPtr clsInterfazAlmacDAO36::Preparar(const QString& p_strSQL, bool p_booMensajeError) {
    try {
        // Thrown inside the try so that a missing database takes the same path as a statement that
        // cannot be prepared: the optional message, then null.
        if (!Dtb) throw plat::err::objectNotSet();
        // The constructor is private and open to this class as a friend, so make_unique could not
        // call it.
        return clsSentenciaPreparadaPtr(new clsSentenciaPreparada(Dtb->prepare(p_strSQL), p_strSQL));
    } catch (const std::exception& e) {
        if (p_booMensajeError)
            plat::msgBox(falloDe(e).second + QStringLiteral("\r\n\r\n") + p_strSQL, plat::mb::Information,
                         kTituloGrabacion);
        return nullptr;
    }
}

bool clsSentenciaPreparada::booEjecutar(const std::vector<plat::jet::Field>& p_Valores, bool p_booMensajeError,
                                        bool p_booMensajeSiDuplicado) {
    m_lngError = 0;
    try {
        m_Sentencia.execute(p_Valores);
        return true;
    } catch (const std::exception& e) {
        const auto [numero, texto] = falloDe(e);
        m_lngError = numero;
        // A duplicate key is shown only when both flags are set; any other failure needs just
        // p_booMensajeError. The number is kept either way, so a silent duplicate can still be
        // told apart with booClaveDuplicada.
        if (p_booMensajeError && (p_booMensajeSiDuplicado || numero != plat::jet::jeterr::DuplicateKey))
            plat::msgBox(texto + QStringLiteral("\r\n\r\n") + m_strSQL, plat::mb::Information, kTituloGrabacion);
        return false;
    }
}

bool clsSentenciaPreparada::booClaveDuplicada() const {
    return m_lngError == plat::jet::jeterr::DuplicateKey;
}

clsConsultaPreparadaPtr clsInterfazAlmacDAO36::PrepararConsulta(const QString& p_strSQL) {
    clsConsultaPreparadaPtr consulta;
    plat::trap(QStringLiteral("Consulta SQL"), [&] {
        if (!Dtb) throw plat::err::objectNotSet();
        consulta.reset(new clsConsultaPreparada(Dtb->prepareQuery(p_strSQL), p_strSQL));
    });
    return consulta;
}

bool clsInterfazAlmacDAO36::booRecuperarDatosSQL(const QString& p_strSQL,
                                                 const std::vector<plat::jet::Field>& p_Valores, FilasDatos& p_Datos,
                                                 bool p_booIndexar) {
    p_Datos.clear();
    // Dtb is public and can be replaced without CerrarBD. Comparing its address with the one noted
    // at the last preparation keeps a query from being run on a database it was not prepared on.
    if (Dtb.get() != m_dbConsultas) {
        m_consultas.clear();
        m_dbConsultas = Dtb.get();
    }
    clsConsultaPreparada* consulta = nullptr;
    for (auto& [texto, c] : m_consultas)
        if (texto == p_strSQL) consulta = c.get();
    if (!consulta) {
        clsConsultaPreparadaPtr nueva = PrepararConsulta(p_strSQL);
        // A text that fails to prepare is not cached, so the next call with it tries again.
        if (!nueva) return false;
        // A few texts are read over and over; the rest give way.
        constexpr size_t kConsultas = 32;
        // The front entry is the one prepared longest ago. A hit does not move an entry, so with
        // 32 held the 33rd text displaces the first prepared, however often that one is used.
        if (m_consultas.size() == kConsultas) m_consultas.erase(m_consultas.begin());
        // Taken before the move. The query stays at the same address when its unique_ptr moves or
        // the vector grows, so the pointer is still good below.
        consulta = nueva.get();
        m_consultas.emplace_back(p_strSQL, std::move(nueva));
    }
    return consulta->booRecuperarDatos(p_Valores, p_Datos, p_booIndexar);
}

bool clsConsultaPreparada::booRecorrerFilas(const std::vector<plat::jet::Field>& p_Valores,
                                            const std::function<bool(FilaDatos&)>& p_Fila, bool p_booIndexar) {
    if (!plat::trap(QStringLiteral("Consulta SQL"), [&] { m_Consulta.run(p_Valores); })) return false;
    // A run stopped early lets go of its read, so that others may write.
    struct Fin {
        plat::jet::PreparedQuery& q;
        ~Fin() { q.finish(); }
    } fin{m_Consulta};
    return clsSGBD::booRecorrerFilas(
        m_Consulta.fieldNames(), [&](std::vector<QString>& t) { return m_Consulta.nextTexts(t); }, p_Fila,
        p_booIndexar);
}

bool clsConsultaPreparada::booRecorrerDatos(const std::vector<plat::jet::Field>& p_Valores,
                                            const std::function<bool(const FilaDatos&)>& p_Fila,
                                            bool p_booIndexar) {
    return booRecorrerFilas(p_Valores, [&](FilaDatos& f) { return p_Fila(f); }, p_booIndexar);
}

bool clsConsultaPreparada::booRecuperarDatos(const std::vector<plat::jet::Field>& p_Valores, FilasDatos& p_Datos,
                                             bool p_booIndexar) {
    p_Datos.clear();
    // Each row is kept as it was read: moved, not copied.
    return booRecorrerFilas(
        p_Valores,
        [&](FilaDatos& f) {
            // The loop in clsSGBD builds the row again for the next record, so emptying it here
            // does no harm.
            p_Datos.add(std::make_shared<FilaDatos>(std::move(f)));
            return true;
        },
        p_booIndexar);
}

bool clsInterfazAlmacDAO36::booAgregarLista(const QString& p_strNombre, const QString& p_strCampoCodigo,
                                            bool p_booCodigoNumerico, const QString& p_strCampoDesCas,
                                            const QString& p_strCampoDesEus, const QString& p_strCampoOrden,
                                            const QString& p_strTabla, ColeccionListas& p_Listas) {
    // Filled apart and added only once the whole table has been read, so a failed read leaves
    // p_Listas as it was.
    auto lista = std::make_shared<ListaDescripciones>();
    if (!booCrearLista(p_strCampoCodigo, p_booCodigoNumerico, p_strCampoDesCas, p_strCampoDesEus,
                       p_strCampoOrden, p_strTabla, *lista))
        return false;
    return plat::trap(QStringLiteral("Agregar Lista"),
                      [&] { p_Listas.add(lista, plat::upper(plat::trimBlanks(p_strNombre))); });
}

bool clsInterfazAlmacDAO36::booCrearLista(const QString& p_strCampoCodigo, bool p_booCodigoNumerico,
                                          const QString& p_strCampoDesCas, const QString& p_strCampoDesEus,
                                          const QString& p_strCampoOrden, const QString& p_strTabla,
                                          ListaDescripciones& p_Lista) {
    p_Lista.clear();
    ListaTextos campos, tablas, orden;
    campos.add(p_strCampoCodigo);
    campos.add(p_strCampoDesCas);
    campos.add(p_strCampoDesEus);
    tablas.add(p_strTabla);
    orden.add(p_strCampoOrden);
    FilasDatos filas;
    if (!booRecuperarDatos(campos, tablas, CondicionesDatos(), orden, filas)) return false;
    return plat::trap(QStringLiteral("Crear Lista"), [&] {
        // Rows are taken from the front and removed once converted, so their number falls while
        // the list grows. The item numbers 1, 2 and 3 follow the order in which campos was filled.
        while (!filas.isEmpty()) {
            const FilaDatosPtr fila = filas.item(1);
            QString strCodigo = plat::upper(plat::trimBlanks(fila->item(1)));
            // A numeric code is rewritten from its value, so one read as 7.0 becomes "7" with the
            // key "K_7", whatever zeros its text carried.
            if (p_booCodigoNumerico) strCodigo = textoNumero(plat::leadingNumber(strCodigo));
            p_Lista.add(ElementoDescripcion{strCodigo, fila->item(2), fila->item(3)},
                        QStringLiteral("K_") + strCodigo);
            filas.remove(1);
        }
    });
}

bool clsInterfazAlmacDAO36::booObtenerDatosQuery(const QString& p_strNombreQuery,
                                                 const ParametrosQuery& p_colParametrosQuery,
                                                 FilasDatos& p_colResultado) {
    try {
        return m_worker->booObtenerDatosQuery(Dtb, p_strNombreQuery, p_colParametrosQuery, p_colResultado);
    } catch (const std::exception&) {
        return false;
    }
}

bool clsInterfazAlmacDAO36::booValidarDiseñoBaseDatos(DiseñoBaseDatosLista& p_Diseño) {
    try {
        // Tables are removed from p_Diseño as they are checked, so a caller that needs the list
        // again must build it again.
        return m_worker->booValidarDiseñoBaseDatos(Dtb, p_Diseño);
    } catch (const std::exception&) {
        return false;
    }
}

bool clsInterfazAlmacDAO36::booCargarColeccion(FilasDatos& p_Col, const QString& p_strSQL,
                                               int32_t p_lngMaximo) {
    return common::BFG_BAS::booBAS_CargarColeccion(Dtb, p_Col, p_strSQL, p_lngMaximo);
}

}  // namespace storage
