#include "declaration_print/FuncionesEspecialesObjetos.h"

#include <memory>
#include <utility>
#include <vector>

#include "common/FuncConversionYColecciones.h"
#include "print_support/FuncionesImpresion.h"
#include "declaration_print/clsPresentacion.h"
#include "objects/clsgestorObjetos.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace declaration_print::FuncionesEspecialesObjetos {

namespace FC = print_support::FuncConversionYColecciones;

namespace {

// What a run asks of an object's definition for every record: its
// properties with their memory types, and an instance with its defaults.
// Kept per definition set, and made again when the set is another.
struct FormaObjeto {
    std::vector<std::pair<QString, QString>> propiedades;  // name, memory type
    InstanciaObjetoPtr plantilla;
};

class FormasObjetos {
  public:
    const FormaObjeto& forma(const objects::clsgestorObjetos& g, const QString& p_strObjeto) {
        if (m_definiciones.lock() != g.Objetos()) {
            m_formas.clear();
            m_definiciones = g.Objetos();
        }
        FormaObjeto* f = m_formas.find(p_strObjeto);
        if (f) return *f;
        FormaObjeto nueva;
        objects::ListaPropiedades lista;
        g.ObtenerListaPropiedades(p_strObjeto, lista);
        for (const QString& p : lista) nueva.propiedades.emplace_back(p, g.strTipoMemoria(p_strObjeto, p));
        m_formas.add(std::move(nueva), p_strObjeto);
        return m_formas.item(p_strObjeto);
    }

  private:
    std::weak_ptr<objects::DefinicionesObjetos> m_definiciones;
    plat::Collection<FormaObjeto> m_formas;
};

FormasObjetos& formas() {
    static FormasObjetos f;
    return f;
}

}  // namespace

bool booAgregarObjeto(const objects::clsgestorObjetos& p_objGestor, const QString& p_strObjeto,
                      DatosObjetos& p_colDestino) {
    return plat::trap(QStringLiteral("Agregar Objeto"), [&] {
        const QString nombre = plat::upper(plat::trimBlanks(p_strObjeto));
        if (p_colDestino.contains(nombre))
            throw plat::Error(QStringLiteral("This key is already associated with an element of this collection"),
                              plat::err::KeyInUse);
        // The defaults of an object are the same for every instance: made once, then copied.
        FormaObjeto& forma = const_cast<FormaObjeto&>(formas().forma(p_objGestor, nombre));
        if (!forma.plantilla) {
            auto plantilla = std::make_shared<InstanciaObjeto>();
            if (!p_objGestor.booCrearObjeto(nombre, *plantilla)) return false;
            forma.plantilla = plantilla;
        }
        p_colDestino.add(std::make_shared<InstanciaObjeto>(*forma.plantilla), nombre);
        return true;
    });
}

bool booExistePropiedad(const QString& p_strObjeto, const QString& p_strPropiedad, const ValoresMAO& p_colOrigen) {
    QString texto;
    return booTextoPropiedad(p_colOrigen, p_strObjeto, p_strPropiedad, texto);
}

