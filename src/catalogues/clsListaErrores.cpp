/*
 * Collects the findings of a validation, picks the one to show and words it for the user.
 * booAgregarErrorRef lets a finding in once the catalogue in objGestorErrores knows its error,
 * object and fields, so that manager must be loaded before anything is added. objPrimerError and
 * objPrimerAviso then search the list by the catalogue's order numbers, and strMsgBox turns a
 * finding into text. A catalogue entry that is missing during a search or wording is thrown to the
 * surrounding trap, and the call then answers nothing. A small separate list of keys and values
 * stands at the end.
 */
#include "catalogues/clsListaErrores.h"

#include <limits>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace catalogues {

namespace {
QString norm(const QString& s) { return plat::upper(plat::trimBlanks(s)); }
bool esCampoGeneral(const QString& campo) {
    QString c = norm(campo);
    return c == kCampoGeneral || c == kCampoAviso;
}
// A finding on the object as a whole takes no order from a catalogue field; 9999 puts it behind
// every field with a lower order.
constexpr int32_t kOrdenCampoGeneral = 9999;
}  // namespace

// The list starts with a new manager of its own, which has to be loaded, or replaced by a loaded
// one, before findings can be added.
clsListaErrores::clsListaErrores() : objGestorErrores(std::make_shared<clsGestorErrores>()) {}

bool clsListaErrores::booAgregarError(int32_t p_lngCodigo, const QString& p_strObjeto, int32_t p_lngObjetoNdx,
                                      const QString& p_strCampo, const QString& p_strCampoAdicional,
                                      int32_t p_lngNdxCampo, int32_t p_lngNdxCampoAdicional,
                                      const QString& p_strValorCampo, const QString& p_strValorCampoAdicional,
                                      const QString& p_strTextoComplementario) {
    // Works on copies, because booAgregarErrorRef writes the normalised texts back into its
    // arguments.
    QString objeto = p_strObjeto, campo = p_strCampo, adicional = p_strCampoAdicional, valor = p_strValorCampo,
            valorAdicional = p_strValorCampoAdicional, complementario = p_strTextoComplementario;
    return booAgregarErrorRef(p_lngCodigo, objeto, p_lngObjetoNdx, campo, adicional, p_lngNdxCampo,
                              p_lngNdxCampoAdicional, valor, valorAdicional, complementario);
}

bool clsListaErrores::booAgregarErrorRef(int32_t p_lngCodigo, QString& p_strObjeto, int32_t p_lngObjetoNdx,
                                         QString& p_strCampo, QString& p_strCampoAdicional, int32_t p_lngNdxCampo,
                                         int32_t p_lngNdxCampoAdicional, QString& p_strValorCampo,
                                         QString& p_strValorCampoAdicional, QString& p_strTextoComplementario) {
    const QString titulo = QStringLiteral("Agregar Error");
    p_strObjeto = norm(p_strObjeto);
    p_strCampo = norm(p_strCampo);
    // The optional texts are changed when they hold something; a blank one goes back to the caller
    // as it came.
    for (QString* s : {&p_strCampoAdicional, &p_strValorCampo, &p_strValorCampoAdicional, &p_strTextoComplementario})
        if (!plat::trimBlanks(*s).isEmpty()) *s = norm(*s);

    bool ok = true;
    // The checks go from error to object to fields, and the first that fails stops the rest, so a
    // refused finding leaves the list unchanged.
    ok = plat::trap(QStringLiteral("Existe Error"), [&] { return objGestorErrores->objDefError(p_lngCodigo) != nullptr; });
    if (ok)
        ok = plat::trap(QStringLiteral("Existe Objeto"),
                        [&] { return objGestorErrores->objDefObjeto(p_strObjeto) != nullptr; });
    // The two whole-object names pass without a lookup. The comparison relies on the name having
    // been trimmed and upper-cased above.
    if (ok && p_strCampo != kCampoGeneral && p_strCampo != kCampoAviso) {
        ok = plat::trap(QStringLiteral("Existe Campo"), [&] {
            // objDefCampo takes its names by non-const reference; the copies keep the caller's
            // texts out of its reach.
            QString o = p_strObjeto, c = p_strCampo;
            return objGestorErrores->objDefCampo(o, c) != nullptr;
        });
    }
    // The additional field is optional, but once given it must be a catalogued field of the same
    // object; the whole-object names get no exemption here.
    if (ok && !plat::trimBlanks(p_strCampoAdicional).isEmpty()) {
        ok = plat::trap(QStringLiteral("Existe Campo"), [&] {
            QString o = p_strObjeto, c = p_strCampoAdicional;
            return objGestorErrores->objDefCampo(o, c) != nullptr;
        });
    }
    if (ok) {
        RegErrorPtr reg = objCrearRegError(p_lngCodigo, p_strObjeto, p_lngObjetoNdx, p_strCampo, p_lngNdxCampo,
                                           p_strValorCampo, p_strCampoAdicional, p_lngNdxCampoAdicional,
                                           p_strValorCampoAdicional, p_strTextoComplementario);
        if (!reg) {
            plat::msgBox(QStringLiteral("Error en la creación del Registro de Error"), plat::mb::Information, titulo);
            ok = false;
        } else {
            // Stored without a key, so the same finding may be listed more than once and is
            // reached by its position.
            ok = plat::trap(titulo, [&] { colErrores.add(reg); });
        }
    }
    return ok;
}

