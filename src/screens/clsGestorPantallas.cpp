/*
 * Loads three tables that describe the program's windows (field formats, bindings of object
 * properties to controls, and captions) into collections, and then acts on bound controls through
 * them. Formats are loaded first because the bindings are checked against them. Afterwards a
 * caller names a screen, an object and a property; the screen's binding turns these into a live
 * control of the given form, and the operation writes to that control by member name. A failed
 * load or lookup comes back as false or as an operation that does nothing. The pick list at the
 * end uses none of the loaded data.
 */
#include "screens/clsGestorPantallas.h"

#include <functional>
#include <initializer_list>

#include "platform/Language.h"
#include "platform/Trap.h"
#include "platform/WindowOwner.h"
#include "screens/Controles.h"
#include "screens/F_INICIO.h"
#include "screens/F_LISTA.h"

namespace screens {

namespace {

// The order of the names matters to callers: rows read with such a list are later addressed by
// position, counting from 1. The names go through fromLatin1, so they must be Latin-1 text.
Ptr<storage::ListaTextos> lista(std::initializer_list<const char*> nombres) {
    auto l = std::make_shared<storage::ListaTextos>();
    for (const char* n : nombres) l->add(QString::fromLatin1(n));
    return l;
}

// Always throws, so a caller may use the pointer it has just tested without an else branch. The
// trap around each load step catches the fault, and that step then returns false.
[[noreturn]] void faltaObjeto(const QString& p_strObjeto) {
    throw plat::err::fault(plat::err::ObjectNotSet, p_strObjeto);
}

// Reads one table through the storage object into a new row collection.
bool leerTabla(storage::IAlmacenDatos* p_Almacen, const storage::ListaTextos& p_Campos,
               const storage::ListaTextos& p_Tablas, const storage::CondicionesDatos& p_Opciones,
               const storage::ListaTextos& p_Orden, storage::FilasDatos& p_Filas) {
    // A null storage object becomes an ObjectNotSet fault here, before it is dereferenced. A false
    // result from the read itself is different: it is passed on without a throw, and the loaders
    // test for it.
    if (!p_Almacen) faltaObjeto(plat::localText("almacenamiento", "biltegia"));
    return p_Almacen->booRecuperarDatos(p_Campos, p_Tablas, p_Opciones, p_Orden, p_Filas);
}

}  // namespace

// The collections start empty, and the lists fix what each table read asks for. Field order is a
// contract: the loaders read PANTALLA as item 1 and a binding's FORMATO as item 7, and the
// transfer code in clsInterfazPantalla.cpp uses the same positions. The binding and caption sort
// lists must begin with PANTALLA, because those loaders group consecutive rows into one screen.
clsGestorPantallas::clsGestorPantallas()
    : Interfaces(std::make_shared<InterfacesPantalla>()),
      Interfaces_Campos(lista(
          {"PANTALLA", "OBJETO", "PROPIEDAD", "CONTROL", "INDICE", "TIPOCONTROL", "FORMATO", "ALINEACION"})),
      Interfaces_CamposOrdenacion(lista({"PANTALLA", "CONTROL", "INDICE"})),
      Interfaces_Tablas(lista({"INTERFACES_PAN"})),
      Definiciones(std::make_shared<DefinicionesPantalla>()),
      Definiciones_Campos(lista({"PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL"})),
      Definiciones_CamposOrdenacion(lista({"PANTALLA", "CONTROL", "INDICE"})),
      Definiciones_Tablas(lista({"DEFINICIONES_PAN"})),
      Formatos(std::make_shared<FormatosPantalla>()),
      Formatos_Campos(lista({"FORMATO", "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO", "LONGITUD",
                             "DECIMALES", "CEROS_IZQUIERDA", "CEROS_DERECHA", "MAYUSCULAS", "MOSTRAR_CERO",
                             "PUNTO_COMA", "CUALQUIER_CARACTER", "ALFABETICOS", "DIGITOS", "ESPACIOS",
                             "OTROS_CARACTERES", "PROHIBIDOS"})),
      Formatos_CamposOrdenacion(lista({"FORMATO"})),
      Formatos_Tablas(lista({"INTERFACES_PAN_FORMATOS"})) {}

clsGestorPantallas::~clsGestorPantallas() = default;

// ---- Loading ----

bool clsGestorPantallas::booCargarGestorPantallas(storage::IAlmacenDatos* p_InterfazAlmacenamiento) {
    return plat::trap(QStringLiteral("Cargar Gestor Pantallas"), [&] {
        // The && chain stops at the first failure, so later tables are then not read and their
        // collections keep what they held. Loading the bindings before the formats would make
        // booCargarInterfaces report the format names it could not yet find.
        return booCargarFormatos(p_InterfazAlmacenamiento) && booCargarInterfaces(p_InterfazAlmacenamiento) &&
               booCargarDefiniciones(p_InterfazAlmacenamiento);
    });
}

// Adds a screen object under its own key and returns false if that key is taken, because the throw
// is caught by the trap. The element already stored is left in place.
template <class C, class T>
bool clsGestorPantallas::booAgregarElemento(C& p_Coleccion, const T& p_Objeto) {
    return plat::trap(QStringLiteral("Agregar elemento"), [&] {
        const QString clave = p_Objeto->strKey();
        // An empty key skips the duplicate test, so several elements without a key do not collide
        // here.
        if (!clave.isEmpty() && p_Coleccion.contains(clave))
            throw plat::Error(
                QStringLiteral("Ya hay una pantalla con la clave '") + clave + QLatin1Char('\''),
                plat::err::KeyInUse);
        p_Coleccion.add(p_Objeto, clave);
    });
}

bool clsGestorPantallas::booCargarFormatos(storage::IAlmacenDatos* p_Almacen) {
    bool booFallo = false;
    plat::trap(QStringLiteral("Cargar Formatos"), [&] {
        // The flag is raised before the work and lowered when it has succeeded, so both an
        // exception caught by the trap and an early return leave it raised. The same pattern is
        // repeated for each row and in the other two loaders.
        booFallo = true;
        // Clearing first makes a repeated load replace the old formats instead of colliding with
        // them. If a row fails, the formats added before it stay in the collection, so a false
        // result means that it may be incomplete.
        Formatos->clear();
        storage::FilasDatos filas;
        if (!leerTabla(p_Almacen, *Formatos_Campos, *Formatos_Tablas, m_Opciones, *Formatos_CamposOrdenacion,
                       filas))
            return;
        // Lowered before the loop so that a table with no rows counts as a successful load.
        booFallo = false;
        for (const storage::FilaDatosPtr& f : filas) {
            booFallo = true;
            auto formato = std::make_shared<clsFormato>();
            FilaFormatoPantalla fila;
            // Pairs each value with the field name at the same position, counting from 1: value 5
            // of the row is filed under LONGITUD. This holds as long as the row's values follow
            // the order of Formatos_Campos.
            for (int i = 1; i <= Formatos_Campos->count(); ++i)
                fila.add(f->item(i), Formatos_Campos->item(i));
            formato->booCargar(fila);
            // A repeated format name ends the load with a failure; the first format of that name
            // stays, and the rows after the repeat are not read.
            if (Formatos->contains(formato->strFormato))
                throw plat::Error(
                    QStringLiteral("El formato '") + formato->strFormato + QStringLiteral("' está repetido"),
                    plat::err::KeyInUse);
            Formatos->add(formato, formato->strFormato);
            booFallo = false;
        }
    });
    return !booFallo;
}

bool clsGestorPantallas::booCargarInterfaces(storage::IAlmacenDatos* p_Almacen) {
    bool booFallo = false;
    plat::trap(QStringLiteral("Cargar Interfaces"), [&] {
        booFallo = true;
        Interfaces->clear();
        storage::FilasDatos filas;
        if (!leerTabla(p_Almacen, *Interfaces_Campos, *Interfaces_Tablas, m_Opciones,
                       *Interfaces_CamposOrdenacion, filas))
            return;
        booFallo = false;
        clsInterfazPantallaPtr ultima;
        for (const storage::FilaDatosPtr& f : filas) {
            booFallo = true;
            const QString pantalla = f->item(1);
            // Starts a new screen when PANTALLA changes. With rows for screens A, A, B the first
            // and third rows create objects, and the second joins the first. This relies on the
            // sort by PANTALLA: split runs of one screen would create a second object for it.
            if (!ultima || pantalla != ultima->strPantalla) {
                auto nueva = std::make_shared<clsInterfazPantalla>();
                // The screen needs this pointer to copy named formats during a transfer. It does
                // not own the manager, so the manager must outlive any use of the screen.
                nueva->GestorPantallas = this;
                nueva->strPantalla = pantalla;
                // booAgregarElemento has already trapped the fault, so nothing is thrown here;
                // returning with the flag still raised is what makes the load fail.
                if (!booAgregarElemento(*Interfaces, nueva)) return;
                ultima = nueva;
            }
            // An unknown format is reported to the user but does not stop the load, and the
            // binding is still added below. An empty format name passes the test, since a binding
            // may go without one.
            if (!booExisteFormato(f->item(7)))
                plat::msgBox(QStringLiteral("Error en el control '") + f->item(4) + QLatin1Char('(') +
                                 f->item(5) + QStringLiteral(") de la pantalla '") + f->item(1) +
                                 QStringLiteral(": Su formato '") + f->item(7) +
                                 QStringLiteral("' no está definido en la tabla INTERFACES_PAN_FORMATOS."),
                             plat::mb::Information, QStringLiteral("Cargar Interfaces"));
            // The key is built from object and property, not from the control, so one screen can
            // bind a given property just once. booObtenerControl builds its key with the same
            // function, which keeps both sides in step.
            const QString clave = strClaveCampoInterfaz(f->item(2), f->item(3));
            if (ultima->Controles.contains(clave))
                throw plat::Error(QStringLiteral("La pantalla '") + pantalla +
                                      QStringLiteral("' enlaza dos veces la propiedad ") + clave,
                                  plat::err::KeyInUse);
            ultima->Controles.add(f, clave);
            booFallo = false;
        }
    });
    return !booFallo;
}

bool clsGestorPantallas::booCargarDefiniciones(storage::IAlmacenDatos* p_Almacen) {
    bool booFallo = false;
    plat::trap(QStringLiteral("Cargar Definiciones"), [&] {
        booFallo = true;
        Definiciones->clear();
        storage::FilasDatos filas;
        if (!leerTabla(p_Almacen, *Definiciones_Campos, *Definiciones_Tablas, m_Opciones,
                       *Definiciones_CamposOrdenacion, filas))
            return;
        booFallo = false;
        clsDefinicionPantallaPtr ultima;
        for (const storage::FilaDatosPtr& f : filas) {
            booFallo = true;
            const QString pantalla = f->item(1);
            // Groups rows by screen as booCargarInterfaces does, and needs the same sort order.
            if (!ultima || pantalla != ultima->strPantalla) {
                auto nueva = std::make_shared<clsDefinicionPantalla>();
                nueva->strPantalla = pantalla;
                if (!booAgregarElemento(*Definiciones, nueva)) return;
                ultima = nueva;
            }
            // Captions are added without a key, so repeated controls are not detected here, unlike
            // repeated bindings.
            ultima->Controles.add(f);
            booFallo = false;
        }
    });
    return !booFallo;
}

// ---- Keys and formats ----

QString clsGestorPantallas::strClaveCampoInterfaz(const QString& p_strObjeto, const QString& p_strPropiedad) {
    // Case and outer spaces do not count: " Cliente" and "nombre " give "CLIENTE_NOMBRE". Code
    // that looks up a binding must build the key here, or differences in case or spacing would
    // make it miss.
    return p_strObjeto.toUpper().trimmed() + QLatin1Char('_') + p_strPropiedad.toUpper().trimmed();
}

bool clsGestorPantallas::booExisteFormato(const QString& p_strFormato) const {
    const QString nombre = p_strFormato.trimmed();
    // An empty or blank name counts as existing, because it means that the binding names no
    // format.
    return nombre.isEmpty() || Formatos->contains(nombre);
}

void clsGestorPantallas::CopiarFormato(const QString& p_strFto, clsFormato& p_Fto) const {
    // The pointer is set inside the trap and used after it, so the early return is what guarantees
    // that it is not null below. For an unknown name p_Fto is left exactly as the caller passed
    // it.
    const std::shared_ptr<clsFormato>* f = nullptr;
    if (!plat::trap(QString(), [&] {
            f = Formatos->find(p_strFto);
            if (!f)
                throw plat::Error(
                    QStringLiteral("El formato '") + p_strFto + QStringLiteral("' no está cargado"),
                    plat::err::SubscriptOutOfRange);
        }))
        return;
    // Copies field by field into the caller's object, so the caller can fill in length and
    // decimals for one binding without changing the shared format. lngNumeroMaximoDigitos is not
    // copied; CompletarFormato works it out for each binding that names a format.
    const clsFormato& o = **f;
    p_Fto.strFormato = o.strFormato;
    p_Fto.strFormatoGenerico = o.strFormatoGenerico;
    p_Fto.booSigno = o.booSigno;
    p_Fto.booSeparadoresMiles = o.booSeparadoresMiles;
    p_Fto.lngLongitud = o.lngLongitud;
    p_Fto.booPuntoComa = o.booPuntoComa;
    p_Fto.booCerosIZQ = o.booCerosIZQ;
    p_Fto.booCerosDER = o.booCerosDER;
    p_Fto.booMostrarCero = o.booMostrarCero;
    p_Fto.lngDecimales = o.lngDecimales;
    p_Fto.booMayusculas = o.booMayusculas;
    p_Fto.booCualquierCaracter = o.booCualquierCaracter;
    p_Fto.booAlfabeticos = o.booAlfabeticos;
    p_Fto.booDigitos = o.booDigitos;
    p_Fto.booEspacios = o.booEspacios;
    p_Fto.strOtrosCaracteres = o.strOtrosCaracteres;
    p_Fto.strProhibidos = o.strProhibidos;
}

// ---- Start-up window ----

void clsGestorPantallas::ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form) const {
    try {
        p_Form = std::make_unique<F_INICIO>();
    } catch (const std::exception&) {
        // Drops a window the caller may already have held, so that after a failed construction the
        // pointer is null and not an older window.
        p_Form.reset();
    }
}

