/*
 * Holds the steps that runs have in common around an external print program: making its temporary
 * files, starting it and judging the result, and preparing the signature data. The verdict of
 * booLanzarYComprobar rests on three sources read in turn: the launcher's answer, the error file
 * and the exit status. Dialog answers travel through LeerImpresion, which uses LeerFecha and
 * strNombreMes, into an Impresion that AsignarFirma then writes to OTROS. FicherosTemporales keeps
 * the file names between booCrear and MoverATraza, so booCrear has to come first.
 */
#include "submission_run/Ejecucion.h"

#include <QFile>

#include "common/BFG_FIC.h"
#include "declarants/Comun.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Error.h"
#include "platform/Language.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/Trap.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "submission/F_IMPRESORA.h"
#include "submission/clsVedIdesentacion.h"
#include "submission_run/ClsPresentacion.h"
#include "submission_run/FicheroErrores.h"
#include "validators/clsFicheroTemporal.h"
#include "validators/clsValFecha.h"

namespace submission_run::ejecucion {

namespace {

// A print program's status when its user cancelled the run (Certel's).
constexpr int kEstadoCancelado = 5;

}  // namespace

QString mensaje(const char* p_strGrupo, int p_lngNumero, const QString& p_strIdioma) {
    return shell::Tessal_MAIN::strObtenerMensaje(QString::fromLatin1(p_strGrupo), p_lngNumero, p_strIdioma);
}

LecturaDatos::LecturaDatos() {
    // A transaction that does not start is no failure of the run: the flag stays false, the reads
    // go on without it, and the destructor then has nothing to roll back.
    m_booAbierta = plat::quietly([] { declarants::bdEscritura().Dtb->beginTrans(); });
}

LecturaDatos::~LecturaDatos() {
    // A fault must not get out of here: an exception leaving a destructor ends the program, and
    // this one also runs while another fault unwinds the scope.
    if (m_booAbierta) plat::quietly([] { declarants::bdEscritura().Dtb->rollback(); });
}

bool FicherosTemporales::booCrear(const QString& p_strTitulo) {
    validators::clsFicheroTemporal temporal;
    const QString prefijo = QStringLiteral("OZK");
    strDatos = temporal.strCrear(QString(), prefijo, int16_t(0));
    strParametros = temporal.strCrear(QString(), prefijo, int16_t(0));
    strErrores = temporal.strCrear(QString(), prefijo, int16_t(0));
    // Set before the names are checked, so that after a partial failure MoverATraza still moves
    // the files that were made; it passes over the empty names one by one.
    m_booCreados = true;
    if (!strDatos.isEmpty() && !strParametros.isEmpty() && !strErrores.isEmpty()) return true;
    plat::msgBox(plat::localText("No se ha podido crear un fichero temporal en '%1'",
                                 "Ezin izan da aldi baterako fitxategirik sortu '%1' karpetan")
                     .arg(plat::paths::tempFolder()),
                 plat::mb::Information, p_strTitulo);
    return false;
}

void FicherosTemporales::MoverATraza() {
    if (!m_booCreados) return;
    const QString carpeta = plat::paths::programFolder();
    auto mover = [&](const QString& origen, const char* nombre) {
        if (origen.isEmpty()) return;
        ClsPresentacion::MoverFichero(origen, common::BFG_FIC::strComponerRuta(carpeta, QString::fromLatin1(nombre)));
    };
    mover(strDatos, "OZKDAT.TXT");
    mover(strErrores, "OZKERR.TXT");
    mover(strParametros, "OZKPAR.TXT");
}

bool booLanzarYComprobar(submission::clsVedIdesentacion& p_Gestor, const QString& p_strComando,
                         const QString& p_strErrores, const QString& p_strDefinicionErrores, int p_lngMensaje,
                         const QString& p_strIdioma) {
    plat::ProcessResult fin;
    // On a false answer there is no run to judge, so the error file is not read and no message is
    // shown from here.
    if (!p_Gestor.booLlamarModuloImpresion(p_strComando, &fin)) return false;
    const LecturaErrores errores = LeerFicheroErrores(p_strErrores, p_strDefinicionErrores);
    // Judged before the exit status: a grave line makes the run a failure even when the program
    // ended with status 0, and the file is shown in place of the PAN message.
    if (errores.booGrave) {
        p_Gestor.booMostrarFichero(p_strErrores);
        return false;
    }
    // The program's own word is its error file; a run that crashed, ended
    // with a failure or left that file unfinished printed nothing reliable.
    const bool acabado = fin.started && fin.finished && fin.normalExit && errores.booCompleto;
    // Status 0 counts only together with acabado. A program that ends with 0 but leaves its error
    // file incomplete goes on to the PAN message below.
    if (acabado && fin.exitCode == 0) return true;
    // Cancelled by the user, it says in its error file what it printed and
    // what not: telling the user it did not end well would blame the run.
    if (acabado && fin.exitCode == kEstadoCancelado) {
        // A cancelled run still answers false, so the caller does not take it for a printed one.
        // Status 5 with an incomplete error file does not come in here and gets the PAN message.
        if (errores.booConLineas) p_Gestor.booMostrarFichero(p_strErrores);
        return false;
    }
    plat::msgBox(mensaje("PAN", p_lngMensaje, p_strIdioma), plat::mb::Exclamation, declarants::kOrveldia);
    if (errores.booConLineas) p_Gestor.booMostrarFichero(p_strErrores);
    return false;
}

QString texto(const QString& p_strObjeto, const QString& p_strPropiedad, const objects::InstanciaObjeto& p_Instancia) {
    QString v;
    declarants::gestorObjetos().RecuperarValor(p_strObjeto, p_strPropiedad, v, p_Instancia);
    return v;
}

void asignar(const QString& p_strObjeto, const QString& p_strPropiedad, const plat::Value& p_Valor,
             objects::InstanciaObjeto& p_Instancia) {
    declarants::gestorObjetos().AsignarValor(p_strObjeto, p_strPropiedad, p_Valor, p_Instancia);
}

Impresion LeerImpresion(const submission::F_IMPRESORA& p_Dialogo, const QString& p_strIdioma) {
    Impresion r;
    auto valor = [&](const char* clave) { return p_Dialogo.strValorParametro(QString::fromLatin1(clave)); };
    // The dialog hands over every answer as text, so the counts are turned into numbers here
    // before they go into the 16-bit fields.
    auto copias = [&](const char* clave) { return plat::roundToInteger(plat::leadingNumber(valor(clave))); };
    r.strLocalidad = valor("LOC");
    // A date that does not pass raises a fault that is not caught here, so the caller needs a trap
    // around it, such as Pasos::paso gives.
    const Fecha fecha = LeerFecha(valor("FEC"));
    r.strImpresora = valor("IMP");
    r.intCopiasInteresado = copias("INT");
    r.intCopiasAdministracion = copias("ADM");
    // Written without a leading zero. 5 March 2024 in language "C" gives strDia "5", strMes the
    // DES_CAS text of item 3 of the list, and strAno "2024".
    r.strDia = QString::number(fecha.dia);
    r.strMes = strNombreMes(fecha.mes, p_strIdioma);
    r.strAno = QString::number(fecha.ano);
    return r;
}

void AsignarFirma(const Impresion& p_Impresion, objects::InstanciaObjeto& p_Otros) {
    asignar(kOtros, QStringLiteral("FIRMA_LOC"), p_Impresion.strLocalidad, p_Otros);
    asignar(kOtros, QStringLiteral("FIRMA_DIA"), p_Impresion.strDia, p_Otros);
    asignar(kOtros, QStringLiteral("FIRMA_MES"), p_Impresion.strMes, p_Otros);
    asignar(kOtros, QStringLiteral("FIRMA_ANO"), p_Impresion.strAno, p_Otros);
}

Fecha LeerFecha(const QString& p_strFecha) {
    validators::clsValFecha v;
    v.setStrValor(p_strFecha);
    // The validator has to be given the text before it is asked. The fault carries the refused
    // text between quotes, so the message can show what was typed.
    if (!v.booVal_Correcto())
        throw plat::err::fault(plat::err::TypeMismatch, QLatin1Char('\'') + p_strFecha + QLatin1Char('\''));
    return Fecha{v.intDia(), v.intMes(), v.intAno_con_siglo()};
}

QString strNombreMes(int p_intMes, const QString& p_strIdioma) {
    const storage::ListaDescripciones& meses =
        *declarants::requerir(shell::gcolListas, "gcolListas").item(QStringLiteral("MESES"));
    const storage::ElementoDescripcion& mes = meses.item(p_intMes);
    // The comparison is exact: a lower case "c" or an empty language gets the Basque name.
    return p_strIdioma == u"C" ? mes.DES_CAS : mes.DES_EUS;
}

}  // namespace submission_run::ejecucion
