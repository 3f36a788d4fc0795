/*
 * Turns the parsed records of a declaration file into declarant and donor objects, checks them in
 * a validation run and stores them in an import run. CargarFormato empties the state; booValidar
 * then rebuilds each record, writes its findings into the error tree and keeps the declarants by
 * NIF. booIniciarImportacion and booTerminarImportacion put one transaction around the booImportar
 * calls, which store the kept declarants and their donors. In both runs a declarant's record must
 * come before its donors', since they look it up. Most work is cut into trapped steps, so a failed
 * step lowers the answer while later ones still run.
 */
#include "donors/clsImportador.h"

#include <utility>

#include "catalogues/clsGestorErrores.h"
#include "catalogues/clsListaErrores.h"
#include "common/BFG_FOR.h"
#include "declarants/Comun.h"
#include "declarants/clsDeclarante.h"
#include "declvalidation/clsGesVal182.h"
#include "donors/clsDonante.h"
#include "objects/NombresObjetos.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "shell/Tessal_MAIN_Pantallas.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace donors {

namespace {

namespace M = shell::Tessal_MAIN;
using declarants::bdEscritura;
using declarants::gestorObjetos;
using declarants::kNifSinIdentificar;
using declarants::requerir;
using declarants::strLiteral;

const QString& kDeclarante = objects::kDeclarante;
const QString& kDonante = objects::kDonante;
const QString& kOtros = objects::kOtros;
const QString kReg = QStringLiteral("REG_DONANTE");
const QString kTituloValidar = QStringLiteral("Validar Datos Importacion");
// The contact person's name is always formatted as a natural person's.
const QString kNifPersonaFisica = QStringLiteral("00000002W");
// The province code that lets a donor without any NIF through: booDarFormatoDonante still gives it
// a name, and Reconstruir accepts it.
constexpr int32_t kProvinciaExtranjero = 99;
// What a declarant's record holds for no postcode: the field is a number of
// five digits. Its street number and province code read as 0, which is none.
const QString kSinCodigoPostal = QStringLiteral("00000");

// The answer of RecuperarValor is not looked at: v starts empty, so a read that writes nothing
// yields an empty text.
QString texto(const QString& p_strObjeto, const char* p_strPropiedad, const objects::InstanciaObjeto& p_Objeto) {
    QString v;
    gestorObjetos().RecuperarValor(p_strObjeto, QString::fromLatin1(p_strPropiedad), v, p_Objeto);
    return v;
}

int32_t entero(const QString& p_strObjeto, const char* p_strPropiedad, const objects::InstanciaObjeto& p_Objeto) {
    int32_t v = 0;
    gestorObjetos().RecuperarValor(p_strObjeto, QString::fromLatin1(p_strPropiedad), v, p_Objeto);
    return v;
}

void poner(const QString& p_strObjeto, const char* p_strPropiedad, const plat::Value& p_Valor,
           objects::InstanciaObjeto& p_Objeto) {
    gestorObjetos().AsignarValor(p_strObjeto, QString::fromLatin1(p_strPropiedad), p_Valor, p_Objeto);
}

// Never answers null: a refusal becomes an error, so it has to run inside a trapped step or below
// one.
objects::InstanciaObjetoPtr crear(const QString& p_strObjeto) {
    auto i = std::make_shared<objects::InstanciaObjeto>();
    if (!gestorObjetos().booCrearObjeto(p_strObjeto, *i))
        throw plat::Error(QStringLiteral("No se pudo crear el objeto ") + p_strObjeto, plat::err::ObjectNotSet);
    return i;
}

// Two values stand for a declarant given by its NIF and name only.
bool esPareja(const objects::ValoresMAC& p_Valores) { return p_Valores.count() == 2; }

// A missing key and a key holding a null pointer both answer null. The values stay owned by
// p_Datos, so the pointer must not be kept beyond the record.
const objects::ValoresMAC* nivel(const shell::DatosImportacion& p_Datos, const QString& p_strEntidad) {
    const std::shared_ptr<objects::ValoresMAC>* v = p_Datos.find(p_strEntidad);
    return v && *v ? v->get() : nullptr;
}

// For records the caller cannot do without: the absence raises an error that ends the caller's
// trapped step.
const objects::ValoresMAC& nivelRequerido(const shell::DatosImportacion& p_Datos, const QString& p_strEntidad) {
    const objects::ValoresMAC* v = nivel(p_Datos, p_strEntidad);
    if (!v) throw plat::err::fault(plat::err::SubscriptOutOfRange, p_strEntidad);
    return *v;
}

// A missing key and a value of blanks look the same to the caller: both give an empty text.
QString valorMAC(const objects::ValoresMAC& p_Valores, const QString& p_strClave) {
    const QString* v = p_Valores.find(p_strClave);
    return v ? plat::trimBlanks(*v) : QString();
}

// An amount in cents as the file holds it, as curFic_VAL and fromDouble
// read it: up to thirteen digits (the field's width) are those cents
// exactly; anything else takes the whole road.
plat::Amount importeFichero(const QString& p_strTexto) {
    // A sign, a separator, an empty text or a fourteenth character leads to the conversion at the
    // end; the limit also keeps centimos below ten to the thirteenth, far inside int64_t.
    const QString texto = plat::trimBlanks(p_strTexto);
    if (!texto.isEmpty() && texto.size() <= 13) {
        int64_t centimos = 0;
        bool cifras = true;
        for (QChar c : texto) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                cifras = false;
                break;
            }
            centimos = centimos * 10 + (c.unicode() - u'0');
        }
        // "1234" leaves 1234 in centimos and becomes 12.34 without passing through a double.
        if (cifras) return plat::Amount::fromRaw(centimos * (plat::Amount::Scale / 100));
    }
    return plat::Amount::fromDouble(common::BFG_FOR::curFic_VAL(p_strTexto, QStringLiteral("E")));
}

