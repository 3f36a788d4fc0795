#pragma once
// The offer, after an internet filing file was made, to open the login page
// of the online filing service in the user's browser, with a check box to
// stop asking. Its settings ("Mostrar", "MostrarCheck", "WWWCas", "WWWEus")
// live in section [Telvane] of the INI file it is given. Only https
// addresses are opened.
#include <QDialog>
#include <QString>
#include <QUrl>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace submission {

class F_TELVANE : public QDialog {
    Q_OBJECT

  public:
    explicit F_TELVANE(QWidget* parent = nullptr);

    // The built-in login pages, used when the INI names none.
    static QString strDireccionCastellano();
    static QString strDireccionEuskera();

    bool booActivo = true;
    bool booSiPulsado = false;

    // Runs one offer: true only when it was shown and the user pressed Yes.
    // Empty texts and an empty path keep the window's own.
    bool booConectarTelvane(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                            const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                            const QString& p_strFicheroConfiguracion);

    // Yes (0) and No (1).
    void cmd_Click(int p_intIndice);
    // Opens an https address in the user's browser; any other address is
    // refused with a message. An empty address opens nothing.
    bool booAbrirConProgramaAsociado(const QString& p_strDireccion);

    // How a page is opened; the desktop's by default. Tests put their own.
    using Abridor = std::function<bool(const QUrl&)>;
    static void setAbridor(Abridor p_Abridor);

    QString strFicheroConfiguracion() const { return m_strFichero; }
    QString strIdioma() const { return m_strIdioma; }
    QString strDireccionCas() const { return m_strWWWCas; }
    QString strDireccionEus() const { return m_strWWWEus; }
    QLabel* lblPregunta() const { return m_lblPregunta; }
    QLabel* lblAviso() const { return m_lblAviso; }
    QLabel* lblCheck() const { return m_lblCheck; }
    QCheckBox* chk() const { return m_chk; }
    QPushButton* cmd(int i) const { return m_cmd[i]; }

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

  private:
    void Form_Load();
    QString strLeer(const QString& p_strClave, const QString& p_strDefecto) const;

    QString m_strFichero;
    QString m_strPregunta;
    QString m_strCheck;
    QString m_strAviso;
    QString m_strIdioma = QStringLiteral("C");
    QString m_strWWWCas;
    QString m_strWWWEus;
    bool m_booMostrarCheck = true;
    bool m_booCargado = false;
    QLabel* m_lblImagen;
    QLabel* m_lblPregunta;
    QLabel* m_lblAviso;
    QLabel* m_lblCheck;
    QCheckBox* m_chk;
    QPushButton* m_cmd[2];
};

}  // namespace submission
