#include "declvalidation/clsGesVal182.h"

#include "common/TextoHost.h"
#include "objects/Valores.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "validators/clsValNIF.h"

namespace declvalidation {

namespace {
QString norm(const QString& s) { return plat::upper(plat::trimBlanks(s)); }
bool esNumeroCincoCifras(const QString& cp) {
    if (cp.size() != 5) return false;
    for (QChar c : cp)
        if (c.unicode() < '0' || c.unicode() > '9') return false;
    return true;
}
// Runs one check under its title; a fault counts as a failed check.
template <class F>
bool comprobar(const QString& titulo, F&& f) {
    return plat::trap(titulo, std::forward<F>(f));
}
}  // namespace

int intPalabras(const QString& texto) {
    // What splitting the trimmed text at its blanks, each part trimmed, would
    // count: the runs of other characters.
    int palabras = 0;
    bool enPalabra = false;
    for (QChar c : texto) {
        const bool blanco = c == QLatin1Char(' ');
        if (!blanco && !enPalabra) ++palabras;
        enPalabra = !blanco;
    }
    return palabras;
}

clsGesVal182::clsGesVal182() : goGestorObjetos(std::make_shared<objects::clsgestorObjetos>()) {}

bool clsGesVal182::booInicializar(std::shared_ptr<objects::clsgestorObjetos> p_GesObj,
                                  std::shared_ptr<storage::ColeccionListas> p_Listas,
                                  const QString& p_strObjPresentador, const QString& p_strObjDeclarante,
                                  const QString& p_strObjDonante, const QString& p_strObjOtros,
                                  const QString& p_strObjTitulo) {
    bool ok = true;
    const QString titulo = QStringLiteral("Inicializar Gestor Validaciones");
    if (!comprobar(titulo, [&] {
            if (!p_GesObj) throw plat::Error(QStringLiteral("Object required"), plat::err::ObjectRequired);
            goGestorObjetos = std::move(p_GesObj);
        }))
        ok = false;
    if (!comprobar(titulo, [&] {
            if (!p_Listas) throw plat::Error(QStringLiteral("Object required"), plat::err::ObjectRequired);
            colListas = std::move(p_Listas);
        }))
        ok = false;
    strOBJ_PRESENTADOR = p_strObjPresentador;
    strOBJ_DECLARANTE = p_strObjDeclarante;
    strOBJ_DONANTE = p_strObjDonante;
    strOBJ_OTROS = p_strObjOtros;
    strOBJ_TITULO = p_strObjTitulo;
    return ok;
}

void clsGesVal182::AgregarMsg(const QString& p_strValor, const QString& p_strKey) {
    comprobar(QStringLiteral("Agregar mensaje al Gestor de Validaciones"), [&] { m_mensajes.add(p_strValor, p_strKey); });
}

void clsGesVal182::VaciarMsg() {
    comprobar(QStringLiteral("Vaciar los mensajes del Gestor de Validaciones"), [&] { m_mensajes.clear(); });
}

// ---- reads -------------------------------------------------------------

QString clsGesVal182::texto(const QString& objeto, const QString& propiedad, const InstanciaObjeto& instancia) const {
    QString v;
    goGestorObjetos->RecuperarValor(objeto, propiedad, v, instancia);
    return v;
}
int32_t clsGesVal182::entero(const QString& objeto, const QString& propiedad, const InstanciaObjeto& instancia) const {
    int32_t v = 0;
    goGestorObjetos->RecuperarValor(objeto, propiedad, v, instancia);
    return v;
}
plat::Amount clsGesVal182::importe(const QString& objeto, const QString& propiedad,
                                   const InstanciaObjeto& instancia) const {
    plat::Amount v;
    goGestorObjetos->RecuperarValor(objeto, propiedad, v, instancia);
    return v;
}
QString clsGesVal182::texto(CampoDonante campo, const InstanciaObjeto& donante) const {
    QString v;
    if (m_Plan && m_Plan->m_Donante.booTexto(int(campo), donante, v)) return v;
    return texto(strOBJ_DONANTE, PlanDonante::nombre(campo), donante);
}
int32_t clsGesVal182::entero(CampoDonante campo, const InstanciaObjeto& donante) const {
    int32_t v = 0;
    if (m_Plan && m_Plan->m_Donante.booEntero(int(campo), donante, v)) return v;
    return entero(strOBJ_DONANTE, PlanDonante::nombre(campo), donante);
}
plat::Amount clsGesVal182::importe(CampoDonante campo, const InstanciaObjeto& donante) const {
    plat::Amount v;
    if (m_Plan && m_Plan->m_Donante.booImporte(int(campo), donante, v)) return v;
    return importe(strOBJ_DONANTE, PlanDonante::nombre(campo), donante);
}
QString clsGesVal182::texto(CampoDeclarante campo, const InstanciaObjeto& declarante) const {
    QString v;
    if (m_Plan && m_Plan->m_Declarante.booTexto(int(campo), declarante, v)) return v;
    return texto(strOBJ_DECLARANTE, PlanDonante::nombre(campo), declarante);
}
int32_t clsGesVal182::entero(CampoDeclarante campo, const InstanciaObjeto& declarante) const {
    int32_t v = 0;
    if (m_Plan && m_Plan->m_Declarante.booEntero(int(campo), declarante, v)) return v;
    return entero(strOBJ_DECLARANTE, PlanDonante::nombre(campo), declarante);
}
const validators::clsValNIF& clsGesVal182::nifAnalizado(const QString& nif, validators::clsValNIF& p_Nuevo) const {
    if (m_Plan) return m_Plan->nif(plat::trimBlanks(nif));
    p_Nuevo.setStrValor(plat::trimBlanks(nif));
    return p_Nuevo;
}

const ListaDescripciones& clsGesVal182::lista(const QString& nombre) const {
    if (!colListas) throw plat::err::objectNotSet();
    const auto& p = colListas->item(nombre);
    if (!p) throw plat::err::objectNotSet();
    return *p;
}
void clsGesVal182::reportar(clsListaErrores& lista, int32_t codigo, const QString& objeto, const QString& campo,
                            const QString& valor) {
    lista.booAgregarError(codigo, objeto, 0, campo, QString(), 0, 0, valor, QString(), QString());
}

// ---- presenter -----------------------------------------------------------

bool clsGesVal182::booValidarPresentador(const InstanciaObjeto& p, const QString& p_strIdioma,
                                         clsListaErrores& errores) {
    const QString titulo = QStringLiteral("Validar Presentador");
    const QString& obj = strOBJ_PRESENTADOR;
    bool ok = true;
    auto paso = [&](auto&& f) {
        if (!comprobar(titulo, f)) ok = false;
    };
    paso([&] { return booValidarCamposObligatorios(obj, p, errores); });
    QString nif, nombre;
    paso([&] { return booValidarNifTitular(obj, p, errores, nif); });
    paso([&] {
        nombre = norm(texto(obj, u"NOMBRE"_qs, p));
        return booValidarNombre(nif, nombre, obj, u"NOMBRE"_qs, errores);
    });
    paso([&] { return booValidarSiglasDe(obj, p, errores); });
    paso([&] { return booValidarProvinciaYCodigoPostal(obj, p, p_strIdioma, errores); });
    paso([&] {
        if (!booValidarTipoContacto(p, u"P"_qs, obj)) {
            reportar(errores, 7, obj, u"NOM_CONTACTO"_qs, texto(obj, u"NOM_CONTACTO"_qs, p));
            return false;
        }
        QString contacto = norm(texto(obj, u"NOM_CONTACTO"_qs, p));
        QString tipo = norm(texto(obj, u"TIPO_CONTACTO"_qs, p));
        if (tipo == QLatin1String("O") && contacto == nombre) {
            reportar(errores, 11, obj, u"NOM_CONTACTO"_qs, contacto);
            return false;
        }
        return booValidarNombreContacto(contacto, obj, errores);
    });
    paso([&] { return booValidarTelefonoContacto(obj, p, errores); });
    paso([&] { return booValidarRepresentante(p, obj, errores); });
    return ok;
}

bool clsGesVal182::booValidarNifTitular(const QString& obj, const InstanciaObjeto& i, clsListaErrores& errores,
                                       QString& nif) {
    nif = norm(texto(obj, u"NIF"_qs, i));
    if (nif == kNifSinIdentificar || !booValidarNif(nif)) {
        reportar(errores, 2, obj, u"NIF"_qs, nif);
        return false;
    }
    return true;
}

bool clsGesVal182::booValidarSiglasDe(const QString& obj, const InstanciaObjeto& i, clsListaErrores& errores) {
    QString siglas = texto(obj, u"SIGLAS"_qs, i);
    if (!plat::trimBlanks(siglas).isEmpty() && !booValidarSiglas(lista(u"SIGLAS"_qs), siglas)) {
        reportar(errores, 65, obj, u"SIGLAS"_qs, siglas);
        return false;
    }
    return true;
}

bool clsGesVal182::booValidarProvinciaYCodigoPostal(const QString& obj, const InstanciaObjeto& p,
                                                    const QString& idioma, clsListaErrores& errores) {
    bool ok = true;
    if (!plat::trimBlanks(texto(obj, u"PROVINCIA"_qs, p)).isEmpty()) {
        int32_t codigo = 0;
        if (!booValidarProvinciaGuardada(obj, p, u"PROVINCIAS"_qs, u"PROVINCIA_COD"_qs, idioma, errores, codigo))
            ok = false;
    }
    QString cp = plat::trimBlanks(texto(obj, u"CP"_qs, p));
    if (!cp.isEmpty()) {
        if (!esNumeroCincoCifras(cp)) {
            reportar(errores, 88, obj, u"CP"_qs, cp);
            ok = false;
        } else {
            bool encontrado = false;
            int32_t cod = 0;
            booValidarCodigoPostal(lista(u"PROVINCIAS"_qs), cp, encontrado, cod);
            if (!encontrado) {
                reportar(errores, 87, obj, u"CP"_qs, cp);
                ok = false;
            }
        }
    }
    return ok;
}

bool clsGesVal182::booValidarProvinciaGuardada(const QString& obj, const InstanciaObjeto& i,
                                               const QString& nombreLista, const QString& propiedadCodigo,
                                               const QString& idioma, clsListaErrores& errores,
                                               int32_t& p_lngCodigo) {
    const QString provincia = texto(obj, u"PROVINCIA"_qs, i);
    const int32_t guardado = entero(obj, propiedadCodigo, i);
    return booValidarProvinciaGuardada(obj, provincia, guardado, nombreLista, propiedadCodigo, idioma, errores,
                                       p_lngCodigo);
}

bool clsGesVal182::booValidarProvinciaGuardada(const QString& obj, const QString& provincia, int32_t guardado,
                                               const QString& nombreLista, const QString& propiedadCodigo,
                                               const QString& idioma, clsListaErrores& errores, int32_t& p_lngCodigo) {
    const ListaDescripciones& provincias = lista(nombreLista);
    if (guardado != 0) {
        for (const auto& item : provincias) {
            if (plat::roundToLong(plat::leadingNumber(item.CODIGO)) != guardado) continue;
            if (common::TextoHost::booIgualesEnHost(provincia, item.DES_CAS) ||
                common::TextoHost::booIgualesEnHost(provincia, item.DES_EUS)) {
                p_lngCodigo = guardado;
                return true;
            }
            break;
        }
    }
    bool correcta = false;
    int32_t codigo = 0;
    QString buscada = provincia;
    booValidarProvincia(provincias, buscada, correcta, idioma, codigo, false);
    if (!correcta) {
        reportar(errores, 65, obj, u"PROVINCIA"_qs, provincia);
        p_lngCodigo = 0;
        return false;
    }
    p_lngCodigo = codigo;
    if (guardado != codigo) {
        reportar(errores, 65, obj, propiedadCodigo, QString::number(guardado));
        return false;
    }
    return true;
}

bool clsGesVal182::booValidarTelefonoContacto(const QString& obj, const InstanciaObjeto& p, clsListaErrores& errores) {
    QString tel = plat::trimBlanks(texto(obj, u"TEL_CONTACTO"_qs, p));
    if (!booValidarTelefono(tel)) {
        reportar(errores, 65, obj, u"TEL_CONTACTO"_qs, tel);
        return false;
    }
    if (tel == QLatin1String("000000000")) {
        reportar(errores, 1, obj, u"TEL_CONTACTO"_qs, tel);
        return false;
    }
    return true;
}

// ---- declarant -----------------------------------------------------------

bool clsGesVal182::booValidarDeclarante(const InstanciaObjeto& d, const QString& p_strIdioma,
                                        clsListaErrores& errores) {
    const QString titulo = QStringLiteral("Validar Declarante");
    const QString& obj = strOBJ_DECLARANTE;
    bool ok = true;
    auto paso = [&](auto&& f) {
        if (!comprobar(titulo, f)) ok = false;
    };
    paso([&] { return booValidarCamposObligatorios(obj, d, errores); });
    QString nif, nombre;
    paso([&] {
        if (!booValidarNifTitular(obj, d, errores, nif)) return false;
        bool fisica = false;
        if (!booPersonaFisica(nif, fisica)) return false;
        if (fisica) {
            reportar(errores, 17, obj, u"NIF"_qs, nif);
            return false;
        }
        return true;
    });
    paso([&] {
        nombre = texto(obj, u"NOMBRE"_qs, d);
        return booValidarNombre(nif, nombre, obj, u"NOMBRE"_qs, errores);
    });
    paso([&] {
        const QStringList textos = {u"SIGLAS"_qs, u"VIA"_qs,       u"LETRA"_qs,     u"ESCALERA"_qs, u"PISO"_qs,
                                    u"MANO"_qs,   u"PROVINCIA"_qs, u"MUNICIPIO"_qs, u"CP"_qs};
        bool alguno = entero(obj, u"NUMERO"_qs, d) != 0;
        plat::Collection<QString> valores;
        for (const auto& campo : textos) {
            QString v = texto(obj, campo, d);
            valores.add(v, campo);
            if (!plat::trimBlanks(v).isEmpty()) alguno = true;
        }
        bool bien = true;
        if (alguno) {
            for (const auto& campo : {u"SIGLAS"_qs, u"VIA"_qs, u"PROVINCIA"_qs, u"MUNICIPIO"_qs, u"CP"_qs}) {
                if (plat::trimBlanks(valores.item(campo)).isEmpty()) {
                    reportar(errores, 27, obj, campo, QString());
                    bien = false;
                }
            }
        }
        return bien;
    });
    paso([&] { return booValidarSiglasDe(obj, d, errores); });
    paso([&] { return booValidarProvinciaYCodigoPostal(obj, d, p_strIdioma, errores); });
    paso([&] {
        QString contacto = norm(texto(obj, u"NOM_CONTACTO"_qs, d));
        QString tipo = norm(texto(obj, u"TIPO_CONTACTO"_qs, d));
        // Both names in one form, so blanks or case cannot hide an equal name.
        if (tipo == QLatin1String("O") && contacto == norm(nombre)) {
            reportar(errores, 16, obj, u"NOM_CONTACTO"_qs, contacto);
            return false;
        }
        return booValidarNombreContacto(contacto, obj, errores);
    });
    paso([&] { return booValidarTelefonoContacto(obj, d, errores); });
    paso([&] { return booValidarRepresentante(d, obj, errores); });
    return ok;
}

// ---- donor ---------------------------------------------------------------

bool clsGesVal182::booValidarDonante(const InstanciaObjeto& don, const InstanciaObjeto& dec, const QString& p_strIdioma,
                                     clsListaErrores& errores, const PlanDonante& p_Plan) {
    if (!p_Plan.booListo()) return booValidarDonante(don, dec, p_strIdioma, errores, false);
    struct Con {
        const PlanDonante*& plan;
        const PlanDonante* antes;
        ~Con() { plan = antes; }
    } con{m_Plan, m_Plan};
    m_Plan = &p_Plan;
    return booValidarDonante(don, dec, p_strIdioma, errores, false);
}

bool clsGesVal182::booValidarDonante(const InstanciaObjeto& don, const InstanciaObjeto& dec, const QString& p_strIdioma,
                                     clsListaErrores& errores, bool) {
    const QString titulo = QStringLiteral("Validar Donante");
    const QString& obj = strOBJ_DONANTE;
    bool ok = true;
    auto paso = [&](auto&& f) {
        if (!comprobar(titulo, f)) ok = false;
    };
    paso([&] { return booValidarCamposObligatorios(obj, don, errores); });
    bool representante = false;
    paso([&] {
        representante = booTieneRepresentante(don);
        return true;
    });
    QString nif;
    paso([&] {
        nif = norm(texto(CampoDonante::NIF, don));
        if (nif.isEmpty()) return true;
        if (!booValidarNif(nif)) {
            reportar(errores, 2, obj, u"NIF"_qs, nif);
            return false;
        }
        if (representante) {
            bool noResidente = false;
            if (!booPersonaNoResidente(nif, noResidente)) return false;
            if (noResidente) {
                reportar(errores, 106, obj, u"NIF"_qs, nif);
                return false;
            }
        }
        return true;
    });
    paso([&] {
        if (norm(texto(CampoDeclarante::NIF, dec)) == nif) {
            reportar(errores, 89, obj, u"NIF"_qs, nif);
            return false;
        }
        return true;
    });
    paso([&] {
        const CampoDonante leido = representante ? CampoDonante::NOMBRE_REP : CampoDonante::NOMBRE;
        const QString& campo = PlanDonante::nombre(leido);
        QString nombre = norm(texto(leido, don));
        if (nombre.isEmpty()) return true;
        return booValidarNombre(nif, nombre, obj, campo, errores);
    });
    paso([&] {
        QString provincia = texto(CampoDonante::PROVINCIA, don);
        if (plat::trimBlanks(provincia).isEmpty()) return true;
        int32_t codigo = 0;
        const QString guardada = texto(CampoDonante::PROVINCIA, don);
        const int32_t guardado = entero(CampoDonante::COD_PRO, don);
        const QString listaProvincias = u"PROVINCIAS_DON"_qs;
        bool bien;
        PlanDonante::Provincia* ultima = m_Plan ? &m_Plan->m_Provincia : nullptr;
        if (ultima && ultima->booHay && ultima->lngGuardado == guardado && ultima->strTexto == guardada &&
            ultima->strLista == listaProvincias && ultima->strIdioma == p_strIdioma) {
            codigo = guardado;
            bien = true;
        } else {
            bien = booValidarProvinciaGuardada(obj, guardada, guardado, listaProvincias, u"COD_PRO"_qs, p_strIdioma,
                                               errores, codigo);
            if (ultima) *ultima = {bien && codigo == guardado, guardada, listaProvincias, p_strIdioma, guardado};
        }
        if (nif == kNifSinIdentificar && codigo != 99) {
            reportar(errores, 104, obj, u"PROVINCIA"_qs, provincia);
            bien = false;
        }
        return bien;
    });
    if (!booValidarNaturaleza(don, errores)) ok = false;
    if (!booValidarClaveDonacion(dec, don, errores)) ok = false;
    if (!booValidarMarcaEnEspecie(don, errores)) ok = false;
    if (!booValidarImportesDonante(don, dec, errores)) ok = false;
    if (!booValidarMarcaRevocacion(dec, don, errores)) ok = false;
    else if (!booValidarEjercicioRevocacion(don, errores)) ok = false;
    return ok;
}

bool clsGesVal182::booValidarNaturaleza(const InstanciaObjeto& don, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Naturaleza"), [&] {
        const QString& obj = strOBJ_DONANTE;
        const QString naturaleza = norm(texto(CampoDonante::NATURALEZA, don));
        const QString nif = plat::trimBlanks(texto(CampoDonante::NIF, don));
        const bool sinNumero = nif.isEmpty() || plat::upper(nif) == kNifSinIdentificar;
        if (naturaleza.isEmpty()) return true;
        int32_t codigo = 0;
        plat::Value v(naturaleza);
        if (!booValidarElementoLista(lista(u"NATURALEZA_DON"_qs), v)) codigo = 65;
        else if (booTieneRepresentante(don) || sinNumero) {
            if (naturaleza != QLatin1String("F")) codigo = sinNumero ? 107 : 43;
        } else {
            bool fisica = false, comunidad = false;
            if (!booPersonaFisica(nif, fisica)) return false;
            if (fisica) {
                if (naturaleza != QLatin1String("F")) codigo = 43;
            } else {
                if (!booEntidadComunidadOAsociacion(nif, comunidad)) return false;
                if (comunidad) {
                    if (naturaleza != QLatin1String("E")) codigo = 45;
                } else if (naturaleza != QLatin1String("J")) {
                    codigo = 44;
                }
            }
        }
        if (codigo == 0) return true;
        reportar(errores, codigo, obj, u"NATURALEZA"_qs, naturaleza);
        return false;
    });
}