// ---- One bound control ----

bool clsGestorPantallas::booObtenerReferenciaControl(QWidget* p_Form, const QString& p_strInterfaz,
                                                     const QString& p_strObjeto,
                                                     const QString& p_strPropiedad, QObject*& p_Control) {
    // Cleared first, so that a caller sees null after any failed lookup and not a pointer from an
    // earlier call.
    p_Control = nullptr;
    clsInterfazPantallaPtr interfaz;
    // Finds the screen by name; its own booObtenerControl then finds the binding and the control
    // within p_Form. Both steps must succeed before p_Control is set.
    if (!plat::trap(QStringLiteral("Obtener Referencia de Control"),
                    [&] { interfaz = Interfaces->item(p_strInterfaz); }))
        return false;
    QObject* c = nullptr;
    if (!interfaz->booObtenerControl(p_Form, p_strObjeto, p_strPropiedad, c)) return false;
    p_Control = c;
    return true;
}

namespace {

void ponerTexto(QObject* c, const QVariant& v) {
    const QString clase = strClaseControl(c);
    const QString texto = v.toString();
    // A label shows its text through Caption, while other classes are written through Text. Vaciar
    // and EnviarValor both come through here, so they need not know the kind of control.
    if (clase == u"LABEL")
        plat::quietly([&] { escribirMiembro(c, QStringLiteral("Caption"), texto); });
    else
        plat::quietly([&] { escribirMiembro(c, QStringLiteral("Text"), texto); });
}

}  // namespace

