#include "shell/Tessal_MAIN_Registros.h"

#include <QCoreApplication>

#include "common/BFG_STR.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Proveedores.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace shell::Tessal_MAIN {

namespace {

const QString kOrveldia = QStringLiteral("Orveldia");

template <class T>
T& requerir(const std::shared_ptr<T>& p, const char* nombre) {
    if (!p)
        throw plat::err::objectNotSet(QLatin1String(nombre));
    return *p;
}

QString literal(const QString& texto) {
    QString t = texto;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The rows of one statement on the data database; a refusal is the storage
// object's to report and leaves no rows.
storage::FilasDatos filas(const QString& p_strSQL) {
    storage::FilasDatos datos;
    requerir(gobjBDEscritura, "gobjBDEscritura").booRecuperarDatosSQL(p_strSQL, datos, false);
    return datos;
}

// The first column of the first row; a fault when there is none.
QString primerValor(const storage::FilasDatos& p_Filas) {
    if (p_Filas.isEmpty()) throw plat::err::fault(plat::err::NoCurrentRecord);
    return p_Filas.item(1)->item(1);
}

// The tag of a property, trimmed and upper-cased, and the key of its file
// text; false when the property takes no part (no tag or no counter).
bool datosPropiedad(const objects::clsgestorObjetos& p_Gestor, const QString& p_strObjeto,
                    const QString& p_strPropiedad, QString& p_strTag, QString& p_strClave) {
    p_strTag = plat::upper(plat::trimBlanks(p_Gestor.strTag(p_strObjeto, p_strPropiedad)));
    if (p_strTag.isEmpty()) return false;
    const int32_t contador = p_Gestor.lngContador(p_strObjeto, p_strPropiedad);
    if (contador <= 0) return false;
    p_strClave = QStringLiteral("K_") + QString::number(contador);
    return true;
}

// Calls p_Hacer(tag, key) for every property of the object that takes part,
// in definition order. These run for every donor of a run: the definition's
// kept cells answer, and whatever they cannot answer is asked by name, so
// that a fault in the definition is shown as it always was.
template <class F>
void PropiedadesQueParticipan(const objects::clsgestorObjetos& p_Gestor, const QString& p_strObjeto,
                              const QString& p_strTitulo, F&& p_Hacer) {
    const objects::clsDefinicionObjeto* d = nullptr;
    try {
        d = &p_Gestor.definicion(p_strObjeto);
    } catch (const std::exception&) {
        // Asked again below, where the missing object is shown.
    }
    // Rows whose name is not the key they were loaded under are listed and
    // asked by name, as the list has always read them.
    const int n = d ? d->Propiedades.count() : 0;
    for (int i = 1; d && i <= n; ++i) {
        const storage::FilaDatosPtr* f = d->Propiedades.itemAt(i);
        const QString* campo = f && *f ? (*f)->itemAt(objects::col::CAMPO) : nullptr;
        const QString* clave = d->Propiedades.keyRefAt(i);
        if (!campo || !clave || campo->isEmpty() || *campo != *clave) d = nullptr;
    }
    if (!d) {
        objects::ListaPropiedades propiedades;
        if (!plat::trap(p_strTitulo, [&] { p_Gestor.ObtenerListaPropiedades(p_strObjeto, propiedades); })) return;
        for (const QString& propiedad : propiedades) {
            QString tag, clave;
            if (plat::trap(p_strTitulo, [&] { return datosPropiedad(p_Gestor, p_strObjeto, propiedad, tag, clave); }))
                p_Hacer(tag, clave);
        }
        return;
    }
    for (int i = 1; i <= n; ++i) {
        const objects::clsDefinicionObjeto::Celda* tag = d->celda(i, objects::col::TAG);
        if (tag && tag->codigo.isEmpty()) continue;
        const objects::clsDefinicionObjeto::Celda* contador = tag ? d->celda(i, objects::col::CONTADOR) : nullptr;
        if (contador && contador->esNumero) {
            if (contador->numero > 0) p_Hacer(tag->codigo, contador->clave);
            continue;
        }
        QString t, clave;
        if (plat::trap(p_strTitulo,
                       [&] { return datosPropiedad(p_Gestor, p_strObjeto, d->Propiedades.keyRef(i), t, clave); }))
            p_Hacer(t, clave);
    }
}

// The leading decimal digits of a text as a number; 0 without any.
int64_t digitosIniciales(const QString& p_strTexto) {
    int64_t n = 0;
    for (QChar c : p_strTexto) {
        if (c < u'0' || c > u'9') break;
        n = n * 10 + (c.unicode() - u'0');
        if (n > 0x7FFFFFFF) throw plat::err::fault(plat::err::Overflow);
    }
    return n;
}

}  // namespace

QString strObtenerMensaje(const QString& p_strGrupo, int32_t p_lngNumero, const QString& p_strIdioma) {
    QString texto;
    plat::trap(QStringLiteral("Obtener Mensaje"), [&] {
        texto = requerir(gobjGestorMensajes, "gobjGestorMensajes").strMensaje(p_strGrupo, p_lngNumero, p_strIdioma);
    });
    return texto;
}

bool booRecuperarDatosConexion(const QString& p_strConexion, objects::DatosObjetos& p_Datos,
                               storage::clsGestorConexSQL& p_GestorConexiones,
                               const objects::clsgestorObjetos& p_GestorObjetos, storage::IAlmacenDatos* p_Almacen) {
    return plat::trap(QStringLiteral("Recuperar datos conexion"), [&] {
        storage::FilasDatos datos;
        // The database storage reads one prepared text for every key (a run
        // loads each of its donors so); any other storage takes the values
        // written into the text.
        storage::IAlmacenDatos* destino = p_Almacen ? p_Almacen : gobjBDEscritura.get();
        if (auto* bd = dynamic_cast<storage::clsInterfazAlmacDAO36*>(destino)) {
            std::vector<storage::SentenciaParametros> sentencias;
            if (!p_GestorConexiones.booGenerarSELECTParametros(
                    p_strConexion, p_Datos, requerir(gobjGestorObjetos, "gobjGestorObjetos"), sentencias))
                return false;
            if (sentencias.empty()) return false;
            if (!bd->booRecuperarDatosSQL(sentencias.front().strSQL, sentencias.front().valores, datos, false))
                return false;
        } else {
            storage::ListaTextos sentencias;
            if (!p_GestorConexiones.booGenerarSELECT(p_strConexion, p_Datos,
                                                     requerir(gobjGestorObjetos, "gobjGestorObjetos"), sentencias))
                return false;
            if (sentencias.isEmpty()) return false;
            storage::IAlmacenDatos& almacen = p_Almacen ? *p_Almacen : requerir(gobjBDEscritura, "gobjBDEscritura");
            if (!almacen.booRecuperarDatosSQL(sentencias.item(1), datos, false)) return false;
        }
        if (datos.isEmpty()) return false;
        // A row that could not be written into the instances is no load.
        return p_GestorConexiones.booBAS_MEM(p_strConexion, *datos.item(1), p_Datos, p_GestorObjetos);
    });
}

void ConvertirImportes(objects::ValoresMAC& p_MAC, const objects::clsgestorObjetos& p_GestorObjetos,
                       const QString& p_strObjeto) {
    const QString titulo = QStringLiteral("Convertir Importes");
    PropiedadesQueParticipan(p_GestorObjetos, p_strObjeto, titulo, [&](const QString& tag, const QString& clave) {
        plat::trap(titulo, [&] {
            QString& texto = p_MAC.item(clave);
            if (tag.contains(QStringLiteral("IMP"))) texto.remove(QLatin1Char('.'));
        });
    });
}

void AgregarDatosDuplicados(objects::ValoresMAC& p_MAC, const objects::clsgestorObjetos& p_GestorObjetos,
                            const QString& p_strObjeto) {
    const QString titulo = QStringLiteral("Agregar Datos Duplicados");
    PropiedadesQueParticipan(p_GestorObjetos, p_strObjeto, titulo, [&](const QString& tag, const QString& clave) {
        QString texto;
        if (!plat::trap(titulo, [&] { texto = p_MAC.item(clave); })) return;
        // Only a part "C<counter>" asks for a copy.
        if (!tag.contains(QLatin1Char('C'))) return;
        plat::Collection<QString> partes;
        common::BFG_STR::DescomponerCadena(tag, QStringLiteral(","), partes, 0, true);
        for (const QString& parte : partes) {
            plat::trap(titulo, [&] {
                if (parte.size() <= 1 || parte.front() != u'C') return;
                const QString destino = QStringLiteral("K_") + QString::number(digitosIniciales(parte.mid(1)));
                if (!p_MAC.tryAdd(texto, destino)) throw plat::err::fault(plat::err::KeyInUse, destino);
            });
        }
    });
}

bool booExistePresentador() {
    return plat::trap(QStringLiteral("Existe Presentador"), [] {
        const storage::FilasDatos datos = filas(QStringLiteral("SELECT NIF FROM PRESENTADOR"));
        return !datos.isEmpty() && !datos.item(1)->item(1).isEmpty();
    });
}

bool booExisteDeclarante(const QString& p_strNif) {
    return plat::trap(QStringLiteral("Existe Declarante"), [&] {
        return !filas(QStringLiteral("SELECT NIF FROM DECLARANTE WHERE NIF = ") + literal(p_strNif)).isEmpty();
    });
}

bool booTieneDonantes(const QString& p_strNifDeclarante) {
    return plat::trap(QStringLiteral("Tiene Donantes"), [&] {
        return !filas(QStringLiteral("SELECT NIF FROM DONANTE WHERE NIF_DEC = ") + literal(p_strNifDeclarante))
                    .isEmpty();
    });
}

int32_t lngNumeroDeclarantes() {
    int32_t n = 0;
    plat::trap(QStringLiteral("Número de Declarantes"), [&] {
        n = plat::roundToLong(plat::leadingNumber(primerValor(filas(QStringLiteral("SELECT COUNT(NIF) FROM DECLARANTE")))));
    });
    return n;
}

QString strObtenerMarcaEnEspecie(int32_t p_lngCodigoDonante) {
    QString marca;
    plat::trap(QStringLiteral("Obtener Marca En Especie"), [&] {
        marca = primerValor(filas(QStringLiteral("SELECT DON_ESP FROM DONANTE WHERE COD_DON =") +
                                  QString::number(p_lngCodigoDonante)));
    });
    return marca;
}

QString strObtenerMarcaRevocacion(int32_t p_lngCodigoDonante) {
    QString marca;
    plat::trap(QStringLiteral("Obtener Marca Revocación"), [&] {
        marca = primerValor(filas(QStringLiteral("SELECT REVOCACION FROM DONANTE WHERE COD_DON =") +
                                  QString::number(p_lngCodigoDonante)));
    });
    return marca;
}

void DatosPresentador(const QString& p_strIdioma) {
    plat::trap(QStringLiteral("Datos Presentador"), [&] {
        const auto& fabrica = proveedores().presentador;
        if (!fabrica) return;
        std::unique_ptr<IPresentador> presentador = fabrica();
        if (!presentador) return;
        objects::InstanciaObjetoPtr instancia;
        presentador->booBAS_MEM(instancia);
        if (!instancia) throw plat::err::objectNotSet(QStringLiteral("PRESENTADOR"));
        QString nif;
        requerir(gobjGestorObjetos, "gobjGestorObjetos")
            .RecuperarValor(QStringLiteral("PRESENTADOR"), QStringLiteral("NIF"), nif, *instancia);
        if (!plat::trimBlanks(nif).isEmpty() &&
            !requerir(gobjGestorRed, "gobjGestorRed").booBloquear(QStringLiteral("PRESENTADOR"), nif)) {
            plat::msgBox(strObtenerMensaje(QStringLiteral("PAN"), 65, p_strIdioma), plat::mb::Information, kOrveldia);
            return;
        }
        presentador->MostrarVentana(p_strIdioma, instancia);
        QCoreApplication::processEvents();
    });
}

QString strObtenerNifInterno(int32_t p_lngCodigoDonante) {
    QString nif;
    plat::trap(QStringLiteral("Obtener Nif Interno"),
               [&] { nif = QStringLiteral("~~") + plat::formatZeroPadded(p_lngCodigoDonante, 7); });
    return nif;
}

bool booEsNifInterno(int32_t p_lngCodigoDonante, const QString& p_strNif) {
    // Asked once per donor of a run: a NIF that does not open as an internal
    // one is told without making the internal one.
    if (!p_strNif.startsWith(QLatin1String("~~"))) return false;
    return plat::trap(QStringLiteral("Es Nif Interno"),
                      [&] { return p_strNif == strObtenerNifInterno(p_lngCodigoDonante); });
}

bool booEsBDAnterior(const QString&) {
    return true;
}

}  // namespace shell::Tessal_MAIN
