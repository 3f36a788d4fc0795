/*
 * Adapts the controls of a window to its size, carries their values to and from an INI file, and
 * saves, disables and restores their Enabled state. The design size must be set by one of the two
 * Inicializar methods before controls are registered, because the registering methods refuse to
 * work without it. Registrations are property sets built by m_objMini from the OBJ1 and OBJ2
 * definitions made in the constructor. They and the saved states hold a control's name and index,
 * not a pointer, so each later operation looks the control up again in the form it is given.
 */
#include "dialogs/clsManejadorControles.h"

#include <QWidget>

#include "dialogs/Controles.h"
#include "platform/Ini.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"

namespace dialogs {

namespace {

// These names tie the definitions in the constructor to each later read and write of a property:
// OBJ1 for controls that follow the window, OBJ2 for controls with a remembered value.
const QString OBJ1 = QStringLiteral("OBJ1");
const QString OBJ2 = QStringLiteral("OBJ2");
const QString kResize = QStringLiteral("Resize Control");

[[noreturn]] void noEncontrado() {
    throw plat::err::fault(plat::err::ElementNotFound);
}

// Any negative index is passed on as -1, the value used here for a control outside an array. A
// control that is not found becomes an exception, so callers run this inside a trap and need no
// null check.
QObject* buscar(QWidget* form, const QString& nombre, int32_t indice) {
    QObject* c = buscarControl(form, nombre, indice < 0 ? -1 : indice);
    if (!c) noEncontrado();
    return c;
}

// Objects that are not widgets have no geometry to set, so they are rejected here before any size
// is computed.
QWidget* widget(QObject* c) {
    auto w = qobject_cast<QWidget*>(c);
    if (!w) throw plat::err::fault(plat::err::NotSupported);
    return w;
}

}  // namespace

clsManejadorControles::clsManejadorControles(const QString& p_strComponente) {
    QString carpeta = plat::paths::programFolder();
    // The separator is added only when the folder does not already end in one; both slash kinds
    // are accepted.
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('\\')) && !carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    strFicheroConfiguracion = carpeta + p_strComponente + QStringLiteral(".INI");

    const QString STR = common::clsMiniGesObj::strTipoString(), LNG = common::clsMiniGesObj::strTipoLong(),
                  BOO = common::clsMiniGesObj::strTipoBoolean();
    // One row of the definition tables below. The default is written as text for each type, as in
    // "-1" or "False".
    struct Propiedad {
        const char* nombre;
        QString tipo;
        bool obligatoria;
        const char* defecto;
        const char* descripcion;
    };
    // The names must match the strings used in AsignarControlAdaptable and AdaptarControl letter
    // by letter, since properties are reached by name only. The default index -1 means no array,
    // and the default proportion 1 passes on the whole change of the window.
    const Propiedad obj1[] = {
        {"strNombre", STR, true, "", "Propiedad Name del control"},
        {"lngIndex", LNG, false, "-1", "Propiedad Index del control"},
        {"lngLeft", LNG, true, "0", "Propiedad Left del control"},
        {"lngTop", LNG, true, "0", "Propiedad Top del control"},
        {"lngWidth", LNG, true, "0", "Propiedad Width del control"},
        {"lngHeight", LNG, true, "0", "Propiedad Height del control"},
        {"booControlAncho", BOO, false, "False", "Indica si vamos a controlar la anchura del control"},
        {"booControlAlto", BOO, false, "False", "Indica si vamos a controlar la altura del control"},
        {"booControlHorizontal", BOO, false, "False",
         "Indica si vamos a controlar la posición horizontal del control"},
        {"booControlVertical", BOO, false, "False",
         "Indica si vamos a controlar la posición vertical del control"},
        {"lngProporcionAncho", LNG, false, "1", "Indica la proporción del control de anchura."},
        {"lngProporcionAlto", LNG, false, "1", "Indica la proporción del control de altura."},
    };
    // Read back by CargarControlesConMemoria and GuardarControlesConMemoria under these same
    // names.
    const Propiedad obj2[] = {
        {"strNombre", STR, true, "", "Propiedad Name del Control"},
        {"lngIndex", LNG, true, "0", "Propiedad Index del Control"},
        {"strSECCION", STR, true, "", "Nombre de la sección donde se guarda."},
        {"strVARIABLE", STR, true, "", "Nombre de la variable donde se guarda."},
        {"strVDEFECTO", STR, true, "", "Valor por defecto para el control."},
    };
    m_objMini.booAgregarObjeto(
        OBJ1, QStringLiteral("Control que cuando cambia de tamaño el fomulario se adapta al nuevo tamaño."),
        QString());
    // The descriptions contain accented letters in narrow literals, hence fromUtf8. The object has
    // to be defined before its properties are added to it.
    for (const auto& p : obj1)
        m_objMini.booAgregarPropiedad(OBJ1, QString::fromUtf8(p.nombre), QString::fromUtf8(p.descripcion),
                                      p.tipo, p.obligatoria, QString::fromUtf8(p.defecto));
    m_objMini.booAgregarObjeto(OBJ2, QStringLiteral("Control cuyo valor se guarda/recupera automáticamente"),
                               QString());
    for (const auto& p : obj2)
        m_objMini.booAgregarPropiedad(OBJ2, QString::fromUtf8(p.nombre), QString::fromUtf8(p.descripcion),
                                      p.tipo, p.obligatoria, QString::fromUtf8(p.defecto));
}