bool clsGesVal182::booValidarClaveDonacion(const InstanciaObjeto& dec, const InstanciaObjeto& don,
                                           clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Clave Donación"), [&] {
        int32_t regimen = entero(CampoDeclarante::REG_FISCAL, dec);
        QString clave = norm(texto(CampoDonante::CLAVE, don));
        if (regimen != 1) return true;
        int32_t codigo = 0;
        plat::Value v(clave);
        if (clave.isEmpty()) codigo = 1;
        else if (!booValidarElementoLista(lista(u"CLAVEDONACION"_qs), v)) codigo = 65;
        if (codigo == 0) return true;
        reportar(errores, codigo, strOBJ_DONANTE, u"CLAVE"_qs, clave);
        return false;
    });
}

bool clsGesVal182::booValidarMarcaEnEspecie(const InstanciaObjeto& don, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Marca En Especie"), [&] {
        QString marca = norm(texto(CampoDonante::DON_ESP, don));
        if (marca.isEmpty() || marca == QLatin1String("X")) return true;
        reportar(errores, 65, strOBJ_DONANTE, u"DON_ESP"_qs, marca);
        return false;
    });
}

bool clsGesVal182::booValidarImportesDonante(const InstanciaObjeto& don, const InstanciaObjeto& dec,
                                             clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Importes"), [&] {
        int32_t regimen = entero(CampoDeclarante::REG_FISCAL, dec);
        QString especie = norm(texto(CampoDonante::DON_ESP, don));
        plat::Amount dinero = importe(CampoDonante::DON_DIN, don);
        return booValidarImporteDonativo(dinero, regimen, especie, errores);
    });
}

