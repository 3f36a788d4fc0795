/*
 * Builds the record lines of one donor's certificate from positions worked out beforehand, and
 * reuses lines whose source values have not changed since the group before. booPreparar must
 * succeed first: it resolves texts, formats and boxes once, and refuses definitions it cannot
 * follow. booConstruir then makes each group under a recording message service; on a refusal, an
 * exception or a message it takes its lines back and returns false, which leaves the group to the
 * build by name. Comprobar holds a group against that other build and turns the plan off when they
 * differ.
 */
#include "submission_run/PlanCertificado.h"

#include <QStringList>

#include "common/BFG_STR.h"
#include "declarants/Comun.h"
#include "objects/NombresObjetos.h"
#include "objects/clsgestorObjetos.h"
#include "platform/NumberText.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "shell/VarGlobal.h"
#include "submission_run/Ejecucion.h"

namespace submission_run::certificado {

namespace {

namespace col = objects::col;
using Celda = objects::clsDefinicionObjeto::Celda;
using objects::InstanciaObjeto;

// Indexed by kDeclarante, kDonante, kOtros and kRegistro, so the order must match those constants
// and the instance array in booGrupo.
const QString* const kNombres[] = {&ejecucion::kDeclarante, &ejecucion::kDonante, &ejecucion::kOtros,
                                   &ejecucion::kRegDonante};
// One name for each slot of m_Formatos, in the order booGrupo adds the lines; the two must keep
// the same length.
const char* const kCabeceras[] = {"R01", "R04", "R05"};

// Whether the duplicated values of the object are listed as the build by
// name lists them from its definition (a row whose name is not its key, or
// a tag or counter that is no plain number, makes that build ask by name).
bool booFilasPlanas(const objects::clsDefinicionObjeto& p_Def) {
    for (int i = 1; i <= p_Def.Propiedades.count(); ++i) {
        const storage::FilaDatosPtr* f = p_Def.Propiedades.itemAt(i);
        const QString* campo = f && *f ? (*f)->itemAt(col::CAMPO) : nullptr;
        const QString* clave = p_Def.Propiedades.keyRefAt(i);
        if (!campo || !clave || campo->isEmpty() || *campo != *clave) return false;
        if (!p_Def.celda(i, col::TAG)) return false;
    }
    return true;
}

// The counter a tag's part "C<digits>" copies a value to, as the build by
// name reads it; false past a 32-bit counter.
bool booDestino(const QString& p_strParte, QString& p_strClave) {
    // "C12" gives "K_12", "C5X" stops at the X and gives "K_5", and a part with no digit after its
    // C gives "K_0". The limit is tested after each digit, so the 64-bit n cannot overflow:
    // 2147483647 passes and 2147483648 is refused.
    int64_t n = 0;
    for (QChar c : QStringView(p_strParte).mid(1)) {
        if (c < u'0' || c > u'9') break;
        n = n * 10 + (c.unicode() - u'0');
        if (n > 0x7FFFFFFF) return false;
    }
    p_strClave = QStringLiteral("K_") + QString::number(n);
    return true;
}

}  // namespace

// The recorder is made once and lent to the message service for the length of each booConstruir,
// then taken back.
PlanGrupo::PlanGrupo() : m_Silencio(std::make_unique<plat::RecordingMessageService>()) {}
PlanGrupo::~PlanGrupo() = default;

// Resolves everything that is the same for all donors. A false result is no error for the user: it
// means that the groups must be built by name. The steps depend on each other: texts before
// formats, and the position readers after every property index has been asked for.
bool PlanGrupo::booPreparar() {
    // Cleared before any check, so that each early return below leaves the plan off, even when an
    // earlier preparation had succeeded.
    m_booListo = false;
    m_booComprobado = false;
    m_Textos.clear();
    m_Casillas.clear();
    // Made without a word: what would say something leaves every group to
    // the build by name, which says it.
    plat::ScopedRecordingMessages silencio;
    try {
        const objects::clsgestorObjetos& objetos = declarants::gestorObjetos();
        if (!shell::gobjProcesadorCertificado) return false;
        // Texto keeps pointers to these definitions and Casilla one to its format, so the object
        // manager and the record processor must keep them alive for as long as the plan is used.
        std::array<const objects::clsDefinicionObjeto*, kObjetos> def{};
        for (int o = 0; o < kObjetos; ++o) def[size_t(o)] = &objetos.definicion(*kNombres[o]);
        if (!objetos.booCrearObjeto(ejecucion::kRegDonante, m_MoldeRegistro)) return false;
        m_Planes.clear();
        m_Planes.reserve(kObjetos);
        for (int o = 0; o < kObjetos; ++o) m_Planes.emplace_back(objetos, *kNombres[o]);
        // Turns a property name into its index in the object's plan, the number that valor and
        // leer later take as p_intLeido.
        auto leer = [&](int o, const QString& p_strPropiedad) { return m_Planes[size_t(o)].indice(p_strPropiedad); };

        // The file texts in the collection's order, and the counter keys:
        // each text's, then each copy's, with the text it holds.
        QStringList claves;
        // Runs parallel to claves: origen[i] is the index in m_Textos of the text that key
        // claves[i] stands for. Each push to one needs a push to the other.
        std::vector<int> origen;
        for (int o : {kDeclarante, kDonante, kOtros, kRegistro}) {
            const objects::clsDefinicionObjeto& d = *def[size_t(o)];
            for (int i = 1; i <= d.Propiedades.count(); ++i) {
                const Celda* c = d.celda(i, col::CONTADOR);
                if (!c || !c->esNumero) return false;
                // A zero counter means that the value goes to no field, so it needs no text.
                if (c->numero == 0) continue;
                // Two values under one key would leave it open which of them a field takes, so the
                // plan is refused.
                if (claves.contains(c->clave, Qt::CaseInsensitive)) return false;
                Texto t;
                t.objeto = o;
                t.definicion = &d;
                t.intPosicion = i;
                t.strPropiedad = d.strPropiedad(i);
                t.strClave = c->clave;
                t.intLeido = leer(o, t.strPropiedad);
                t.intAlmacen = m_Planes[size_t(o)].almacen(t.intLeido);
                claves << t.strClave;
                origen.push_back(int(m_Textos.size()));
                m_Textos.push_back(std::move(t));
            }
        }
        if (m_Textos.empty()) return false;
        // Second pass, for the copies. It needs the first one finished, because a row's own key
        // must already be in claves to find the text that its copies share.
        for (int o : {kDeclarante, kDonante, kRegistro, kOtros}) {
            const objects::clsDefinicionObjeto& d = *def[size_t(o)];
            if (!booFilasPlanas(d)) return false;
            for (int i = 1; i <= d.Propiedades.count(); ++i) {
                const Celda* tag = d.celda(i, col::TAG);
                // tag is not null here: booFilasPlanas has checked that cell in each row of this
                // definition.
                if (tag->codigo.isEmpty()) continue;
                const Celda* contador = d.celda(i, col::CONTADOR);
                if (!contador || !contador->esNumero) return false;
                if (contador->numero <= 0) continue;
                const qsizetype fuente = claves.indexOf(contador->clave);
                if (fuente < 0) return false;
                if (!tag->codigo.contains(QLatin1Char('C'))) continue;
                plat::Collection<QString> partes;
                common::BFG_STR::DescomponerCadena(tag->codigo, QStringLiteral(","), partes, 0, true);
                // With tag "C12" on a row whose key is "K_5", "K_12" joins claves with the origen
                // of "K_5", so both counters read the same text. Parts that are a lone character
                // or do not start with C copy nothing.
                for (const QString& parte : partes) {
                    if (parte.size() <= 1 || parte.front() != u'C') continue;
                    QString destino;
                    // A target that is already a key would have two sources, so it is refused like
                    // a repeated counter.
                    if (!booDestino(parte, destino) || claves.contains(destino, Qt::CaseInsensitive)) return false;
                    claves << destino;
                    origen.push_back(origen[size_t(fuente)]);
                }
            }
        }

        for (size_t k = 0; k < m_Formatos.size(); ++k) {
            const recordformat::ClsFormatoPtr* f =
                shell::gobjProcesadorCertificado->colFormatos().find(QString::fromLatin1(kCabeceras[k]));
            if (!f || !*f) return false;
            Formato& formato = m_Formatos[k];
            formato = Formato();
            formato.plan = recordformat::PlanFormato(**f);
            if (formato.plan.booTieneTabla()) return false;
            // Fills fuentes and campos side by side, one entry for each field. A field without a
            // counter, or whose counter no text feeds, gets -1 and a null pointer.
            for (const recordformat::PlanFormato::Campo& c : formato.plan.campos()) {
                int fuente = -1;
                if (c.contador != 0) {
                    const qsizetype i = claves.indexOf(QStringLiteral("K_") + QString::number(c.contador),
                                                       Qt::CaseInsensitive);
                    if (i >= 0) fuente = origen[size_t(i)];
                }
                formato.fuentes.push_back(fuente);
                // Points into m_Textos itself, so booTextos can renew a text and strConstruir sees
                // it without any copying. This holds because the last push to m_Textos is already
                // done; one made later could move the elements and leave these pointers dangling.
                formato.campos.push_back(fuente >= 0 ? &m_Textos[size_t(fuente)].texto : nullptr);
            }
        }

        for (int o : {kDeclarante, kDonante, kOtros, kRegistro}) {
            objects::ListaPropiedades propiedades;
            objetos.ObtenerListaPropiedades(*kNombres[o], propiedades);
            for (const QString& propiedad : propiedades) {
                const int32_t partida = objetos.lngPartida(*kNombres[o], propiedad);
                // Only properties with a box number of 1 or more give a line of their own, and of
                // those only the three kinds told apart below.
                if (partida < 1) continue;
                const QString tipo = objetos.strTipoDato(*kNombres[o], propiedad);
                Casilla c;
                if (tipo.contains(u"IMPORTE")) {
                    c.clase = Casilla::Clase::Importe;
                    c.strFormato = QStringLiteral("P00IM");
                } else if (tipo == u"ENTERO") {
                    c.clase = Casilla::Clase::Entero;
                    c.strFormato = QStringLiteral("P00N0");
                } else if (tipo == u"TEXTO") {
                    c.clase = Casilla::Clase::Texto;
                    c.strFormato = partida == 993 || partida == 994 ? QStringLiteral("P00MR") : QStringLiteral("P00TX");
                } else {
                    continue;
                }
                c.objeto = o;
                c.strPropiedad = propiedad;
                c.strCasilla = QString::number(partida);
                c.intLeido = leer(o, propiedad);
                // Text boxes hold format, box number and text; the other kinds hold format, box
                // number, sign and digits. The first two entries are set here once, and
                // booCasillas rewrites only those from index 2 on.
                c.valores.assign(c.clase == Casilla::Clase::Texto ? 3 : 4, QString());
                c.valores[0] = c.strFormato;
                c.valores[1] = c.strCasilla;
                // A format that is not found leaves c.formato null, and booCasillas then goes
                // through the processor's strCOL_FTO instead.
                if (const recordformat::ClsFormatoPtr* f =
                        shell::gobjProcesadorCertificado->colFormatos().find(c.strFormato)) {
                    c.formato = f->get();
                    if (c.formato) c.plan = recordformat::PlanFormato(*c.formato);
                }
                // datos mirrors valores but counts from 1: valores[2] is item 3.
                for (const QString& v : c.valores) c.datos.add(plat::Value(v));
                m_Casillas.push_back(std::move(c));
            }
        }

        // booGrupo puts string values straight into these two items, so the object must hold them
        // as strings.
        for (const char* p : {"NIF_DON", "NIF_REP"})
            if (objetos.strTipoMemoria(ejecucion::kRegDonante, QString::fromLatin1(p)) != QLatin1String("STR"))
                return false;
        // Positions count from 1 here, so 0 means that the property is absent.
        m_intNifDon = m_MoldeRegistro.indexOf(QStringLiteral("NIF_DON"));
        m_intNifRep = m_MoldeRegistro.indexOf(QStringLiteral("NIF_REP"));
        if (!m_intNifDon || !m_intNifRep) return false;
        // The working copy keeps the mould's layout, so positions found in the mould serve in it
        // too. The mould stays untouched as the source of the blank values.
        m_Registro = m_MoldeRegistro;
        m_intCodRep = leer(kDonante, QStringLiteral("COD_REP"));
        m_intNif = leer(kDonante, QStringLiteral("NIF"));
        // Names are listed in the plan's own order, so that one index serves both m_Planes and
        // m_Lecturas. It comes after the last call to leer, when all the indices in use are known.
        for (int o = 0; o < kObjetos; ++o) {
            const objects::PlanObjeto& plan = m_Planes[size_t(o)];
            std::vector<QString> nombres;
            for (int i = 0; i < plan.count(); ++i) nombres.push_back(plan.nombre(i));
            if (!m_Lecturas[size_t(o)].booPreparar(objetos, *kNombres[o], nombres)) return false;
        }
        // A message recorded during the preparation is reason enough to leave the plan off, even
        // though each step succeeded.
        m_booListo = silencio->shown.empty();
    } catch (const std::exception&) {
        m_booListo = false;
    }
    return m_booListo;
}

// Makes the next group rebuild everything. A group that stops halfway may already have stored new
// values in ultimo; an equal group after it would then find no text changed and reuse format lines
// that were never renewed.
void PlanGrupo::Olvidar() {
    for (Texto& t : m_Textos) t.booHecho = false;
    for (Formato& f : m_Formatos) f.booHecha = false;
    for (Casilla& c : m_Casillas) c.booHecha = false;
}

// Relies on m_EnSitio and m_Posiciones as booGrupo set them for the current instances. Null means
// that there is no direct way to the value, either because the instance has no position list or
// because its entry is 0; callers then read by name.
const plat::Value* PlanGrupo::valor(int p_intObjeto, const InstanciaObjeto& p_Instancia, int p_intLeido) const {
    if (m_EnSitio[size_t(p_intObjeto)]) return m_Planes[size_t(p_intObjeto)].valor(p_Instancia, p_intLeido);
    if (const std::vector<int>* p = m_Posiciones[size_t(p_intObjeto)])
        if (const int en = (*p)[size_t(p_intLeido)]) return &p_Instancia.item(en);
    return nullptr;
}

// Reads into QString, int32_t or, for any other T, an amount. For an object not read in place it
// tries the position reader first; when that declines, recuperar does the work, so the result does
// not hang on the shortcut.
template <class T>
void PlanGrupo::leer(int p_intObjeto, const InstanciaObjeto& p_Instancia, int p_intLeido, T& p_Valor) const {
    const objects::PlanObjeto& plan = m_Planes[size_t(p_intObjeto)];
    if (!m_EnSitio[size_t(p_intObjeto)]) {
        const declvalidation::LecturaPorPosicion& lectura = m_Lecturas[size_t(p_intObjeto)];
        const plat::Value* v = valor(p_intObjeto, p_Instancia, p_intLeido);
        bool hecho = false;
        if constexpr (std::is_same_v<T, QString>)
            hecho = lectura.booTexto(p_intLeido, v, p_Valor);
        else if constexpr (std::is_same_v<T, int32_t>)
            hecho = lectura.booEntero(p_intLeido, v, p_Valor);
        else
            hecho = lectura.booImporte(p_intLeido, v, p_Valor);
        if (hecho) return;
    }
    // In place, or by name through the manager.
    plan.recuperar(p_Instancia, p_intLeido, p_Valor);
}

QString PlanGrupo::textoDonante(int p_intLeido, const InstanciaObjeto& p_Donante) const {
    QString v;
    leer(kDonante, p_Donante, p_intLeido, v);
    return v;
}

// Renews the texts whose value differs from the last group's and marks them in booCambiado, which
// booGrupo uses to decide which format lines to rebuild.
bool PlanGrupo::booTextos(const std::array<const InstanciaObjeto*, kObjetos>& p_Instancias) {
    for (Texto& t : m_Textos) {
        const InstanciaObjeto& instancia = *p_Instancias[size_t(t.objeto)];
        // In place where the plan reads it in place, without asking it.
        const plat::Value* v = m_EnSitio[size_t(t.objeto)] && t.intAlmacen >= 0
                                   ? instancia.itemAtStorage(t.intAlmacen)
                                   : valor(t.objeto, instancia, t.intLeido);
        // The raw value is compared, not its text, so an unchanged value skips the formatting
        // altogether.
        if (v && t.booHecho && *v == t.ultimo) {
            t.booCambiado = false;
            continue;
        }
        t.texto = v ? t.definicion->strValorFIC(t.intPosicion, t.strPropiedad, *v)
                    : t.definicion->strValorFIC(t.strPropiedad, instancia);
        // A text read by name has no raw value to compare next time, so it stays not done and
        // counts as changed in each group.
        t.booHecho = v != nullptr;
        if (v) t.ultimo = *v;
        t.booCambiado = true;
    }
    return true;
}

// Adds one line for each box that has something to declare, after renewing those whose value
// changed. An empty linea with booHecha set is a valid stored result: the box has nothing to
// write, and that is remembered too.
bool PlanGrupo::booCasillas(const std::array<const InstanciaObjeto*, kObjetos>& p_Instancias,
                            Registros& p_Registros) {
    for (Casilla& c : m_Casillas) {
        const InstanciaObjeto& instancia = *p_Instancias[size_t(c.objeto)];
        // Read as booRecuperarPartidas reads it, into a holder of the kind.
        plat::Value valor;
        switch (c.clase) {
            case Casilla::Clase::Importe: {
                plat::Amount importe;
                leer(c.objeto, instancia, c.intLeido, importe);
                valor = importe;
                break;
            }
            case Casilla::Clase::Entero: {
                int32_t numero = 0;
                leer(c.objeto, instancia, c.intLeido, numero);
                valor = numero;
                break;
            }
            case Casilla::Clase::Texto: {
                QString texto;
                leer(c.objeto, instancia, c.intLeido, texto);
                valor = std::move(texto);
                break;
            }
        }
        if (!c.booHecha || !(valor == c.ultimo)) {
            // Cleared before the work, so that a return or exception halfway does not leave a
            // half-made line marked as good.
            c.booHecha = false;
            bool hay = false;
            switch (c.clase) {
                case Casilla::Clase::Importe: {
                    // The amount goes out in hundredths with its sign apart: -5.10 gives centimos
                    // -510, so valores[2] is "-" and valores[3] is the text of 510. Zero sets hay
                    // to false and gives no line.
                    const plat::Amount centimos = valor.amount() * 100;
                    hay = !valor.amount().isZero();
                    c.valores[2] = centimos.isNegative() ? QStringLiteral("-") : QStringLiteral("+");
                    c.valores[3] = (centimos.isNegative() ? -centimos : centimos).toString();
                    break;
                }
                case Casilla::Clase::Entero:
                    // Zero and negative numbers give no line, which is why the sign below can be a
                    // fixed "+".
                    hay = valor.i32() > 0;
                    c.valores[2] = QStringLiteral("+");
                    c.valores[3] = QString::number(valor.i32());
                    break;
                case Casilla::Clase::Texto:
                    hay = !valor.str().isEmpty();
                    c.valores[2] = valor.str();
                    break;
            }
            c.linea.clear();
            if (hay && c.formato) {
                // strCOL_FTO of a format that is there, for values that are:
                // by its plan when the values go in without a word.
                c.linea = c.plan.strConstruirEnOrden(c.valores);
                // An empty result means that the plan declined the values. The full build then
                // takes over, with only the items from 3 on refreshed in datos.
                if (c.linea.isEmpty()) {
                    for (size_t i = 2; i < c.valores.size(); ++i) c.datos.item(int(i) + 1) = plat::Value(c.valores[i]);
                    c.linea = c.formato->strConstruirRegistro(c.datos, recordformat::FormaValores::COL);
                }
            } else if (hay) {
                plat::Collection<QString> campos;
                for (const QString& v : c.valores) campos.add(v);
                c.linea = shell::gobjProcesadorCertificado->strCOL_FTO(c.strFormato, campos);
            }
            // An empty record is the build by name's to write and tell.
            if (hay && c.linea.isEmpty()) return false;
            c.ultimo = std::move(valor);
            c.booHecha = true;
        }
        if (!c.linea.isEmpty()) p_Registros.add(c.linea);
    }
    return true;
}

bool PlanGrupo::booGrupo(const InstanciaObjeto& p_Declarante, const InstanciaObjeto& p_Donante,
                         const InstanciaObjeto& p_Otros, Registros& p_Registros) {
    const std::array<const InstanciaObjeto*, kObjetos> instancias{&p_Declarante, &p_Donante, &p_Otros, &m_Registro};
    // Must come before any read of the instances: textoDonante, booTextos and booCasillas all go
    // through these two tables, which would otherwise still describe the previous group.
    for (int o = 0; o < kObjetos; ++o) {
        const InstanciaObjeto& instancia = *instancias[size_t(o)];
        m_EnSitio[size_t(o)] = m_Planes[size_t(o)].booEnSitio(instancia);
        m_Posiciones[size_t(o)] = m_EnSitio[size_t(o)] ? nullptr : m_Lecturas[size_t(o)].posiciones(instancia);
    }
    // The donor's record as clsDonante::booCalcularRegDonanteCertificado
    // makes it from its mould: only its number changes between donors.
    const bool menor =
        plat::leadingNumber(plat::trimBlanks(textoDonante(m_intCodRep, p_Donante))) != 0;
    const QString nif = textoDonante(m_intNif, p_Donante);
    // The donor's number goes to NIF_REP when COD_REP starts with a nonzero number, and to NIF_DON
    // otherwise. Both items are set each time, because m_Registro still holds the previous
    // donor's; the one not used gets its mould value back. This precedes booTextos, which reads
    // m_Registro as one of its instances.
    m_Registro.item(m_intNifDon) = menor ? m_MoldeRegistro.item(m_intNifDon) : plat::Value(nif);
    m_Registro.item(m_intNifRep) = menor ? plat::Value(nif) : m_MoldeRegistro.item(m_intNifRep);
    if (!booTextos(instancias)) return false;
    for (Formato& f : m_Formatos) {
        // A line is rebuilt when it has never been made or when one of its source texts changed in
        // this group; otherwise the stored line is added again as it is.
        bool cambio = !f.booHecha;
        for (int fuente : f.fuentes)
            if (fuente >= 0 && m_Textos[size_t(fuente)].booCambiado) cambio = true;
        if (cambio) {
            f.booHecha = false;
            f.linea = f.plan.strConstruir(f.campos);
            if (f.linea.isEmpty()) return false;
            f.booHecha = true;
        }
        p_Registros.add(f.linea);
    }
    return booCasillas(instancias, p_Registros);
}

bool PlanGrupo::booConstruir(const InstanciaObjeto& p_Declarante, const InstanciaObjeto& p_Donante,
                             const InstanciaObjeto& p_Otros, Registros& p_Registros) {
    if (!m_booListo) return false;
    // Records already in the collection belong to the caller. A failed group removes lines from
    // the end only down to this count.
    const int antes = p_Registros.count();
    // While the group is built m_Silencio is empty and the recorder is the active service; the
    // second exchange below puts the caller's service back. Exceptions are caught in between so
    // that this exchange is still reached.
    std::unique_ptr<plat::MessageService> servicio = plat::exchangeMessageService(std::move(m_Silencio));
    bool bien = false;
    try {
        bien = booGrupo(p_Declarante, p_Donante, p_Otros, p_Registros);
    } catch (const std::exception&) {
        bien = false;
    }
    m_Silencio = plat::exchangeMessageService(std::move(servicio));
    auto& grabado = static_cast<plat::RecordingMessageService&>(*m_Silencio);
    // A message or a question makes the group fail even if all its lines were built, because the
    // user has not seen it; the build by name will raise it again.
    if (!grabado.shown.empty() || !grabado.asked.empty()) bien = false;
    grabado.clear();
    if (bien) return true;
    while (p_Registros.count() > antes) p_Registros.remove(p_Registros.count());
    // What was made while the group spoke is not taken for a quiet text.
    Olvidar();
    return false;
}

// Expects p_PorNombre to hold just this group's lines, made by name from the same instances. The
// lines built here go to a local collection and are dropped after the comparison.
void PlanGrupo::Comprobar(const InstanciaObjeto& p_Declarante, const InstanciaObjeto& p_Donante,
                          const InstanciaObjeto& p_Otros, const Registros& p_PorNombre) {
    Registros propios;
    // A group that the plan declines proves nothing about its lines, so m_booComprobado stays as
    // it was and another group can serve for the check.
    if (!booConstruir(p_Declarante, p_Donante, p_Otros, propios)) return;
    m_booComprobado = true;
    bool igual = propios.count() == p_PorNombre.count();
    for (int i = 1; igual && i <= propios.count(); ++i) igual = propios.item(i) == p_PorNombre.item(i);
    // One differing line, or a different number of them, turns the plan off: booConstruir then
    // returns false at once until booPreparar succeeds again.
    if (!igual) m_booListo = false;
}

}  // namespace submission_run::certificado
