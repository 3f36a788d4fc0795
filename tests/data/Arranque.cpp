/*
 * Loads the reference database into an Arranque step by step, leaving the parts already loaded in
 * place when a later step fails. The connection opened first feeds the object manager and the
 * lookup lists, while the messages and the error catalogue are given the file's path instead. The
 * validation rules come last because they are handed the object manager and the lists. The row
 * reader stands apart and opens a database of its own on each call.
 */
#include "Arranque.h"

#include <QFile>

#include "platform/jet/Jet.h"
#include "support/TestSupport.h"

namespace datos_test {

QString referencia() {
    return tessal_test::sharedStage().file(QStringLiteral("TessalR04.mdb"));
}
QString datos() {
    return tessal_test::sharedStage().file(QStringLiteral("TessalW04.mdb"));
}

bool Arranque::cargar() {
    const QString ref = referencia();
    // A missing file would have the storage object offer Retry for ever.
    if (ref.isEmpty() || !QFile::exists(ref)) return false;
    if (!lectura.booConectar(ref, false, true)) return false;
    if (!mensajes.booInicializar(ref, QStringLiteral("CON"), QStringLiteral("CON"))) return false;
    if (!objetos->booCargarGestorObjetos(lectura)) return false;
    struct Lista {
        const char16_t* nombre;
        const char16_t* tabla;
        bool numerica;
    };
    const Lista tablas[] = {
        {u"SIGLAS", u"LISTA_SIGLAS", false},
        {u"MESES", u"LISTA_MESES", false},
        {u"PROVINCIAS", u"LISTA_PROVINCIAS", true},
        {u"ERRORES", u"LISTA_ERRORES", false},
        {u"CLAVEDONACION", u"LISTA_CLAVEDONACION", false},
        {u"NATURALEZA_DON", u"LISTA_NATURALEZA_DONANTE", false},
        {u"PROVINCIAS_DON", u"LISTA_PROVINCIAS_DON", true},
    };
    // A list is registered under its short name, which may differ from its table's: NATURALEZA_DON
    // is read from LISTA_NATURALEZA_DONANTE.
    for (const auto& l : tablas)
        if (!lectura.booAgregarLista(QString::fromUtf16(l.nombre), QStringLiteral("CODIGO"), l.numerica,
                                     QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"),
                                     QStringLiteral("CODIGO"), QString::fromUtf16(l.tabla), *listas))
            return false;
    // The catalogue's booInicializar takes no arguments, so these four fields must be set before
    // it runs.
    errores->strTablaErrores = QStringLiteral("LISTA_ERRORES");
    errores->strTablaMaestroObjetos = QStringLiteral("MAESTRO_OBJETOS");
    errores->strTablaObjetos = QStringLiteral("OBJETOS");
    errores->strBDL = ref;
    if (!errores->booInicializar()) return false;
    return reglas.booInicializar(objetos, listas, QStringLiteral("PRESENTADOR"), QStringLiteral("DECLARANTE"),
                                 QStringLiteral("DONANTE"), QStringLiteral("OTROS"),
                                 QStringLiteral("Titulo"));
}

QList<QStringList> filas(const QString& baseDatos, const QString& sql) {
    auto db = plat::jet::Database::open(baseDatos, false, true);
    plat::jet::Snapshot s = db->openSnapshot(sql);
    QList<QStringList> out;
    for (int r = 0; r < s.recordCount(); ++r) {
        QStringList fila;
        // A null column becomes an empty string, so rows keep one entry per column but a caller
        // cannot tell null from empty text.
        for (int c = 0; c < s.fieldCount(); ++c)
            fila << (s.at(r, c).isNull() ? QString() : s.at(r, c).toText());
        out << fila;
    }
    return out;
}

}  // namespace datos_test