void clsGestorPantallas::Enfocar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                 const QString& p_strInterfaz) {
    QObject* c = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, c)) return;
    plat::quietly([&] { llamarMiembro(c, QStringLiteral("SetFocus")); });
}

void clsGestorPantallas::Habilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                   const QString& p_strInterfaz) {
    QObject* c = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, c)) return;
    plat::quietly([&] { escribirMiembro(c, QStringLiteral("Enabled"), true); });
    plat::quietly([&] { escribirMiembro(c, QStringLiteral("TabStop"), true); });
}

void clsGestorPantallas::DesHabilitar(const QString& p_strObjeto, const QString& p_strPropiedad,
                                      QWidget* p_Form, const QString& p_strInterfaz) {
    QObject* c = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, c)) return;
    plat::quietly([&] { escribirMiembro(c, QStringLiteral("Enabled"), false); });
    // The colour is in blue-green-red order: 0xC0FFFF is blue 192, green 255 and red 255, a pale
    // yellow.
    plat::quietly([&] { escribirMiembro(c, QStringLiteral("lngBackColor"), ColorDeshabilitado); });
    plat::quietly([&] { escribirMiembro(c, QStringLiteral("TabStop"), false); });
}

void clsGestorPantallas::Vaciar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                const QString& p_strInterfaz) {
    QObject* c = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, c)) return;
    ponerTexto(c, QString());
}

