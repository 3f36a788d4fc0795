#pragma once
// What a backup archive holds, shown before a restore replaces the working
// data: the archive's path and date, the presenter line and one row per
// declarant of the database decompressed from it, with the number of
// declarants. Texts come from "COPIASEGURIDAD_MENSAJES" and the list's
// columns from "COPIASEGURIDAD_CAMPOS" of the reference database; the
// column widths are kept in an INI file. Accept or cancel closes it.
#include <QString>
#include <QWidget>
#include <memory>

#include "backup/clsCampoConsulta.h"
#include "dialogs/clsGesMSG.h"
#include "dialogs/clsListView.h"
#include "dialogs/clsManejadorControles.h"
#include "platform/Collection.h"
#include "platform/jet/Jet.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace backup {

class F_INFORME_CS : public QWidget {
    Q_OBJECT

  public:
    using Consultas = plat::Collection<QString>;

    F_INFORME_CS();
    ~F_INFORME_CS() override;

    QString strIdioma = QStringLiteral("C");
    QString strNombre = QStringLiteral("COPIASEGURIDAD");
    dialogs::clsGesMSG objGestorMensajes;
    QString strBDE, strBDL, strConfiguracion, strRutaCs;
    std::shared_ptr<Consultas> colConsultas;
    // True from the start of the loading until the window closes.
    bool BooActivo = false;
    bool booAceptar = false;

    QLabel* Lbl[5];
    QLabel* LblDato[3];
    QGroupBox* Fra;
    QTreeWidget* LtCS;
    QPushButton* Cmd[2];

    const plat::Collection<std::shared_ptr<clsCampoConsulta>>& colColumnas() const { return m_colColumnas; }

  signals:
    // The window has closed and kept its column widths.
    void descargada();

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void Form_Load();
    bool booInicializarInforme();
    bool booCargarCampos(const plat::jet::DatabasePtr& p_Dtb);
    bool booCargarPresentador(const plat::jet::DatabasePtr& p_Dtb);
    bool booCargarResumenDeclarantes(const plat::jet::DatabasePtr& p_Dtb);
    QString strConsulta(const QString& p_strClave) const;
    void AjustarRotulos();

    plat::Collection<std::shared_ptr<clsCampoConsulta>> m_colColumnas;
    dialogs::clsListView m_objLista;
    dialogs::clsManejadorControles m_objManejador;
    int32_t m_lngSeparacionLista = 0;
    bool m_booCargada = false;
    bool m_booDescargada = false;
};

}  // namespace backup