bool clsGesVal182::booValidarImporteDonativo(plat::Amount p_curImporteDonacion, int32_t p_lngRegFiscal,
                                             const QString& p_strEnEspecie, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Importe Donativo"), [&] {
        bool enEspecie = p_strEnEspecie == QLatin1String("X");
        bool falta = p_curImporteDonacion.isZero() && (!enEspecie || p_lngRegFiscal == 1);
        if (!falta) return true;
        reportar(errores, 105, strOBJ_DONANTE, u"DON_DIN"_qs,
                 QString::number(plat::roundToLong(p_curImporteDonacion.toDouble())));
        return false;
    });
}

bool clsGesVal182::booValidarMarcaRevocacion(const InstanciaObjeto& dec, const InstanciaObjeto& don,
                                             clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Marca Revocación"), [&] {
        int32_t regimen = entero(CampoDeclarante::REG_FISCAL, dec);
        QString marca = norm(texto(CampoDonante::REVOCACION, don));
        if (regimen != 1 || marca.isEmpty() || marca == QLatin1String("X")) return true;
        reportar(errores, 65, strOBJ_DONANTE, u"REVOCACION"_qs, marca);
        return false;
    });
}

bool clsGesVal182::booValidarEjercicioRevocacion(const InstanciaObjeto& don, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Ejercicio Revocación"), [&] {
        QString marca = norm(texto(CampoDonante::REVOCACION, don));
        int32_t ejercicio = entero(CampoDonante::EJERCICIO_REV, don);
        int32_t codigo = 0;
        if (marca == QLatin1String("X")) {
            if (ejercicio == 0) codigo = 40;
            else if (ejercicio > 2003) codigo = 41;
        } else if (ejercicio != 0) {
            codigo = 42;
        }
        if (codigo == 0) return true;
        reportar(errores, codigo, strOBJ_DONANTE, u"EJERCICIO_REV"_qs, QString::number(ejercicio));
        return false;
    });
}

