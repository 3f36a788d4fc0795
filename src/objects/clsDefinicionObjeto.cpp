#include "objects/clsDefinicionObjeto.h"

#include <cmath>

#include "common/FuncConversionYColecciones.h"
#include "objects/Valores.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace objects {

namespace F = common::FuncConversionYColecciones;
using namespace objects::detail;
using plat::Value;
using plat::VType;

namespace {

// A query that answers its default after showing a fault under its title.
template <class T, class Fn>
T consulta(const QString& titulo, T defecto, Fn&& fn) {
    T r = defecto;
    plat::trap(titulo, [&] { r = fn(); });
    return r;
}

bool esFlag(const QString& texto, const char* flag) {
    return codigo(texto) == QLatin1String(flag);
}

// The same text, and so the same answers: a text read again keeps its data
// while the copy kept of it lives, and a changed one has data of its own.
bool mismoTexto(const QString& a, const QString& b) {
    return a.constData() == b.constData() && a.size() == b.size();
}

// A default in its memory type: the type's zero first, so that a number out
// of range leaves it.
void ponerDefecto(Value& r, const QString& tipo, const QString& t) {
    r = vacio(tipo);
    if (tipo == QLatin1String("CUR")) {
        if (!t.isEmpty()) r = plat::Amount::fromDouble(plat::leadingNumber(t));
    } else if (tipo == QLatin1String("LNG")) {
        if (!t.isEmpty()) r = plat::roundToLong(plat::leadingNumber(t));
    } else if (tipo == QLatin1String("BOO")) {
        r = (t == QLatin1String("S"));
    } else if (tipo == QLatin1String("STR")) {
        r = t;
    }
}

const Value& valorDe(const InstanciaObjeto& o, const QString& p) {
    const Value* v = o.find(p);
    if (!v) faltaEnInstancia(p);
    return *v;
}

using ClaseDato = clsDefinicionObjeto::ClaseDato;

ClaseDato claseDato(const QString& k) {
    if (k == QLatin1String("IMPORTE")) return ClaseDato::Importe;
    if (k == QLatin1String("ENTERO_EDIT")) return ClaseDato::EnteroEdit;
    if (k == QLatin1String("FECHA")) return ClaseDato::Fecha;
    if (k == QLatin1String("REAL") || k == QLatin1String("PORCENTAJE")) return ClaseDato::Real;
    if (k == QLatin1String("TEXTO") || k == QLatin1String("EPIGRAFE") || k == QLatin1String("MARCA"))
        return ClaseDato::Texto;
    if (k == QLatin1String("LOGICO")) return ClaseDato::Logico;
    if (k == QLatin1String("CODIGO") || k == QLatin1String("ENTERO")) return ClaseDato::Numero;
    return ClaseDato::Otra;
}

// A DECIMALES column's number; throws when it is out of range.
int16_t decimalesDe(const QString& p_strColumna) {
    const QString t = plat::trimBlanks(p_strColumna);
    return t.isEmpty() ? int16_t(0) : plat::roundToInteger(plat::leadingNumber(t));
}

// The kinds whose file text is never empty once the value was read.
bool esNumericoFIC(ClaseDato c) {
    return c == ClaseDato::Importe || c == ClaseDato::EnteroEdit || c == ClaseDato::Real ||
           c == ClaseDato::Numero;
}

QString tipoDesconocido(const QString& p, const QString& o, const QString& k) {
    return QStringLiteral("La propiedad '") + p + QStringLiteral("' del objeto '") + o +
           QStringLiteral("' tiene un tipo desconocido '") + k + QLatin1Char('\'');
}

// The value written with a pattern of `digitos` zeros: a number filled with
// zeros on the left and never cut, a text that is no number unchanged.
QString conCeros(const Value& v, int32_t digitos) {
    if (digitos <= 0) return texto(v);
    switch (v.type()) {
        case VType::Long:
            return plat::formatZeroPadded(v.i32(), digitos);
        case VType::Integer:
            return plat::formatZeroPadded(v.i16(), digitos);
        case VType::Currency:
        case VType::Double:
            return plat::formatZeroPadded(importe(v).rounded(0).truncatedUnits(), digitos);
        case VType::String: {
            const auto a = plat::Amount::parse(v.str());
            if (!a) return v.str();
            return plat::formatZeroPadded(a->rounded(0).truncatedUnits(), digitos);
        }
        default:
            return texto(v);
    }
}

}  // namespace

