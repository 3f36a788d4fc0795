// Text search in the list, served to the search window.
#include <QEventLoop>
#include <QPointer>
#include <QScrollBar>

#include "list_control/basLista.h"
#include "list_control/ctrlLista.h"
#include "list_control/frmListaBuscar.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace list_control {

namespace {

// Returns when the window's state is no longer the given one, or the window is gone.
void EsperarEstado(const QPointer<frmListaBuscar>& p_Form, int16_t p_intEstado) {
    while (p_Form && p_Form->Estado() == p_intEstado) {
        QEventLoop bucle;
        QObject::connect(p_Form.data(), &frmListaBuscar::EstadoCambiado, &bucle, &QEventLoop::quit);
        QObject::connect(p_Form.data(), &QObject::destroyed, &bucle, &QEventLoop::quit);
        if (p_Form->Estado() != p_intEstado) break;
        bucle.exec();
    }
}

}  // namespace

frmListaBuscar* ctrlLista::frmBuscar() const {
    return m_frmBuscar.data();
}

int32_t ctrlLista::intBuscarCadena(QString& p_strBuscar, QString& p_strCampo, int16_t p_intCoincidir) {
    int32_t r = 0;
    paso(QStringLiteral("ctrlLista.intBuscarCadena"), [&] {
        p_strBuscar = plat::upper(plat::trimBlanks(p_strBuscar));
        p_strCampo = plat::upper(plat::trimBlanks(p_strCampo));
        switch (p_intCoincidir) {
            case Coincidir::CualquierParte:
                r = static_cast<int32_t>(p_strCampo.indexOf(p_strBuscar)) + 1;
                break;
            case Coincidir::TodoElCampo:
                r = p_strCampo == p_strBuscar ? 1 : 0;
                break;
            case Coincidir::Comienzo:
                r = p_strCampo.startsWith(p_strBuscar) ? 1 : 0;
                break;
            default:
                break;
        }
    });
    return r;
}

void ctrlLista::Buscar(QString& p_strTexto, const QString& p_strCampo, int16_t p_intCoincidir,
                       bool p_booSiguiente) {
    paso(QStringLiteral("ctrlLista.Buscar"), [&] {
        if (!m_Datos.booAbierto() || m_Datos.lngRecordCount() == 0) return;
        QString buscar = p_strTexto;
        // Find next goes on right after the selected record, so no record is passed over.
        const int32_t desde = p_booSiguiente ? std::max(m_intRegistroSeleccionado, 0) : 0;
        const int32_t k = m_Datos.lngBuscar(desde, p_strCampo, [&](const plat::jet::Field& v) {
            QString campo = v.isNull() ? QString() : v.toText();
            return intBuscarCadena(buscar, campo, p_intCoincidir) > 0;
        });
        p_strTexto = plat::upper(plat::trimBlanks(p_strTexto));
        if (k == 0) return;
        m_intRegistroSeleccionado = k;
        if (m_booPaginado)
            CambiarValorScroll(k < m_Datos.lngRecordCount() ? k - 1 : scbLista->maximum());
        CargarElementos(true, nullptr);
    });
}

void ctrlLista::cmdBuscar_Click() {
    if (m_frmBuscar) {
        m_frmBuscar->activateWindow();
        return;
    }
    QPointer<ctrlLista> yo(this);
    QPointer<frmListaBuscar> f = new frmListaBuscar();
    m_frmBuscar = f;
    plat::quietly([&] {
        f->strTextoBusqueda = m_strUltimaBusqueda;
        f->intIndexCampo = m_intUltimoCampo;
        f->intIndexCoincidir = m_intUltimoCoincidir;
        f->colCampos = m_Definicion;
        f->intIdioma = static_cast<int16_t>(m_intDesfaseIdioma);
    });
    plat::quietly([&] { f->show(); });
    for (;;) {
        EsperarEstado(f, EstadoBuscar::Esperando);
        if (!yo || !f) return;
        const int16_t estado = f->Estado();
        m_strUltimaBusqueda = f->strTextoBusqueda;
        m_intUltimoCampo = f->intIndexCampo;
        m_intUltimoCoincidir = f->intIndexCoincidir;
        if (estado == EstadoBuscar::Cerrar) break;
        if (estado != EstadoBuscar::BuscarPrimero && estado != EstadoBuscar::BuscarSiguiente) return;
        plat::quietly([&] {
            const QString campo = m_Definicion->item(m_intUltimoCampo + 1)->strOrigenDato();
            Buscar(m_strUltimaBusqueda, campo, m_intUltimoCoincidir, estado == EstadoBuscar::BuscarSiguiente);
        });
        if (!yo || !f) return;
        // The window hands back the text as the search left it.
        f->strTextoBusqueda = m_strUltimaBusqueda;
        f->setEstado(EstadoBuscar::Esperando);
        plat::quietly([&] { f->activateWindow(); });
    }
    delete f.data();
    m_frmBuscar = nullptr;
}

}  // namespace list_control
