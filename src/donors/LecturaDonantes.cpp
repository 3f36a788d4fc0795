#include "donors/LecturaDonantes.h"

#include "declarants/Comun.h"
#include "declarants/RegistroPersona.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "objects/NombresObjetos.h"
#include "storage/clsGestorConexSQL.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace donors {

namespace {

const QString& kObjeto = objects::kDonante;
const QString& kDeclarante = objects::kDeclarante;
const QString kRol = QStringLiteral("DATOS_DONANTE");
const QString kPersona = QStringLiteral("DATOS_PERSONA_DONANTE");
// Before the load's columns: the list's keys and whether the person row is missing.
constexpr int kColumnasClave = 4;

const storage::clsConexionTabla& tablaUnica(const QString& p_strConexion) {
    const storage::clsConexionPtr* c = declarants::gestorConexiones().conexiones().find(p_strConexion);
    if (!c || !*c || (*c)->tablas().count() != 1)
        throw plat::Error(QStringLiteral("No se encuentra la conexión '") + p_strConexion + u'\'', plat::err::ObjectNotSet);
    return *(*c)->tablas().item(1);
}

QString columnas(const storage::clsConexionTabla& p_Tabla, const QString& p_strAlias) {
    QString texto;
    for (const storage::clsConexionCampoPtr& campo : p_Tabla.campos())
        texto += QStringLiteral(", ") + p_strAlias + u'.' + campo->strNombreSQL();
    return texto;
}

void poner(objects::InstanciaObjeto& p_Donante, const char* p_strPropiedad, const plat::Value& p_Valor) {
    declarants::persona::Asignar(kObjeto, QString::fromLatin1(p_strPropiedad), p_Valor, p_Donante);
}

}  // namespace

bool LecturaDonantes::booPreparar() {
    return plat::trap(QStringLiteral("Obtener Donantes"), [&] {
        const storage::clsConexionTabla& rol = tablaUnica(kRol);
        const storage::clsConexionTabla& persona = tablaUnica(kPersona);
        m_Rol = &rol;
        m_Persona = &persona;
        m_PlanRol = rol.planBAS(declarants::gestorObjetos());
        m_PlanPersona = persona.planBAS(declarants::gestorObjetos());
        m_intColumnasRol = rol.campos().count();
        m_intColumnasPersona = persona.campos().count();
        // The list's own view gives the order, so that the run files the
        // donors as the list shows them. A donor row joins its person row by
        // the NIF that the entry's load would look it up by.
        m_strSQL = QStringLiteral("SELECT L.NIF, L.COD_REP, L.COD_DON, P.NIF IS NULL") + columnas(rol, u"N"_qs) +
                   columnas(persona, u"P"_qs) + QStringLiteral(" FROM LST02 L JOIN ") + rol.strNombreSQL() +
                   QStringLiteral(" N ON N.COD_DON = L.COD_DON LEFT JOIN ") + persona.strNombreSQL() +
                   QStringLiteral(" P ON P.NIF = N.NIF WHERE L.NIF_DEC = ? ORDER BY L.NOMBRE, L.COD_REP, L.COD_DON");
    });
}

bool LecturaDonantes::booLeer(const QString& p_strNifDec, storage::FilasDatos& p_Filas) {
    p_Filas.clear();
    if (m_strSQL.isEmpty() && !booPreparar()) return false;
    return plat::trap(QStringLiteral("Obtener Donantes"), [&] {
        return declarants::bdEscritura().booRecuperarDatosSQL(m_strSQL, {plat::jet::Field::text(p_strNifDec)},
                                                              p_Filas, false);
    });
}

bool LecturaDonantes::booCargar(const storage::FilaDatos& p_Fila, objects::InstanciaObjetoPtr& p_Donante,
                                const objects::InstanciaObjetoPtr& p_Declarante) const {
    return plat::trap(QStringLiteral("(Donante) BAS->MEM"), [&] {
        if (!m_Rol || !m_Persona) throw plat::Error(QStringLiteral("Donantes sin leer"), plat::err::ObjectNotSet);
        if (p_Fila.count() != kColumnasClave + m_intColumnasRol + m_intColumnasPersona)
            throw plat::Error(QStringLiteral("Fila de donante incompleta"), plat::err::ObjectNotSet);
        const QString nif = plat::upper(plat::trimBlanks(p_Fila.item(1)));
        const QString codRep = plat::trimBlanks(p_Fila.item(2));
        const int32_t codDon = plat::roundToLong(plat::leadingNumber(p_Fila.item(3)));
        if (!p_Donante) p_Donante = std::make_shared<objects::InstanciaObjeto>();
        plat::trap(QStringLiteral("Donante NUEVO"), [&] { declarants::persona::Nuevo(kObjeto, *p_Donante); });
        objects::DatosObjetos datos = declarants::persona::envolver(kObjeto, p_Donante);
        datos.add(p_Declarante, kDeclarante);
        if (nif.isEmpty() || codRep < u"0" || codDon <= 0) return true;
        poner(*p_Donante, "NIF", nif);
        poner(*p_Donante, "COD_REP", codRep);
        poner(*p_Donante, "COD_DON", codDon);
        storage::FilaDatos rol, persona;
        for (int i = 1; i <= m_intColumnasRol; ++i) rol.add(p_Fila.item(kColumnasClave + i));
        for (int i = 1; i <= m_intColumnasPersona; ++i) persona.add(p_Fila.item(kColumnasClave + m_intColumnasRol + i));
        const objects::clsgestorObjetos& objetos = declarants::gestorObjetos();
        const bool ok = plat::trap(QStringLiteral("Recuperar datos conexion"),
                                   [&] { return m_Rol->booBAS_MEM(rol, datos, objetos, m_PlanRol); }) &&
                        p_Fila.item(4) == u"0" && plat::trap(QStringLiteral("Recuperar datos conexion"), [&] {
                            return m_Persona->booBAS_MEM(persona, datos, objetos, m_PlanPersona);
                        });
        if (shell::Tessal_MAIN::booEsNifInterno(codDon, nif)) {
            poner(*p_Donante, "NIF_INTERNO", nif);
            poner(*p_Donante, "NIF", declarants::kNifSinIdentificar);
        }
        return ok;
    });
}

}  // namespace donors