// ---- totals --------------------------------------------------------------

bool clsGesVal182::booValidarTotalesPresentador(const InstanciaObjeto& otros, const QString&, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Totales del Presentador"), [&] {
        bool ok = true;
        int32_t declarantes = entero(strOBJ_OTROS, u"TOT_DECLARANTES"_qs, otros);
        int32_t donantes = entero(strOBJ_OTROS, u"TOT_DONANTES"_qs, otros);
        if (declarantes < 2) {
            reportar(errores, 21, strOBJ_OTROS, u"TOT_DECLARANTES"_qs, QString::number(declarantes));
            ok = false;
        }
        if (donantes < 2) {
            reportar(errores, 22, strOBJ_OTROS, u"TOT_DONANTES"_qs, QString::number(donantes));
            ok = false;
        }
        return ok;
    });
}

bool clsGesVal182::booValidarTotalesDeclarante(const InstanciaObjeto& otros, const QString&, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Totales del Declarante"),
                     [&] { return booValidarTopeImporte(otros, strOBJ_OTROS, u"IMP_TOT_DON_DIN"_qs, 37, errores); });
}

bool clsGesVal182::booValidarTopeImporte(const InstanciaObjeto& instancia, const QString& objeto,
                                         const QString& propiedad, int32_t codigo, clsListaErrores& errores) {
    const QString titulo = QStringLiteral("Validar Tope de Importe");
    bool ok = true;
    plat::Amount valor;
    plat::Amount tope;
    if (!comprobar(titulo, [&] { valor = importe(objeto, propiedad, instancia); })) ok = false;
    if (!comprobar(titulo, [&] {
            int32_t n = goGestorObjetos->lngNumero(objeto, propiedad);
            if (n < 3) throw plat::Error(QStringLiteral("Invalid procedure call or argument"), plat::err::InvalidCall);
            auto t = plat::Amount::parse(QString(n - 2, QLatin1Char('9')) + QStringLiteral(".99"));
            if (!t) throw plat::Error(QStringLiteral("Overflow"), plat::err::Overflow);
            tope = *t;
        }))
        ok = false;
    if (valor > tope) {
        reportar(errores, codigo, objeto, propiedad, valor.toString());
        ok = false;
    }
    return ok;
}

