// The validation run: the data file read line by line, each line prepared,
// identified, corrected and checked with the record format engine, handed to
// the importer when it is a record of an entity, counted, shown and kept, or
// rejected into the log "Importacion.Log".
//
// A record the importer validates with findings is kept like a correct one:
// the user learns of it from the erroneous counter and the error list. Only
// what the importer rejects, and lines that are of no entity or do not pass
// their format's check, stay out. A line whose length is not its format's
// does not pass (cut short or run long, it would otherwise pass for the
// record its type names).
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QComboBox>

#include "common/BFG_FIC.h"
#include "common/BFG_STR.h"
#include "common/FuncConversionYColecciones.h"
#include "dialogs/F_AVANCE.h"
#include "import/F_IMPORTAR.h"
#include "import/clsGesImportacion.h"
#include "platform/BusyCursor.h"
#include "platform/Codec.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "print_support/FuncionesImpresion.h"
#include "recordformat/Elementos.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "validators/FuncionesBasicas.h"

namespace import {

namespace {

constexpr int kIndiceOtros = 99;
constexpr int32_t kMaximoLog = 500;
// A line longer than this comes in pieces, each one a line: no record of an
// import format is anywhere near it, and memory stays bounded whatever the file.
constexpr qsizetype kLineaMaxima = 64 * 1024;

QString conSeparadores(const QString& p_strTexto) {
    // Grouping "," and decimal "." of the fixed patterns, in the system's signs.
    QString out = p_strTexto;
    out.replace(QLatin1Char(','), QChar(0x1));
    out.replace(QLatin1Char('.'), common::FuncConversionYColecciones::strSeparadorDecimal());
    out.replace(QChar(0x1), common::FuncConversionYColecciones::strSeparadorMiles());
    return out;
}

// The engine's corrections of a line as rows of the error tree: message,
// field, value.
dialogs::ColeccionErrores filasCorrecciones(const recordformat::Valores& p_colCorrecciones) {
    dialogs::ColeccionErrores filas;
    for (const plat::Value& v : p_colCorrecciones) {
        auto fila = std::make_shared<dialogs::EntradaErrorArbol>();
        if (v.is(plat::VType::Object)) {
            const recordformat::Valores& c = recordformat::coleccionDe(v);
            for (int i = 1; i <= c.count(); ++i) fila->add(recordformat::textoValor(c(i)), c.keyRef(i));
        } else {
            fila->add(recordformat::textoValor(v));
        }
        filas.add(fila);
    }
    return filas;
}

}  // namespace

void F_IMPORTAR::EscribirRechazado(int32_t p_lngNumero, const QString& p_strLinea,
                                   plat::Collection<QString>& p_colMensajes) {
    plat::quietly([&] {
        if (lngContador(lblRechazados.at(kIndiceOtros)) > kMaximoLog) return;
        const QString fin = QStringLiteral("\r\n");
        QString entrada = common::BFG_STR::strJustificar(QString::number(p_lngNumero), common::BFG_STR::TipoTexto,
                                                         common::BFG_STR::AlinearDerecha, 7) +
                          QStringLiteral("  ") + p_strLinea + fin + QStringLiteral(" ") + fin;
        while (p_colMensajes.count() > 0) {
            entrada += QString(10, QLatin1Char(' ')) + QStringLiteral("* ") + p_colMensajes(1) + fin;
            p_colMensajes.remove(1);
        }
        entrada += QStringLiteral(" ") + fin;
        QFile log(plat::paths::normalize(strFicheroLog));
        if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return;
        log.write(plat::encode(entrada, plat::CodePage::Windows1252));
    });
}

bool F_IMPORTAR::booObtenerDatosValidacion(shell::DatosImportacion& p_Datos, const clsEntidad& p_Entidad,
                                           const std::shared_ptr<objects::ValoresMAC>& p_Valores,
                                           const plat::Collection<QString>& p_colUltimasClaves) {
    bool correcto = false;
    plat::trap(QString(), [&] {
        p_Datos.add(p_Valores, p_Entidad.strNombre);
        const clsEntidad* actual = &p_Entidad;
        while (!actual->booEsRaiz()) {
            const QString& clave = p_colUltimasClaves.item(actual->strPadre);
            if (clave.isEmpty()) return;
            const clsDatoImpPtr padre = colDatos->padre(clave);
            if (!padre) return;
            p_Datos.add(padre->colMac, padre->strEntidad);
            actual = objGesImportacion->colEntidades.item(padre->strEntidad).get();
        }
        correcto = true;
    });
    return correcto;
}

void F_IMPORTAR::AgregarHallazgos(const QString& p_strClave, plat::Collection<QString>& p_colMensajes) const {
    plat::quietly([&] {
        if (!objGesImportacion || !objGesImportacion->objArbolErrores) return;
        const dialogs::clsGrupoErroresPtr* grupo = objGesImportacion->objArbolErrores->colErrores->find(p_strClave);
        if (!grupo) return;
        for (const dialogs::EntradaErrorArbolPtr& e : (*grupo)->colErrores()) {
            QString texto = e->count() >= 1 ? e->item(1) : QString();
            const QString campo = e->count() >= 2 ? e->item(2).trimmed() : QString();
            const QString valor = e->count() >= 3 ? e->item(3).trimmed() : QString();
            if (!campo.isEmpty() || !valor.isEmpty()) {
                texto += QStringLiteral(" (") + campo;
                if (!valor.isEmpty()) texto += (campo.isEmpty() ? QString() : QStringLiteral(": ")) + valor;
                texto += QLatin1Char(')');
            }
            p_colMensajes.add(texto);
        }
    });
}

// What one validation run carries from line to line. A fault in a step is
// shown and ends the run.
struct F_IMPORTAR::EstadoValidacion {
    bool error = false;
    bool hallazgos = false;
    QString ficheroFormato;
    recordformat::clsProcesadorFicheros* motor = nullptr;
    std::shared_ptr<shell::IImportador> host;
    qint64 tamano = 0;
    // The records treated, each key "K_" + this number.
    int32_t n = 0;
    // The key of the last record of each entity, the parent of what follows.
    plat::Collection<QString> colUltimasClaves;
    recordformat::Valores correcciones;
    // Each format's record length, read once: the formats do not change
    // while a run reads the file.
    QHash<QString, int32_t> longitudes;
    // The run's formats by position (null: by name), and the current line's.
    PlanValidacion* plan = nullptr;
    PlanValidacion::Formato* formato = nullptr;
    // By position: where each entity's parent keeps its last key (0: not
    // yet looked up), and the levels above each entity's records as the
    // by-name walk last found them, good while no record of a parent came
    // since (`vez` counts those).
    struct Niveles {
        uint64_t vez = 0;
        shell::DatosImportacion molde;
    };
    std::vector<int> posicionPadre;
    std::vector<Niveles> niveles;
    std::vector<bool> esPadre;
    uint64_t vez = 1;

