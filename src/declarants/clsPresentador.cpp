/*
 * Moves the presenter between memory and its two rows, a person row that may be shared with other
 * roles and a role row. The work on fields, statements and records is left to the persona
 * functions, which get the object or row names defined here. What this code adds is the order of
 * the statements and the choice between inserting and updating, each set of writes inside one
 * transaction that is confirmed only at the end.
 */
#include "declarants/clsPresentador.h"

#include "declarants/Comun.h"
#include "declarants/RegistroPersona.h"
#include "objects/NombresObjetos.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace declarants {

namespace {

// A reference, so no copy of the shared name is taken while global objects are still being set up.
const QString& kObjeto = objects::kPresentador;
const QString kPersona = QStringLiteral("DATOS_PERSONA_PRESENTADOR");
const QString kRol = QStringLiteral("DATOS_PRESENTADOR");

using persona::Sentencia;

}  // namespace

bool clsPresentador::booNUEVO(objects::InstanciaObjeto& p_Datos) {
    return plat::trap(QStringLiteral("Nuevo Presentador"), [&] { persona::Nuevo(kObjeto, p_Datos); });
}

bool clsPresentador::booBAS_MEM(objects::InstanciaObjetoPtr& p_Objeto) {
    return plat::trap(QStringLiteral("(Presentador) BAS->MEM"), [&] {
        if (!p_Objeto) p_Objeto = std::make_shared<objects::InstanciaObjeto>();
        // An instance passed in is reset to defaults too, so nothing of its earlier content mixes
        // with the stored rows.
        booNUEVO(*p_Objeto);
        objects::DatosObjetos datos = persona::envolver(kObjeto, p_Objeto);
        // The code is always the object's own name, and it is set before loading. The person row
        // is tried only when the role row was loaded.
        persona::Asignar(kObjeto, QStringLiteral("COD_PRESENTADOR"), kObjeto, *p_Objeto);
        return persona::booCargar(kRol, datos) && persona::booCargar(kPersona, datos);
    });
}

bool clsPresentador::booMEM_BAS(objects::DatosObjetos& p_Datos, bool p_booAlta, const QString&) {
    return plat::trap(QStringLiteral("(Presentador) MEM->BAS"), [&] {
        // All five statements are built before the transaction opens, so one that cannot be built
        // ends the call before anything is written.
        QString insPersona, updPersona, insRol, updRol, delPersona;
        if (!persona::booSentencia(Sentencia::Insert, kPersona, p_Datos, insPersona) ||
            !persona::booSentencia(Sentencia::Update, kPersona, p_Datos, updPersona) ||
            !persona::booSentencia(Sentencia::Insert, kRol, p_Datos, insRol) ||
            !persona::booSentencia(Sentencia::Update, kRol, p_Datos, updRol) ||
            !persona::booSentencia(Sentencia::Delete, kPersona, p_Datos, delPersona))
            return false;

        // Person row and role row go together: a failure after the first
        // statement leaves the database as it was.
        Transaccion transaccion(bdEscritura().Dtb);
        bool ok = false;
        bool duplicado = false;
        // A new presenter may meet rows already there. Person new and role new: two inserts.
        // Person new, role stored: insert, then the role is updated. Person stored, role new: the
        // role is inserted and the person updated. Both stored: both are updated.
        if (!p_booAlta) {
            ok = persona::booEjecutar(updPersona, true) && persona::booEjecutar(updRol, true);
        } else if (persona::booEjecutar(insPersona, false, &duplicado)) {
            if (persona::booEjecutar(insRol, false, &duplicado))
                ok = true;
            else if (duplicado)
                ok = persona::booEjecutar(updRol, true);
            else
                persona::booEjecutar(delPersona, true);
        } else if (duplicado) {
            if (persona::booEjecutar(insRol, false, &duplicado))
                ok = persona::booEjecutar(updPersona, true);
            else if (duplicado)
                ok = persona::booEjecutar(updRol, true) && persona::booEjecutar(updPersona, true);
        }
        if (ok) transaccion.confirmar();
        return ok;
    });
}

bool clsPresentador::booELIMINAR(const objects::InstanciaObjetoPtr& p_Datos, const QString&) {
    return plat::trap(QStringLiteral("(Presentador) ELIMINAR"), [&] {
        // The statement builder takes a collection, so the single instance is wrapped under its
        // object name.
        objects::DatosObjetos datos = persona::envolver(kObjeto, p_Datos);
        QString delPersona, delRol;
        if (!persona::booSentencia(Sentencia::Delete, kRol, datos, delRol) ||
            !persona::booSentencia(Sentencia::Delete, kPersona, datos, delPersona))
            return false;
        Transaccion transaccion(bdEscritura().Dtb);
        // The presenter row refers to its person row, which may also be a
        // declarant's or a donor's: the role row goes first, and the person
        // row only when no other role holds it.
        if (!persona::booEjecutar(delRol, true)) return false;
        const QString nif = strLiteral(persona::strValor(kObjeto, QStringLiteral("NIF"), *p_Datos));
        storage::FilasDatos filas;
        // A failed read ends the deletion, because an unanswered question must not pass for "no
        // other role holds the person".
        if (!bdEscritura().booRecuperarDatosSQL(QStringLiteral("SELECT NIF FROM DECLARANTE WHERE NIF = ") + nif +
                                                    QStringLiteral(" UNION SELECT NIF FROM DONANTE WHERE NIF = ") + nif,
                                                filas))
            return false;
        // With a row found, the person stays and the role row alone is deleted, which still counts
        // as success.
        if (filas.isEmpty() && !persona::booEjecutar(delPersona, true)) return false;
        transaccion.confirmar();
        return true;
    });
}

bool clsPresentador::booObtenerRegistros(const objects::InstanciaObjeto& p_Presentador,
                                         const objects::InstanciaObjeto& p_Otros,
                                         plat::Collection<QString>& p_Registros) {
    return plat::trap(QStringLiteral("(Presentador) ObtenerRegistros"), [&] {
        return persona::Registros(kObjeto, p_Presentador, p_Otros, false, QStringLiteral("0"), QStringLiteral("6"),
                                  p_Registros);
    });
}

bool clsPresentador::booValidar(const objects::DatosObjetos& p_Datos, QString& p_strProp, const QString& p_strIdioma) {
    return plat::trap(QStringLiteral("(Presentador) Validar"),
                      [&] { return persona::booValidar(kObjeto, p_Datos, p_strProp, p_strIdioma); });
}

void clsPresentador::Calcular(objects::InstanciaObjeto& p_Objeto, const QString&) {
    plat::trap(QStringLiteral("Calcular"), [&] {
        // Any contact type other than "P", in either case, keeps the contact name as it was
        // entered.
        if (plat::upper(persona::strValor(kObjeto, QStringLiteral("TIPO_CONTACTO"), p_Objeto)) != u"P") return;
        persona::Asignar(kObjeto, QStringLiteral("NOM_CONTACTO"),
                         persona::strValor(kObjeto, QStringLiteral("NOMBRE"), p_Objeto), p_Objeto);
    });
}

}  // namespace declarants
