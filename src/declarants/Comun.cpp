/*
 * Gives the record classes and windows checked access to the program-wide managers, builds quoted
 * SQL text and wraps one database transaction. A manager that is not set yet raises an
 * object-not-set error carrying its name.
 */
#include "declarants/Comun.h"

#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"

namespace declarants {

storage::clsInterfazAlmacDAO36& bdEscritura() {
    return requerir(shell::gobjBDEscritura, "gobjBDEscritura");
}

objects::clsgestorObjetos& gestorObjetos() {
    return requerir(shell::gobjGestorObjetos, "gobjGestorObjetos");
}

storage::clsGestorConexSQL& gestorConexiones() {
    return requerir(shell::gobjGestorConexiones, "gobjGestorConexiones");
}

screens::clsGestorPantallas& gestorPantallas() {
    return requerir(shell::gobjGestorPantallas, "gobjGestorPantallas");
}

QString strLiteral(const QString& p_strTexto) {
    QString t = p_strTexto;
    // O'Neil becomes 'O''Neil', and an empty text becomes a pair of quotes.
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString mensaje(const QString& p_strGrupo, int p_lngNumero, const QString& p_strIdioma) {
    return shell::Tessal_MAIN::strObtenerMensaje(p_strGrupo, p_lngNumero, p_strIdioma);
}

Transaccion::Transaccion(const plat::jet::DatabasePtr& p_Dtb) : m_Dtb(p_Dtb) {
    if (!m_Dtb) throw plat::err::objectNotSet(QStringLiteral("Dtb"));
    m_Dtb->beginTrans();
    m_booAbierta = true;
}

Transaccion::~Transaccion() {
    if (!m_booAbierta) return;
    try {
        // A destructor must not throw, so a failing rollback ends here.
        m_Dtb->rollback();
    } catch (const std::exception&) {
    }
}

void Transaccion::confirmar() {
    m_Dtb->commitTrans();
    // Cleared only once the commit has returned: if commitTrans throws, the destructor still rolls
    // back.
    m_booAbierta = false;
}

}  // namespace declarants