    // Whatever f answers, a step counts as done unless it fails.
    template <class F>
    void paso(F&& f) {
        if (!plat::trap(QStringLiteral("Procesar Fichero"), [&] { f(); })) error = true;
    }
};

bool F_IMPORTAR::booPrepararValidacion(EstadoValidacion& e) {
    QSet<QString> padres;
    e.paso([&] {
        booExistenRegistros = false;
        if (objGesImportacion)
            for (const clsEntidadPtr& ent : objGesImportacion->colEntidades)
                if (!ent->booEsRaiz()) padres.insert(ent->strPadre);
        colDatos = std::make_unique<AlmacenRegistros>(padres);
        booHayCorrectos = false;
    });
    clsFtoImportacion* formato = nullptr;
    e.paso([&] {
        formato = formatoElegido();
        if (!formato) throw plat::err::fault(plat::err::SubscriptOutOfRange);
    });
    if (!e.error) {
        e.ficheroFormato = formato->strFichero;
        e.motor = formato->objZavEzaheros.get();
    }
    m_Plan.reset();
    if (!e.error && booPorPosicion && e.motor) m_Plan = std::make_unique<PlanValidacion>(*e.motor);
    e.plan = m_Plan.get();
    e.paso([&] { objGesImportacion->objArbolErrores->Inicializar(); });
    e.paso([&] {
        if (!e.host) throw plat::err::objectNotSet();
        e.host->CargarFormato(e.ficheroFormato);
    });
    if (!e.error) {
        e.paso([&] {
            common::BFG_FIC::booBorrarFichero(strFicheroLog);
            const QFileInfo info(plat::paths::resolve(lblFichero->text().trimmed()));
            if (!info.isFile()) throw plat::err::fault(plat::err::FileNotFound, lblFichero->text().trimmed());
            e.tamano = info.size();
        });
        PonerContadoresACero();
    }
    e.paso([&] {
        for (const clsEntidadPtr& ent : objGesImportacion->colEntidades) {
            e.colUltimasClaves.add(QString(), ent->strNombre);
            e.esPadre.push_back(padres.contains(ent->strNombre));
        }
        e.posicionPadre.assign(e.esPadre.size(), 0);
        e.niveles.resize(e.esPadre.size());
    });
    return !e.error;
}

bool F_IMPORTAR::booVerificarLinea(EstadoValidacion& e, QString& p_strLinea, QString& p_strFormato,
                                   plat::Collection<QString>& p_colMensajes) {
    bool verificado = false;
    e.paso([&] {
        if (e.host->booIdentificarRegistrosEspeciales(p_strLinea, p_strFormato, false, e.ficheroFormato))
            p_colMensajes.clear();
        else
            p_strFormato.clear();
    });
    e.paso([&] {
        if (p_strFormato.isEmpty()) p_strFormato = e.motor->strFormato(p_strLinea);
    });
    if (p_strFormato.isEmpty()) return false;
    e.formato = e.plan ? e.plan->formato(p_strFormato) : nullptr;
    if (e.formato) {
        // The engine's correction, with the format found once. A line it
        // checks without a finding is not changed by it, so a second check
        // would find the same nothing: it is left out.
        bool limpio = false;
        e.paso([&] {
            QString corregida;
            const bool sinFallo = plat::trap(QStringLiteral("strCorregirErroresFormato"), [&] {
                recordformat::ClsFormato& f = *e.formato->formato;
                recordformat::clsInformeErrores informe;
                informe.Inicializar(f.strNombre(), p_strLinea);
                recordformat::Valores errores;
                limpio = f.booVerificarRegistro(p_strLinea, errores, &informe);
                if (informe.lngCorregidos() > 0) {
                    corregida = informe.strRegistroCorregido;
                    informe.InformeModificaciones(e.correcciones);
                } else {
                    corregida = p_strLinea;
                }
            });
            if (!sinFallo) limpio = false;
            if (!corregida.isEmpty()) p_strLinea = corregida;
        });
        if (limpio && !e.error) {
            if (p_strLinea.size() == e.formato->longitud) return true;
            p_colMensajes.add(strTextoMensaje(QStringLiteral("M_LONGITUD_REGISTRO")) +
                              QStringLiteral(" (%1 / %2)").arg(p_strLinea.size()).arg(e.formato->longitud));
            return false;
        }
    } else {
        e.paso([&] {
            const QString corregida = e.motor->strCorregirErroresFormato(p_strLinea, p_strFormato, e.correcciones);
            if (!corregida.isEmpty()) p_strLinea = corregida;
        });
    }
    e.paso([&] {
        recordformat::Valores verificacion;
        QString f = p_strFormato;
        verificado = e.motor->booVerificarRegistro_Extendida(p_strLinea, verificacion, f);
        for (const plat::Value& v : verificacion) p_colMensajes.add(recordformat::textoValor(v));
        if (!verificado) return;
        auto hallada = e.longitudes.constFind(p_strFormato);
        if (hallada == e.longitudes.constEnd())
            hallada = e.longitudes.insert(p_strFormato, e.motor->colFormatos().item(p_strFormato)->lnglongitud());
        const int32_t longitud = *hallada;
        if (p_strLinea.size() != longitud) {
            p_colMensajes.add(strTextoMensaje(QStringLiteral("M_LONGITUD_REGISTRO")) +
                              QStringLiteral(" (%1 / %2)").arg(p_strLinea.size()).arg(longitud));
            verificado = false;
        }
    });
    return verificado;
}

void F_IMPORTAR::TratarRegistro(EstadoValidacion& e, const clsEntidad& p_Entidad, int p_intIndice,
                                const QString& p_strLinea, const QString& p_strFormato,
                                plat::Collection<QString>& p_colMensajes) {
    const int i = p_intIndice;
    sumar(lblProcesados.at(i));
    ++e.n;
    QString clave = QStringLiteral("K_") + QString::number(e.n);
    QString clavePadre;
    if (e.plan) {
        // The entities' last keys lie in the entities' order.
        if (!p_Entidad.booEsRaiz()) {
            int& padre = e.posicionPadre[size_t(i)];
            if (padre == 0) padre = e.colUltimasClaves.indexOf(p_Entidad.strPadre);
            clavePadre = padre > 0 ? e.colUltimasClaves(padre) : e.colUltimasClaves.item(p_Entidad.strPadre);
        }
        e.colUltimasClaves(i + 1) = clave;
        if (e.esPadre[size_t(i)]) ++e.vez;
    } else {
        clavePadre = p_Entidad.booEsRaiz() ? QString() : e.colUltimasClaves.item(p_Entidad.strPadre);
        e.colUltimasClaves.item(p_Entidad.strNombre) = clave;
    }
    auto valores = std::make_shared<objects::ValoresMAC>();
    if (e.formato) {
        e.plan->Partir(*e.formato, p_strLinea, *valores);
    } else {
        QString f = p_strFormato;
        e.motor->booFTO_MAC(p_strLinea, *valores, f);
    }
    bool rechazar = false, existe = false;
    shell::DatosImportacion datos;
    bool asociado = false;
    if (e.plan && e.niveles[size_t(i)].vez == e.vez) {
        datos = e.niveles[size_t(i)].molde;
        datos(1) = valores;
        asociado = true;
    } else {
        asociado = booObtenerDatosValidacion(datos, p_Entidad, valores, e.colUltimasClaves);
        // A walk that failed is walked again, with its boxes, for the next record.
        if (asociado && e.plan) e.niveles[size_t(i)] = {e.vez, datos};
    }
    if (!asociado) {
        sumar(lblRechazados.at(i));
        p_colMensajes.add(strTextoMensaje(QStringLiteral("M_ERROR_ASOCIAR")));
        return;
    }
    dialogs::ColeccionErrores modificaciones = filasCorrecciones(e.correcciones);
    const bool correcto = e.host->booValidar(datos, p_Entidad.strNombre, *objGesImportacion, clave, clavePadre,
                                             rechazar, existe, modificaciones);
    if (rechazar) {
        sumar(lblRechazados.at(i));
        p_colMensajes.add(p_Entidad.strMensajeRechazo);
        AgregarHallazgos(clave, p_colMensajes);
        return;
    }
    if (existe) booExistenRegistros = true;
    const bool corregido = !modificaciones.isEmpty();
    AlmacenarDato(valores, p_Entidad, clave, clavePadre, corregido, e.host->objInstanciaValidada());
    if (e.formato)
        AgregarFilaGrid(*e.plan, *e.formato, p_strLinea, GrdEntidad.at(i));
    else
        AgregarFilaGrid(p_strLinea, p_strFormato, GrdEntidad.at(i), p_strFormato);
    if (correcto) {
        sumar(lblCorrectos.at(i));
    } else {
        sumar(lblErroneos.at(i));
        e.hallazgos = true;
    }
    booHayCorrectos = true;
    if (corregido) e.hallazgos = true;
}

void F_IMPORTAR::ProcesarFichero() {
    EstadoValidacion e;
    e.host = importador();
    if (!booPrepararValidacion(e)) return;

    plat::BusyCursor reloj;
    for (QPushButton* b : cmd) b->setEnabled(false);
    lblProgreso->show();
    e.host->booRechazarTodo = false;
    auto avance = std::make_unique<dialogs::F_AVANCE>();
    plat::LineReader lector(plat::LineEnds::CrOrCrLf, plat::CodePage::Windows1252);
    lector.setMaxLineLength(kLineaMaxima);
    e.paso([&] {
        if (!lector.open(plat::paths::resolve(lblFichero->text().trimmed())))
            throw plat::err::fault(plat::err::FileNotFound, lblFichero->text().trimmed());
    });
    const qint64 tamano = e.tamano;
    qint64 leidos = 0;
    if (!e.error) {
        e.paso([&] {
            avance->setStrTitulo(windowTitle());
            avance->lngMinimo = 1;
            avance->lngMaximo = static_cast<int32_t>(std::min<qint64>(std::max<qint64>(tamano, 1), INT32_MAX));
            avance->booHabilitarCancelar = true;
            avance->setStrCancelar(strTextoMensaje(QStringLiteral("M_CANCELAR")));
            avance->Show();
        });
    }

    // The progress is shown whenever the window may repaint.
    qint64 pendiente = 0;
    bool conProgreso = false;
    const QString totalTexto = conSeparadores(plat::formatFixed(static_cast<double>(tamano), 0, true));
    m_Avance = [&] {
        if (!conProgreso) return;
        conProgreso = false;
        plat::quietly([&] {
            const int salto = static_cast<int>(std::min<qint64>(pendiente, INT32_MAX));
            pendiente = 0;
            avance->Incrementar(salto, conSeparadores(plat::formatFixed(static_cast<double>(leidos), 0, true)) +
                                          QStringLiteral(" / ") + totalTexto + QStringLiteral(" Bytes."));
        });
        const double parte = tamano > 0 ? static_cast<double>(leidos) / static_cast<double>(tamano) : 1.0;
        lblProgreso->setText(conSeparadores(plat::formatFixed(std::round(parte * 10000.0) / 100.0, 2, true)) +
                             QLatin1Char('%'));
    };
    m_booEnEjecucion = true;
    m_Reloj.invalidate();
    int32_t lngRechazados = 0;
    const bool ascii = cboJuego->currentText().trimmed().toUpper() == QLatin1String("ASCII");

    while (!e.error && !lector.atEnd()) {
        if (avance->booCancelarPulsado) break;
        QString linea;
        e.paso([&] {
            linea = lector.readLine();
            if (lector.failed()) throw plat::err::fault(plat::err::InputPastEnd);
        });
        if (e.error) break;
        leidos += linea.size() + 2;
        if (leidos > tamano) leidos = tamano;
        pendiente += linea.size() + 2;
        conProgreso = true;
        procesarEventos();

        e.paso([&] {
            if (ascii) linea = validators::FuncionesBasicas::strOemToAnsi(linea);
            print_support::FuncionesBasicas::booConvertirHOST_SinAsteriscos(linea);
        });
        plat::Collection<QString> mensajes;
        e.correcciones.clear();
        e.formato = nullptr;
        QString nombreFormato;
        bool tratado = false;

        if (e.host->booRechazarTodo) {
            mensajes.add(QStringLiteral("No se tratan más registros debido un error graves en el fichero."));
        } else if (booVerificarLinea(e, linea, nombreFormato, mensajes)) {
            const QString tipo = nombreFormato.trimmed().toUpper();
            const int entidades = objGesImportacion->colEntidades.count();
            for (int i = 0; i < entidades && !tratado; ++i) {
                const clsEntidad& entidad = *objGesImportacion->colEntidades(i + 1);
                if (entidad.strTipoRegistro != tipo) continue;
                e.paso([&] { TratarRegistro(e, entidad, i, linea, nombreFormato, mensajes); });
                procesarEventos();
                tratado = true;
            }
        }
        if (!tratado) mensajes.add(strTextoMensaje(QStringLiteral("M_FORMATO_NO_TRATABLE")));
        if (!mensajes.isEmpty()) {
            ++lngRechazados;
            sumar(lblRechazados.at(kIndiceOtros));
            EscribirRechazado(lngRechazados, linea, mensajes);
        }
    }

    // Finish.
    m_booEnEjecucion = false;
    procesarEventos(true);
    m_Avance = nullptr;
    plat::quietly([&] { avance->Descargar(false); });
    avance.reset();
    for (QPushButton* b : cmd) b->setEnabled(true);
    cmd[0]->setEnabled(false);
    cmd[3]->setEnabled(lngRechazados > 0);
    cmd[4]->setEnabled(e.hallazgos);
    cmd[1]->setEnabled(booHayCorrectos);
    lblProgreso->hide();
}

}  // namespace import