// Both sizes start at -1, so a negative one means that no Inicializar method has succeeded yet; 0
// counts as set. Besides returning false this shows a message, so it should be called only where a
// missing initialisation really matters.
bool clsManejadorControles::booFormularioInicializado() const {
    if (m_lngAnchoDiseno >= 0 && m_lngAltoDiseno >= 0) return true;
    plat::msgBox(QStringLiteral("No ha inicializado todavía el control"), plat::mb::Information,
                 QStringLiteral("Desarrollo"));
    return false;
}

// Takes the present size of the form as the design size, so it has to run before the window is
// resized. An MDI child is turned away with a message and the design size stays as it was.
void clsManejadorControles::InicializarFormularioNormal(QWidget* p_Form) {
    if (!p_Form) return;
    if (booEsMdiChild(p_Form)) {
        plat::msgBox(QStringLiteral("Lo formularios MDIChild deben inicilizarse con la función "
                                    "InicializarFormularioMDIChild"),
                     plat::mb::OkOnly);
        return;
    }
    const RectTwips g = geometria(p_Form);
    m_lngAnchoDiseno = g.width;
    m_lngAltoDiseno = g.height;
}

// The design size of an MDI child comes from the caller instead of being measured. Passing a
// negative size leaves the object in its uninitialised state.
void clsManejadorControles::InicializarFormularioMdiChild(QWidget* p_Form, int32_t p_lngWidth,
                                                          int32_t p_lngHeight) {
    if (!p_Form) return;
    if (!booEsMdiChild(p_Form)) {
        plat::msgBox(QStringLiteral("Lo formularios Normales (no MDIchild) deben inicilizarse con la función "
                                    "InicializarFormularioNormal"),
                     plat::mb::OkOnly);
        return;
    }
    m_lngAnchoDiseno = p_lngWidth;
    m_lngAltoDiseno = p_lngHeight;
}

