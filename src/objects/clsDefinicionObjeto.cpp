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

const Value& valorDe(const InstanciaObjeto& o, const QString& p) {
    const Value* v = o.find(p);
    if (!v) faltaEnInstancia(p);
    return *v;
}

// The kinds whose file text is never empty once the value was read.
bool esNumericoFIC(const QString& k) {
    return k == QLatin1String("IMPORTE") || k == QLatin1String("ENTERO_EDIT") || k == QLatin1String("REAL") ||
           k == QLatin1String("PORCENTAJE") || k == QLatin1String("CODIGO") || k == QLatin1String("ENTERO");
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
    return consulta(QStringLiteral("Longitud del campo"), 0,
                    [&] { return numeroEstricto(columna(p, col::NUM)); });
}

int32_t clsDefinicionObjeto::lngLongitudExterna(const QString& p) const {
    return consulta(QStringLiteral("Longitud externa del campo"), 0,
                    [&] { return numeroEstricto(columna(p, col::LON_EXT)); });
}

int32_t clsDefinicionObjeto::lngLongitudSalida(const QString& p) const {
    return consulta(QStringLiteral("Longitud salida del campo"), 0,
                    [&] { return numeroEstricto(columna(p, col::LON_SAL)); });
}

int32_t clsDefinicionObjeto::lngContador(const QString& p) const {
    return consulta(QStringLiteral("Contador"), 0, [&] { return numeroEstricto(columna(p, col::CONTADOR)); });
}

int32_t clsDefinicionObjeto::lngContadorAlternativo(const QString& p) const {
    return consulta(QStringLiteral("Contador"), 0,
                    [&] { return numeroEstricto(columna(p, col::CONTADOR_ALTERNATIVO)); });
}

int32_t clsDefinicionObjeto::lngPartida(const QString& p) const {
    return consulta(QStringLiteral("Partida"), 0, [&] {
        const QString t = plat::trimBlanks(columna(p, col::PARTIDA));
        return t.isEmpty() ? 0 : numeroEstricto(t);
    });
}

int16_t clsDefinicionObjeto::intDecimales(const QString& p) const {
    return consulta(QStringLiteral("Decimales"), int16_t(0), [&]() -> int16_t {
        const QString t = plat::trimBlanks(columna(p, col::DECIMALES));
        return t.isEmpty() ? int16_t(0) : plat::roundToInteger(plat::leadingNumber(t));
    });
}

QString clsDefinicionObjeto::strTipoMemoria(const QString& p) const {
    return consulta(QStringLiteral("Tipo Memoria"), QString(), [&] { return codigo(columna(p, col::TIPO)); });
}

QString clsDefinicionObjeto::strTipoDato(const QString& p) const {
    return consulta(QStringLiteral("Tipo Dato"), QString(),
                    [&] { return codigo(columna(p, col::TIPO_DATO)); });
}

QString clsDefinicionObjeto::strTipoExterno(const QString& p) const {
    return consulta(QStringLiteral("Tipo Externo"), QString(),
                    [&] { return codigo(columna(p, col::TIPO_EXT)); });
}

QString clsDefinicionObjeto::strTipoSalida(const QString& p) const {
    return consulta(QStringLiteral("Tipo Salida"), QString(),
                    [&] { return codigo(columna(p, col::TIPO_SAL)); });
}

QString clsDefinicionObjeto::strModalidad(const QString& p) const {
    return consulta(QStringLiteral("Modalidad"), QString(),
                    [&] { return codigo(columna(p, col::MODALIDAD)); });
}

QString clsDefinicionObjeto::strTag(const QString& p) const {
    return consulta(QStringLiteral("Tag"), QString(), [&] { return codigo(columna(p, col::TAG)); });
}

QString clsDefinicionObjeto::strPropiedad(int p_intNdx) const {
    return consulta(QStringLiteral("Propiedad"), QString(), [&] {
        if (p_intNdx < 1 || p_intNdx > Propiedades.count())
            throw plat::Error(
                QStringLiteral("El objeto '%1' no tiene la propiedad número %2").arg(strNombre).arg(p_intNdx),
                plat::err::SubscriptOutOfRange);
        const storage::FilaDatosPtr& f = Propiedades.item(p_intNdx);
        return codigo(f->item(col::CAMPO));
    });
}

