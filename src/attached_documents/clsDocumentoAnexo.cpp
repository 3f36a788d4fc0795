/*
 * Carries an attached document from its entry to its storage. Mostrar starts the managers, works
 * out the next sequence number, makes the window registered for the document's type, hands it this
 * object and the persons, and releases everything when the window is done. The other operations
 * fill an instance, check it and store it with its persons in one transaction. What differs
 * between documents (table, prefixes, connections, titles) comes from NombresDocumento, while
 * lngSecuencia and booPrimeraVez carry state from one operation to the next. The operations need
 * the managers, so they belong between booInicializar and Finalizar.
 */
#include "attached_documents/clsDocumentoAnexo.h"

#include <map>

#include "attached_documents/clsValidaciones.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace attached_documents {

namespace {

// The map is built on first use, so windows can be registered during static initialization
// whatever the order of the source files.
std::map<TipoDocumento, FabricaVentanaDocumento>& fabricas() {
    static std::map<TipoDocumento, FabricaVentanaDocumento> f;
    return f;
}

// Turns an empty pointer into an objectNotSet fault that names what is absent, which the
// surrounding trap can report. The reference is valid only while the shared pointer keeps its
// object.
template <class T>
T& requerido(const std::shared_ptr<T>& p_obj, const char* p_strQue) {
    if (!p_obj) throw plat::err::objectNotSet(QLatin1String(p_strQue));
    return *p_obj;
}

}  // namespace

// The constant result lets a registration serve as the initializer of a static variable. A factory
// registered earlier for the type is dropped.
bool registrarVentanaDocumento(TipoDocumento p_tipo, FabricaVentanaDocumento p_fabrica) {
    cambiarVentanaDocumento(p_tipo, std::move(p_fabrica));
    return true;
}

// After the swap p_fabrica holds the former factory, or an empty one if the type had none, so a
// caller can put it back later.
FabricaVentanaDocumento cambiarVentanaDocumento(TipoDocumento p_tipo, FabricaVentanaDocumento p_fabrica) {
    std::swap(fabricas()[p_tipo], p_fabrica);
    return p_fabrica;
}

// Only the address is kept, so the names must outlive the document.
clsDocumentoAnexo::clsDocumentoAnexo(const NombresDocumento& p_nombres) : m_nombres(&p_nombres) {}

// With prefix "P_" and holder role "T_", the key "NIF" gives "P_T_NIF" for the holder and
// "P_REP_NIF" for the representative.
QString clsDocumentoAnexo::strPropiedadPersona(bool p_booRepresentante, const QString& p_strClave) const {
    return nombres().strPrefijo + (p_booRepresentante ? QStringLiteral("REP_") : nombres().strRolTitular) +
           p_strClave;
}

objects::InstanciaObjeto& clsDocumentoAnexo::instancia(objects::DatosObjetos& p_colObjetos) const {
    objects::InstanciaObjetoPtr& i = p_colObjetos.item(nombres().strObjeto);
    return requerido(i, "instancia del documento");
}

// ---------------------------------------------------------------- setters

void clsDocumentoAnexo::AsignarCampo(bool p_booRepre, const QString& p_strClave, const QString& p_strValor) {
    // The person's flag is raised even if the value is empty; Mostrar passes a person to the
    // window only when the flag is set.
    DatosPersonaDocumento& persona = p_booRepre ? *m_colRepresentante : *m_colContribuyente;
    (p_booRepre ? m_booRepresentanteAsignado : m_booContribuyenteAsignado) = true;
    // A key given twice keeps its first value.
    plat::trap(QStringLiteral("AsignarCampo"), [&] { persona.add(p_strValor, p_strClave); });
}