// The geometry is recorded as it is at this moment and later compared with the design size, so
// controls should be registered while the form still has that size. Registering a control twice
// adds two entries, and Resize applies both in order.
void clsManejadorControles::AsignarControlAdaptable(QObject* p_Control, bool p_booControlarAncho,
                                                    bool p_booControlarAlto, bool p_booDesplazarHorizontal,
                                                    bool p_booDesplazarVertical, int32_t p_lngProporcionAncho,
                                                    int32_t p_lngProporcionAlto) {
    if (!booFormularioInicializado()) return;
    auto inst = std::make_shared<Instancia>();
    if (!m_objMini.booCrearObjeto(OBJ1, *inst)) return;
    if (p_Control) {
        m_objMini.strValor(*inst, OBJ1, QStringLiteral("strNombre"), p_Control->objectName());
        m_objMini.lngValor(*inst, OBJ1, QStringLiteral("lngIndex"), indiceControl(p_Control));
        // An object that is not a widget keeps the default geometry of 0 and is still registered;
        // Resize then reports it as a control it could not get.
        if (auto w = qobject_cast<QWidget*>(p_Control)) {
            const RectTwips g = geometria(w);
            m_objMini.lngValor(*inst, OBJ1, QStringLiteral("lngHeight"), g.height);
            m_objMini.lngValor(*inst, OBJ1, QStringLiteral("lngWidth"), g.width);
            m_objMini.lngValor(*inst, OBJ1, QStringLiteral("lngLeft"), g.left);
            m_objMini.lngValor(*inst, OBJ1, QStringLiteral("lngTop"), g.top);
        }
    }
    m_objMini.booValor(*inst, OBJ1, QStringLiteral("booControlAncho"), p_booControlarAncho);
    m_objMini.booValor(*inst, OBJ1, QStringLiteral("booControlAlto"), p_booControlarAlto);
    m_objMini.booValor(*inst, OBJ1, QStringLiteral("booControlHorizontal"), p_booDesplazarHorizontal);
    m_objMini.booValor(*inst, OBJ1, QStringLiteral("booControlVertical"), p_booDesplazarVertical);
    m_objMini.lngValor(*inst, OBJ1, QStringLiteral("lngProporcionAncho"), p_lngProporcionAncho);
    m_objMini.lngValor(*inst, OBJ1, QStringLiteral("lngProporcionAlto"), p_lngProporcionAlto);
    m_colAdaptables.add(inst);
}

void clsManejadorControles::AsignarControlConMemoria(QObject* p_Control, const QString& p_strSeccion,
                                                     const QString& p_strVariable,
                                                     const QString& p_strVDefecto) {
    // Section and variable are trimmed because they form the INI key; the default value is kept
    // exactly as given.
    const QString seccion = plat::trimBlanks(p_strSeccion), variable = plat::trimBlanks(p_strVariable);
    if (!booFormularioInicializado()) return;
    auto inst = std::make_shared<Instancia>();
    if (!m_objMini.booCrearObjeto(OBJ2, *inst)) return;
    if (p_Control) {
        m_objMini.strValor(*inst, OBJ2, QStringLiteral("strNombre"), p_Control->objectName());
        m_objMini.lngValor(*inst, OBJ2, QStringLiteral("lngIndex"), indiceControl(p_Control));
    }
    m_objMini.strValor(*inst, OBJ2, QStringLiteral("strSECCION"), seccion);
    m_objMini.strValor(*inst, OBJ2, QStringLiteral("strVARIABLE"), variable);
    m_objMini.strValor(*inst, OBJ2, QStringLiteral("strVDEFECTO"), p_strVDefecto);
    m_colConMemoria.add(inst);
}

// With a design width of 6000 and a present one of 7500 the change is -1500: a control registered
// at 2000 becomes 3500 with proportion 1 and 2750 with proportion 2. Growth is a negative change,
// so subtracting it enlarges the control.
int32_t clsManejadorControles::lngDimensionAdaptada(int32_t p_lngRegistrado, int32_t p_lngCambio,
                                                    int32_t p_lngProporcion) {
    // Division in double would give infinity or NaN here instead of an error, so the zero is
    // caught first.
    if (p_lngProporcion == 0) throw plat::err::fault(plat::err::DivisionByZero);
    return plat::roundToLong(static_cast<double>(p_lngRegistrado) -
                             static_cast<double>(p_lngCambio) / static_cast<double>(p_lngProporcion));
}

void clsManejadorControles::Resize(QWidget* p_Form) {
    // Tested before the initialisation check, so a form that registered nothing can be resized
    // without a message each time.
    if (m_colAdaptables.isEmpty()) return;
    if (!booFormularioInicializado() || !p_Form) return;
    const RectTwips g = geometria(p_Form);
    // Measured against the design size, not the previous size. Each resize starts from the
    // registered values, so rounding errors do not add up and returning to the design size
    // restores the registered layout.
    const int32_t cambioAncho = m_lngAnchoDiseno - g.width;
    const int32_t cambioAlto = m_lngAltoDiseno - g.height;
    for (const auto& inst : m_colAdaptables) AdaptarControl(p_Form, *inst, cambioAncho, cambioAlto);
}