// ---- Rows and attributes ----

const storage::FilaDatos& clsDefinicionObjeto::fila(const QString& p_strPropiedad) const {
    const storage::FilaDatosPtr* f = Propiedades.find(p_strPropiedad);
    if (!f || !*f) faltaPropiedad(strNombre, p_strPropiedad);
    return **f;
}

QString clsDefinicionObjeto::columna(const QString& p_strPropiedad, int p_intColumna) const {
    const storage::FilaDatos& f = fila(p_strPropiedad);
    if (p_intColumna > f.count())
        throw plat::Error(
            QStringLiteral("La definición de la propiedad '%1' del objeto '%2' no tiene la columna %3")
                .arg(p_strPropiedad, strNombre)
                .arg(p_intColumna),
            plat::err::SubscriptOutOfRange);
    return f.item(p_intColumna);
}

const clsDefinicionObjeto::Celda* clsDefinicionObjeto::celda(int p_intPosicion, int p_intColumna) const {
    const storage::FilaDatosPtr* fp = Propiedades.itemAt(p_intPosicion);
    if (!fp || !*fp || p_intColumna > col::Count) return nullptr;
    const storage::FilaDatos* f = fp->get();
    const QString* tp = f->itemAt(p_intColumna);
    if (!tp) return nullptr;
    const QString& t = *tp;
    if (m_cache.size() < size_t(p_intPosicion)) m_cache.resize(size_t(Propiedades.count()));
    Cache& c = m_cache[size_t(p_intPosicion - 1)];
    if (c.fila != f) {
        c.fila = f;
        c.leidas.fill(false);
    }
    Celda& x = c.celdas[size_t(p_intColumna)];
    if (c.leidas[size_t(p_intColumna)] && mismoTexto(x.fuente, t)) return &x;
    x.fuente = t;
    x.codigo = codigo(t);
    bool ok = false;
    const int32_t numero = x.codigo.toInt(&ok, 10);
    x.esNumero = ok;
    x.numero = ok ? numero : 0;
    x.clave = ok ? QStringLiteral("K_") + QString::number(numero) : QString();
    x.clase = claseDato(x.codigo);
    x.hayDecimales = false;
    if (p_intColumna == col::DECIMALES) {
        try {
            x.decimales = decimalesDe(t);
            x.hayDecimales = true;
        } catch (const std::exception&) {
            // intDecimales shows why, each time it is asked.
        }
    }
    c.leidas[size_t(p_intColumna)] = true;
    return &x;
}

const clsDefinicionObjeto::Celda* clsDefinicionObjeto::celda(const QString& p_strPropiedad,
                                                             int p_intColumna) const {
    const int posicion = m_buscadas.indexOf(Propiedades, p_strPropiedad);
    return posicion ? celda(posicion, p_intColumna) : nullptr;
}

const clsDefinicionObjeto::Celda* clsDefinicionObjeto::celda(const InstanciaObjeto& p_Objeto, int p_intPosicion,
                                                             const QString& p_strPropiedad,
                                                             int p_intColumna) const {
    if (const QString* enInstancia = p_Objeto.keyRefAt(p_intPosicion)) {
        const int enDefinicion = p_Objeto.storageIndex(p_intPosicion) + 1;
        // The instance's key and the definition's are one text when the
        // instance was made from this definition.
        const QString* clave = Propiedades.keyRefAt(enDefinicion);
        if (clave && !clave->isEmpty() &&
            (mismoTexto(*clave, *enInstancia) || Propiedades.keyTextIs(enDefinicion, p_strPropiedad)))
            return celda(enDefinicion, p_intColumna);
    }
    return celda(p_strPropiedad, p_intColumna);
}

bool clsDefinicionObjeto::booCargarPropiedad(const storage::FilaDatosPtr& p_Propiedad) {
    return plat::trap(QStringLiteral("Cargar Propiedad"), [&] {
        const QString campo = p_Propiedad->item(col::CAMPO);
        if (Propiedades.contains(campo))
            throw plat::Error(QStringLiteral("La propiedad '%1' está definida dos veces en el objeto '%2'")
                                  .arg(campo, strNombre),
                              plat::err::KeyInUse);
        Propiedades.add(p_Propiedad, campo);
    });
}