// These setters differ only in the key they fix; true as second argument selects the
// representative, false the holder.
void clsDocumentoAnexo::AsignarNIF(const QString& v, bool r) { AsignarCampo(r, QStringLiteral("NIF"), v); }
void clsDocumentoAnexo::AsignarNombre(const QString& v, bool r) { AsignarCampo(r, QStringLiteral("NOM"), v); }
void clsDocumentoAnexo::AsignarDomicilio(const QString& v, bool r) { AsignarCampo(r, QStringLiteral("VIA"), v); }
void clsDocumentoAnexo::AsignarNumero(const QString& v, bool r) { AsignarCampo(r, QStringLiteral("NUM"), v); }
void clsDocumentoAnexo::AsignarPiso(const QString& v, bool r) { AsignarCampo(r, QStringLiteral("PISO"), v); }
void clsDocumentoAnexo::AsignarEscalera(const QString& v, bool r) { AsignarCampo(r, QStringLiteral("ESC"), v); }
void clsDocumentoAnexo::AsignarPuerta(const QString& v, bool r) { AsignarCampo(r, QStringLiteral("PTA"), v); }
void clsDocumentoAnexo::AsignarCPO(const QString& v, bool r) { AsignarCampo(r, QStringLiteral("CPO"), v); }
void clsDocumentoAnexo::AsignarMunicipio(const QString& v, bool r) { AsignarCampo(r, QStringLiteral("MUN"), v); }
void clsDocumentoAnexo::AsignarProvincia(const QString& v, bool r) { AsignarCampo(r, QStringLiteral("PRO"), v); }
void clsDocumentoAnexo::AsignarTelefono(const QString& v, bool r) { AsignarCampo(r, QStringLiteral("TEL"), v); }
void clsDocumentoAnexo::AsignarEmail(const QString& v, bool r) { AsignarCampo(r, QStringLiteral("EMAIL"), v); }

// ---------------------------------------------------------------- entry

void clsDocumentoAnexo::Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) {
    // Without managers there is nothing to show, and booInicializar has already reported why.
    if (!PRINCIPAL::booInicializar(p_booPruebas)) return;
    const QString titulo = nombres().strTituloEntrada;
    // Each stage has a trap of its own, so a fault in one is reported and control still reaches
    // Finalizar at the end.
    plat::trap(titulo, [&] { CalcularSecuencia(); });
    // Stays null when the window cannot be made; the later stages test it.
    std::unique_ptr<IVentanaDocumento> ventana;
    // The pointer that PasarClase receives owns nothing: it aliases this object on top of an empty
    // shared_ptr, so the window can drop it without deleting the document.
    plat::trap(titulo, [&] {
        const auto f = fabricas().find(nombres().tipo);
        if (f == fabricas().end() || !f->second)
            throw plat::Error(QStringLiteral("No está disponible la ventana del documento"), plat::err::CannotCreateObject);
        ventana = f->second();
        if (!ventana) throw plat::err::objectNotSet(QStringLiteral("ventana"));
        // Only the first letter counts, as the language is compared with "E" elsewhere: "EUS"
        // becomes "E".
        ventana->setStrIdioma(p_strIdioma.left(1));
        ventana->setStrModelo(p_strModelo);
        // The window works on this object, which outlives it.
        ventana->PasarClase(std::shared_ptr<clsDocumentoAnexo>(std::shared_ptr<void>(), this));
    });
    plat::trap(titulo, [&] {
        // An unassigned holder is not passed at all. An assigned one is completed first, so the
        // window finds each key, and the collection is shared, not copied.
        if (!ventana || !m_booContribuyenteAsignado) return;
        PRINCIPAL::CompletarPersona(*m_colContribuyente);
        ventana->PasarTitular(m_colContribuyente);
    });
    plat::trap(titulo, [&] {
        if (!ventana || !m_booRepresentanteAsignado) return;
        PRINCIPAL::CompletarPersona(*m_colRepresentante);
        ventana->PasarRepresentante(m_colRepresentante);
    });
    plat::trap(titulo, [&] {
        if (ventana) ventana->MostrarModal();
    });
    // The window goes before the managers, because the windows use those globals directly.
    plat::trap(titulo, [&] { ventana.reset(); });
    PRINCIPAL::Finalizar();
}

// Takes the highest stored number plus one: 41 gives 42. The number is not reserved in the table,
// so a document stored meanwhile can take it, and booMEM_BAS then meets a duplicate key.
void clsDocumentoAnexo::CalcularSecuencia() {
    // Zero remains when the maximum cannot be read.
    lngSecuencia = 0;
    plat::trap(QStringLiteral("Calcular secuencia"), [&] {
        storage::FilasDatos filas;
        if (!requerido(gobjBDDocumentos, "base de datos")
                 .booRecuperarDatosSQL(QStringLiteral("SELECT MAX(SECUENCIA) FROM ") + nombres().strTabla, filas,
                                       false) ||
            filas.isEmpty())
            return;
        // The maximum of an empty table is null, read as 0: the first document is 1.
        lngSecuencia = plat::roundToLong(plat::leadingNumber(filas.item(1)->item(1))) + 1;
    });
}

// ---------------------------------------------------------------- operations