bool clsDefinicionObjeto::booObligatorio(const QString& p) const {
    return consulta(QStringLiteral("Obligatorio"), false,
                    [&] { return esFlag(columna(p, col::OBLIGATORIO), "S"); });
}

bool clsDefinicionObjeto::booAdmiteNegativo(const QString& p) const {
    return consulta(QStringLiteral("Admite Negativo"), false,
                    [&] { return esFlag(columna(p, col::ADMITE_NEG), "S"); });
}

bool clsDefinicionObjeto::booSubPartida(const QString& p) const {
    return consulta(QStringLiteral("SubPartida"), false,
                    [&] { return esFlag(columna(p, col::SUBPARTIDA), "X"); });
}

QString clsDefinicionObjeto::strDescripcion(const QString& p, const QString& p_strIdioma) const {
    return consulta(QStringLiteral("Descripcion"), QString(), [&] {
        return columna(p, codigo(p_strIdioma) == QLatin1String("E") ? col::DES_EUS : col::DES_CAS);
    });
}

Value clsDefinicionObjeto::varValorDefecto(const QString& p) const {
    Value r = QString();
    plat::trap(QStringLiteral("Valor por defecto"), [&] {
        const QString tipo = codigo(columna(p, col::TIPO));
        const QString t = plat::trimBlanks(columna(p, col::VAL_DEF));
        // The type's zero first, so that a number out of range leaves it.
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
    });
    return r;
}

// ---- Instances and lists ----

bool clsDefinicionObjeto::booCrearObjeto(InstanciaObjeto& p_Objeto) const {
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

bool clsDefinicionObjeto::booObtenerMAC(const InstanciaObjeto& p_ValoresObjeto, ValoresMAC& p_MAC,
                                        bool p_booAlternativo, bool p_booFichero) const {
    const QString titulo = p_booFichero ? QStringLiteral("Obtener MAC FIC") : QStringLiteral("Obtener MAC");
    bool ok = true;
    for (int i = 1; i <= Propiedades.count(); ++i) {
        ok &= plat::trap(titulo, [&] {
            const QString nombre = strPropiedad(i);
            const int32_t contador = p_booAlternativo ? lngContadorAlternativo(nombre) : lngContador(nombre);
            if (contador == 0) return;
            const QString t =
                p_booFichero ? strValorFIC(nombre, p_ValoresObjeto) : strValorPAN(nombre, p_ValoresObjeto);
            p_MAC.add(t, QStringLiteral("K_") + QString::number(contador));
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
    const QString titulo = QStringLiteral("Valor FIC");
    QString r;
    QString k;
    bool leido = false;
    plat::trap(titulo, [&] {
        const Value& v = valorDe(p_ValoresObjeto, p);
        leido = true;
        k = strTipoDato(p);
        if (k == QLatin1String("IMPORTE")) {
            r = F::strCurrencyMEM_FIC(importe(v), 2);
        } else if (k == QLatin1String("ENTERO_EDIT")) {
            r = F::strCurrencyMEM_FIC(importe(v), 0);
        } else if (k == QLatin1String("FECHA")) {
            // dd-mm-yyyy as yyyymmdd.
            const QString f = F::strNormalizarFecha(texto(v));
            if (f.size() == 10) r = f.mid(6, 4) + f.mid(3, 2) + f.mid(0, 2);
        } else if (k == QLatin1String("REAL") || k == QLatin1String("PORCENTAJE")) {
            r = F::strCurrencyMEM_FIC(importe(v), intDecimales(p));
        } else if (k == QLatin1String("TEXTO") || k == QLatin1String("EPIGRAFE") ||
                   k == QLatin1String("MARCA")) {
            r = plat::trimBlanks(texto(v));
        } else if (k == QLatin1String("LOGICO")) {
            r = logico(v) ? QStringLiteral("X") : QString();
        } else if (k == QLatin1String("CODIGO") || k == QLatin1String("ENTERO")) {
            r = plat::trimBlanks(texto(v));
        } else {
            aviso(tipoDesconocido(p, strNombre, k), titulo);
        }
    });
    // A record field of a number never stays empty, even when its value could
    // not be written.
    if (leido && r.isEmpty() && esNumericoFIC(k)) r = QStringLiteral("0");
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