// The findings of a rule check as rows of the error tree, under the record's key.
// A list the check left empty is as a new one: it serves the next record
// (`p_Libre`), while one that holds anything is never used again.
bool validarEnArbol(shell::IImportacion& p_Gestor, const QString& p_strClave, const QString& p_strIdioma,
                    std::shared_ptr<catalogues::clsListaErrores>& p_Libre,
                    const std::function<bool(catalogues::clsListaErrores&)>& p_Validar) {
    catalogues::clsGestorErrores& gestor = requerir(shell::gobjGestorErrores, "gobjGestorErrores");
    // Moved out before the check, so p_Libre is empty if p_Validar throws and a half-filled list
    // never reaches the next record.
    std::shared_ptr<catalogues::clsListaErrores> lista = std::move(p_Libre);
    // A spare list made by another error manager than the current one is replaced too.
    if (!lista || lista->objGestorErrores.get() != &gestor) lista = gestor.objCrearListaErrores();
    if (!lista) throw plat::err::objectNotSet(QStringLiteral("lista de errores"));
    const bool correcto = p_Validar(*lista);
    // Both collections must be empty, whatever the check answered: a check may pass and still have
    // left entries, and those would show up under the next record's key.
    if (lista->colErrores.isEmpty() && lista->colIdentificadores.isEmpty()) p_Libre = lista;
    if (correcto) return true;
    dialogs::ColeccionErrores filas;
    M::booObtenerColeccion(*lista, p_strIdioma, filas);
    p_Gestor.objArbolErrores->AgregarColeccionErrores(p_strClave, filas);
    return false;
}

}  // namespace

void clsImportador::CargarFormato(QString&) {
    // Every validation run starts afresh: the import run stores only what
    // the last one built.
    m_colDeclarantes.clear();
    m_lngDonantesValidados = 0;
    m_lngDonantesImportados = 0;
    m_strNifDeclaranteActual.clear();
    m_booDonantesBorrados = false;
    m_DeclaranteAlmacenado.reset();
    // m_FormatoDonante points at plans owned by m_colPlanes and m_colCampos holds indices into
    // them, so the three must be emptied together.
    m_colCampos.clear();
    m_FormatoDonante.reset();
    m_colPlanes.clear();
    m_colGrupos.clear();
    // The plan belongs to the rules object whose address is in m_ReglasDelPlan; both go, so
    // planReglas builds it again.
    m_PlanReglas.reset();
    m_ReglasDelPlan = nullptr;
    m_colProvincias.clear();
    m_ListaProvincias = nullptr;
    m_strClaveNif.clear();
    m_ListaLibre.reset();
}

// Answers from a cache by code. The reference points into that cache and holds until the list or
// the language changes, so the caller copies the text at once.
const QString& clsImportador::strProvinciaDonante(int32_t p_lngCodigo) {
    static const QString ninguna;
    const storage::ListaDescripcionesPtr* lista =
        shell::gcolListas ? shell::gcolListas->find(QStringLiteral("PROVINCIAS_DON")) : nullptr;
    if (!lista || !*lista) return ninguna;
    // The cache serves one list in one language. A change of either empties it, or names in the
    // former language would be given.
    if (lista->get() != m_ListaProvincias || strIdioma != m_strIdiomaProvincias) {
        m_colProvincias.clear();
        m_ListaProvincias = lista->get();
        m_strIdiomaProvincias = strIdioma;
    }
    auto it = m_colProvincias.find(p_lngCodigo);
    if (it == m_colProvincias.end()) {
        QString descripcion;
        // The answer is not needed: a code without a name is cached as an empty text, so the list
        // is not walked again for it.
        booObtenerDescProv(**lista, p_lngCodigo, strIdioma, descripcion);
        it = m_colProvincias.emplace(p_lngCodigo, descripcion).first;
    }
    return it->second;
}

// Makes the key of the NIF property once and reuses it for later donors; a counter of 7 would give
// "K_7". The result is trimmed, as the keys of m_colDeclarantes are.
QString clsImportador::strNifDeclarante(const objects::ValoresMAC& p_Valores) {
    if (m_strClaveNif.isEmpty()) {
        plat::quietly([&] {
            m_strClaveNif = QStringLiteral("K_") +
                            QString::number(gestorObjetos().lngContador(kDeclarante, QStringLiteral("NIF")));
        });
        // The key could not be made: this record takes the slower way, and the next call tries
        // again because m_strClaveNif is still empty.
        if (m_strClaveNif.isEmpty()) return varObtenerValor(p_Valores, kDeclarante, QStringLiteral("NIF"));
    }
    return valorMAC(p_Valores, m_strClaveNif);
}

// Built on first use and again when another rules object is passed, told by its address. The
// reference holds until the next such change or CargarFormato.
const declvalidation::PlanDonante& clsImportador::planReglas(const declvalidation::clsGesVal182& p_Reglas) {
    if (!m_PlanReglas || m_ReglasDelPlan != &p_Reglas) {
        m_PlanReglas.emplace(p_Reglas);
        m_ReglasDelPlan = &p_Reglas;
    }
    return *m_PlanReglas;
}

// Each plan lives on the heap behind a unique_ptr, so the references given out, and the pointers
// kept in FormatoDonante, stay good while the map grows.
objects::PlanObjeto& clsImportador::plan(const QString& p_strObjeto) {
    auto it = m_colPlanes.find(p_strObjeto);
    if (it == m_colPlanes.end())
        it = m_colPlanes.emplace(p_strObjeto, std::make_unique<objects::PlanObjeto>(gestorObjetos(), p_strObjeto)).first;
    return *it->second;
}

const clsImportador::FormatoDonante& clsImportador::formatoDonante() {
    if (m_FormatoDonante) return *m_FormatoDonante;
    objects::PlanObjeto& d = plan(kDonante);
    objects::PlanObjeto& r = plan(kReg);
    // Filled by position, so the order must be that of the members of FormatoDonante. The indices
    // taken from d serve the donor's plan and those from r the record's plan; one used with the
    // other plan would reach a different property.
    return m_FormatoDonante.emplace(FormatoDonante{
        &d, &r, d.indice(u"COD_PRO"_qs), d.indice(u"PROVINCIA"_qs), d.indice(u"NIF"_qs), d.indice(u"COD_REP"_qs),
        d.indice(u"NOMBRE"_qs), d.indice(u"NOMBRE_REP"_qs), d.indice(u"POR_DED"_qs), r.indice(u"NIF_DON"_qs),
        r.indice(u"NIF_REP"_qs), r.indice(u"NOMBRE"_qs)});
}