// ---- shared field checks -------------------------------------------------

bool clsGesVal182::booValidarCamposObligatorios(const QString& objeto, const InstanciaObjeto& instancia,
                                                clsListaErrores& errores) {
    return comprobar(QStringLiteral("Campos obligatorios"), [&] {
        bool porPosicion = true;
        if (m_Plan && objeto == strOBJ_DONANTE && booCamposObligatoriosPorPosicion(instancia, errores, porPosicion))
            return porPosicion;
        objects::ListaPropiedades propiedades;
        goGestorObjetos->ObtenerListaPropiedades(objeto, propiedades);
        const bool donante = objeto == strOBJ_DONANTE;
        QString campoNombre;
        if (donante)
            campoNombre = plat::trimBlanks(texto(CampoDonante::COD_REP, instancia)) == QLatin1String("0")
                              ? u"NOMBRE"_qs
                              : u"NOMBRE_REP"_qs;
        bool ok = true;
        for (const QString& propiedad : propiedades) {
            const QString p = norm(propiedad);
            bool falta;
            if (donante && (p == QLatin1String("NOMBRE") || p == QLatin1String("NOMBRE_REP"))) {
                if (p != campoNombre) continue;
                falta = goGestorObjetos->booVacio(objeto, propiedad, instancia);
            } else {
                falta = goGestorObjetos->booErrorDatoObligatorio(objeto, propiedad, instancia);
            }
            if (falta) {
                reportar(errores, 1, objeto, propiedad, QString());
                ok = false;
            }
        }
        return ok;
    });
}

