#pragma once
// The progress window of a windowless print run: a title, the step in
// progress, a blue bar with its percentage, a general line and a cancel
// button that asks before it marks the run cancelled.
//
// A run changes the step, the bar and the general line many times a second;
// drawing each change would cost the run more than its work. Every change
// is made at once, but the window is drawn at most every kIntervaloMs unless
// asked at once (MostrarCambios); what changed meanwhile is drawn when the
// interval runs out. The window system's own redraws (a window uncovered)
// draw it as it stands.
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace print_support {

// The bar and its percentage, drawn by one control from what it holds: a
// run moves them many times a second, and moving, hiding and showing
// controls of a shown window costs Qt (and the window system) far more than
// drawing them. Emptied, it draws nothing, as if hidden. In pixels, within
// its box.
class ctlBarraProgreso : public QWidget {
  public:
    explicit ctlBarraProgreso(QWidget* p_Caja);

    // Whether the bar and its percentage are drawn; an emptied bar hides both.
    bool booMostrada() const { return m_booMostrada; }
    void setMostrada(bool p_booMostrada);
    QRect rectBarra() const { return m_rectBarra; }
    void setAnchoBarra(int p_intAncho);
    QString strPorcentaje() const { return m_strPorcentaje; }
    // Its place and size, as wide and as high as its text needs once set.
    QRect rectPorcentaje() const { return m_rectPorcentaje; }
    // White on blue over the bar, else in the colours of a menu.
    bool booPorcentajeAzul() const { return m_booAzul; }
    void setPorcentaje(const QString& p_strTexto, bool p_booAzul);
    void setIzquierdaPorcentaje(int p_intIzquierda);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    // The size a label needs for this text in the percentage's font; a run
    // shows the same few texts over and over, and laying one out costs more
    // than the rest of a change.
    QSize medida(const QString& p_strTexto);

    bool m_booMostrada = true;
    QRect m_rectBarra;
    QRect m_rectPorcentaje;
    QString m_strPorcentaje;
    bool m_booAzul = true;
    QLabel* m_Medidor = nullptr;
    static constexpr size_t kMedidasRecordadas = 128;
    std::vector<std::pair<QString, QSize>> m_colMedidas;
};

class frmProgreso : public QWidget {
    Q_OBJECT
  public:
    frmProgreso();

    bool booCancelado = false;
    QString strMensajeCancelacion;
    QString strIdioma;

    // Prepares the window the first time any member touches it; never shows it.
    void Cargar();
    bool booCargado() const { return m_booCargado; }
    // A close that the program makes: no question.
    void CerrarSinPreguntar();

    QLabel* lblProceso = nullptr;
    QFrame* fraEtiqueta = nullptr;
    ctlBarraProgreso* barProgreso = nullptr;
    QLabel* lblProcesoGeneral = nullptr;
    QPushButton* cmdCancelar = nullptr;

    // The bar, in twips; its pixel width follows, within its box.
    double dblAnchoBarra() const { return m_dblAnchoBarra; }
    void setAnchoBarra(double p_dblTwips);
    // The width the bar is drawn at, in twips.
    double dblAnchoBarraVisible() const;
    double dblIzquierdaPorcentaje() const { return m_dblIzquierdaPorcentaje; }
    void setIzquierdaPorcentaje(double p_dblTwips);

    void cmdCancelar_Click();

    static constexpr int kIntervaloMs = 100;
    // Shows what the run changed: at once when asked or when the last
    // drawing is kIntervaloMs old; else when the interval runs out and the
    // run lets events go, or at the next call after it.
    void MostrarCambios(bool p_booAhora = false);

  protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    bool preguntar();
    void Dibujar();

    QElapsedTimer m_relojDibujo;
    QTimer m_Pendiente;
    bool m_booDibujando = false;
    bool m_booCargado = false;
    bool m_booCierrePrograma = false;
    double m_dblAnchoBarra = 0;
    double m_dblIzquierdaPorcentaje = 60;
};

}  // namespace print_support