// Cached by number and language together, so after a change of language the texts of both can stay
// side by side.
QString clsImportador::strGrupo(int32_t p_lngNumero) {
    const auto clave = std::make_pair(p_lngNumero, strIdioma);
    auto it = m_colGrupos.find(clave);
    if (it != m_colGrupos.end()) return it->second;
    QString texto = M::strObtenerMensaje(QStringLiteral("GRP"), p_lngNumero, strIdioma);
    // An empty text is not kept, so a message that could not be read is asked for again next time.
    if (!texto.isEmpty()) m_colGrupos.emplace(clave, texto);
    return texto;
}

// No record is treated as special: the arguments stay as they came and the answer is true.
bool clsImportador::booIdentificarRegistrosEspeciales(QString&, QString&, bool, QString&) { return true; }

// An error on the way is swallowed and gives an empty text, so the caller cannot tell it from a
// blank value.
QString clsImportador::varObtenerValor(const objects::ValoresMAC& p_Valores, const QString& p_strObjeto,
                                       const QString& p_strPropiedad) const {
    QString v;
    plat::quietly([&] {
        const int32_t contador = gestorObjetos().lngContador(p_strObjeto, p_strPropiedad);
        v = valorMAC(p_Valores, QStringLiteral("K_") + QString::number(contador));
    });
    return v;
}

// Works out once per object which properties a record can fill, with key, kind of conversion and
// plan index. The list is shared by later calls, and booObtenerObjetoMAC also keeps its last
// position and last converted value in the entries.
const std::vector<clsImportador::CampoRegistro>& clsImportador::camposDe(const QString& p_strObjeto) {
    auto it = m_colCampos.find(p_strObjeto);
    if (it != m_colCampos.end()) return it->second;
    const objects::clsgestorObjetos& g = gestorObjetos();
    objects::ListaPropiedades propiedades;
    g.ObtenerListaPropiedades(p_strObjeto, propiedades);
    std::vector<CampoRegistro> campos;
    for (const QString& propiedad : propiedades) {
        const QString tipo = g.strTipoMemoria(p_strObjeto, propiedad);
        CampoRegistro c{propiedad, QStringLiteral("K_") + QString::number(g.lngContador(p_strObjeto, propiedad)),
                        CampoRegistro::Otro};
        // The memory type picks the conversion, and for amounts the tag does too: "1234" in a CUR
        // tagged IMP is cents and gives 12.34, while in an untagged CUR it gives 1234.
        if (tipo == u"STR")
            c.tipo = CampoRegistro::Texto;
        else if (tipo == u"LNG")
            c.tipo = CampoRegistro::Entero;
        else if (tipo == u"CUR")
            c.tipo = g.strTag(p_strObjeto, propiedad) == u"IMP" ? CampoRegistro::ImporteFichero : CampoRegistro::Importe;
        // Properties of any other memory type are left out, so a record never fills them and they
        // keep what the object was created with.
        if (c.tipo == CampoRegistro::Otro) continue;
        c.indice = plan(p_strObjeto).indice(c.propiedad);
        campos.push_back(std::move(c));
    }
    return m_colCampos.emplace(p_strObjeto, std::move(campos)).first->second;
}

// Fills the object through the list of camposDe. A key the record lacks leaves its property alone,
// so the same record can be read into several objects, each taking its own fields.
bool clsImportador::booObtenerObjetoMAC(const objects::ValoresMAC& p_Valores, objects::InstanciaObjeto& p_Objeto,
                                        const QString& p_strObjeto) {
    return plat::trap(QStringLiteral("Obtener Objeto desde MAC"), [&] {
        const std::vector<CampoRegistro>& campos = camposDe(p_strObjeto);
        const objects::PlanObjeto& p = plan(p_strObjeto);
        for (const CampoRegistro& c : campos) {
            // The position found in the last record is tried first, since records of one kind tend
            // to hold a key at the same place; the key is compared before the position is trusted,
            // and a search follows when it differs.
            if (!p_Valores.keyTextIs(c.posicion, c.clave)) c.posicion = p_Valores.indexOf(c.clave);
            const QString* valor = p_Valores.itemAt(c.posicion);
            if (!valor) continue;
            // Same buffer and same length mean the same text, without comparing characters. It
            // holds because origen is a copy sharing that buffer: the buffer cannot be freed and
            // reused meanwhile, and a writer would detach from it first. A null origen means
            // nothing has been converted yet.
            const bool repetido = (c.tipo == CampoRegistro::Texto || c.tipo == CampoRegistro::Entero) &&
                                  !c.origen.isNull() && valor->constData() == c.origen.constData() &&
                                  valor->size() == c.origen.size();
            if (repetido) {
                p.asignar(p_Objeto, c.indice, c.valor);
                continue;
            }
            switch (c.tipo) {
                case CampoRegistro::Texto:
                    c.valor = plat::Value(plat::trimBlanks(*valor));
                    c.origen = *valor;
                    p.asignar(p_Objeto, c.indice, c.valor);
                    break;
                case CampoRegistro::Entero:
                    // Valor and origen are set together here and for texts; the shortcut above
                    // relies on the pair. Amounts set neither, so they are converted for each
                    // record.
                    c.valor = plat::Value(plat::roundToLong(plat::leadingNumber(*valor)));
                    c.origen = *valor;
                    p.asignar(p_Objeto, c.indice, c.valor);
                    break;
                case CampoRegistro::ImporteFichero:
                    p.asignar(p_Objeto, c.indice, plat::Value(importeFichero(*valor)));
                    break;
                case CampoRegistro::Importe:
                    p.asignar(p_Objeto, c.indice, plat::Value(plat::Amount::fromDouble(plat::leadingNumber(*valor))));
                    break;
                case CampoRegistro::Otro:
                    break;
            }
        }
    });
}