bool clsDocumentoAnexo::booNuevo(objects::InstanciaObjeto& p_objInstancia) {
    // The instance is emptied first, so no value of an earlier document stays in it.
    return plat::trap(nombres().strTituloNuevo, [&] {
        p_objInstancia.clear();
        requerido(gobjGestorObjetos, "gestor de objetos").booCrearObjeto(nombres().strObjeto, p_objInstancia);
    });
}

// Stores what one connection covers, as an INSERT for new data or an UPDATE otherwise. It opens no
// transaction itself; booGuardarPersonas puts one around its calls. Faults are trapped here and
// come back as false.
bool clsDocumentoAnexo::booMEM_BAS(objects::DatosObjetos& p_colObjetos, const QString& p_strIdioma,
                                   const QString& p_strConexion, bool p_booNuevo, bool p_booPersona) {
    bool guardado = false;
    plat::trap(nombres().strTituloMEM_BAS, [&] {
        objects::clsgestorObjetos& objetos = requerido(gobjGestorObjetos, "gestor de objetos");
        storage::clsInterfazAlmacDAO36& bd = requerido(gobjBDDocumentos, "base de datos");
        // The sequence must be in the instance before the statement is generated, since the
        // statement takes its values from the objects.
        objetos.AsignarValor(nombres().strObjeto, nombres().strPrefijo + QStringLiteral("SECUENCIA"),
                             plat::Value(lngSecuencia), instancia(p_colObjetos));
        storage::ListaTextos sentencias;
        storage::clsGestorConexSQL& conexiones = requerido(gobjGestorConexiones, "gestor de conexiones");
        const bool generado = p_booNuevo ? conexiones.booGenerarINSERT(p_strConexion, p_colObjetos, objetos, sentencias)
                                         : conexiones.booGenerarUPDATE(p_strConexion, p_colObjetos, objetos, sentencias);
        if (!generado) return;
        if (!bd.booEjecutarSQL(sentencias.item(1), true, false)) {
            // A duplicate key has two meanings: for a document the number is taken, so the user is
            // told and the store refused; for a person the row exists, which counts as stored. Any
            // other failure is refused here.
            if (!bd.booClaveDuplicada()) return;
            if (!p_booPersona) {
                plat::msgBox(requerido(gobjGestorMensajes, "gestor de mensajes").strMensaje(u"CLS"_qs, 1, p_strIdioma),
                             plat::mb::OkOnly | plat::mb::Information, QStringLiteral("OZK"));
                return;
            }
            // A person stored for another document is stored already.
        }
        // Cleared by a person's store only. If the transaction is undone later, booGuardarPersonas
        // sets the old value again.
        if (p_booPersona) booPrimeraVez = false;
        guardado = true;
    });
    return guardado;
}

// Stores the holder, then the representative if there is a NIF, then the document, each only if
// the one before succeeded. All of it is committed together or rolled back together.
bool clsDocumentoAnexo::booGuardarPersonas(objects::DatosObjetos& p_colObjetos, const QString& p_strIdioma,
                                           bool p_booAlta) {
    bool guardado = false;
    // Remembered because booMEM_BAS changes the member, which a database rollback does not
    // restore.
    const bool primeraVez = booPrimeraVez;
    plat::trap(QStringLiteral("Guardar persona"), [&] {
        storage::clsInterfazAlmacDAO36& bd = requerido(gobjBDDocumentos, "base de datos");
        // Begun outside the try block, so the handler rolls back only a transaction that was
        // really started.
        requerido(bd.Dtb, "base de datos abierta").beginTrans();
        try {
            objects::InstanciaObjeto& datos = instancia(p_colObjetos);
            QString nifTitular, nifRepresentante;
            plat::trap(QStringLiteral("Recuperar NIFs"), [&] {
                requerido(gobjGestorObjetos, "gestor de objetos")
                    .RecuperarValor(nombres().strObjeto, strPropiedadPersona(false, u"NIF"_qs), nifTitular, datos);
                gobjGestorObjetos->RecuperarValor(nombres().strObjeto, strPropiedadPersona(true, u"NIF"_qs),
                                                  nifRepresentante, datos);
            });
            const QStringList& c = nombres().conexionesCarga;
            // The last two loading connections belong to the persons, holder first: in a list of
            // five they are items 3 and 4. The list must therefore have at least two entries.
            const QString conexionTitular = c.at(c.size() - 2), conexionRepresentante = c.at(c.size() - 1);
            // A NIF already in PERSONAS leads to an UPDATE, a new one to an INSERT.
            guardado = booMEM_BAS(p_colObjetos, p_strIdioma, conexionTitular,
                                  !PRINCIPAL::booExistePersona(nifTitular), true);
            if (guardado && !plat::trimBlanks(nifRepresentante).isEmpty())
                guardado = booMEM_BAS(p_colObjetos, p_strIdioma, conexionRepresentante,
                                      !PRINCIPAL::booExistePersona(nifRepresentante), true);
            if (guardado)
                guardado = booMEM_BAS(p_colObjetos, p_strIdioma, nombres().strConexionDocumento, p_booAlta, false);
        } catch (...) {
            guardado = false;
            // The rollback is run quietly so that a second fault does not replace the first, which
            // is thrown on to the outer trap.
            plat::quietly([&] { bd.Dtb->rollback(); });
            booPrimeraVez = primeraVez;
            throw;
        }
        if (guardado) {
            bd.Dtb->commitTrans();
        } else {
            // Nothing of a refused store stays behind.
            bd.Dtb->rollback();
            booPrimeraVez = primeraVez;
        }
    });
    return guardado;
}

