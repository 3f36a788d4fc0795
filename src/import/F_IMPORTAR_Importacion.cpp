// The import run: every record that the validation run kept is handed to the
// importer, in file order, with the record that follows it and the user's
// add-or-replace choice; the importer's notes are listed on step 3.
//
// The run is one unit of the importer's (booIniciarImportacion ...
// booTerminarImportacion), so a file is taken whole or not at all: a record
// that cannot be stored or a cancel undoes the whole run; the run stops at
// the first failed record; and its last line says whether the data were
// stored.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <utility>

#include "dialogs/F_AVANCE.h"
#include "import/F_IMPORTAR.h"
#include "import/clsGesImportacion.h"
#include "platform/Messages.h"
#include "platform/Trap.h"

namespace import {

namespace {
constexpr int kLineasLista = 500;
}

void F_IMPORTAR::LlamarAntesDeImportar() {
    plat::quietly([&] {
        if (const auto host = importador()) host->AntesDeImportar(this);
    });
}

bool F_IMPORTAR::booObtenerDatosImportacion(shell::DatosImportacion& p_Datos, const clsDatoImp& p_Dato) {
    return plat::trap(QStringLiteral("Obtener Datos Importación"), [&] {
        p_Datos.add(p_Dato.colMac, p_Dato.strEntidad);
        QString padre = p_Dato.strClavePadre;
        while (!padre.isEmpty()) {
            const clsDatoImpPtr dato = colDatos->padre(padre);
            if (!dato) throw plat::err::fault(plat::err::SubscriptOutOfRange);
            p_Datos.add(dato->colMac, dato->strEntidad);
            padre = dato->strClavePadre;
        }
    });
}

void F_IMPORTAR::AgregarMensajeLista(const QString& p_strMensaje) {
    if (lstErrores->count() >= kLineasLista) return;
    lstErrores->addItem(p_strMensaje);
    lstErrores->setCurrentRow(lstErrores->count() - 1);
}

void F_IMPORTAR::RealizarImportacion() {
    const QString titulo = QStringLiteral("Realizar Importación");
    bool error = false;
    auto paso = [&](auto&& f) {
        // Whatever f answers, a step counts as done unless it fails.
        if (!plat::trap(titulo, [&] { f(); })) error = true;
    };
    bool fallido = false, cancelado = false, iniciada = false;
    booImportacionCorrecta = false;
    bool booSiguienteTratado = false;
    const std::shared_ptr<shell::IImportador> host = importador();
    paso([&] { lstErrores->clear(); });
    LlamarAntesDeImportar();
    paso([&] { lbl[9]->setText(strTextoMensaje(QStringLiteral("M_IMPORTANDO"))); });

    const int32_t total = colDatos ? colDatos->count() : 0;
    auto avance = std::make_unique<dialogs::F_AVANCE>();
    paso([&] {
        avance->lngMaximo = std::max(total, 1);
        avance->lngMinimo = 1;
        avance->lngIncremento = 1;
        avance->booAutoReverse = true;
        avance->booHabilitarCancelar = true;
        avance->setStrCancelar(strTextoMensaje(QStringLiteral("M_CANCELAR")));
        avance->setStrTitulo(strTextoMensaje(QStringLiteral("M_IMPORTANDO")));
        avance->Show();
    });
    paso([&] {
        if (!host) throw plat::err::objectNotSet();
        iniciada = host->booIniciarImportacion();
    });

    int32_t pendiente = 0;
    // The record under way: the loop's own index runs one past the last
    // record when it ends, and the counter never passes its total.
    int32_t enCurso = 0;
    m_Avance = [&] {
        if (pendiente == 0) return;
        const int32_t salto = pendiente;
        pendiente = 0;
        plat::quietly(
            [&] { avance->Incrementar(salto, QString::number(enCurso) + QLatin1Char('/') + QString::number(total)); });
    };
    m_booEnEjecucion = true;
    m_Reloj.invalidate();
    if (iniciada && !error) {
        std::optional<AlmacenRegistros::Lector> lector;
        clsDatoImpPtr actual;
        // The levels above a record (its parents' values) are the same for
        // every record of one parent: found by name for the first, copied
        // for the others. The levels of the record handed as the next one
        // are kept for its own turn.
        struct Niveles {
            QString clavePadre;
            QString entidad;
            shell::DatosImportacion molde;
            bool hallados = false;
        } ultimos;
        std::optional<std::pair<const clsDatoImp*, shell::DatosImportacion>> previos;
        auto niveles = [&](shell::DatosImportacion& p_Datos, const clsDatoImp& p_Dato) {
            if (ultimos.hallados && !p_Dato.strClavePadre.isEmpty() && p_Dato.strClavePadre == ultimos.clavePadre &&
                p_Dato.strEntidad == ultimos.entidad) {
                p_Datos = ultimos.molde;
                p_Datos(1) = p_Dato.colMac;
                return;
            }
            ultimos.hallados = booObtenerDatosImportacion(p_Datos, p_Dato);
            ultimos.clavePadre = p_Dato.strClavePadre;
            ultimos.entidad = p_Dato.strEntidad;
            if (ultimos.hallados) ultimos.molde = p_Datos;
        };
        paso([&] {
            lector.emplace(colDatos->leer());
            actual = lector->siguiente();
        });
        for (int32_t i = 1; i <= total && actual && !error; ++i) {
            enCurso = i;
            ++pendiente;
            procesarEventos();
            if (avance->booCancelarPulsado) {
                cancelado = true;
                break;
            }
            clsDatoImpPtr siguiente;
            shell::DatosImportacion datos, datosSiguiente;
            plat::Collection<QString> errores;
            QString entidadSiguiente;
            paso([&] {
                // The record's levels as they were found for it as the next one.
                if (previos && previos->first == actual.get())
                    datos = std::move(previos->second);
                else
                    niveles(datos, *actual);
                previos.reset();
                if (i < total) {
                    siguiente = lector->siguiente();
                    if (siguiente) {
                        niveles(datosSiguiente, *siguiente);
                        entidadSiguiente = siguiente->strEntidad;
                    }
                }
            });
            // Copied before the importer is handed them: the next record's own levels on its turn.
            if (siguiente && !error) previos.emplace(siguiente.get(), datosSiguiente);
            bool reemplazar = booExistenRegistros && opt[1]->isChecked();
            if (!booSiguienteTratado) {
                paso([&] {
                    bool tratado = booSiguienteTratado;
                    host->InstanciaParaImportar(actual->instancia);
                    const bool guardado = host->booImportar(datos, actual->strEntidad, datosSiguiente,
                                                            entidadSiguiente, tratado, reemplazar, true, errores);
                    booSiguienteTratado = tratado;
                    if (!guardado) fallido = true;
                    if (!error) {
                        while (!errores.isEmpty()) {
                            AgregarMensajeLista(errores(1));
                            errores.remove(1);
                        }
                        if (actual->booConHallazgos)
                            AgregarMensajeLista(strTextoMensaje(QStringLiteral("M_IMPORTADO_CON_CORRECCIONES")) +
                                                QStringLiteral(" (") + actual->strClave + QLatin1Char(')'));
                    }
                });
            } else {
                booSiguienteTratado = false;
            }
            if (fallido) break;
            actual = siguiente;
        }
    }
    m_booEnEjecucion = false;
    procesarEventos(true);
    m_Avance = nullptr;

    // Kept only when every record went through.
    const bool confirmar = iniciada && !error && !fallido && !cancelado;
    bool guardado = false;
    if (iniciada) plat::trap(titulo, [&] { guardado = host->booTerminarImportacion(confirmar); });
    booImportacionCorrecta = confirmar && guardado;

    plat::quietly([&] { avance->Descargar(!cancelado && booImportacionCorrecta); });
    avance.reset();
    const QString final = booImportacionCorrecta ? QStringLiteral("M_FINAL_IMPORTACION")
                          : cancelado            ? QStringLiteral("M_IMPORTACION_CANCELADA")
                                                 : QStringLiteral("M_ERROR_IMPORTACION");
    plat::quietly([&] { lbl[9]->setText(strTextoMensaje(final)); });
    if (!booImportacionCorrecta) {
        AgregarMensajeLista(strTextoMensaje(final));
        plat::msgBox(strTextoMensaje(final), plat::mb::Information, windowTitle());
    }
    cmd[0]->setEnabled(false);
    cmd[1]->setEnabled(false);
}

}  // namespace import