// Two ways in: a pair carries the NIF as first value and the name as second and gets nothing more;
// otherwise p_Declarante must already hold the record's fields, which the steps then tidy in
// place.
bool clsImportador::booDarFormatoDeclarante(const objects::ValoresMAC& p_Valores,
                                            objects::InstanciaObjeto& p_Declarante, bool p_booPareja,
                                            const objects::InstanciaObjeto* p_Otros) {
    const QString titulo = QStringLiteral("Dar Formato Declarante");
    bool ok = true;
    auto paso = [&](auto&& f) {
        // Whatever f answers, a step counts as done unless it fails.
        if (!plat::trap(titulo, [&] { f(); })) ok = false;
    };
    if (p_booPareja) {
        paso([&] {
            // The NIF is needed before the name, because strFormatearNombre takes it to decide how
            // the name is written.
            const QString nif = plat::trimBlanks(p_Valores(1));
            poner(kDeclarante, "NIF", nif, p_Declarante);
            poner(kDeclarante, "NOMBRE", M::strFormatearNombre(plat::trimBlanks(p_Valores(2)), nif), p_Declarante);
        });
        return ok;
    }
    QString nombre, contacto;
    paso([&] {
        if (plat::trimBlanks(texto(kDeclarante, "CP", p_Declarante)) == kSinCodigoPostal)
            poner(kDeclarante, "CP", QString(), p_Declarante);
    });
    paso([&] {
        // A file in host form carries the province without its accents: the
        // list's name of the code, in the import's language, is stored.
        poner(kDeclarante, "PROVINCIA",
              M::strNombreProvincia(QStringLiteral("PROVINCIAS"), entero(kDeclarante, "PROVINCIA_COD", p_Declarante),
                                    texto(kDeclarante, "PROVINCIA", p_Declarante), strIdioma),
              p_Declarante);
    });
    paso([&] {
        // Kept outside the step because the contact type below compares it with contacto; both
        // must be in their formatted form by then.
        nombre = M::strFormatearNombre(texto(kDeclarante, "NOMBRE", p_Declarante), texto(kDeclarante, "NIF", p_Declarante));
        poner(kDeclarante, "NOMBRE", nombre, p_Declarante);
    });
    paso([&] {
        contacto = M::strFormatearNombre(texto(kDeclarante, "NOM_CONTACTO", p_Declarante), kNifPersonaFisica);
        poner(kDeclarante, "NOM_CONTACTO", contacto, p_Declarante);
    });
    paso([&] {
        // "R" when the contact's name equals the declarant's, "P" when it equals the one stored in
        // PRESENTADOR, else "O". The database is read only when the first comparison fails.
        QString tipo = QStringLiteral("O");
        if (nombre == contacto) {
            tipo = QStringLiteral("R");
        } else {
            storage::FilasDatos filas;
            const bool leido =
                bdEscritura().booRecuperarDatosSQL(QStringLiteral("SELECT NOM_CONTACTO FROM PRESENTADOR"), filas);
            // Without a row in PRESENTADOR the step fails: TIPO_CONTACTO is not written and the
            // method answers false, rather than falling back to "O".
            if (!leido || filas.isEmpty() || filas(1)->isEmpty())
                throw plat::err::fault(plat::err::NoCurrentRecord);
            if (plat::trimBlanks(filas(1)->item(1)) == contacto) tipo = QStringLiteral("P");
        }
        poner(kDeclarante, "TIPO_CONTACTO", tipo, p_Declarante);
    });
    paso([&] {
        // COMPLEMENTARIA is looked at first, so a record with both marks set becomes "C". Without
        // marks, or without p_Otros, it stays "N".
        QString tipo = QStringLiteral("N");
        if (p_Otros) {
            if (texto(kOtros, "COMPLEMENTARIA", *p_Otros) == u"C")
                tipo = QStringLiteral("C");
            else if (texto(kOtros, "SUSTITUTIVA", *p_Otros) == u"S")
                tipo = QStringLiteral("S");
        }
        poner(kDeclarante, "TIPO", tipo, p_Declarante);
    });
    paso([&] { poner(kDeclarante, "REG_FISCAL", int32_t(1), p_Declarante); });
    return ok;
}

// Takes the first entry with the code. For a language other than "C" or "E" p_strProv is not
// touched, so the caller must pass it empty or its old text would count as found.
bool clsImportador::booObtenerDescProv(const storage::ListaDescripciones& p_colProvincias, int32_t p_lngCod,
                                       const QString& p_strIdioma, QString& p_strProv) const {
    bool ok = plat::quietly([&] {
        for (const storage::ElementoDescripcion& e : p_colProvincias) {
            // Compared as numbers, so an entry with CODIGO "01" matches code 1.
            if (plat::leadingNumber(e.CODIGO) != p_lngCod) continue;
            if (p_strIdioma == u"C")
                p_strProv = e.DES_CAS;
            else if (p_strIdioma == u"E")
                p_strProv = e.DES_EUS;
            break;
        }
    });
    return ok && !p_strProv.isEmpty();
}