// The screen name selects the checks: the persons screen adds the identity checks, a blank name
// means the whole document, and the appeal has checks of its own. The compulsory fields are
// checked in each case. A fault in a check leaves the result false.
bool clsDocumentoAnexo::booValidar(objects::InstanciaObjeto& p_colDatos, const QString& p_strIdioma,
                                   QWidget* p_frmVentana, const QString& p_strPantalla) {
    const NombresDocumento& n = nombres();
    bool valido = false;
    plat::trap(QStringLiteral("VALIDAR ") + n.strNombre, [&] {
        const QString titulo = p_strIdioma == u"E" ? n.strTituloEus : n.strTituloCas;
        const QString& objeto = n.strObjeto;
        const bool personas = p_strPantalla == n.strPantallaPersonas;
        const bool todo = plat::trimBlanks(p_strPantalla).isEmpty();
        const bool recurso = n.tipo == TipoDocumento::Recurso;
        clsValidaciones checks;
        ListaErroresDocumento errores;
        QString propiedad = strPropiedadPersona(false, u"NIF"_qs);
        bool enfocar = true;
        // True means that the check applies and found something; a check that does not apply is
        // not run.
        auto falla = [&](bool aplica, auto&& comprobacion) { return aplica && !comprobacion(); };
        // The chain stops at the first finding, so the order of the checks decides which message
        // the user sees.
        const bool hallazgo =
            falla(personas, [&] { return checks.booCampoObligatorio(objeto, propiedad, p_colDatos, errores); }) ||
            falla(personas, [&] { return checks.booNIF_Correcto(objeto, propiedad, p_colDatos, errores, true); }) ||
            falla(true,
                  [&] { return checks.booCamposObligatorios(objeto, propiedad, p_strPantalla, p_colDatos, errores); }) ||
            falla(personas, [&] { return checks.booNIF_Correcto(objeto, propiedad, p_colDatos, errores, false); }) ||
            falla(personas, [&] { return checks.booDatosRepresentanteCorrectos(objeto, propiedad, p_colDatos, errores); }) ||
            falla(recurso && personas,
                  [&] { return checks.booDatosBancarios_Correctos(objeto, propiedad, p_colDatos, errores); }) ||
            falla(recurso && (todo || p_strPantalla == u"F_IDENTIFICACION"), [&] {
                // No single control stands for the kind of act.
                enfocar = false;
                return checks.booActoRecurrido(propiedad, p_colDatos, errores);
            }) ||
            falla(recurso && (todo || p_strPantalla == u"F_SOL_SUSPENSION"), [&] {
                // For the whole document the check of the act runs first and switches focusing
                // off, so it has to be switched on again here.
                enfocar = true;
                return checks.booGarantia(propiedad, p_colDatos, errores);
            });
        if (hallazgo) {
            bool respuesta = false;
            QString campo;
            PRINCIPAL::MostrarError(errores, objeto, p_strIdioma, titulo, campo, false, respuesta);
            // campo was filled by MostrarError; the focus moves only if there is a window and the
            // finding belongs to a control.
            if (p_frmVentana && enfocar && !errores.isEmpty())
                requerido(gobjGestorPantallas, "gestor de pantallas").Enfocar(objeto, campo, p_frmVentana, p_strPantalla);
            return;
        }
        // This check runs for the whole document only and does not block: the user is asked, and
        // Yes makes the document valid. The answer starts as false, so No or a fault refuses it.
        if (todo && !checks.booAlegDocRellenas(objeto, propiedad, p_colDatos, errores)) {
            bool respuesta = false;
            QString campo;
            PRINCIPAL::MostrarError(errores, objeto, p_strIdioma, titulo, campo, true, respuesta);
            valido = respuesta;
            return;
        }
        valido = true;
    });
    return valido;
}