int32_t clsDefinicionObjeto::lngNumero(const QString& p) const {
    if (const Celda* c = celda(p, col::NUM); c && c->esNumero) return c->numero;
    return consulta(QStringLiteral("Longitud del campo"), 0,
                    [&] { return numeroEstricto(columna(p, col::NUM)); });
}

int32_t clsDefinicionObjeto::lngLongitudExterna(const QString& p) const {
    if (const Celda* c = celda(p, col::LON_EXT); c && c->esNumero) return c->numero;
    return consulta(QStringLiteral("Longitud externa del campo"), 0,
                    [&] { return numeroEstricto(columna(p, col::LON_EXT)); });
}

int32_t clsDefinicionObjeto::lngLongitudSalida(const QString& p) const {
    if (const Celda* c = celda(p, col::LON_SAL); c && c->esNumero) return c->numero;
    return consulta(QStringLiteral("Longitud salida del campo"), 0,
                    [&] { return numeroEstricto(columna(p, col::LON_SAL)); });
}

int32_t clsDefinicionObjeto::lngContador(const QString& p) const {
    if (const Celda* c = celda(p, col::CONTADOR); c && c->esNumero) return c->numero;
    return consulta(QStringLiteral("Contador"), 0, [&] { return numeroEstricto(columna(p, col::CONTADOR)); });
}

int32_t clsDefinicionObjeto::lngContadorAlternativo(const QString& p) const {
    if (const Celda* c = celda(p, col::CONTADOR_ALTERNATIVO); c && c->esNumero) return c->numero;
    return consulta(QStringLiteral("Contador"), 0,
                    [&] { return numeroEstricto(columna(p, col::CONTADOR_ALTERNATIVO)); });
}

int32_t clsDefinicionObjeto::lngPartida(const QString& p) const {
    if (const Celda* c = celda(p, col::PARTIDA)) {
        if (c->codigo.isEmpty()) return 0;
        if (c->esNumero) return c->numero;
    }
    return consulta(QStringLiteral("Partida"), 0, [&] {
        const QString t = plat::trimBlanks(columna(p, col::PARTIDA));
        return t.isEmpty() ? 0 : numeroEstricto(t);
    });
}

int16_t clsDefinicionObjeto::intDecimales(const QString& p) const {
    return consulta(QStringLiteral("Decimales"), int16_t(0),
                    [&]() -> int16_t { return decimalesDe(columna(p, col::DECIMALES)); });
}

QString clsDefinicionObjeto::strTipoMemoria(const QString& p) const {
    if (const Celda* c = celda(p, col::TIPO)) return c->codigo;
    return consulta(QStringLiteral("Tipo Memoria"), QString(), [&] { return codigo(columna(p, col::TIPO)); });
}

QString clsDefinicionObjeto::strTipoDato(const QString& p) const {
    if (const Celda* c = celda(p, col::TIPO_DATO)) return c->codigo;
    return consulta(QStringLiteral("Tipo Dato"), QString(),
                    [&] { return codigo(columna(p, col::TIPO_DATO)); });
}

QString clsDefinicionObjeto::strTipoExterno(const QString& p) const {
    if (const Celda* c = celda(p, col::TIPO_EXT)) return c->codigo;
    return consulta(QStringLiteral("Tipo Externo"), QString(),
                    [&] { return codigo(columna(p, col::TIPO_EXT)); });
}

QString clsDefinicionObjeto::strTipoSalida(const QString& p) const {
    if (const Celda* c = celda(p, col::TIPO_SAL)) return c->codigo;
    return consulta(QStringLiteral("Tipo Salida"), QString(),
                    [&] { return codigo(columna(p, col::TIPO_SAL)); });
}

QString clsDefinicionObjeto::strModalidad(const QString& p) const {
    if (const Celda* c = celda(p, col::MODALIDAD)) return c->codigo;
    return consulta(QStringLiteral("Modalidad"), QString(),
                    [&] { return codigo(columna(p, col::MODALIDAD)); });
}

QString clsDefinicionObjeto::strTag(const QString& p) const {
    if (const Celda* c = celda(p, col::TAG)) return c->codigo;
    return consulta(QStringLiteral("Tag"), QString(), [&] { return codigo(columna(p, col::TAG)); });
}