// Works out NIF, COD_REP and name from the record's fields. p_Donante must already be filled from
// the same record, as the province code is read from it.
bool clsImportador::booDarFormatoDonante(objects::InstanciaObjeto& p_Donante, bool& p_booRepresentante,
                                         const objects::InstanciaObjeto& p_RegDonante) {
    const QString titulo = QStringLiteral("Dar Formato Donante");
    bool ok = true;
    auto paso = [&](auto&& f) {
        // Whatever f answers, a step counts as done unless it fails.
        if (!plat::trap(titulo, [&] { f(); })) ok = false;
    };
    p_booRepresentante = false;
    int32_t provincia = 0;
    const FormatoDonante& f = formatoDonante();
    const objects::PlanObjeto& don = *f.donante;
    const objects::PlanObjeto& reg = *f.registro;
    paso([&] {
        don.recuperar(p_Donante, f.codPro, provincia);
        // Code 0 leaves PROVINCIA as the record gave it. The code itself is kept outside the step,
        // since the next one needs it for a donor without NIF.
        if (provincia == 0) return;
        don.asignar(p_Donante, f.provincia, plat::Value(strProvinciaDonante(provincia)));
    });
    paso([&] {
        QString nifDon, nifRep, nombre;
        reg.recuperar(p_RegDonante, f.nifDon, nifDon);
        reg.recuperar(p_RegDonante, f.nifRep, nifRep);
        reg.recuperar(p_RegDonante, f.nombreRegistro, nombre);
        nifDon = plat::trimBlanks(nifDon);
        nifRep = plat::trimBlanks(nifRep);
        // The donor's own NIF wins: with both NIF_DON and NIF_REP filled the representative's is
        // ignored and the entry gets COD_REP "0".
        if (!nifDon.isEmpty()) {
            don.asignar(p_Donante, f.nif, plat::Value(nifDon));
            don.asignar(p_Donante, f.codRep, plat::Value(QStringLiteral("0")));
            don.asignar(p_Donante, f.nombre, plat::Value(M::strFormatearNombre(nombre, nifDon)));
        } else if (!nifRep.isEmpty()) {
            // A minor without a NIF of its own, under its representative's.
            don.asignar(p_Donante, f.nif, plat::Value(nifRep));
            // "1" marks the entry as a represented minor; its number among the minors under that
            // NIF is settled when it is stored.
            don.asignar(p_Donante, f.codRep, plat::Value(QStringLiteral("1")));
            don.asignar(p_Donante, f.nombreRep, plat::Value(M::strFormatearNombre(nombre, nifRep)));
            p_booRepresentante = true;
        } else if (provincia == kProvinciaExtranjero) {
            // Neither NIF is given and the province is 99. With another code, say 20, nothing is
            // assigned here, NIF stays empty and Reconstruir turns the donor down.
            don.asignar(p_Donante, f.codRep, plat::Value(QStringLiteral("0")));
            don.asignar(p_Donante, f.nombre, plat::Value(M::strFormatearNombre(nombre, QString())));
        }
    });
    // Set to zero whatever the record held, so this must come after the fields were copied from
    // it.
    paso([&] { don.asignar(p_Donante, f.porDed, plat::Value(plat::Amount())); });
    return ok;
}

// Three outcomes: an error when an object cannot be created, a donor with booAceptado false when
// the record is turned down, and an accepted one. Callers must look at booAceptado, because
// donante is set in the second case too, then possibly half formatted.
clsImportador::DonanteReconstruido clsImportador::Reconstruir(const objects::ValoresMAC& p_Registro,
                                                              const objects::ValoresMAC* p_Declarante) {
    DonanteReconstruido r;
    auto reg = crear(kReg);
    r.donante = crear(kDonante);
    // One record fills two objects: REG_DONANTE takes the two NIF fields and the name as they
    // stand in the file, and the donor takes its own properties.
    booObtenerObjetoMAC(p_Registro, *reg, kReg);
    booObtenerObjetoMAC(p_Registro, *r.donante, kDonante);
    // The donor belongs to the declarant of the line before it.
    if (p_Declarante && !esPareja(*p_Declarante) &&
        plat::upper(valorMAC(*p_Declarante, QStringLiteral("K_103"))) !=
            plat::upper(valorMAC(p_Registro, QStringLiteral("K_203"))))
        return r;
    const FormatoDonante& f = formatoDonante();
    QString nif;
    f.registro->recuperar(*reg, f.nifRep, nif);
    // Checked before formatting, which would copy this placeholder into the donor as if it were a
    // real NIF.
    if (plat::upper(plat::trimBlanks(nif)) == kNifSinIdentificar) return r;
    booDarFormatoDonante(*r.donante, r.booRepresentante, *reg);
    // Emptied first, so a read that writes nothing does not leave the representative's NIF in it.
    nif.clear();
    f.donante->recuperar(*r.donante, f.nif, nif);
    if (plat::trimBlanks(nif).isEmpty()) {
        int32_t provincia = 0;
        f.donante->recuperar(*r.donante, f.codPro, provincia);
        if (provincia != kProvinciaExtranjero) return r;
    }
    r.booAceptado = true;
    return r;
}

// True means neither findings nor failed steps; a record turned down also answers true, with
// p_booRechazar raised, so the caller has to read both.
bool clsImportador::booValidar(shell::DatosImportacion& p_Datos, const QString& p_strObjeto,
                               shell::IImportacion& p_objGestorImportacion, QString& p_strClave,
                               QString& p_strClavePadre, bool& p_booRechazar, bool& p_booExiste,
                               dialogs::ColeccionErrores& p_colModificaciones) {
    // Cleared for each record, so a declarant, or a donor that is turned down, never leaves the
    // donor before it as the validated one.
    m_InstanciaValidada.reset();
    if (p_strObjeto == kDeclarante)
        return booValidarDeclarante(p_Datos, p_objGestorImportacion, p_strClave, p_strClavePadre, p_booRechazar,
                                    p_booExiste, p_colModificaciones);
    if (p_strObjeto == kDonante)
        return booValidarDonante(p_Datos, p_objGestorImportacion, p_strClave, p_strClavePadre, p_booRechazar,
                                 p_colModificaciones);
    plat::msgBox(QStringLiteral("Objeto no reconocido"), plat::mb::OkOnly, declarants::kOrveldia);
    return true;
}