// Puts a fresh instance into the collection and fills it connection by connection, with the
// document's own connections before those of the persons. It fails as soon as a connection that is
// tried brings no row.
bool clsDocumentoAnexo::booBAS_MEM(objects::DatosObjetos& p_colObjetos) {
    bool cargado = false;
    plat::trap(QStringLiteral("(") + nombres().strNombre + QStringLiteral(") BAS->MEM"), [&] {
        auto nueva = std::make_shared<objects::InstanciaObjeto>();
        booNuevo(*nueva);
        p_colObjetos.add(nueva, nombres().strObjeto);
        objects::clsgestorObjetos& objetos = requerido(gobjGestorObjetos, "gestor de objetos");
        // Set before the first query, because the SELECT statements are built from the values in
        // the objects.
        objetos.AsignarValor(nombres().strObjeto, nombres().strPrefijo + QStringLiteral("SECUENCIA"),
                             plat::Value(lngSecuencia), *nueva);
        const QStringList& conexiones = nombres().conexionesCarga;
        // With five connections this is 3: items 0 to 2 load the document, 3 the holder and 4 the
        // representative.
        const int personas = static_cast<int>(conexiones.size()) - 2;
        for (int i = 0; i < conexiones.size(); ++i) {
            if (i >= personas) {
                // A person without a NIF is not loaded, nor anything after it.
                QString nif;
                // The NIF comes from the rows already loaded, which is why the persons come last.
                // i equal to personas asks for the holder, a higher i for the representative.
                objetos.RecuperarValor(nombres().strObjeto, strPropiedadPersona(i > personas, u"NIF"_qs), nif, *nueva);
                // Leaving the loop here still counts as loaded, unlike the return below: a
                // document without a representative is complete.
                if (plat::trimBlanks(nif).isEmpty()) break;
            }
            if (!PRINCIPAL::booRecuperarDatosConexion(conexiones.at(i), p_colObjetos,
                                                      requerido(gobjGestorConexiones, "gestor de conexiones"), objetos))
                return;
        }
        cargado = true;
    });
    return cargado;
}

// Reads the holder's NIF and name from the instance in memory, without a query.
void clsDocumentoAnexo::RecuperarDatosIdentificativos(objects::DatosObjetos& p_colObjetos, QString& p_strNIF,
                                                      QString& p_strNombre) {
    plat::trap(QStringLiteral("Recuperar datos identificativos"), [&] {
        objects::InstanciaObjeto& datos = instancia(p_colObjetos);
        objects::clsgestorObjetos& objetos = requerido(gobjGestorObjetos, "gestor de objetos");
        objetos.RecuperarValor(nombres().strObjeto, strPropiedadPersona(false, u"NIF"_qs), p_strNIF, datos);
        objetos.RecuperarValor(nombres().strObjeto, strPropiedadPersona(false, u"NOM"_qs), p_strNombre, datos);
    });
}

// Derives the period's description from its order number and stores it beside it in the instance.
// It has to run again when the period or the language changes; a period that is not found replaces
// the former description with an empty text.
void clsDocumentoAnexo::Tratar(objects::DatosObjetos& p_colObjetos, const QString& p_strIdioma) {
    plat::trap(QStringLiteral("Tratar"), [&] {
        objects::InstanciaObjeto& datos = instancia(p_colObjetos);
        objects::clsgestorObjetos& objetos = requerido(gobjGestorObjetos, "gestor de objetos");
        QString periodo;
        objetos.RecuperarValor(nombres().strObjeto, nombres().strPrefijo + QStringLiteral("PERIODO"), periodo, datos);
        objetos.AsignarValor(nombres().strObjeto, nombres().strPrefijo + QStringLiteral("PER_DES"),
                             plat::Value(PRINCIPAL::strDescripcionPeriodo(periodo, p_strIdioma)), datos);
    });
}

}  // namespace attached_documents