QString clsDefinicionObjeto::strPropiedad(int p_intNdx) const {
    return consulta(QStringLiteral("Propiedad"), QString(), [&] {
        if (p_intNdx < 1 || p_intNdx > Propiedades.count())
            throw plat::Error(
                QStringLiteral("El objeto '%1' no tiene la propiedad número %2").arg(strNombre).arg(p_intNdx),
                plat::err::SubscriptOutOfRange);
        if (const Celda* c = celda(p_intNdx, col::CAMPO)) return c->codigo;
        const storage::FilaDatosPtr& f = Propiedades.item(p_intNdx);
        return codigo(f->item(col::CAMPO));
    });
}

bool clsDefinicionObjeto::booObligatorio(const QString& p) const {
    if (const Celda* c = celda(p, col::OBLIGATORIO)) return c->codigo == QLatin1String("S");
    return consulta(QStringLiteral("Obligatorio"), false,
                    [&] { return esFlag(columna(p, col::OBLIGATORIO), "S"); });
}

bool clsDefinicionObjeto::booAdmiteNegativo(const QString& p) const {
    if (const Celda* c = celda(p, col::ADMITE_NEG)) return c->codigo == QLatin1String("S");
    return consulta(QStringLiteral("Admite Negativo"), false,
                    [&] { return esFlag(columna(p, col::ADMITE_NEG), "S"); });
}

bool clsDefinicionObjeto::booSubPartida(const QString& p) const {
    if (const Celda* c = celda(p, col::SUBPARTIDA)) return c->codigo == QLatin1String("X");
    return consulta(QStringLiteral("SubPartida"), false,
                    [&] { return esFlag(columna(p, col::SUBPARTIDA), "X"); });
}

QString clsDefinicionObjeto::strDescripcion(const QString& p, const QString& p_strIdioma) const {
    const int columnaIdioma = codigo(p_strIdioma) == QLatin1String("E") ? col::DES_EUS : col::DES_CAS;
    if (const Celda* c = celda(p, columnaIdioma)) return c->fuente;
    return consulta(QStringLiteral("Descripcion"), QString(), [&] { return columna(p, columnaIdioma); });
}

Value clsDefinicionObjeto::varValorDefecto(const QString& p) const {
    Value r = QString();
    plat::trap(QStringLiteral("Valor por defecto"), [&] {
        const QString tipo = codigo(columna(p, col::TIPO));
        ponerDefecto(r, tipo, plat::trimBlanks(columna(p, col::VAL_DEF)));
    });
    return r;
}

// ---- Instances and lists ----

const InstanciaObjeto* clsDefinicionObjeto::prototipo() const {
    const int n = Propiedades.count();
    if (m_hayPrototipo && m_firma.size() == size_t(n)) {
        bool igual = true;
        int i = 0;
        for (const storage::FilaDatosPtr& f : Propiedades) {
            const Firma& x = m_firma[size_t(i++)];
            const QString* defecto = f.get() == x.fila ? f->itemAt(col::VAL_DEF) : nullptr;
            if (!defecto || !mismoTexto(*defecto, x.valorDefecto) || !mismoTexto(f->item(col::CAMPO), x.campo) ||
                !mismoTexto(f->item(col::TIPO), x.tipo)) {
                igual = false;
                break;
            }
        }
        if (igual) return &m_prototipo;
    }
    m_hayPrototipo = false;
    InstanciaObjeto molde;
    std::vector<Firma> firma;
    firma.reserve(size_t(n));
    const bool hecho = plat::quietly([&] {
        for (int i = 1; i <= n; ++i) {
            const storage::FilaDatosPtr& f = Propiedades.item(i);
            if (!f || f->count() < col::VAL_DEF) throw plat::Error(QString(), plat::err::SubscriptOutOfRange);
            const QString& campo = f->item(col::CAMPO);
            // The plain way finds the row again by its name.
            if (Propiedades.indexOf(campo) != i) throw plat::Error(QString(), plat::err::SubscriptOutOfRange);
            const QString tipo = codigo(f->item(col::TIPO));
            if (!esTipoMemoria(tipo)) throw plat::Error(QString(), plat::err::TypeMismatch);
            Value v;
            ponerDefecto(v, tipo, plat::trimBlanks(f->item(col::VAL_DEF)));
            molde.add(std::move(v), campo);
            firma.push_back(Firma{f.get(), campo, f->item(col::TIPO), f->item(col::VAL_DEF)});
        }
    });
    if (!hecho) return nullptr;
    m_prototipo = std::move(molde);
    m_firma = std::move(firma);
    m_hayPrototipo = true;
    return &m_prototipo;
}