// Builds the declarant and its OTROS from the same record, keeps it by NIF for its donors and the
// import run, then adds its nodes and findings to the tree.
bool clsImportador::booValidarDeclarante(shell::DatosImportacion& p_Datos, shell::IImportacion& p_Gestor,
                                         const QString& p_strClave, const QString& p_strClavePadre,
                                         bool& p_booRechazar, bool& p_booExiste,
                                         dialogs::ColeccionErrores& p_colModificaciones) {
    bool resultado = true;
    auto paso = [&](auto&& f) {
        // Whatever f answers, a step counts as done unless it fails.
        if (!plat::trap(kTituloValidar, [&] { f(); })) resultado = false;
    };
    objects::InstanciaObjetoPtr declarante, otros;
    const objects::ValoresMAC* registro = nullptr;
    paso([&] {
        registro = &nivelRequerido(p_Datos, kDeclarante);
        declarante = crear(kDeclarante);
        otros = crear(kOtros);
        booObtenerObjetoMAC(*registro, *declarante, kDeclarante);
        booObtenerObjetoMAC(*registro, *otros, kOtros);
    });
    // The step above may have failed halfway. A missing OTROS is let through and gives the
    // declarant the TIPO "N".
    if (!declarante || !registro) return false;
    booDarFormatoDeclarante(*registro, *declarante, false, otros.get());
    QString nif, nombre;
    paso([&] {
        nif = plat::trimBlanks(texto(kDeclarante, "NIF", *declarante));
        nombre = plat::trimBlanks(texto(kDeclarante, "NOMBRE", *declarante));
    });
    // A file without a declarant of its own is not read any further.
    if (nif.isEmpty() || nif == kNifSinIdentificar) {
        p_booRechazar = true;
        booRechazarTodo = true;
        return true;
    }
    paso([&] {
        // The first declarant with a NIF stays. A second record with the same NIF is checked
        // itself, but its donors are validated against the first, which is also the one stored.
        if (!m_colDeclarantes.contains(nif)) m_colDeclarantes.add(declarante, nif);
    });
    paso([&] {
        // The nodes come before the findings below, which are added under the same key.
        p_Gestor.objArbolErrores->AgregarGrupo(strGrupo(2) +
                                                   QStringLiteral(": ") + nombre,
                                               p_strClave, p_strClavePadre, true, QStringLiteral("INFORMATIVO"));
        // booValidarDonante hangs its donors from this key: for a declarant with key "5" the group
        // is "5_DON", so the suffix must be the same in both places.
        p_Gestor.objArbolErrores->AgregarGrupo(strGrupo(3) +
                                                   QStringLiteral(": "),
                                               p_strClave + QStringLiteral("_DON"), p_strClave, true,
                                               QStringLiteral("GRUPO"));
    });
    paso([&] {
        p_Gestor.objArbolErrores->AgregarColeccionErrores(p_strClave, p_colModificaciones);
        // A correction already made to the record counts as a finding, even when the rules below
        // find nothing.
        if (!p_colModificaciones.isEmpty()) resultado = false;
    });
    paso([&] {
        if (!validarEnArbol(p_Gestor, p_strClave, strIdioma, m_ListaLibre, [&](catalogues::clsListaErrores& l) {
                return requerir(shell::gobjGestorValidaciones, "gobjGestorValidaciones")
                    .booValidarDeclarante(*declarante, strIdioma, l);
            }))
            resultado = false;
    });
    paso([&] {
        // Only raised here, never lowered, and it does not change the answer: a declarant already
        // stored is no finding.
        if (M::booExisteDeclarante(nif)) p_booExiste = true;
    });
    return resultado;
}

// Rebuilds the donor, finds its declarant among those kept, then adds its node and findings. A
// donor turned down leaves no node and is not counted.
bool clsImportador::booValidarDonante(shell::DatosImportacion& p_Datos, shell::IImportacion& p_Gestor,
                                      const QString& p_strClave, const QString& p_strClavePadre,
                                      bool& p_booRechazar, dialogs::ColeccionErrores& p_colModificaciones) {
    bool resultado = true;
    auto paso = [&](auto&& f) {
        // Whatever f answers, a step counts as done unless it fails.
        if (!plat::trap(kTituloValidar, [&] { f(); })) resultado = false;
    };
    DonanteReconstruido r;
    const objects::ValoresMAC* datosDeclarante = nullptr;
    paso([&] {
        datosDeclarante = nivel(p_Datos, kDeclarante);
        r = Reconstruir(nivelRequerido(p_Datos, kDonante), datosDeclarante);
    });
    if (!r.donante) return false;
    if (!r.booAceptado) {
        // Turned down is not failed: the answer stays true and p_booRechazar tells the caller to
        // skip the record.
        p_booRechazar = true;
        return true;
    }
    objects::InstanciaObjetoPtr declarante;
    paso([&] {
        if (!datosDeclarante) throw plat::err::fault(plat::err::SubscriptOutOfRange, kDeclarante);
        // A pair has no validated record behind it, so its first donor creates the declarant and
        // later donors with the same NIF find it.
        if (esPareja(*datosDeclarante)) {
            auto d = crear(kDeclarante);
            booDarFormatoDeclarante(*datosDeclarante, *d, true, nullptr);
            const QString nif = plat::trimBlanks(texto(kDeclarante, "NIF", *d));
            if (!m_colDeclarantes.contains(nif)) m_colDeclarantes.add(d, nif);
            // Taken from the collection rather than from d, so all donors of a pair are checked
            // against the same instance.
            declarante = m_colDeclarantes.item(nif);
        } else {
            // The declarant's own record must have been validated earlier in the run. If it was
            // not, declarante stays null and the donor fails below.
            declarante = m_colDeclarantes.item(strNifDeclarante(*datosDeclarante));
        }
        ++m_lngDonantesValidados;
    });
    if (!declarante) return false;
    // Kept before the rules run, so a donor with findings remains available as well.
    m_InstanciaValidada = r.donante;
    // Every donor has its node under its declarant's donors, findings or not.
    paso([&] {
        const FormatoDonante& f = formatoDonante();
        QString nombre;
        // For a represented minor the name was written to NOMBRE_REP, so reading NOMBRE would give
        // the node the wrong property.
        f.donante->recuperar(*r.donante, r.booRepresentante ? f.nombreRep : f.nombre, nombre);
        p_Gestor.objArbolErrores->AgregarGrupo(strGrupo(4) +
                                                   QStringLiteral(": ") + plat::trimBlanks(nombre),
                                               p_strClave, p_strClavePadre + QStringLiteral("_DON"), true,
                                               QStringLiteral("INFORMATIVO"));
    });
    paso([&] {
        p_Gestor.objArbolErrores->AgregarColeccionErrores(p_strClave, p_colModificaciones);
        if (!p_colModificaciones.isEmpty()) resultado = false;
    });
    paso([&] {
        if (!validarEnArbol(p_Gestor, p_strClave, strIdioma, m_ListaLibre, [&](catalogues::clsListaErrores& l) {
                declvalidation::clsGesVal182& reglas = requerir(shell::gobjGestorValidaciones, "gobjGestorValidaciones");
                return reglas.booValidarDonante(*r.donante, *declarante, strIdioma, l, planReglas(reglas));
            }))
            resultado = false;
    });
    return resultado;
}