RegErrorPtr clsListaErrores::objCrearRegError(int32_t codigo, const QString& objeto, int32_t objetoNdx,
                                              const QString& campo, int32_t ndxCampo, const QString& valor,
                                              const QString& campoAdicional, int32_t ndxAdicional,
                                              const QString& valorAdicional, const QString& complementario) {
    auto reg = std::make_shared<clsRegError>();
    reg->lngCodigo = codigo;
    reg->strObjeto = norm(objeto);
    reg->lngObjetoNdx = objetoNdx;
    reg->strTextoComplementario = norm(complementario);
    reg->objCampo->strNombre = norm(campo);
    reg->objCampo->lngNdx = ndxCampo;
    reg->objCampo->strValor = norm(valor);
    // objCampoAdicional exists in every record. Without an additional field it keeps its empty
    // name, index 0 and empty value, and the index and value passed in are left aside.
    if (!plat::trimBlanks(campoAdicional).isEmpty()) {
        reg->objCampoAdicional->strNombre = norm(campoAdicional);
        reg->objCampoAdicional->lngNdx = ndxAdicional;
        reg->objCampoAdicional->strValor = norm(valorAdicional);
    }
    return reg;
}

namespace {
// The catalogue's order of a finding: object, field, error; ties keep the
// order in which the objects and fields first appear in the list.
struct Orden {
    // The defaulted comparison goes through the members as declared, so their order here is the
    // sorting rule. An object of order 10 comes before one of order 20 whatever follows; within
    // one object, a field of order 30 comes before the 9999 of a whole-object finding. posicion
    // differs for each finding, so no two keys are equal.
    int32_t objeto;
    int objetoPrimero;
    int32_t campo;
    int campoPrimero;
    int32_t error;
    int posicion;
    auto operator<=>(const Orden&) const = default;
};
}  // namespace

