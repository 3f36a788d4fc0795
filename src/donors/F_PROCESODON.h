#pragma once
// The progress of a certificate run for several donors: one line per donor
// in the order of the run, each completed with its validation result. A
// maximised child of the main window without a close box; after a run with
// an incorrect donor it stays until the user presses its exit button.
//
// The run drives it whole: it keeps the window (and releases it, frame and
// all, once done), sets strIdioma, calls Show, then AgregarDonante and
// AsignarValidacion per donor, FinValidacion at the end, and either Cerrar
// or, when booMarcaError, waits while booActivo.
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QListView;
class QMdiSubWindow;
class QPushButton;

namespace donors {

class F_PROCESODON : public QWidget {
    Q_OBJECT

  public:
    explicit F_PROCESODON(QWidget* parent = nullptr);
    ~F_PROCESODON() override;

    QString strIdioma = QStringLiteral("C");
    // True from the load until the window unloads.
    bool booActivo = false;
    // Some donor was reported incorrect; never cleared.
    bool booMarcaError = false;

    // Loads the window and shows it.
    void Show();
    // The next donor's line, selected.
    void AgregarDonante(const QString& p_strTexto);
    // The last line completed with the result.
    void AsignarValidacion(bool p_booCorrecto);
    // The exit button enabled exactly when some donor was incorrect.
    void FinValidacion();
    void Cerrar();

    // A view over the lines: its model forms each line's text when asked.
    QListView* lstDon;
    QPushButton* cmdSalir;
    QLabel* lbl;

  signals:
    // The window unloaded: booActivo is false.
    void Descargada();

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void Form_Load();
    void Centrar();
    void Descargar();
    // The list's lines as wide as the widest text, with either result, once
    // the lines from p_intDesde up to p_intHasta are in it.
    void Medir(int p_intDesde, int p_intHasta);
    // The blank and result that end a line, correct (VAL 9) or not (VAL 10),
    // in the list's language.
    const QString& Resultado(bool p_booCorrecto);
    // Whether the text is of characters the list's font, of fixed pitch,
    // holds: a line of them is as wide as any other of its length.
    bool booPorLongitud(const QFontMetrics& p_Medida, QStringView p_strTexto);
    // The current line shown and pending events run, at most a few times a
    // second: a run of thousands of donors is not spent laying out the list.
    void Refrescar(bool p_booSiempre = false);
    // The lines made since the list last took them go into it in one insert,
    // the last one current and scrolled to: at a refresh, or as soon as
    // events run, so that nothing drawn lacks a line.
    void Tomar();
    // Another child made active while the list is open: the list comes back
    // in front (the run is under way, or waits for the user).
    void Delante(QMdiSubWindow* p_Activa);

    QGroupBox* fra;
    class Renglones;
    Renglones* m_Renglones;
    class Lineas;
    Lineas* m_Lineas;
    // The results in the language they were read for.
    QString m_strIdiomaResultados;
    std::array<QString, 2> m_Resultados;
    // In a font of fixed pitch a line of characters the font holds is as
    // wide as any other line of its length: each length is measured once.
    QFont m_FuenteMedida;
    std::optional<QFontMetrics> m_Medida;  // of m_FuenteMedida, made once
    QString m_strIdiomaMedida;
    bool m_booFija = false;
    // Whether the number, point, padding and both results are of characters
    // the font holds, once known.
    std::optional<bool> m_booFijosPorLongitud;
    std::array<signed char, 256> m_EnFuente{};  // 0: not asked yet
    signed char m_intAsciiEnFuente = 0;         // all of 0x20-0x7E; 0: not asked yet
    // By a line's length with " ...", its widest with either result; 0: not
    // measured yet.
    std::vector<int> m_Anchos;
    bool m_booCargada = false;
    bool m_booTomaPedida = false;
    // The time since the last refresh, asked after twice a donor: a coarse
    // clock, cheap to read, tells whether a refresh may be due, and only
    // then the exact one whether it is.
    class Reloj {
      public:
        void start();
        bool isValid() const { return m_Exacto.isValid(); }
        bool booPasados(qint64 p_intMs);

      private:
        QElapsedTimer m_Exacto;
        qint64 m_intGrueso = 0;  // the coarse clock at start, in nanoseconds
    };
    Reloj m_Refresco;
    QPointer<QMdiSubWindow> m_Marco;
};

}  // namespace donors
