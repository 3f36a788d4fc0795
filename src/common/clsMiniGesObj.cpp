#include "common/clsMiniGesObj.h"

#include <QLocale>

#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace common {

namespace {
QString normalizar(const QString& nombre) {
    return plat::upper(plat::trimBlanks(nombre));
}

[[noreturn]] void tipoIncompatible() {
    throw plat::err::fault(plat::err::TypeMismatch);
}

// A default as the user writes numbers, or failing that with "." as decimal point.
double numero(const QString& texto) {
    bool ok = false;
    double valor = QLocale().toDouble(plat::trimBlanks(texto), &ok);
    if (!ok) valor = QLocale::c().toDouble(plat::trimBlanks(texto), &ok);
    if (!ok) tipoIncompatible();
    return valor;
}

void avisoSinTitulo(const QString& texto) {
    plat::msgBox(texto, plat::mb::Information, QString());
}
void avisoPlano(const QString& texto) {
    plat::msgBox(texto, plat::mb::OkOnly, QString());
}
QString noSeEncuentra(const QString& propiedad, const QString& objeto) {
    return QStringLiteral("No se encuentra la propiedad '%1' del objeto '%2'.").arg(propiedad, objeto);
}
}  // namespace

clsMiniGesObj::clsMiniGesObj() : m_colObjetos(std::make_shared<Objetos>()) {}

clsMiniGesObj::Objetos& clsMiniGesObj::objetos() const {
    if (!m_colObjetos)
        throw plat::err::objectNotSet();
    return *m_colObjetos;
}

const PropiedadMini& clsMiniGesObj::propiedad(const QString& objeto, const QString& propiedad) const {
    return *objetos().item(objeto)->OBJ_PROPIEDADES.item(propiedad);
}

bool clsMiniGesObj::booAgregarObjeto(const QString& p_strNombre, const QString& p_strDescripcion,
                                     const QString& p_strTabla) {
    return plat::trap(QStringLiteral("Agregar Objeto"), [&] {
        auto objeto = std::make_shared<ObjetoMini>();
        objeto->OBJ_NOMBRE = normalizar(p_strNombre);
        objeto->OBJ_DESCRIPCION = p_strDescripcion;
        objeto->OBJ_TABLA = p_strTabla;
        objetos().add(objeto, objeto->OBJ_NOMBRE);
    });
}

