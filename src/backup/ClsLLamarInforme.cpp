/*
 * Runs the report window as a blocking call: it creates the window, hands over the settings, waits
 * in a local event loop and copies the result back.
 */
#include "backup/ClsLLamarInforme.h"

#include <QEventLoop>
#include <QGuiApplication>

#include "backup/F_INFORME_CS.h"
#include "platform/Trap.h"

namespace backup {

bool ClsLLamarInforme::booAgregarConsultas(const QString& p_strNombreConsultas) {
    // The name is also the key, which is what makes a repeated name fail.
    return plat::trap(QStringLiteral("Agregar Consultas"),
                      [&] { m_colConsultas->add(p_strNombreConsultas, p_strNombreConsultas); });
}

void ClsLLamarInforme::MostrarFormularioInforme() {
    const QString titulo = QStringLiteral("Mostrar Formulario Imforme");
    std::unique_ptr<F_INFORME_CS> ventana;
    plat::trap(titulo, [&] { ventana = std::make_unique<F_INFORME_CS>(); });
    if (!ventana) return;
    plat::trap(titulo, [&] {
        ventana->strBDE = strBDE;
        ventana->strBDL = strBDL;
        ventana->strConfiguracion = strConfiguracion;
        ventana->strRutaCs = strRutaCs;
        ventana->strIdioma = strIdioma;
        ventana->colConsultas = m_colConsultas;
    });
    QEventLoop espera;
    QObject::connect(ventana.get(), &F_INFORME_CS::descargada, &espera, &QEventLoop::quit);
    plat::trap(titulo, [&] { ventana->show(); });
    // Connected before show, but a quit sent before exec is lost; without this test a window
    // already gone would leave the loop waiting forever.
    if (ventana->BooActivo) espera.exec();
    // Must be read before the reset destroys the window.
    booAceptar = ventana->booAceptar;
    ventana.reset();
}

}  // namespace backup