bool clsDefinicionObjeto::booCrearObjeto(InstanciaObjeto& p_Objeto) const {
    if (const InstanciaObjeto* molde = prototipo()) {
        p_Objeto = *molde;
        return true;
    }
    const QString titulo = QStringLiteral("Crear Objeto");
    bool ok = plat::trap(titulo, [&] { p_Objeto.clear(); });
    for (const storage::FilaDatosPtr& f : Propiedades) {
        ok &= plat::trap(titulo, [&] {
            const QString campo = f->item(col::CAMPO);
            const QString tipo = codigo(columna(campo, col::TIPO));
            if (!esTipoMemoria(tipo)) {
                aviso(QStringLiteral("Propiedad de tipo desconocido '") + tipo + QLatin1Char('\''), titulo);
                return;
            }
            p_Objeto.add(varValorDefecto(campo), campo);
        });
    }
    return ok;
}

void clsDefinicionObjeto::ObtenerListaPropiedades(ListaPropiedades& p_Lista) const {
    p_Lista.clear();
    for (const storage::FilaDatosPtr& f : Propiedades) p_Lista.add(f->item(col::CAMPO));
}

// ---- File, print and box-table texts ----

const Value* clsDefinicionObjeto::valorEnSitio(const InstanciaObjeto& p_Objeto, int p_intPosicion,
                                               const QString& p_strNombre) const {
    // Within the prototype's keys the property at a position is stored at
    // that index, under the key the definition holds; the plain way finds
    // the same value by a name that is that key.
    if (!m_hayPrototipo || p_Objeto.keysFamily() != m_prototipo.keysFamily() || p_intPosicion < 1 ||
        size_t(p_intPosicion) > m_firma.size())
        return nullptr;
    const QString* clave = Propiedades.keyRefAt(p_intPosicion);
    if (!clave || !mismoTexto(*clave, m_firma[size_t(p_intPosicion - 1)].campo)) return nullptr;
    if (!Propiedades.keyTextIs(p_intPosicion, p_strNombre) &&
        !Propiedades.keyIs(p_intPosicion, plat::KeyProbe(p_strNombre)))
        return nullptr;
    return p_Objeto.itemAtStorage(p_intPosicion - 1);
}

bool clsDefinicionObjeto::booObtenerMAC(const InstanciaObjeto& p_ValoresObjeto, ValoresMAC& p_MAC,
                                        bool p_booAlternativo, bool p_booFichero) const {
    const QString titulo = p_booFichero ? QStringLiteral("Obtener MAC FIC") : QStringLiteral("Obtener MAC");
    // Records of one object add the same keys in the same order: started
    // from shared keys, they share what they grow into instead of each
    // building its own.
    if (p_MAC.isEmpty() && !p_MAC.keysIdentity()) {
        if (!m_raizMAC.keysIdentity()) m_raizMAC.shareKeys();
        p_MAC = m_raizMAC;
    }
    bool ok = true;
    for (int i = 1; i <= Propiedades.count(); ++i) {
        ok &= plat::trap(titulo, [&] {
            const QString nombre = strPropiedad(i);
            // The key kept with the definition: one text for every instance,
            // so that the record engine finds it by its identity.
            const Celda* c = celda(i, p_booAlternativo ? col::CONTADOR_ALTERNATIVO : col::CONTADOR);
            const bool conocido = c && c->esNumero;
            const int32_t contador = conocido           ? c->numero
                                     : p_booAlternativo ? lngContadorAlternativo(nombre)
                                                        : lngContador(nombre);
            if (contador == 0) return;
            QString t;
            if (p_booFichero) {
                const Value* v = valorEnSitio(p_ValoresObjeto, i, nombre);
                t = valorFIC(nombre, &p_ValoresObjeto, v, v ? i : 0);
            } else {
                t = strValorPAN(nombre, p_ValoresObjeto);
            }
            p_MAC.add(std::move(t), conocido ? c->clave : QStringLiteral("K_") + QString::number(contador));
        });
    }
    return ok;
}

