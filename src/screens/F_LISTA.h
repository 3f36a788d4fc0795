#pragma once
// The code and description pick list: a modal window with a two-column grid
// of a lookup list, optionally sorted by code or by description.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

#include "storage/TiposAlmacen.h"

class QPushButton;
class QRadioButton;
class QLabel;

namespace dialogs {
class clsManejadorControles;
}

namespace screens {

class clsFlexGrid;

class F_LISTA : public QDialog {
    Q_OBJECT

  public:
    explicit F_LISTA(QWidget* parent = nullptr);
    ~F_LISTA() override;

    // The list shown; held, not copied.
    const storage::ListaDescripciones* Lista = nullptr;
    QString strIdioma = QStringLiteral("C");
    QString strTitulo = QStringLiteral("Orveldia");
    QString strDescripcionOption1;
    QString strDescripcionOption2;
    bool booOrdenable = true;
    // Outer size in twips; 0 keeps the designed one.
    int32_t lngAncho = 0;
    int32_t lngAlto = 0;
    // The answer.
    bool booAceptar = false;
    QString strCodigo;
    QString strDescripcion;

    clsFlexGrid* grdLista;
    QRadioButton* opt[2];
    QPushButton* cmd[2];

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;

  private:
    void Form_Load();
    void opt_Click(int p_index);
    void grdLista_SelChange();
    void cmd_Click(int p_index);
    int anchoTexto(const QString& p_strTexto) const;

    QLabel* picImagen;
    std::unique_ptr<dialogs::clsManejadorControles> m_Manejador;
    QString m_strCampoDescripcion = QStringLiteral("DES_CAS");
    bool m_booCargada = false;
};

}  // namespace screens