RegErrorPtr clsListaErrores::objPrimerError() {
    RegErrorPtr elegido;
    bool ok = plat::trap(QStringLiteral("Primer Error"), [&] {
        // Order keys over the grave findings only, so a first field that
        // carries warnings alone cannot hide a grave finding behind it.
        std::optional<Orden> mejor;
        QStringList objetosVistos, camposVistos;
        for (int i = 1; i <= colErrores.count(); ++i) {
            const RegErrorPtr& r = colErrores.item(i);
            auto def = objGestorErrores->objDefError(r->lngCodigo);
            if (!def) throw plat::Error(QStringLiteral("Error no catalogado"));
            // Other kinds are passed over before their object and field are looked up, so a gap in
            // the catalogue there does not stop this search.
            if (def->strTipo != QLatin1String("GRAVE")) continue;
            QString objeto = r->strObjeto;
            auto defObjeto = objGestorErrores->objDefObjeto(objeto);
            if (!defObjeto) throw plat::Error(QStringLiteral("Objeto no catalogado"));
            // The object is part of the key, so fields of the same name in two objects count as
            // two fields.
            QString clave = r->strObjeto + QLatin1Char('|') + r->objCampo->strNombre;
            if (!objetosVistos.contains(r->strObjeto)) objetosVistos << r->strObjeto;
            if (!camposVistos.contains(clave)) camposVistos << clave;
            int32_t ordenCampo = kOrdenCampoGeneral;
            if (!esCampoGeneral(r->objCampo->strNombre)) {
                QString o = r->strObjeto, c = r->objCampo->strNombre;
                auto defCampo = objGestorErrores->objDefCampo(o, c);
                if (!defCampo) throw plat::Error(QStringLiteral("Campo no catalogado"));
                ordenCampo = defCampo->lngOrden;
            }
            // The positions are those of first appearance. If objects A and B share order 5 and
            // the list holds B, A, B, then B gets 0 and A gets 1, and both findings of B come
            // before that of A.
            Orden orden{defObjeto->lngOrden, static_cast<int>(objetosVistos.indexOf(r->strObjeto)), ordenCampo,
                        static_cast<int>(camposVistos.indexOf(clave)), def->lngOrden, i};
            if (!mejor || orden < *mejor) {
                mejor = orden;
                elegido = r;
            }
        }
    });
    // A fault may strike after a finding was already chosen, so the choice is dropped. The box
    // below is for a search that ran to its end and found none.
    if (!ok) return nullptr;
    if (!elegido) plat::msgBox(QStringLiteral("No existe ningún error Grave en la lista de errores"));
    return elegido;
}

// Works in three passes: the first object, the first field within it, then the lowest error order
// on that pair. Findings of every kind take part in all three, unlike in objPrimerError.
RegErrorPtr clsListaErrores::objPrimerAviso() {
    RegErrorPtr candidato;
    bool ok = plat::trap(QStringLiteral("Primer Error"), [&] {
        if (colErrores.isEmpty()) return;
        // First object: strictly smaller catalogue order wins, else list order.
        QString primerObjeto;
        int32_t minimo = 0;
        for (int i = 1; i <= colErrores.count(); ++i) {
            QString o = colErrores.item(i)->strObjeto;
            auto def = objGestorErrores->objDefObjeto(o);
            if (!def) throw plat::Error(QStringLiteral("Objeto no catalogado"));
            if (i == 1 || def->lngOrden < minimo) {
                minimo = def->lngOrden;
                primerObjeto = colErrores.item(i)->strObjeto;
            }
        }
        QString primerCampo;
        bool hay = false;
        // minimo still holds the object's order at this point; hay makes the first field of the
        // object overwrite it before any comparison counts.
        for (int i = 1; i <= colErrores.count(); ++i) {
            const auto& r = colErrores.item(i);
            if (r->strObjeto != primerObjeto) continue;
            int32_t orden = kOrdenCampoGeneral;
            if (!esCampoGeneral(r->objCampo->strNombre)) {
                QString o = r->strObjeto, c = r->objCampo->strNombre;
                auto def = objGestorErrores->objDefCampo(o, c);
                if (!def) throw plat::Error(QStringLiteral("Campo no catalogado"));
                orden = def->lngOrden;
            }
            if (!hay || orden < minimo) {
                minimo = orden;
                primerCampo = r->objCampo->strNombre;
                hay = true;
            }
        }
        bool aviso = false;
        int32_t ordenCandidato = 0;
        for (int i = 1; i <= colErrores.count(); ++i) {
            const auto& r = colErrores.item(i);
            if (r->strObjeto != primerObjeto || r->objCampo->strNombre != primerCampo) continue;
            auto def = objGestorErrores->objDefError(r->lngCodigo);
            if (!def) throw plat::Error(QStringLiteral("Error no catalogado"));
            // The warning and the finding returned may be different ones: with a GRAVE of order 10
            // and an AVISO of order 20 on the same field, the GRAVE is returned because the AVISO
            // is there. Equal orders keep the earlier finding.
            if (!candidato || def->lngOrden < ordenCandidato) {
                candidato = r;
                ordenCandidato = def->lngOrden;
            }
            if (def->strTipo == QLatin1String("AVISO")) aviso = true;
        }
        // Without a warning on this pair the candidate is dropped, and no later field or object is
        // tried.
        if (!aviso) candidato = nullptr;
    });
    return ok ? candidato : nullptr;
}