// Opens the transaction that holds the whole run. On success booTerminarImportacion has to be
// called to commit or undo it.
bool clsImportador::booIniciarImportacion() {
    return plat::trap(QStringLiteral("Iniciar Importacion"), [&] {
        const plat::jet::DatabasePtr dtb = bdEscritura().Dtb;
        dtb->beginTrans();
        // Read under the run's write lock, so the codes it gives stay free.
        auto alta = std::make_unique<clsDonante::AltaEnLote>();
        if (!alta->booLeerContador()) {
            // Undone here because m_booEnImportacion is not raised yet, and booTerminarImportacion
            // would therefore return without closing the transaction.
            dtb->rollback();
            throw plat::err::fault(plat::err::NoCurrentRecord, QStringLiteral("COD_DON"));
        }
        // The members change only once the count is read, so a failed start does not mark a run as
        // open.
        m_Alta = std::move(alta);
        m_booEnImportacion = true;
        m_lngDonantesImportados = 0;
        m_strNifDeclaranteActual.clear();
        m_booDonantesBorrados = false;
        m_DeclaranteAlmacenado.reset();
        // The indexes' pages stay in memory while the run writes them.
        plat::quietly([&] {
            // The former size is kept as text for booTerminarImportacion. A failure here costs
            // speed but not the run, hence the quiet step.
            m_strCacheAnterior = dtb->openSnapshot(QStringLiteral("PRAGMA cache_size")).at(0, 0).toText();
            // A negative cache_size is a size in KiB for SQLite; a positive one would be a number
            // of pages.
            dtb->execute(QStringLiteral("PRAGMA cache_size = -%1").arg(kCacheImportacionKiB));
        });
    });
}

// True only when the run was to be kept and the commit succeeded. Giving up the run, a failed
// commit and a call without a run all answer false.
bool clsImportador::booTerminarImportacion(bool p_booConfirmar) {
    if (!m_booEnImportacion) return false;
    // Lowered first, so a second call returns at once and cannot touch a transaction that is not
    // the run's.
    m_booEnImportacion = false;
    m_DeclaranteAlmacenado.reset();
    // The prepared INSERTs are released before the transaction is committed or undone.
    m_Alta.reset();
    const plat::jet::DatabasePtr dtb = bdEscritura().Dtb;
    plat::quietly([&] {
        // Written with format 'f' and no decimals because the default format turns large numbers
        // into exponents: -1000000 would become "-1e+06".
        if (!m_strCacheAnterior.isEmpty())
            dtb->execute(QStringLiteral("PRAGMA cache_size = ") + QString::number(plat::leadingNumber(m_strCacheAnterior), 'f', 0));
    });
    m_strCacheAnterior.clear();
    if (p_booConfirmar && plat::trap(QStringLiteral("Terminar Importacion"), [&] { dtb->commitTrans(); })) return true;
    plat::quietly([&] {
        // Reached after a failed commit too; the depth tells whether a transaction is still open
        // to undo.
        if (dtb->transactionDepth() > 0) dtb->rollback();
    });
    return false;
}

// The instance handed over is taken out for any kind of record, so it cannot serve a later one.
// p_booImportable matters to declarants and p_booReemplazar to donors.
bool clsImportador::booImportar(shell::DatosImportacion& p_Datos, const QString& p_strObjeto,
                                shell::DatosImportacion&, QString&, bool&, bool& p_booReemplazar,
                                bool p_booImportable, plat::Collection<QString>& p_colErrores) {
    // Meant for this record only.
    const objects::InstanciaObjetoPtr validada = std::exchange(m_InstanciaParaImportar, nullptr);
    if (p_strObjeto == kDeclarante) return booImportarDeclarante(p_Datos, p_booImportable, p_colErrores);
    if (p_strObjeto == kDonante) return booImportarDonante(p_Datos, validada, p_booReemplazar, p_colErrores);
    plat::msgBox(QStringLiteral("Objeto no reconocido"), plat::mb::OkOnly, declarants::kOrveldia);
    return true;
}

// Makes this declarant the current one and, when its record is importable, stores the instance
// that validation kept. One already stored is reported and left as it is, without failing the
// record.
bool clsImportador::booImportarDeclarante(shell::DatosImportacion& p_Datos, bool p_booImportable,
                                          plat::Collection<QString>& p_colErrores) {
    bool resultado = true;
    auto paso = [&](auto&& f) {
        // Whatever f answers, a step counts as done unless it fails.
        if (!plat::trap(kTituloValidar, [&] { f(); })) resultado = false;
    };
    QString nif;
    paso([&] {
        const objects::ValoresMAC& registro = nivelRequerido(p_Datos, kDeclarante);
        // An importable record holds its values under keys; otherwise it is a pair whose first
        // value is the NIF.
        nif = p_booImportable ? varObtenerValor(registro, kDeclarante, QStringLiteral("NIF"))
                              : plat::trimBlanks(registro(1));
    });
    // Set even when nothing is stored, because the donors that follow read the declarant by this
    // NIF. The instance is dropped so the first of them loads the new one.
    m_strNifDeclaranteActual = nif;
    m_DeclaranteAlmacenado.reset();
    if (p_booImportable) {
        paso([&] {
            const objects::InstanciaObjetoPtr* cacheado = m_colDeclarantes.find(nif);
            // Nothing was kept for this NIF in validation, so nothing is stored; its donors then
            // succeed only if the database already has the declarant.
            if (!cacheado || !*cacheado) return;
            const QString nifInstancia = plat::trimBlanks(texto(kDeclarante, "NIF", **cacheado));
            if (M::booExisteDeclarante(nifInstancia)) {
                // A stored declarant keeps its data; its donors follow.
                p_colErrores.add(M::strObtenerMensaje(QStringLiteral("CLS"), 1, strIdioma) + QStringLiteral(" (") +
                                 nifInstancia + QLatin1Char(')'));
                return;
            }
            objects::DatosObjetos datos;
            datos.add(*cacheado, kDeclarante);
            if (!declarants::clsDeclarante().booMEM_BAS(datos, true, strIdioma))
                throw plat::Error(QStringLiteral("El declarante no se ha grabado (") + nifInstancia + u')', plat::err::DuplicateKey);
        });
    }
    // Lowered for each declarant record, so with replacement the first accepted donor after it
    // deletes that declarant's stored donors.
    m_booDonantesBorrados = false;
    return resultado;
}

