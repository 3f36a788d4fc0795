#pragma once
// The start-up window: the authority's name, the application and its year,
// and one line naming the start-up step in progress.
#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;

namespace screens {

class F_INICIO : public QWidget {
    Q_OBJECT

  public:
    explicit F_INICIO(QWidget* parent = nullptr);
    ~F_INICIO() override;

    QString strCaption = QStringLiteral("Orveldia");
    // Read once, when the window is first shown.
    QString strAplicacion;
    QString strEjercicio;

    // Shows the text followed by " ..." and paints it at once.
    void setStrMensaje(const QString& p_strMensaje);
    // Unloads the window; a second call does nothing.
    void Descargar();

    // The texts of the labels, for whoever needs to check them.
    QString strTextoCaption() const;
    QString strTextoAplicacion() const;
    QString strTextoMensaje() const;

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void Form_Load();

    QGroupBox* fraInicio;
    QLabel* lblCaption;
    QLabel* lblAplicacion;
    QLabel* lblMensaje;
    QLabel* Image1;
    QWidget* m_borde;
    bool m_booCargada = false;
    bool m_booDescargada = false;
};

}  // namespace screens