void clsManejadorControles::AdaptarControl(QWidget* p_Form, const Instancia& p_objControl,
                                           int32_t p_lngCambioAncho, int32_t p_lngCambioAlto) {
    const auto lng = [&](const char* p) {
        return m_objMini.lngValor(p_objControl, OBJ1, QString::fromUtf8(p));
    };
    const auto boo = [&](const char* p) {
        return m_objMini.booValor(p_objControl, OBJ1, QString::fromUtf8(p));
    };
    const QString nombre = m_objMini.strValor(p_objControl, OBJ1, QStringLiteral("strNombre"));
    const int32_t indice = lng("lngIndex");
    QWidget* control = nullptr;
    // A control that cannot be found ends only its own turn; Resize goes on with the next one. The
    // index is named in the message only for members of an array.
    if (!plat::trap(kResize, [&] { control = widget(buscar(p_Form, nombre, indice)); })) {
        QString texto = QStringLiteral("No se pudo recuperar el control '") + nombre + QLatin1Char('\'');
        if (indice >= 0)
            texto += QStringLiteral(" de índice '") + QString::number(indice) + QLatin1Char('\'');
        plat::msgBox(texto + QLatin1Char('.'), plat::mb::Information);
        return;
    }
    // Each size or place on its own: one that cannot be computed leaves the others.
    const auto aplicar = [&](const char* flag, const char* registrado, const char* proporcion, int32_t cambio,
                             void (*poner)(QWidget*, int32_t)) {
        if (!boo(flag)) return;
        // Zero or negative results are not applied and the control keeps its last value. With a
        // registered width of 1000, a change of 1200 and proportion 1 the result is -200, so the
        // width stays as it is. The same test means a left or top of 0 is never set.
        plat::trap(kResize, [&] {
            const int32_t valor = lngDimensionAdaptada(lng(registrado), cambio, lng(proporcion));
            if (valor > 0) poner(control, valor);
        });
    };
    // The height proportion serves both height and top, and the width proportion both width and
    // left. To move a control by half the change but stretch it by all of it, it would need two
    // registrations.
    aplicar("booControlAlto", "lngHeight", "lngProporcionAlto", p_lngCambioAlto, &setHeight);
    aplicar("booControlVertical", "lngTop", "lngProporcionAlto", p_lngCambioAlto, &setTop);
    aplicar("booControlAncho", "lngWidth", "lngProporcionAncho", p_lngCambioAncho, &setWidth);
    aplicar("booControlHorizontal", "lngLeft", "lngProporcionAncho", p_lngCambioAncho, &setLeft);
}

// A failure gives an empty string, not p_strDefecto; the default only stands in for an entry that
// is missing.
QString clsManejadorControles::strLeerValorINI(const QString& p_strFichero, const QString& p_strSeccion,
                                               const QString& p_strClave, const QString& p_strDefecto) {
    try {
        const QString leido = plat::ini::getString(p_strFichero, p_strSeccion, p_strClave, p_strDefecto, 256);
        return leido.isEmpty() ? QString() : plat::trimBlanks(leido);
    } catch (const std::exception&) {
        return QString();
    }
}

void clsManejadorControles::EscribirValorINI(const QString& p_strFichero, const QString& p_strSeccion,
                                             const QString& p_strClave, const QString& p_strValor) {
    try {
        plat::ini::writeString(p_strFichero, p_strSeccion, p_strClave, p_strValor);
    } catch (const std::exception&) {
        // Nothing is shown.
    }
}

// Each control has a trap of its own, so one that is gone from the form or cannot take its value
// does not stop the rest.
void clsManejadorControles::CargarControlesConMemoria(QWidget* p_Form) {
    const QString titulo = QStringLiteral("Cargar Controles con Memoria");
    for (const auto& inst : m_colConMemoria) {
        plat::trap(titulo, [&] {
            const auto str = [&](const char* p) {
                return m_objMini.strValor(*inst, OBJ2, QString::fromUtf8(p));
            };
            const int32_t indice = m_objMini.lngValor(*inst, OBJ2, QStringLiteral("lngIndex"));
            // The default applies on a first run, when the INI file has no entry yet. The value
            // comes back trimmed, so blanks around a saved text are lost on loading.
            const QString valor = strLeerValorINI(strFicheroConfiguracion, str("strSECCION"),
                                                  str("strVARIABLE"), str("strVDEFECTO"));
            escribirValor(buscar(p_Form, str("strNombre"), indice), valor);
        });
    }
}