bool clsMiniGesObj::booAgregarPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad,
                                        const QString& p_strDescripcion, const QString& p_strTipo,
                                        bool p_booObligatorio, const QString& p_strValorDefecto,
                                        const QString& p_strCampoBD, const QString& p_strSeparadorBD) {
    const QString titulo = QStringLiteral("Agregar Propiedad");
    const QString objeto = normalizar(p_strObjeto);
    const QString nombre = normalizar(p_strPropiedad);
    ObjetoMini* definicion = nullptr;
    if (!plat::trap(titulo, [&] { definicion = objetos().item(objeto).get(); })) {
        avisoSinTitulo(QStringLiteral("Antes de agregar la propiedad '%1', debe crear el objeto '%2'.")
                           .arg(nombre, objeto));
        return false;
    }
    const QString tipo = normalizar(p_strTipo);
    const bool blanco = plat::trimBlanks(p_strValorDefecto).isEmpty();
    if (tipo != strTipoString() && tipo != strTipoCurrency() && tipo != strTipoLong() &&
        tipo != strTipoBoolean()) {
        avisoSinTitulo(
            QStringLiteral("La propiedad '%1' tiene un tipo desconocido: '%2'.").arg(nombre, tipo));
        return false;
    }
    return plat::trap(titulo, [&] {
        auto p = std::make_shared<PropiedadMini>();
        p->PR_NOMBRE = nombre;
        p->PR_DESCRIPCION = plat::trimBlanks(p_strDescripcion);
        p->PR_TIPO = tipo;
        if (tipo == strTipoString()) {
            p->PR_VDEF = plat::Value(p_strValorDefecto);
        } else if (tipo == strTipoCurrency()) {
            p->PR_VDEF =
                plat::Value(blanco ? plat::Amount() : plat::Amount::fromDouble(numero(p_strValorDefecto)));
        } else if (tipo == strTipoLong()) {
            p->PR_VDEF = plat::Value(blanco ? int32_t{0} : plat::roundToLong(numero(p_strValorDefecto)));
        } else {
            const QString texto = plat::trimBlanks(p_strValorDefecto);
            bool valor = false;
            if (blanco || texto.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                valor = false;
            else if (texto.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                valor = true;
            else
                valor = numero(texto) != 0;
            p->PR_VDEF = plat::Value(valor);
        }
        p->PR_OBLIGATORIO = p_booObligatorio;
        p->PR_CAMPO_BD = p_strCampoBD.isEmpty() ? nombre : p_strCampoBD;
        p->PR_SEPARADOR_BD = p_strSeparadorBD.isEmpty() ? QStringLiteral("'") : p_strSeparadorBD;
        definicion->OBJ_PROPIEDADES.add(p, nombre);
    });
}

bool clsMiniGesObj::booCrearObjeto(const QString& p_strObjeto, Valores& p_colValores) const {
    const QString objeto = normalizar(p_strObjeto);
    p_colValores.clear();
    const ObjetoMini* definicion = nullptr;
    if (!plat::trap(QStringLiteral("Crear Objeto"), [&] { definicion = objetos().item(objeto).get(); })) {
        avisoSinTitulo(QStringLiteral("No se encuentra la definición del objeto '%1'").arg(objeto));
        return false;
    }
    return plat::trap(QStringLiteral("Crear Objeto"), [&] {
        for (const auto& p : definicion->OBJ_PROPIEDADES) p_colValores.add(p->PR_VDEF, p->PR_NOMBRE);
    });
}

bool clsMiniGesObj::booTipoCorrecto(const QString& objeto, const QString& propiedad,
                                    const QString& tipo) const {
    const QString titulo = QStringLiteral("Tipo Correcto");
    const ObjetoMini* definicion = nullptr;
    if (!plat::trap(titulo, [&] { definicion = objetos().item(objeto).get(); })) {
        avisoPlano(QStringLiteral("El objeto '%1' no se encuentra definido.").arg(objeto));
        return false;
    }
    const PropiedadMini* p = nullptr;
    if (!plat::trap(titulo, [&] { p = definicion->OBJ_PROPIEDADES.item(propiedad).get(); })) {
        avisoPlano(QStringLiteral("La propiedad '%1' del objeto '%2' no se encuentra definida.")
                       .arg(propiedad, objeto));
        return false;
    }
    if (p->PR_TIPO != tipo) {
        avisoPlano(QStringLiteral(
                       "El tipo de la propiedad '%1' del objeto '%2' es '%3' pretende utilizarla como '%4'")
                       .arg(propiedad, objeto, p->PR_TIPO, tipo));
        return false;
    }
    return true;
}

bool clsMiniGesObj::escribir(Valores& valores, const QString& p_strObjeto, const QString& p_strPropiedad,
                             const QString& tipo, const plat::Value& valor, const QString& titulo) const {
    const QString objeto = normalizar(p_strObjeto);
    const QString propiedad = normalizar(p_strPropiedad);
    if (!booTipoCorrecto(objeto, propiedad, tipo)) return false;
    // Removed and added again, so a written value moves to the end; a value
    // the instance does not hold is not added.
    if (!plat::trap(titulo, [&] {
            valores.remove(propiedad);
            valores.add(valor, propiedad);
        })) {
        avisoPlano(noSeEncuentra(propiedad, objeto));
        return false;
    }
    return true;
}

const plat::Value* clsMiniGesObj::leer(const Valores& valores, const QString& p_strObjeto,
                                       const QString& p_strPropiedad, const QString& tipo,
                                       plat::VType tipoValor, const QString& titulo) const {
    const QString objeto = normalizar(p_strObjeto);
    const QString propiedad = normalizar(p_strPropiedad);
    if (!booTipoCorrecto(objeto, propiedad, tipo)) return nullptr;
    const plat::Value* valor = nullptr;
    if (!plat::trap(titulo, [&] {
            valor = &valores.item(propiedad);
            if (!valor->is(tipoValor)) tipoIncompatible();
        })) {
        avisoPlano(noSeEncuentra(propiedad, objeto));
        return nullptr;
    }
    return valor;
}

bool clsMiniGesObj::booValor(Valores& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                             bool p_booValor) const {
    return escribir(p_colValores, p_strObjeto, p_strPropiedad, strTipoBoolean(), plat::Value(p_booValor),
                    QStringLiteral("Property Let booValor"));
}
bool clsMiniGesObj::strValor(Valores& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                             const QString& p_strValor) const {
    return escribir(p_colValores, p_strObjeto, p_strPropiedad, strTipoString(), plat::Value(p_strValor),
                    QStringLiteral("Property Let strValor"));
}
bool clsMiniGesObj::curValor(Valores& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                             plat::Amount p_curValor) const {
    return escribir(p_colValores, p_strObjeto, p_strPropiedad, strTipoCurrency(), plat::Value(p_curValor),
                    QStringLiteral("Property Let curValor"));
}
bool clsMiniGesObj::lngValor(Valores& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                             int32_t p_lngValor) const {
    return escribir(p_colValores, p_strObjeto, p_strPropiedad, strTipoLong(), plat::Value(p_lngValor),
                    QStringLiteral("Property Let lngValor"));
}

bool clsMiniGesObj::booValor(const Valores& p_colValores, const QString& p_strObjeto,
                             const QString& p_strPropiedad) const {
    auto v = leer(p_colValores, p_strObjeto, p_strPropiedad, strTipoBoolean(), plat::VType::Boolean,
                  QStringLiteral("Property get booValor"));
    return v ? v->boolean() : false;
}
QString clsMiniGesObj::strValor(const Valores& p_colValores, const QString& p_strObjeto,
                                const QString& p_strPropiedad) const {
    auto v = leer(p_colValores, p_strObjeto, p_strPropiedad, strTipoString(), plat::VType::String,
                  QStringLiteral("Property get strValor"));
    return v ? v->str() : QString();
}
plat::Amount clsMiniGesObj::curValor(const Valores& p_colValores, const QString& p_strObjeto,
                                     const QString& p_strPropiedad) const {
    auto v = leer(p_colValores, p_strObjeto, p_strPropiedad, strTipoCurrency(), plat::VType::Currency,
                  QStringLiteral("Property get curValor"));
    return v ? v->amount() : plat::Amount();
}
int32_t clsMiniGesObj::lngValor(const Valores& p_colValores, const QString& p_strObjeto,
                                const QString& p_strPropiedad) const {
    auto v = leer(p_colValores, p_strObjeto, p_strPropiedad, strTipoLong(), plat::VType::Long,
                  QStringLiteral("Property get lngValor"));
    return v ? v->i32() : 0;
}

QString clsMiniGesObj::strObjetoTabla(const QString& p_strObjeto) const {
    QString tabla;
    plat::trap(QStringLiteral("Tabla del objeto"), [&] { tabla = objetos().item(p_strObjeto)->OBJ_TABLA; });
    return tabla;
}

plat::CollectionPtr<QString> clsMiniGesObj::colPropiedades(const QString& p_strObjeto) const {
    auto nombres = plat::newCollection<QString>();
    if (!plat::trap(QStringLiteral("Obtener colPropiedades"), [&] {
            for (const auto& p : objetos().item(p_strObjeto)->OBJ_PROPIEDADES) nombres->add(p->PR_NOMBRE);
        }))
        nombres->clear();
    return nombres;
}

QString clsMiniGesObj::strPropiedadDescripcion(const QString& p_strObjeto,
                                               const QString& p_strPropiedad) const {
    QString texto;
    plat::trap(QStringLiteral("Descripción de Propiedad"),
               [&] { texto = propiedad(p_strObjeto, p_strPropiedad).PR_DESCRIPCION; });
    return texto;
}

QString clsMiniGesObj::strPropiedadCampoBD(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    QString texto;
    plat::trap(QStringLiteral("Campo BD de Propiedad"),
               [&] { texto = propiedad(p_strObjeto, p_strPropiedad).PR_CAMPO_BD; });
    return texto;
}

QString clsMiniGesObj::strPropiedadSeparadorBD(const QString& p_strObjeto,
                                               const QString& p_strPropiedad) const {
    QString texto;
    plat::trap(QStringLiteral("Separador BD de Propiedad"),
               [&] { texto = propiedad(p_strObjeto, p_strPropiedad).PR_SEPARADOR_BD; });
    return texto;
}

QString clsMiniGesObj::booPropiedadObligatorio(const QString& p_strObjeto,
                                               const QString& p_strPropiedad) const {
    QString texto;
    plat::trap(QStringLiteral("Obligatoriedad de la propiedad"), [&] {
        texto = propiedad(p_strObjeto, p_strPropiedad).PR_OBLIGATORIO ? QStringLiteral("True")
                                                                      : QStringLiteral("False");
    });
    return texto;
}

QString clsMiniGesObj::strPropiedadTipo(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    QString texto;
    plat::trap(QStringLiteral("Tipo de Propiedad"),
               [&] { texto = propiedad(p_strObjeto, p_strPropiedad).PR_TIPO; });
    return texto;
}

}  // namespace common