bool clsGesVal182::booCamposObligatoriosPorPosicion(const InstanciaObjeto& donante, clsListaErrores& errores,
                                                    bool& ok) const {
    const std::vector<int>* posiciones = m_Plan->m_Todas.posiciones(donante);
    if (!posiciones) return false;
    for (int p : *posiciones)
        if (p == 0) return false;
    const QString campoNombre = plat::trimBlanks(texto(CampoDonante::COD_REP, donante)) == QLatin1String("0")
                                    ? u"NOMBRE"_qs
                                    : u"NOMBRE_REP"_qs;
    ok = true;
    for (size_t j = 0; j < m_Plan->m_Propiedades.size(); ++j) {
        const PlanDonante::Propiedad& propiedad = m_Plan->m_Propiedades[j];
        const QString& p = propiedad.strNorma;
        if (p == QLatin1String("NOMBRE") || p == QLatin1String("NOMBRE_REP")) {
            if (p != campoNombre) continue;
        } else if (!propiedad.booObligatorio) {
            continue;
        }
        if (m_Plan->m_Todas.tipo(int(j)) == QLatin1String("BOO")) continue;
        const plat::Value& v = donante.item((*posiciones)[j]);
        bool falta = false;
        if (v.is(plat::VType::Currency)) falta = v.amount().isZero();
        else if (v.is(plat::VType::Long)) falta = v.i32() == 0;
        else if (v.is(plat::VType::String)) falta = plat::trimBlanks(v.str()).isEmpty();
        if (falta) {
            reportar(errores, 1, strOBJ_DONANTE, propiedad.strNombre, QString());
            ok = false;
        }
    }
    return true;
}