QString clsRegError::strMsgBox(const clsGestorErrores& p_objGestorErrores, const QString& p_strIdioma,
                               QString& p_strCampo) const {
    QString resultado;
    bool ok = plat::trap(QStringLiteral("strMsgBox"), [&] {
        // The comparison is exact, without norm: a lower-case e gives the Spanish texts.
        const bool eus = p_strIdioma == QLatin1String("E");
        auto def = p_objGestorErrores.objDefError(lngCodigo);
        if (!def) throw plat::Error(QStringLiteral("Error no catalogado"));
        QString error = eus ? def->strDesEus : def->strDesCas;
        QString campo = objCampo->strNombre;
        QString nombre = norm(campo);
        // An empty field name is treated like the whole-object names: no lookup and no field line
        // in the text.
        bool campoReal = !esCampoGeneral(campo) && !nombre.isEmpty();
        QString descripcion;
        if (campoReal) {
            QString o = strObjeto, c = campo;
            auto defCampo = p_objGestorErrores.objDefCampo(o, c);
            if (!defCampo) throw plat::Error(QStringLiteral("Campo no catalogado"));
            descripcion = eus ? defCampo->strDesEus : defCampo->strDesCas;
            // Written after the lookup has succeeded, so for a whole-object finding or an
            // uncatalogued field the caller's variable keeps its old value.
            p_strCampo = campo;
        }
        if (!plat::trimBlanks(strTextoComplementario).isEmpty()) error += QStringLiteral(". ") + strTextoComplementario;
        // The label follows the field name, not the catalogued kind of the error: $AVISO gives
        // Aviso, any other name gives Error. For a field described as Fecha, the error text Dato
        // incorrecto and the addition ANEXO, the result is "Campo: Fecha", a carriage return and
        // "Error: Dato incorrecto. ANEXO".
        QString etiquetaError = nombre == kCampoAviso ? (eus ? QStringLiteral("Oharra: ") : QStringLiteral("Aviso: "))
                                                      : (eus ? QStringLiteral("Akatsa: ") : QStringLiteral("Error: "));
        if (campoReal)
            resultado = (eus ? QStringLiteral("Eremua: ") : QStringLiteral("Campo: ")) + descripcion +
                        QLatin1Char('\r') + etiquetaError + error;
        else
            resultado = etiquetaError + error;
    });
    return ok ? resultado : QString();
}

// Both arguments come back normalised, even when the key is refused. A key already present keeps
// its first value; the user is told and the answer is false.
bool clsIdentificacion::booAgregarClave(QString& p_strCampo, QString& p_strValorCampo) {
    return plat::trap(QStringLiteral("Agregar Clave"), [&] {
        p_strCampo = norm(p_strCampo);
        p_strValorCampo = norm(p_strValorCampo);
        if (m_claves.contains(p_strCampo)) {
            plat::msgBox(QStringLiteral("La clave ") + p_strCampo + QStringLiteral(" ya existe en la lista de claves"),
                         plat::mb::Information, QStringLiteral("Agregar Clave"));
            return false;
        }
        m_claves.add(p_strValorCampo, p_strCampo);
        return true;
    });
}

// Looks the key up in the form in which booAgregarClave stored it. A missing key is told to the
// user and answers an empty text; a key stored with an empty value answers the same without a box.
QString clsIdentificacion::strValorClave(QString& p_strCampo) const {
    QString valor;
    plat::trap(QStringLiteral("Valor Clave"), [&] {
        p_strCampo = norm(p_strCampo);
        const QString* p = m_claves.find(p_strCampo);
        if (!p) {
            plat::msgBox(QStringLiteral("La clave ") + p_strCampo + QStringLiteral(" no existe en la lista de claves"),
                         plat::mb::Information, QStringLiteral("Valor Clave"));
            return;
        }
        valor = *p;
    });
    return valor;
}

}  // namespace catalogues
