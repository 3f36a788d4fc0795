#pragma once
// A window that shows the lines of a text file, or a list of messages, and
// prints them on a printer chosen from the installed ones.
#include <QString>
#include <QWidget>
#include <memory>

#include "platform/Collection.h"

class QComboBox;
class QEventLoop;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace dialogs {

class F_MOSTRAR : public QWidget {
    Q_OBJECT

  public:
    explicit F_MOSTRAR(QWidget* parent = nullptr);
    ~F_MOSTRAR() override;

    QString strTitulo;
    plat::CollectionPtr<QString> colMensajes = plat::newCollection<QString>();
    QString strFichero;

    // Take effect at the next load: a text box (the default) or a list.
    void EstiloLista() { m_intEstilo = 2; }
    void EstiloTexto() { m_intEstilo = 1; }
    void Clear() { colMensajes->clear(); }
    void AddMensaje(const QString& p_strMensaje) { colMensajes->add(p_strMensaje); }
    // Appends the lines of strFichero (Windows-1252); a file that cannot be
    // read adds nothing and shows nothing.
    void CargarFichero();

    // Loads the window, shows it maximised and application-modal, and
    // returns once it is closed.
    void MostrarModal();
    void Form_Load();
    // The print button.
    void cmd_Click();

    QComboBox* cboImpresoras() const { return m_cboImpresoras; }
    QPushButton* cmd() const { return m_cmd; }
    QPlainTextEdit* txtMensajes() const { return m_txtMensajes; }
    QListWidget* lstMensajes() const { return m_lstMensajes; }
    QGroupBox* fra() const { return m_fra; }

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    int m_intEstilo = 1;
    QGroupBox* m_fra;
    QComboBox* m_cboImpresoras;
    QPushButton* m_cmd;
    QPlainTextEdit* m_txtMensajes;
    QListWidget* m_lstMensajes;
    QEventLoop* m_bucle = nullptr;

    struct Disposicion {
        bool recordada = false;
        int32_t ancho = 0, alto = 0, lstAncho = 0, lstAlto = 0, cboAncho = 0, cmdLeft = 0, fraAncho = 0,
                fraAlto = 0;
    } m_disp;
};

}  // namespace dialogs