bool clsGesVal182::booValidarNif(const QString& nif) {
    bool correcto = false;
    bool ok = comprobar(QStringLiteral("Validar Nif"), [&] {
        validators::clsValNIF nuevo;
        correcto = nifAnalizado(nif, nuevo).booVal_Correcto();
    });
    return ok && correcto;
}

bool clsGesVal182::booPersonaFisica(const QString& nif, bool& flag) {
    flag = false;
    return comprobar(QStringLiteral("Persona Fisica"), [&] {
        validators::clsValNIF nuevo;
        flag = nifAnalizado(nif, nuevo).booPF();
    });
}

bool clsGesVal182::booEntidadComunidadOAsociacion(const QString& nif, bool& flag) {
    flag = false;
    return comprobar(QStringLiteral("Persona Fisica"), [&] {
        validators::clsValNIF nuevo;
        const validators::clsValNIF& v = nifAnalizado(nif, nuevo);
        flag = v.booPJComunidadDeBienes() || v.booPJAsociacion() || v.booPJComunidadDePropietarios();
    });
}

bool clsGesVal182::booNifExtranjero(const QString& nif, bool& flag) {
    flag = false;
    return comprobar(QStringLiteral("Nif extranjero"), [&] {
        validators::clsValNIF nuevo;
        const validators::clsValNIF& v = nifAnalizado(nif, nuevo);
        flag = v.booPFExtranjeroConNie() || v.booPFExtranjeroConNieNoResidente() || v.booPFExtranjeroSinNie();
    });
}

bool clsGesVal182::booPersonaNoResidente(const QString& nif, bool& flag) {
    flag = false;
    return comprobar(QStringLiteral("Persona No Residente"), [&] {
        validators::clsValNIF nuevo;
        flag = nifAnalizado(nif, nuevo).booPJEntidadNoResidente();
    });
}

bool clsGesVal182::booTieneRepresentante(const InstanciaObjeto& donante) {
    bool tiene = false;
    bool ok = comprobar(QStringLiteral("Tiene Representante"), [&] {
        tiene = plat::trimBlanks(texto(CampoDonante::COD_REP, donante)) != QLatin1String("0");
    });
    return ok && tiene;
}

bool clsGesVal182::booValidarNombre(const QString& nif, const QString& nombre, const QString& objeto,
                                    const QString& campo, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Nombre"), [&] {
        int palabras = intPalabras(nombre);
        bool fisica = false, extranjero = false;
        if (!booPersonaFisica(nif, fisica)) return false;
        if (!fisica) return true;
        if (!booNifExtranjero(nif, extranjero)) return false;
        int32_t codigo = 0;
        if (extranjero && palabras < 2) codigo = 3;
        else if (!extranjero && palabras < 3) codigo = 10;
        if (codigo == 0) return true;
        reportar(errores, codigo, objeto, campo, nombre);
        return false;
    });
}

bool clsGesVal182::booValidarNombreContacto(const QString& contacto, const QString& objeto, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Nombre de Contacto"), [&] {
        if (intPalabras(contacto) >= 2) return true;
        reportar(errores, 3, objeto, u"NOM_CONTACTO"_qs, contacto);
        return false;
    });
}

bool clsGesVal182::booValidarTipoContacto(const InstanciaObjeto& instancia, const QString& letra, const QString& objeto) {
    return comprobar(QStringLiteral("Validar Tipo de Contacto"), [&] {
        QString nif = texto(objeto, u"NIF"_qs, instancia);
        QString tipo = norm(texto(objeto, u"TIPO_CONTACTO"_qs, instancia));
        if (tipo != letra) return true;
        bool fisica = false;
        if (!booPersonaFisica(nif, fisica)) return false;
        return fisica;
    });
}

bool clsGesVal182::booValidarTelefono(QString& telefono) {
    return comprobar(QStringLiteral("Validar Teléfono"), [&] {
        telefono = plat::trimBlanks(telefono);
        if (telefono.isEmpty()) return true;
        if (telefono.size() != 9) return false;
        for (QChar c : telefono)
            if (c.unicode() < '0' || c.unicode() > '9') return false;
        return true;
    });
}

