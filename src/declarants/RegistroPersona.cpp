/*
 * Carries out the storage, validation and file-record steps common to presenter and declarant,
 * told apart by the object name that is passed in. The functions keep no state of their own: they
 * work on the shared managers, which must have been created before the first call. A statement
 * takes two steps, booSentencia to write it and booEjecutar to run it. Registros is the way out to
 * the data file, turning a person and its OTROS instance into two texts.
 */
#include "declarants/RegistroPersona.h"

#include "catalogues/clsGestorErrores.h"
#include "catalogues/clsListaErrores.h"
#include "declarants/Comun.h"
#include "declvalidation/clsGesVal182.h"
#include "objects/NombresObjetos.h"
#include "objects/clsgestorObjetos.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "shell/Tessal_MAIN_Pantallas.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "storage/clsGestorConexSQL.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace declarants::persona {

// p_strSQL is written only on success; on false or on a throw it keeps its earlier content.
bool booSentencia(Sentencia p_Tipo, const QString& p_strConexion, const objects::DatosObjetos& p_Datos,
                  QString& p_strSQL) {
    storage::ListaTextos sentencias;
    storage::clsGestorConexSQL& conexiones = gestorConexiones();
    const objects::clsgestorObjetos& objetos = gestorObjetos();
    bool ok = false;
    switch (p_Tipo) {
        case Sentencia::Insert:
            ok = conexiones.booGenerarINSERT(p_strConexion, p_Datos, objetos, sentencias);
            break;
        case Sentencia::Update:
            ok = conexiones.booGenerarUPDATE(p_strConexion, p_Datos, objetos, sentencias);
            break;
        case Sentencia::Delete:
            ok = conexiones.booGenerarDELETE(p_strConexion, p_Datos, objetos, sentencias);
            break;
    }
    if (!ok) return false;
    if (sentencias.count() != 1)
        throw plat::Error(QStringLiteral("La conexión '") + p_strConexion +
                              QStringLiteral("' debe enlazar una sola tabla."),
                          plat::err::InvalidCall);
    // Collections count from 1, so this is the first and only statement.
    p_strSQL = sentencias.item(1);
    return true;
}

bool booEjecutar(const QString& p_strSQL, bool p_booMostrarDuplicado, bool* p_booDuplicado) {
    storage::clsInterfazAlmacDAO36& bd = bdEscritura();
    const bool ok = bd.booEjecutarSQL(p_strSQL, true, p_booMostrarDuplicado);
    // The duplicate state is read directly after the statement and only if it failed, before
    // another statement can replace it. On success the caller's flag is set to false, so it need
    // not be initialised.
    if (p_booDuplicado) *p_booDuplicado = !ok && bd.booClaveDuplicada();
    return ok;
}

bool booCargar(const QString& p_strConexion, objects::DatosObjetos& p_Datos) {
    return shell::Tessal_MAIN::booRecuperarDatosConexion(p_strConexion, p_Datos, gestorConexiones(), gestorObjetos());
}

// The collection holds the same instance as the caller, not a copy, so what is loaded into it
// reaches the caller.
objects::DatosObjetos envolver(const QString& p_strObjeto, const objects::InstanciaObjetoPtr& p_Instancia) {
    objects::DatosObjetos datos;
    datos.add(p_Instancia, p_strObjeto);
    return datos;
}

void Nuevo(const QString& p_strObjeto, objects::InstanciaObjeto& p_Instancia) {
    // Emptied first, so that no value of an earlier person survives among the defaults.
    p_Instancia.clear();
    gestorObjetos().booCrearObjeto(p_strObjeto, p_Instancia);
}

bool booValidar(const QString& p_strObjeto, const objects::DatosObjetos& p_Datos, QString& p_strProp,
                const QString& p_strIdioma) {
    // Each validation gets a list of its own, so findings of an earlier one cannot be shown again.
    std::shared_ptr<catalogues::clsListaErrores> lista =
        requerir(shell::gobjGestorErrores, "gobjGestorErrores").objCrearListaErrores();
    if (!lista) throw plat::err::objectNotSet(QStringLiteral("lista de errores"));
    const objects::InstanciaObjetoPtr& instancia = p_Datos.item(p_strObjeto);
    if (!instancia) throw plat::err::objectNotSet(p_strObjeto);
    declvalidation::clsGesVal182& reglas = requerir(shell::gobjGestorValidaciones, "gobjGestorValidaciones");
    // Any name other than PRESENTADOR is validated as a declarant.
    const bool correcto = p_strObjeto == u"PRESENTADOR" ? reglas.booValidarPresentador(*instancia, p_strIdioma, *lista)
                                                         : reglas.booValidarDeclarante(*instancia, p_strIdioma, *lista);
    if (correcto) return true;
    // Reached only with findings; a correct person leaves p_strProp untouched.
    shell::Tessal_MAIN::MostrarError(*lista, p_strIdioma, kOrveldia, p_strProp);
    return false;
}

bool Registros(const QString& p_strObjeto, const objects::InstanciaObjeto& p_Persona,
               const objects::InstanciaObjeto& p_Otros, bool p_booConvertirImportesOtros,
               const QString& p_strFormato1, const QString& p_strFormato2, plat::Collection<QString>& p_Registros) {
    const objects::clsgestorObjetos& objetos = gestorObjetos();
    const QString& otros = objects::kOtros;
    // Both objects write into this one set of values, from which each format then takes its
    // fields.
    objects::ValoresMAC mac;
    // A value that cannot be turned into its file text leaves its field
    // blank: the records are built all the same, but they are not right.
    bool bien = objetos.booObtenerMAC_FIC(p_Persona, p_strObjeto, mac, false);
    // The call stands to the left of && so that OTROS is converted even when the person has
    // already failed.
    bien = objetos.booObtenerMAC_FIC(p_Otros, otros, mac, false) && bien;
    // The amounts are converted before the duplicates are copied, so the repeated fields carry the
    // converted text as well.
    if (p_booConvertirImportesOtros) shell::Tessal_MAIN::ConvertirImportes(mac, objetos, otros);
    shell::Tessal_MAIN::AgregarDatosDuplicados(mac, objetos, p_strObjeto);
    shell::Tessal_MAIN::AgregarDatosDuplicados(mac, objetos, otros);
    recordformat::clsProcesadorFicheros& procesador =
        requerir(shell::gobjProcesadorDeclaracion, "gobjProcesadorDeclaracion");
    for (const QString& formato : {p_strFormato1, p_strFormato2}) {
        const QString registro = procesador.strMAC_FTO(formato, mac);
        if (registro.isEmpty()) bien = false;
        // An empty record is added too, which keeps the positions: if the first format fails, the
        // collection still gains two entries, an empty one and the second record, and the result
        // is false.
        p_Registros.add(registro);
    }
    return bien;
}

QString strValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                 const objects::InstanciaObjeto& p_Instancia) {
    // Stays empty if RecuperarValor writes nothing into it.
    QString valor;
    gestorObjetos().RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_Instancia);
    return valor;
}

void Asignar(const QString& p_strObjeto, const QString& p_strPropiedad, const plat::Value& p_Valor,
             objects::InstanciaObjeto& p_Instancia) {
    gestorObjetos().AsignarValor(p_strObjeto, p_strPropiedad, p_Valor, p_Instancia);
}

}  // namespace declarants::persona
