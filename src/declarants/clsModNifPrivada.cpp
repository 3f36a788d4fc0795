/*
 * Ties the number-change dialog to the rules of this program. The constructor creates the dialog,
 * gives it a pointer back to this object and fills the engine that the dialog holds with the
 * tables to search and the person columns. The dialog's language drives every message looked up by
 * number. booCargarMensajes puts its texts into the dialog and the engine, so it belongs before
 * ModificarNif, which shows the dialog.
 */
#include "declarants/clsModNifPrivada.h"

#include "common/BFG_FIC.h"
#include "declarants/Comun.h"
#include "declarants/F_NIF.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "validators/clsValNIF.h"

namespace declarants {

clsModNifPrivada::clsModNifPrivada() {
    plat::trap(QString(), [&] {
        frmNif = std::make_unique<F_NIF>();
        frmNif->objModNifPrivada = this;
    });
    // The engine refuses a change in a table that is not registered, and it searches the
    // registered ones in this order for the new number.
    plat::trap(QString(), [&] {
        clsModNifPublica& motor = *frmNif->objModNifPublica;
        for (const char* tabla : {"PRESENTADOR", "DECLARANTE", "DONANTE"})
            motor.booAgregarTabla(QString::fromLatin1(tabla), QStringLiteral("NIF"));
        motor.strTablaPersonas = QStringLiteral("PERSONAS");
        motor.strCampoNifPersonas = QStringLiteral("NIF");
        motor.strCampoNombrePersonas = QStringLiteral("NOMBRE");
    });
    plat::trap(QString(), [&] {
        frmNif->strBaseDatos = common::BFG_FIC::strComponerRuta(shell::gstrCarpetaTrabajo, QStringLiteral("TessalW04.mdb"));
    });
}

// Defined here because the header only declares F_NIF, and the unique_ptr needs the complete type
// to delete it.
clsModNifPrivada::~clsModNifPrivada() = default;

QString clsModNifPrivada::strIdioma() const {
    return frmNif ? frmNif->strIdioma : QStringLiteral("C");
}

bool clsModNifPrivada::booValidarNif(const QString& p_strObjeto, const QString& p_strNif, QString& p_strMensaje) {
    return plat::trap(QStringLiteral("Validar Nif"), [&] {
        const QString idioma = strIdioma();
        const QString nif = plat::upper(plat::trimBlanks(p_strNif));
        // The tests run in order and the first refusal sets the message: marker of a missing
        // number, number already a declarant's, natural person.
        if (p_strObjeto == u"DECLARANTE") {
            if (nif == kNifSinIdentificar) {
                p_strMensaje = mensaje(QStringLiteral("PAN"), 70, idioma);
                return false;
            }
            bool existe = false;
            plat::trap(QStringLiteral("Existe Nif Declarante"), [&] {
                storage::FilasDatos filas;
                bdEscritura().booRecuperarDatosSQL(
                    QStringLiteral("SELECT NIF FROM DECLARANTE WHERE NIF = ") + strLiteral(p_strNif), filas, false);
                existe = !filas.isEmpty();
            });
            if (existe) {
                p_strMensaje = mensaje(QStringLiteral("CLS"), 1, idioma);
                return false;
            }
            // A fault while classifying counts as a natural person.
            bool fisica = true;
            plat::trap(QStringLiteral("Persona Jurídica"), [&] {
                validators::clsValNIF validador;
                validador.setStrValor(plat::trimBlanks(p_strNif));
                fisica = validador.booPF();
            });
            if (fisica) {
                p_strMensaje = mensaje(QStringLiteral("CLS"), 8, idioma);
                return false;
            }
            return true;
        }
        if (p_strObjeto == u"DONANTE") {
            if (nif != kNifSinIdentificar) return true;
            p_strMensaje = mensaje(QStringLiteral("PAN"), 72, idioma);
            return false;
        }
        // Only the two objects above can change their number. PRESENTADOR ends here too, although
        // its table is registered for the search.
        p_strMensaje = QStringLiteral("No se puede modificar Nif del objeto '") + p_strObjeto + QStringLiteral("'.");
        return false;
    });
}

// The language is read at the moment of the call, so a later change of strIdioma in the dialog
// needs another call.
bool clsModNifPrivada::booCargarMensajes() {
    return plat::trap(QStringLiteral("Cargar Mensajes"), [&] {
        const QString idioma = strIdioma();
        frmNif->objModNifPublica->strMSG_NifCoincidente = mensaje(QStringLiteral("NIF"), 1, idioma);
        frmNif->objModNifPublica->strMSG_DeseaContinuar = mensaje(QStringLiteral("NIF"), 2, idioma);
        frmNif->strMSG_NoSeModificoNif = mensaje(QStringLiteral("VAL"), 5, idioma);
        frmNif->strMSG_NifIncorrecto = mensaje(QStringLiteral("VAL"), 1, idioma);
    });
}

void clsModNifPrivada::ModificarNif() {
    plat::trap(QStringLiteral("Modificar Nif"), [&] {
        if (!frmNif) throw plat::err::objectNotSet(QStringLiteral("frmNif"));
        frmNif->exec();
    });
}

}  // namespace declarants