bool clsGesVal182::booValidarCodigoPostal(const ListaDescripciones& provincias, const QString& cp, bool& encontrado,
                                          int32_t& codProvincia) {
    encontrado = false;
    bool ok = comprobar(QStringLiteral("Validar Codigo Postal"), [&] {
        int32_t prefijo = plat::roundToLong(plat::leadingNumber(cp.left(2)));
        for (int i = 1; i <= provincias.count(); ++i) {
            const auto& item = provincias.item(QStringLiteral("K_") + QString::number(i));
            if (plat::roundToLong(plat::leadingNumber(item.CODIGO)) == prefijo) {
                encontrado = true;
                codProvincia = prefijo;
                break;
            }
        }
    });
    return ok && codProvincia != 0;
}

bool clsGesVal182::booValidarRepresentante(const InstanciaObjeto& instancia, const QString& objeto,
                                           clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Representante"), [&] {
        const bool presentador = objeto == strOBJ_PRESENTADOR;
        const int32_t faltaCodigo = presentador ? 100 : 101;
        const int32_t igualCodigo = presentador ? 102 : 103;
        bool fisica = false;
        if (!booPersonaFisica(texto(objeto, u"NIF"_qs, instancia), fisica)) return false;
        QString representante = plat::trimBlanks(texto(objeto, u"NOMBRE_REP"_qs, instancia));
        QString cargo = plat::trimBlanks(texto(objeto, u"CARGO_REP"_qs, instancia));
        bool ok = true;
        if (!fisica) {
            if (representante.isEmpty()) {
                reportar(errores, faltaCodigo, objeto, u"NOMBRE_REP"_qs, QString());
                ok = false;
            } else {
                // Both sides in one form: a stored name with blanks around it
                // is the same name.
                QString nombre = norm(texto(objeto, u"NOMBRE"_qs, instancia));
                if (nombre == plat::upper(representante)) {
                    reportar(errores, igualCodigo, objeto, u"NOMBRE_REP"_qs, representante);
                    ok = false;
                }
            }
            if (cargo.isEmpty()) {
                reportar(errores, faltaCodigo, objeto, u"CARGO_REP"_qs, QString());
                ok = false;
            }
        }
        if (!representante.isEmpty() && intPalabras(representante) < 2) {
            reportar(errores, 3, objeto, u"NOMBRE_REP"_qs, representante);
            ok = false;
        }
        return ok;
    });
}

// ---- list look-ups (silent) ------------------------------------------------

bool clsGesVal182::booValidarSiglas(const ListaDescripciones& p_colSiglas, const QString& p_strCod) const {
    try {
        const auto* item = p_colSiglas.find(QStringLiteral("K_") + norm(p_strCod));
        return item && !item->DES_CAS.isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

bool clsGesVal182::booValidarProvincia(const ListaDescripciones& p_colProvincias, QString& p_strProvincia,
                                       bool& p_booCorrecta, const QString& p_strIdioma, int32_t& p_lngCodProvincia,
                                       bool p_booCodProvincia) const {
    p_booCorrecta = false;
    try {
        const bool cas = p_strIdioma == QLatin1String("C");
        const bool eus = p_strIdioma == QLatin1String("E");
        if (!p_booCodProvincia && !cas && !eus) return false;
        const QString buscada = common::TextoHost::strFormaHost(p_strProvincia);
        for (const auto& item : p_colProvincias) {
            if (p_booCodProvincia) {
                if (plat::roundToLong(plat::leadingNumber(item.CODIGO)) == p_lngCodProvincia) {
                    p_booCorrecta = true;
                    p_strProvincia = cas ? item.DES_CAS : item.DES_EUS;
                    break;
                }
            } else if (common::TextoHost::strFormaHost(cas ? item.DES_CAS : item.DES_EUS) == buscada) {
                p_booCorrecta = true;
                p_lngCodProvincia = plat::roundToLong(plat::leadingNumber(item.CODIGO));
                break;
            }
        }
        return p_booCorrecta;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsGesVal182::booValidarElementoLista(const ListaDescripciones& p_colLista, plat::Value& p_varCodigo) const {
    try {
        if (p_varCodigo.is(plat::VType::String)) {
            p_varCodigo = plat::Value(norm(p_varCodigo.str()));
            for (const auto& item : p_colLista)
                if (norm(item.CODIGO) == p_varCodigo.str()) return true;
            return false;
        }
        double numero;
        switch (p_varCodigo.type()) {
            case plat::VType::Integer: numero = p_varCodigo.i16(); break;
            case plat::VType::Long: numero = p_varCodigo.i32(); break;
            case plat::VType::Double: numero = p_varCodigo.dbl(); break;
            case plat::VType::Currency: numero = p_varCodigo.amount().toDouble(); break;
            case plat::VType::Empty: numero = 0; break;
            default: return false;
        }
        for (const auto& item : p_colLista)
            if (plat::leadingNumber(item.CODIGO) == numero) return true;
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace declvalidation
