// The lasting sort order of a query window: the fields it may be sorted by,
// the dialog that chooses the order and the order kept in the program INI.
#include <QApplication>
#include <QTreeWidget>

#include "platform/BusyCursor.h"
#include "platform/Trap.h"
#include "queries/Definiciones.h"
#include "queries/F_ORDENAR_CONSULTA.h"
#include "queries/clsConsultas.h"

namespace queries {

void clsConsultas::ObtenerCamposOrdenarPor() {
    m_colCamposOrdenables->clear();
    for (const storage::FilaDatosPtr& fila : colCamposSalida) {
        if (!booVisible(*fila)) continue;
        CampoOrdenable campo{fila->item(sal::NOMBRE_BD), std::nullopt};
        if (strIdioma == u"C") campo.DESCRIPCION = fila->item(sal::DES_CAS);
        if (strIdioma == u"E") campo.DESCRIPCION = fila->item(sal::DES_EUS);
        m_colCamposOrdenables->add(campo);
    }
}

void clsConsultas::OrdenarPor(QWidget* p_Form, QTreeWidget* p_objListView, int32_t p_lngCodMen, bool p_booOrdenar) {
    const QString pantalla = p_Form ? p_Form->objectName() : QString();
    std::unique_ptr<F_ORDENAR_CONSULTA> dialogo;
    {
        const plat::BusyCursor reloj;
        plat::quietly([&] {
            dialogo = std::make_unique<F_ORDENAR_CONSULTA>(p_Form);
            dialogo->strIdioma = strIdioma;
            dialogo->CamposOrdenables = m_colCamposOrdenables;
        });
        plat::quietly([&] { LeerOrdenGuardado(pantalla); });
        // The dialog edits a copy: an order it does not hand back leaves the
        // stored one whole, whatever happened inside it.
        plat::quietly([&] {
            if (dialogo && !m_colOrdenConsulta->isEmpty()) {
                dialogo->Orden = std::make_shared<OrdenConsulta>(*m_colOrdenConsulta);
                dialogo->booOrdenEstablecido = true;
            }
        });
    }
    plat::quietly([&] {
        if (!dialogo) return;
        dialogo->exec();
        QApplication::processEvents();
    });
    plat::quietly([&] {
        if (!dialogo || !dialogo->booAceptar) return;
        m_colOrdenConsulta = dialogo->Orden ? dialogo->Orden : std::make_shared<OrdenConsulta>();
        booCargarListView(p_Form, p_objListView, p_lngCodMen, p_booOrdenar);
    });
    plat::quietly([&] { EscribirOrdenGuardado(pantalla); });
    plat::quietly([&] { dialogo.reset(); });
}

int32_t clsConsultas::intIdxColSalida(int32_t p_intColumna) const {
    int32_t posicion = -1;
    if (p_intColumna < 1) return posicion;
    plat::trap(QStringLiteral("intIdxColSalida"), [&] {
        for (int i = 1; i <= colCamposSalida.count(); ++i)
            if (lngColumnaLista(*colCamposSalida.item(i)) == p_intColumna) {
                posicion = i;
                return;
            }
    });
    return posicion;
}

}  // namespace queries