void clsGestorPantallas::EnviarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                     const QVariant& p_strValor, QWidget* p_Form,
                                     const QString& p_strInterfaz) {
    QObject* c = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, c)) return;
    ponerTexto(c, p_strValor);
}

void clsGestorPantallas::InicializarInterfaz(QWidget* p_Form,
                                             const objects::clsgestorObjetos& p_GestorObjetos,
                                             const QString& p_strInterfaz, const QString& p_strIdioma) {
    if (p_Form) {
        // The language goes to the controls that have a strIdioma member, whether or not they are
        // bound to a property, and before the bindings are prepared below.
        for (QObject* c : controlesDe(p_Form))
            if (booTieneMiembro(c, QStringLiteral("strIdioma")))
                plat::quietly([&] { escribirMiembro(c, QStringLiteral("strIdioma"), p_strIdioma); });
    }
    plat::trap(QStringLiteral("Inicializar Interfaz"), [&] {
        clsInterfazPantallaPtr interfaz = Interfaces->item(p_strInterfaz);
        // The result is not passed on, as this method returns nothing. Faults in the steps of a
        // binding row are shown to the user by Enlace::paso.
        interfaz->booPAN_INI(p_Form, p_GestorObjetos, p_strIdioma);
    });
}

}  // namespace screens