void clsManejadorControles::GuardarControlesConMemoria(QWidget* p_Form) {
    const QString titulo = QStringLiteral("Guardar Controles con Memoria");
    for (const auto& inst : m_colConMemoria) {
        const auto str = [&](const char* p) { return m_objMini.strValor(*inst, OBJ2, QString::fromUtf8(p)); };
        const int32_t indice = m_objMini.lngValor(*inst, OBJ2, QStringLiteral("lngIndex"));
        const QString seccion = str("strSECCION"), variable = str("strVARIABLE");
        // The stored value is read first as a fallback: if the control exists but its value cannot
        // be read, the old value or the default is written back instead of an empty text.
        QString valor = strLeerValorINI(strFicheroConfiguracion, seccion, variable, str("strVDEFECTO"));
        QObject* control = nullptr;
        // A control that is not found is skipped before the write, so its INI entry remains
        // untouched.
        if (!plat::trap(titulo, [&] { control = buscar(p_Form, str("strNombre"), indice); })) continue;
        plat::trap(titulo, [&] { valor = leerValor(control); });
        EscribirValorINI(strFicheroConfiguracion, seccion, variable, valor);
    }
}

void clsManejadorControles::GuardarEstadoControles(QWidget* p_frmForm) {
    // The old states are dropped first, so the list describes just one moment and one form. To
    // disable a window for a while, call this before DeshabilitarControles and
    // RecuperarEstadoControles afterwards; saving after disabling would record the disabled state.
    plat::trap(QStringLiteral("Guardar Estado Controles"), [&] {
        while (m_colEstados.count() > 0) m_colEstados.remove(1);
        for (QObject* c : controlesDe(p_frmForm)) GuardarEstadoControl(c);
    });
}

// The Enabled state is read before the record is built, so a control that has none leaves no
// half-filled entry.
void clsManejadorControles::GuardarEstadoControl(QObject* p_Control) {
    try {
        // Kept as text so that a control outside an array (empty) differs from member 0 of an
        // array ("0").
        const QString indice =
            booTieneIndice(p_Control) ? QString::number(indiceControl(p_Control)) : QString();
        const bool activo = leerEnabled(p_Control);
        auto estado = std::make_shared<EstadoControl>();
        estado->add(plat::Value(indice), QStringLiteral("INDEX"));
        estado->add(plat::Value(p_Control->objectName()), QStringLiteral("NAME"));
        estado->add(plat::Value(activo), QStringLiteral("ENABLED"));
        m_colEstados.add(estado);
    } catch (const std::exception&) {
        // A control without an Enabled state is not saved.
    }
}

// The states are kept after use, so the same ones can be restored again until the next
// GuardarEstadoControles.
void clsManejadorControles::RecuperarEstadoControles(QWidget* p_frmForm) {
    plat::trap(QStringLiteral("Recuperar estado controles"), [&] {
        for (const auto& estado : m_colEstados) RecuperarEstadoControl(p_frmForm, *estado);
    });
}

// Trapped for each control, so one removed since the states were saved does not keep the others
// from being restored.
void clsManejadorControles::RecuperarEstadoControl(QWidget* p_Form, const EstadoControl& p_Estado) {
    plat::trap(QStringLiteral("Restaurar Control"), [&] {
        const QString indice = p_Estado(QStringLiteral("INDEX")).str();
        const QString nombre = p_Estado(QStringLiteral("NAME")).str();
        const bool activo = p_Estado(QStringLiteral("ENABLED")).boolean();
        // An empty index becomes -1, the value for a control outside an array, while "3" is turned
        // back into 3.
        escribirEnabled(
            buscar(p_Form, nombre, indice.isEmpty() ? -1 : plat::roundToLong(plat::leadingNumber(indice))),
            activo);
    });
}

// Saves nothing itself, so the earlier states are lost unless GuardarEstadoControles ran before.
// There is no trap around the loop; objects without an Enabled state are filtered out by the test
// instead.
void clsManejadorControles::DeshabilitarControles(QWidget* p_frmForm) {
    for (QObject* c : controlesDe(p_frmForm)) {
        if (booTieneEnabled(c)) escribirEnabled(c, false);
    }
}

}  // namespace dialogs
