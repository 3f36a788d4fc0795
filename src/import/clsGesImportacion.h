#pragma once
// The import manager, the one public class of the import library: the main
// program configures it, lets it load its texts and entities from the
// reference database, registers the import formats and named lists, hands it
// its importer, and opens the import wizard through it. The wizard and its
// runs reach everything through the manager.
#include <QString>
#include <functional>
#include <memory>

#include "common/BFG_BAS.h"
#include "dialogs/clsGesMSG.h"
#include "import/clsEntidad.h"
#include "platform/Collection.h"
#include "screens/Proveedores.h"

namespace import {

class F_IMPORTAR;

class clsGesImportacion : public shell::IImportacion {
  public:
    clsGesImportacion();
    // Lets go quietly: it may run after the application is gone, so it opens
    // no window (Liberar is the end of its use that shows one).
    ~clsGesImportacion() override;
    clsGesImportacion(const clsGesImportacion&) = delete;
    clsGesImportacion& operator=(const clsGesImportacion&) = delete;

    // Keyed by the format name trimmed and in capitals, in registration order.
    plat::Collection<clsFtoImportacionPtr> colFormatosImportacion;
    // Keyed by entity name, in the order of column ORDEN.
    plat::Collection<clsEntidadPtr> colEntidades;
    dialogs::clsGesMSG objGestorMensajes;
    // The message table read is strNombre + "_MENSAJES".
    QString strNombre = QStringLiteral("IMPORTACION");
    // Keyed by the list name trimmed and in capitals.
    plat::Collection<std::shared_ptr<common::BFG_BAS::FilasConsulta>> colListas;
    QString strNotaPaso2;

    bool booAgregarListaCOL(std::shared_ptr<common::BFG_BAS::FilasConsulta> p_Lista, const QString& p_strNombre);
    bool booAgregarListaSQL(const QString& p_strSQL, const QString& p_strBD, const QString& p_strNombre) override;
    bool booInicializar(const QString& p_strBDL) override;
    bool booAgregarFormato(const QString& p_strNombre, const QString& p_strFichero, const QString& p_strDescripcion,
                           bool p_booEditable, const QString& p_strAvisoFormato) override;
    bool booCargarEntidades(const plat::jet::DatabasePtr& p_Dtb);
    // Opens the wizard and returns once it has closed.
    void MostrarVentana() override;
    // Lets go of the formats, entities, lists, error tree and importer while
    // a progress window runs; the manager can then only be destroyed.
    void Liberar() override;
    // A key of section "Importacion" of StrFicheroINI; empty on any failure.
    QString strParametroIni(const QString& p_strNombre) const;
    void setStrParametroIni(const QString& p_strNombre, const QString& p_strValor);
    // 1-based position of the entity, 0 when there is none.
    int32_t lngNumeroEntidad(const QString& p_strNombre) const;
    // A yes/no question through the open wizard: 6 Yes, 7 No, 0 without one.
    int32_t PreguntaSiNo(const QString& p_strMensaje);

    // The wizard while MostrarVentana runs; null otherwise.
    F_IMPORTAR* ventana() const { return m_Ventana; }

  private:
    F_IMPORTAR* m_Ventana = nullptr;
};

// The end of the manager's or the wizard's life: a progress window runs while
// `p_Liberar` lets go of what they hold.
void LiberarConAvance(const dialogs::clsGesMSG* p_Mensajes, const std::function<void()>& p_Liberar);

// Where the library writes its own files by default: a folder of the user's
// that is writable whatever the program folder is (the Windows folder).
QString strCarpetaEscritura();

}  // namespace import