bool booTextoPropiedad(const ValoresMAO& p_colOrigen, const QString& p_strObjeto, const QString& p_strPropiedad,
                       QString& p_strTexto) {
    try {
        const plat::Value* objeto = p_colOrigen.find(p_strObjeto);
        if (!objeto) return false;
        const recordformat::Valores& propiedades = recordformat::coleccionDe(*objeto);
        const plat::Value* valor = propiedades.find(p_strPropiedad);
        if (!valor) return false;
        p_strTexto = recordformat::textoValor(*valor);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool booMAO_MEM(const objects::clsgestorObjetos& p_objGestor, const ValoresMAO& p_colOrigen,
                DatosObjetos& p_colDestino, const QString& p_strObjeto) {
    bool correcto = true;
    const FormaObjeto* forma = nullptr;
    if (!plat::trap(QStringLiteral("MAO->MEM"), [&] { forma = &formas().forma(p_objGestor, p_strObjeto); }))
        return false;
    const plat::Value* objeto = p_colOrigen.find(p_strObjeto);
    if (!objeto) return true;
    const recordformat::Valores* textos = nullptr;
    if (!plat::quietly([&] { textos = &recordformat::coleccionDe(*objeto); })) return true;
    for (const auto& par : forma->propiedades) {
        const QString& propiedad = par.first;
        const QString& tipo = par.second;
        const plat::Value* t = textos->find(propiedad);
        if (!t) continue;
        correcto &= plat::trap(QStringLiteral("MAO->MEM"), [&] {
            const QString texto = recordformat::textoValor(*t);
            plat::Value valor;
            if (tipo == QLatin1String("CUR"))
                valor = plat::Value(FC::curCurrencyFIC_MEM(texto));
            else if (tipo == QLatin1String("BOO"))
                valor = plat::Value(FC::booBooleanFIC_MEM(texto));
            else if (tipo == QLatin1String("LNG"))
                valor = plat::Value(FC::lngLongFIC_MEM(texto));
            else
                valor = plat::Value(FC::strStringFIC_MEM(texto));
            p_objGestor.AsignarValor(p_strObjeto, propiedad, valor, *p_colDestino.item(p_strObjeto));
        });
    }
    return correcto;
}

bool booObtenerImportesEspeciales(const objects::clsgestorObjetos& p_objGestor, const DatosObjetos& p_colOrigen,
                                  const QString& p_strObjeto, ValoresMAC& p_colDestino) {
    bool correcto = true;
    objects::ListaPropiedades lista;
    if (!plat::trap(QStringLiteral("Obtener Importes Especiales"),
                    [&] { p_objGestor.ObtenerListaPropiedades(p_strObjeto, lista); }))
        return false;
    for (const QString& propiedad : lista) {
        correcto &= plat::trap(QStringLiteral("Obtener Importes Especiales"), [&] {
            const int32_t partida = p_objGestor.lngPartida(p_strObjeto, propiedad);
            if (partida <= 0) return true;
            plat::Amount importe;
            p_objGestor.RecuperarValor(p_strObjeto, propiedad, importe, *p_colOrigen.item(p_strObjeto));
            const QString texto = common::FuncConversionYColecciones::strCurrencyMEM_FIC(importe, 0);
            return p_colDestino.tryAdd(texto, QStringLiteral("K_") + QString::number(partida));
        });
    }
    return correcto;
}

QString strAnadirDomicilio(const QString& p_strDomicilio, const QString& p_strParte, const QString& p_strSeparador,
                           bool p_booCortar) {
    QString r;
    if (p_strParte.isEmpty())
        r = p_strDomicilio;
    else
        r = p_strDomicilio.isEmpty() ? p_strParte : p_strDomicilio + p_strSeparador + p_strParte;
    if (r.size() <= 23) return r;
    if (!p_booCortar) return p_strDomicilio;
    r = r.left(23);
    if (r.at(22) == QLatin1Char(',')) r.chop(1);
    return r;
}

QString strDireccionEtiqueta(const objects::clsgestorObjetos& p_objGestor, const QString& p_strObjeto,
                             const InstanciaObjeto& p_Instancia) {
    QString siglas, via, municipio;
    int32_t numero = 0, cp = 0;
    p_objGestor.RecuperarValor(p_strObjeto, QStringLiteral("SIGLAS"), siglas, p_Instancia);
    p_objGestor.RecuperarValor(p_strObjeto, QStringLiteral("VIA"), via, p_Instancia);
    p_objGestor.RecuperarValor(p_strObjeto, QStringLiteral("NUMERO"), numero, p_Instancia);
    p_objGestor.RecuperarValor(p_strObjeto, QStringLiteral("CP"), cp, p_Instancia);
    p_objGestor.RecuperarValor(p_strObjeto, QStringLiteral("MUNICIPIO"), municipio, p_Instancia);
    QString d = strAnadirDomicilio(QString(), plat::trimBlanks(siglas) + plat::trimBlanks(via), QString(), true);
    const QString parteNumero = numero == 0 ? QString() : QString::number(numero);
    if (d.size() >= 1 && d.size() <= 22) d = strAnadirDomicilio(d, parteNumero, QStringLiteral(" "), false);
    QString parteCP = cp == 0 ? QString() : plat::formatZeroPadded(cp, 5);
    if (parteCP.size() < 4) parteCP.clear();
    if (d.size() < 23) d = strAnadirDomicilio(d, parteCP, QStringLiteral(","), false);
    if (d.size() < 23) d = strAnadirDomicilio(d, plat::trimBlanks(municipio), QStringLiteral(","), true);
    return d;
}

QString strCalcularDireccionEtiquetas(clsPresentacion& p_objPresentacion, bool p_booPresentador) {
    QString d;
    plat::trap(QStringLiteral("Calcular Dirección Para Etiquetas"), [&] {
        const objects::clsgestorObjetos& gestor = *p_objPresentacion.clsGestorObjetos;
        if (p_booPresentador) {
            d = strDireccionEtiqueta(gestor, QStringLiteral("PRESENTADOR"),
                                     *p_objPresentacion.objPresentador->colValores.item(QStringLiteral("PRESENTADOR")));
        } else {
            if (p_objPresentacion.colDeclaraciones.empty())
                throw plat::Error(QStringLiteral("Subscript out of range"), plat::err::SubscriptOutOfRange);
            const auto& declarante = *p_objPresentacion.colDeclaraciones.front()->objDeclarante;
            d = strDireccionEtiqueta(gestor, QStringLiteral("DECLARANTE"),
                                     *declarante.colValores.item(QStringLiteral("DECLARANTE")));
        }
    });
    return d;
}

QString strConvertirValorFIC(const QString& p_strTipoDato, const QString& p_strValor) {
    if (plat::upper(plat::trimBlanks(p_strTipoDato)) != QLatin1String("IMPORTE")) return p_strValor;
    if (p_strValor.size() < 2) {
        plat::msgBox(QStringLiteral("Invalid procedure call or argument"), plat::mb::Information,
                     QStringLiteral("Convertir valor FIC"));
        return p_strValor;
    }
    return p_strValor.left(p_strValor.size() - 2) + QLatin1Char('.') + p_strValor.right(2);
}

}  // namespace declaration_print::FuncionesEspecialesObjetos