// ---- Pick list ----

namespace screens {

bool clsGestorPantallas::booDesplegarListaDescripciones(
    const storage::ListaDescripciones& p_Lista, const QString& p_strIdioma, QString& p_strCodigo,
    QString& p_strDescripcion, const QString& p_strTitulo, int32_t p_lngAncho, int32_t p_lngAlto,
    bool p_booOrdenable, const QString& p_strCaptionOption1, const QString& p_strCaptionOption2) {
    const QString titulo = QStringLiteral("Desplegar Lista Descripciones");
    F_LISTA f(plat::ownerWindow());
    plat::trap(titulo, [&] {
        f.strIdioma = p_strIdioma;
        // An explicitly empty title gets the same default text as an omitted one.
        f.strTitulo = p_strTitulo.isEmpty() ? QStringLiteral("Orveldia") : p_strTitulo;
        f.lngAlto = p_lngAlto;
        f.lngAncho = p_lngAncho;
        f.strDescripcionOption1 = p_strCaptionOption1;
        f.strDescripcionOption2 = p_strCaptionOption2;
        f.booOrdenable = p_booOrdenable;
        // The dialog gets a pointer to the caller's list, not a copy. The list must stay alive
        // while the dialog runs, which holds because the dialog is local to this call.
        f.Lista = &p_Lista;
    });
    // Blocks until the dialog closes, so the choice can be read from it afterwards.
    plat::trap(titulo, [&] { f.exec(); });
    bool ok = false;
    plat::trap(titulo, [&] {
        if (f.booAceptar) {
            p_strDescripcion = f.strDescripcion;
            p_strCodigo = f.strCodigo;
            ok = true;
        } else {
            // Without acceptance both outputs are emptied, so a caller that wants to keep its
            // previous code and description must save them before the call.
            p_strDescripcion.clear();
            p_strCodigo.clear();
        }
    });
    return ok;
}

}  // namespace screens