bool clsDefinicionObjeto::booObtenerMAC_FIC(const InstanciaObjeto& p_ValoresObjeto, ValoresMAC& p_MAC_FIC,
                                            bool p_booUtilizarContadorAlternativo) const {
    return booObtenerMAC(p_ValoresObjeto, p_MAC_FIC, p_booUtilizarContadorAlternativo, true);
}

bool clsDefinicionObjeto::booObtenerMAC_IMP(const InstanciaObjeto& p_ValoresObjeto, ValoresMAC& p_MAC_IMP,
                                            bool p_booUtilizarContadorAlternativo) const {
    return booObtenerMAC(p_ValoresObjeto, p_MAC_IMP, p_booUtilizarContadorAlternativo, false);
}

bool clsDefinicionObjeto::booObtenerTablaPartidas(const InstanciaObjeto& p_ValoresObjeto,
                                                  TablaPartidas& p_TablaPartidas, bool p_booTexto) const {
    bool ok = true;
    for (int i = 1; i <= Propiedades.count(); ++i) {
        ok &= plat::trap(QStringLiteral("Obtener Tabla de Partidas"), [&] {
            const QString nombre = strPropiedad(i);
            const int32_t partida = lngPartida(nombre);
            if (partida <= 0) return;
            if (!p_booTexto && strTipoMemoria(nombre) == QLatin1String("STR")) return;
            const QString t = strValorTablaPartidas(nombre, p_ValoresObjeto, p_booTexto);
            if (t.isEmpty()) return;
            auto item = std::make_shared<FilaTextos>();
            item->add(QString::number(partida), QStringLiteral("PARTIDA"));
            item->add(t, QStringLiteral("VALOR"));
            p_TablaPartidas.add(item, QStringLiteral("K_") + QString::number(partida));
        });
    }
    return ok;
}

QString clsDefinicionObjeto::strValorPAN(const QString& p, const InstanciaObjeto& p_ValoresObjeto) const {
    const QString titulo = QStringLiteral("Valor PAN");
    QString r;
    plat::trap(titulo, [&] {
        const Value& v = valorDe(p_ValoresObjeto, p);
        const QString k = strTipoDato(p);
        if (k == QLatin1String("IMPORTE")) {
            r = F::strCurrencyMEM_PAN(importe(v), true, 2, false);
        } else if (k == QLatin1String("ENTERO_EDIT")) {
            r = F::strCurrencyMEM_PAN(importe(v), true, 0, false);
        } else if (k == QLatin1String("FECHA")) {
            r = F::strNormalizarFecha(texto(v));
        } else if (k == QLatin1String("REAL") || k == QLatin1String("PORCENTAJE")) {
            r = F::strCurrencyMEM_PAN(importe(v), false, intDecimales(p), false);
        } else if (k == QLatin1String("TEXTO") || k == QLatin1String("EPIGRAFE") ||
                   k == QLatin1String("MARCA")) {
            r = plat::trimBlanks(texto(v));
        } else if (k == QLatin1String("LOGICO")) {
            r = logico(v) ? QStringLiteral("X") : QString();
        } else if (k == QLatin1String("CODIGO")) {
            r = conCeros(v, lngNumero(p));
        } else if (k == QLatin1String("ENTERO")) {
            r = esCero(v) ? QString() : plat::trimBlanks(texto(v));
        } else {
            aviso(tipoDesconocido(p, strNombre, k), titulo);
        }
    });
    return r;
}

QString clsDefinicionObjeto::strValorFIC(const QString& p, const InstanciaObjeto& p_ValoresObjeto) const {
    const int posicion = m_buscadas.indexOf(Propiedades, p);
    const Value* v = posicion ? valorEnSitio(p_ValoresObjeto, posicion, p) : nullptr;
    return valorFIC(p, &p_ValoresObjeto, v, v ? posicion : 0);
}

QString clsDefinicionObjeto::strValorFIC(int p_intPosicion, const QString& p, const Value& p_Valor) const {
    // The kind of another position's property would be the wrong one: a
    // name that is not the key there finds its kind by name.
    const bool enSitio =
        Propiedades.keyTextIs(p_intPosicion, p) || Propiedades.keyIs(p_intPosicion, plat::KeyProbe(p));
    return valorFIC(p, nullptr, &p_Valor, enSitio ? p_intPosicion : 0);
}