// Loads the stored declarant if needed, rebuilds the donor unless a validated one came along,
// deletes the old donors when replacing and stores the new one, in that order.
bool clsImportador::booImportarDonante(shell::DatosImportacion& p_Datos, const objects::InstanciaObjetoPtr& p_Validada,
                                       bool p_booReemplazar,
                                       plat::Collection<QString>& p_colErrores) {
    bool resultado = true;
    auto paso = [&](auto&& f) {
        // Whatever f answers, a step counts as done unless it fails.
        if (!plat::trap(kTituloValidar, [&] { f(); })) resultado = false;
    };
    // Counts the donors handled, including those that are then refused or fail.
    ++m_lngDonantesImportados;
    // The declarant as stored once its record was handled; it does not
    // change while its donors are stored.
    paso([&] {
        if (m_DeclaranteAlmacenado) return;
        objects::InstanciaObjetoPtr d;
        if (!declarants::clsDeclarante().booBAS_MEM(d, m_strNifDeclaranteActual) || !d)
            throw plat::err::fault(plat::err::NoCurrentRecord, m_strNifDeclaranteActual);
        m_DeclaranteAlmacenado = d;
    });
    if (!resultado) return false;
    DonanteReconstruido r;
    if (p_Validada) {
        // A validated instance was accepted already, so the record is not read again.
        r.donante = p_Validada;
        r.booAceptado = true;
    } else {
        paso([&] { r = Reconstruir(nivelRequerido(p_Datos, kDonante), nivel(p_Datos, kDeclarante)); });
    }
    // Unlike in validation, a donor that is turned down counts as a failure here.
    if (!r.donante || !r.booAceptado) return false;

    // Done once per declarant and not before a donor is accepted, so a declarant without accepted
    // donors keeps its stored ones.
    if (p_booReemplazar && !m_booDonantesBorrados) {
        paso([&] {
            const QString nifDec = plat::trimBlanks(texto(kDeclarante, "NIF", *m_DeclaranteAlmacenado));
            // In a run this belongs to the same transaction, so the deleted donors come back if
            // the run is undone.
            if (M::booTieneDonantes(nifDec) &&
                !bdEscritura().booEjecutarSQL(QStringLiteral("DELETE FROM DONANTE WHERE NIF_DEC = ") + strLiteral(nifDec),
                                              true, false))
                throw plat::Error(QStringLiteral("Los donantes del declarante no se han borrado (") + nifDec + u')',
                                  plat::err::DuplicateKey);
        });
        m_booDonantesBorrados = true;
        // The next codes follow what is left.
        if (resultado && m_Alta)
            paso([&] {
                // The highest code may have been among the deleted rows: with 120 stored and 101
                // to 120 removed, the next donor gets 101 instead of 121.
                if (!m_Alta->booLeerContador())
                    throw plat::err::fault(plat::err::NoCurrentRecord, QStringLiteral("COD_DON"));
            });
        if (!resultado) return false;
    }

    paso([&] {
        objects::DatosObjetos datos;
        datos.add(r.donante, kDonante);
        datos.add(m_DeclaranteAlmacenado, kDeclarante);
        bool duplicado = false;
        // During a run the prepared statements store the donor inside the open transaction.
        // Without one, booMEM_BAS stores it in a transaction of its own and the duplicate is told
        // by the database's key error.
        if (m_Alta) {
            const auto estado = m_Alta->Grabar(datos, strIdioma);
            if (estado == clsDonante::AltaEnLote::Resultado::Grabado) return;
            duplicado = estado == clsDonante::AltaEnLote::Resultado::Duplicado;
        } else {
            if (clsDonante().booMEM_BAS(datos, true, strIdioma)) return;
            duplicado = bdEscritura().booClaveDuplicada();
        }
        // A donor already stored under the declarant was refused and said
        // (CLS 2); the others go on. Anything else fails the run.
        if (duplicado) {
            // The duplicate adds its message and NIF to the list, but the answer stays true, so
            // the run can still be confirmed.
            p_colErrores.add(M::strObtenerMensaje(QStringLiteral("CLS"), 2, strIdioma) + QStringLiteral(" (") +
                             plat::trimBlanks(texto(kDonante, "NIF", *r.donante)) + QLatin1Char(')'));
            return;
        }
        // Raised inside the step, so it turns the answer to false and the caller can undo the run.
        throw plat::Error(QStringLiteral("El donante no se ha grabado (") +
                              plat::trimBlanks(texto(kDonante, "NIF", *r.donante)) + u')',
                          plat::err::DuplicateKey);
    });
    return resultado;
}

// Gives a declarant that cannot be imported the same two nodes as booValidarDeclarante, with the
// same "_DON" key, so its donors find their group. Other kinds of record add nothing.
void clsImportador::AgregarNoImportable(const QString& p_strTexto, const QString& p_strEntidad,
                                        const QString& p_strClave, const QString& p_strClavePadre,
                                        shell::IImportacion& p_objGesImp) {
    if (p_strEntidad != kDeclarante) return;
    plat::quietly([&] {
        p_objGesImp.objArbolErrores->AgregarGrupo(p_strTexto, p_strClave, p_strClavePadre, true,
                                                  QStringLiteral("INFORMATIVO"));
        p_objGesImp.objArbolErrores->AgregarGrupo(strGrupo(3) +
                                                      QStringLiteral(": "),
                                                  p_strClave + QStringLiteral("_DON"), p_strClave, true,
                                                  QStringLiteral("GRUPO"));
    });
}

}  // namespace donors
