#pragma once
// The small always-on-top progress window of long runs on the user-interface
// thread: a title, a message line, a bar and a cancel button that the caller
// polls. Callers that reach it by member name use the property and method
// names below; they are part of the window's contract.
#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace dialogs {

class F_AVANCE : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int lngMinimo MEMBER lngMinimo)
    Q_PROPERTY(int lngMaximo MEMBER lngMaximo)
    Q_PROPERTY(int lngIncremento MEMBER lngIncremento)
    Q_PROPERTY(bool booHabilitarCancelar MEMBER booHabilitarCancelar)
    Q_PROPERTY(bool booAutoReverse MEMBER booAutoReverse)
    Q_PROPERTY(bool booAutoIncremento MEMBER booAutoIncremento)
    Q_PROPERTY(double dblSegundos MEMBER dblSegundos)
    Q_PROPERTY(bool booCancelarPulsado MEMBER booCancelarPulsado)
    Q_PROPERTY(QString strTitulo READ tituloGuardado WRITE setStrTitulo)
    Q_PROPERTY(QString strCancelar READ cancelarGuardado WRITE setStrCancelar)
    Q_PROPERTY(QString strMensaje READ mensajeGuardado WRITE setStrMensaje)

  public:
    // Keeps the message line as it is.
    static QString mensajeSinCambio() { return QStringLiteral("@@##~%"); }

    explicit F_AVANCE(QWidget* parent = nullptr);
    ~F_AVANCE() override;

    int32_t lngMinimo = 1;
    int32_t lngMaximo = 100;
    int32_t lngIncremento = 1;
    bool booHabilitarCancelar = false;
    bool booAutoReverse = false;
    bool booAutoIncremento = false;
    double dblSegundos = 0.3;
    bool booCancelarPulsado = false;

    // Texts: stored, and put on the window at once while it is shown.
    void setStrTitulo(const QString& v);
    void setStrCancelar(const QString& v);
    void setStrMensaje(const QString& v);

    // Loads (when not loaded) and shows the window, modeless.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Avanzar(const QString& p_strMensaje);
    Q_INVOKABLE void Incrementar(int p_lngIncremento, const QString& p_strMensaje);
    // With p_booRapido the bar first runs out to its maximum.
    Q_INVOKABLE void Descargar(bool p_booRapido);
    Q_INVOKABLE void Clear();

    // What the window shows, for its users' checks.
    double valorBarra() const { return m_valor; }
    double minimoBarra() const { return m_min; }
    double maximoBarra() const { return m_max; }
    bool booMostrado() const { return m_booMostrado; }
    int intervaloTimer() const;
    bool timerActivo() const;
    QLabel* lblTitulo() const { return m_lblTitulo; }
    QLabel* lblMensaje() const { return m_lblMensaje; }
    QPushButton* cmdCancelar() const { return m_cmdCancelar; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QString tituloGuardado() const { return m_strTitulo; }
    QString cancelarGuardado() const { return m_strCancelar; }
    QString mensajeGuardado() const { return m_strMensaje; }
    void Cargar();
    void Descargado();
    void ponerValor(double v);
    void ponerMinimo(double v);
    void ponerMaximo(double v);
    void Timer_Timer();
    // Pending events while the run advances: at most once a frame, so that a
    // run of many small steps is not spent drawing the same window.
    void ProcesarEventos();

    QString m_strTitulo, m_strCancelar, m_strMensaje;
    bool m_booMostrado = false;
    bool m_booCargado = false;
    double m_min = 0, m_max = 100, m_valor = 0;
    QLabel* m_lblTitulo;
    QLabel* m_lblMensaje;
    QPushButton* m_cmdCancelar;
    QProgressBar* m_Pgb;
    QTimer* m_Timer;
    QElapsedTimer m_ultimosEventos;
};

}  // namespace dialogs