QString clsDefinicionObjeto::valorFIC(const QString& p, const InstanciaObjeto* p_ValoresObjeto,
                                      const Value* p_Valor, int p_intPosicion) const {
    const Celda* p_TipoDato = p_intPosicion ? celda(p_intPosicion, col::TIPO_DATO) : nullptr;
    const QString titulo = QStringLiteral("Valor FIC");
    QString r;
    QString k;
    ClaseDato clase = ClaseDato::Otra;
    bool leido = false;
    plat::trap(titulo, [&] {
        const Value& v = p_Valor ? *p_Valor : valorDe(*p_ValoresObjeto, p);
        leido = true;
        if (p_TipoDato) {
            clase = p_TipoDato->clase;
        } else {
            k = strTipoDato(p);
            clase = claseDato(k);
        }
        switch (clase) {
            case ClaseDato::Importe:
                r = F::strCurrencyMEM_FIC(importe(v), 2);
                break;
            case ClaseDato::EnteroEdit:
                r = F::strCurrencyMEM_FIC(importe(v), 0);
                break;
            case ClaseDato::Fecha: {
                // dd-mm-yyyy as yyyymmdd.
                const QString f = F::strNormalizarFecha(texto(v));
                if (f.size() == 10) r = f.mid(6, 4) + f.mid(3, 2) + f.mid(0, 2);
                break;
            }
            case ClaseDato::Real: {
                const Celda* d = p_intPosicion ? celda(p_intPosicion, col::DECIMALES) : nullptr;
                r = F::strCurrencyMEM_FIC(importe(v), d && d->hayDecimales ? d->decimales : intDecimales(p));
                break;
            }
            case ClaseDato::Texto:
            case ClaseDato::Numero:
                r = plat::trimBlanks(texto(v));
                break;
            case ClaseDato::Logico:
                r = logico(v) ? QStringLiteral("X") : QString();
                break;
            case ClaseDato::Otra:
                aviso(tipoDesconocido(p, strNombre, p_TipoDato ? p_TipoDato->codigo : k), titulo);
                break;
        }
    });
    // A record field of a number never stays empty, even when its value could
    // not be written.
    if (leido && r.isEmpty() && esNumericoFIC(clase)) r = QStringLiteral("0");
    return r;
}

QString clsDefinicionObjeto::strValorTablaPartidas(const QString& p, const InstanciaObjeto& p_ValoresObjeto,
                                                   bool p_booValorRenta) const {
    const QString titulo = QStringLiteral("Valor Tabla Partidas");
    QString r;
    plat::trap(titulo, [&] {
        const Value& v = valorDe(p_ValoresObjeto, p);
        const QString k = strTipoDato(p);
        if (k == QLatin1String("IMPORTE")) {
            const plat::Amount a = importe(v);
            if (!a.isZero()) r = F::strQuitarPuntoDecimal(F::strCurrencyMEM_FIC(a, 2));
        } else if (k == QLatin1String("ENTERO_EDIT")) {
            const plat::Amount a = importe(v);
            if (!a.isZero()) r = F::strCurrencyMEM_FIC(a, 0);
        } else if (k == QLatin1String("FECHA")) {
            if (p_booValorRenta) r = F::strInvertirFecha(texto(v));
        } else if (k == QLatin1String("REAL") || k == QLatin1String("PORCENTAJE")) {
            const plat::Amount a = importe(v);
            if (!a.isZero()) {
                const double escalado = a.toDouble() * std::pow(10.0, intDecimales(p));
                r = F::strCurrencyMEM_FIC(plat::Amount::fromDouble(escalado), 0);
            }
        } else if (k == QLatin1String("TEXTO")) {
            r = plat::trimBlanks(texto(v));
        } else if (k == QLatin1String("LOGICO")) {
            r = logico(v) ? QStringLiteral("1") : QString();
        } else if (k == QLatin1String("CODIGO") || k == QLatin1String("ENTERO")) {
            r = esCero(v) ? QString() : plat::trimBlanks(texto(v));
        } else {
            aviso(tipoDesconocido(p, strNombre, k), titulo);
        }
    });
    return r;
}

}  // namespace objects
