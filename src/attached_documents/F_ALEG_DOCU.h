#pragma once
// The window in which the user writes one free text of a document: its
// allegations or its documentation. It neither reads nor writes the
// database; its main window stores the accepted text.
#include <QDialog>
#include <QString>
#include <array>

class QPlainTextEdit;
class QPushButton;

namespace attached_documents {

class F_ALEG_DOCU : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kMaximoCaracteres = 65000;

    explicit F_ALEG_DOCU(QWidget* parent = nullptr);

    bool booAlegacion = false;
    bool booDocumentacion = false;
    // In: the text to edit; out: the accepted text, apostrophes turned into
    // double quotation marks.
    QString strTexto;
    QString strIdioma = QStringLiteral("C");
    bool booAceptar = false;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void Form_Load();
    void Cmd_Click(int p_intIndice);
    void Limitar();

    bool m_booCargado = false;
    QPlainTextEdit* m_txtMemo = nullptr;
    std::array<QPushButton*, 2> m_cmd{};
};

}  // namespace attached_documents
