#include <functional>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "recordformat/Elementos.h"

namespace recordformat {

void clsTabla::setStrNombre(const QString& p_strNombre) {
    m_strNombre = plat::upper(plat::trimBlanks(p_strNombre));
}

int32_t clsTabla::lngLongitudFila() const {
    int32_t n = 0;
    for (const auto& c : m_campos) n += c->lngLongRealCampo();
    return n;
}

int32_t clsTabla::lngLongRealTabla() const {
    return lngLongitudFila() * lngFilas;
}

int32_t clsTabla::lngLongitudCampo(const QString& p_strCampo) const {
    int32_t n = 0;
    plat::trap(QStringLiteral("Longitud Campo"), [&] { n = m_campos.item(p_strCampo)->intLongCampo; });
    return n;
}

QString clsTabla::strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo) const {
    QString texto;
    plat::trap(QStringLiteral("Extraer Campo"), [&] {
        if (lngFilas > 0) texto = m_campos.item(p_strCampo)->strExtraerValor(p_strRegistro, lngFilas);
    });
    return texto;
}

void clsTabla::AsignarPropiedades(const Valores& p_Datos) {
    plat::trap(QStringLiteral("Asignar Propiedades"), [&] {
        lngFilas = 0;
        setStrNombre(textoValor(p_Datos.item(3)));
        intCamposEsperados = plat::roundToLong(plat::leadingNumber(textoValor(p_Datos.item(5))));
        QString filas = textoValor(p_Datos.item(4));
        if (plat::isNumeric(filas)) {
            int32_t n = plat::roundToLong(plat::leadingNumber(filas));
            // Rows are numbered with 16-bit integers everywhere else: such a
            // table keeps no rows rather than rows nothing can reach.
            if (n > INT16_MAX) throw plat::err::fault(plat::err::Overflow);
            lngFilas = n;
        }
    });
}

void clsTabla::AgregarCampo(const Valores& p_Datos, bool p_booConClave) {
    if (intCamposEsperados <= 0) {
        aviso(QStringLiteral("La tabla '") + m_strNombre +
                  QStringLiteral("' ya tiene los campos que necesita."),
              QStringLiteral("Gestor Ficheros"));
        return;
    }
    plat::trap(QStringLiteral("Agregar Campo"), [&] {
        auto campo = std::make_shared<ClsCampo>();
        campo->AsignarPropiedades(p_Datos, p_booConClave);
        --intCamposEsperados;
        m_campos.add(campo, campo->strNombreCampo);
    });
}

bool clsTabla::booAgregar_LngIni_Campos(int32_t& p_lngInicial) {
    if (m_campos.isEmpty()) {
        // The first field's start and the row length cannot be read.
        aviso(plat::err::description(plat::err::SubscriptOutOfRange), QStringLiteral("Longitud Inicial Campo"));
        aviso(plat::err::description(plat::err::SubscriptOutOfRange), QStringLiteral("Longitud Inicial Campo"));
        return true;
    }
    const int32_t fila = lngLongitudFila();
    if (fila == 0) {
        aviso(QStringLiteral("La longitud de la fila no puede ser 0 en un campo de una tabla."),
              QStringLiteral("Establecer posiciones iniciales"));
        return false;
    }
    int32_t p = p_lngInicial;
    for (const auto& c : m_campos) {
        c->booAgregar_LngIni_Campos(true, p, fila);
        p += c->lngLongRealCampo();
    }
    p_lngInicial = m_campos.item(1)->lngPosicionBase() + lngFilas * fila;
    return true;
}

bool clsTabla::booObtenerValorCampo(const QString& p_strRegistro, Valores& p_Datos) {
    bool correcto = true;
    for (int32_t r = 1; r <= lngFilas; ++r) {
        try {
            auto fila = nuevosValores();
            for (const auto& c : m_campos)
                if (!c->booLlenarColeccion(p_strRegistro, r, *fila)) correcto = false;
            // Every row keeps its place, so row n of the result is row n of
            // the record even when a row gave no values.
            p_Datos.add(plat::Value(fila));
        } catch (const std::exception& e) {
            plat::showFault(QStringLiteral("Valor Campo"), plat::faultText(e));
            correcto = false;
        }
    }
    return correcto;
}

bool clsTabla::booFTO_CamposValoresCOL(const QString& p_strRegistro, Valores& p_Datos) {
    bool correcto = true;
    for (int32_t r = 1; r <= lngFilas; ++r)
        for (const auto& c : m_campos)
            if (!c->booFTO_CamposValoresCOL(p_strRegistro, r, p_Datos)) correcto = false;
    return correcto;
}

bool clsTabla::booCargar_Maestro(const QString& p_strRegistro, Valores& p_Maestro, FormaValores p_forma) {
    bool correcto = true;
    bool conValores = false;
    for (const auto& c : m_campos)
        if (!c->strObjeto.isEmpty() && !c->strPropiedad.isEmpty()) conValores = true;
    for (int32_t r = 1; r <= lngFilas; ++r) {
        try {
            auto fila = nuevosValores();
            for (const auto& c : m_campos) {
                if (!c->booCargar_Maestro(p_strRegistro, r, *fila, p_forma)) {
                    correcto = false;
                    break;
                }
            }
            if (conValores) p_Maestro.add(plat::Value(fila));
        } catch (const std::exception& e) {
            plat::showFault(QStringLiteral("Carga Maestro"), plat::faultText(e));
            correcto = false;
        }
    }
    return correcto;
}

QString clsTabla::strValorFichero(const Valores& p_Datos, FormaValores p_forma,
                                  EstadoConstruccion& p_estado) const {
    QString texto;
    try {
        const Valores vacia;
        const Valores* filas = nullptr;
        if (p_forma != FormaValores::VAC) {
            const plat::Value* v = p_Datos.find(m_strNombre);
            if (!v) {
                aviso(QStringLiteral("No se encuentra la Tabla '%1' en el objeto '%1'.").arg(m_strNombre),
                      QStringLiteral("Valor Fichero"));
                p_estado.booCorrecto = false;
                return texto;
            }
            filas = &coleccionDe(*v);
        }
        for (int32_t r = 1; r <= lngFilas; ++r) {
            const Valores& fila = filas && r <= filas->count() ? coleccionDe(filas->item(r)) : vacia;
            const FormaValores forma =
                p_forma == FormaValores::VAC ? FormaValores::VAC : FormaValores::PorNombre;
            for (const auto& c : m_campos) texto += c->strValorFichero(fila, forma, 0, p_estado);
        }
    } catch (const std::exception& e) {
        plat::showFault(QStringLiteral("Fichero Datos"), plat::faultText(e));
        p_estado.booCorrecto = false;
    }
    return texto;
}

bool clsTabla::booVerificarRegistro(const QString& p_strRegistro, int32_t, Valores& p_Errores,
                                    clsInformeErrores* p_objInforme) {
    bool correcto = true;
    try {
        for (int32_t r = 1; r <= lngFilas; ++r)
            for (const auto& c : m_campos)
                if (!c->booVerificarRegistro(p_strRegistro, r, p_Errores, p_objInforme)) correcto = false;
    } catch (const std::exception& e) {
        plat::showFault(QStringLiteral("Verificar Registro"), plat::faultText(e));
        correcto = false;
    }
    return correcto;
}

}  // namespace recordformat
