/*
 * Lets one long text be edited under a length limit and hands it back through public members. The
 * caller fills strTexto, strIdioma and booAlegacion before the window is shown, because Form_Load
 * reads them at the first show. Edits pass through Limitar, and Cmd_Click rewrites strTexto only
 * on Accept, so the caller tests booAceptar after closing.
 */
#include "attached_documents/F_ALEG_DOCU.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Trap.h"
#include "screens/Controles.h"

namespace attached_documents {

F_ALEG_DOCU::F_ALEG_DOCU(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    screens::nombrar(this, QStringLiteral("F_ALEG_DOCU"));
    setFixedSize(screens::pixels(8895), screens::pixels(4290));
    setWindowTitle(QStringLiteral("Alegaciones/Documentacion_"));
    m_txtMemo = new QPlainTextEdit(this);
    screens::nombrar(m_txtMemo, QStringLiteral("txtMemo"), 0);
    screens::colocar(m_txtMemo, 120, 120, 8655, 3495);
    m_txtMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtMemo->setTabChangesFocus(true);
    connect(m_txtMemo, &QPlainTextEdit::textChanged, this, &F_ALEG_DOCU::Limitar);
    const char* diseño[] = {"Aceptar_", "Cancelar_"};
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(QString::fromLatin1(diseño[i]), this);
        screens::nombrar(m_cmd[i], QStringLiteral("cmd"), i);
        screens::colocar(m_cmd[i], i == 0 ? 6315 : 7560, 3720, 1215, 495);
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
}

void F_ALEG_DOCU::showEvent(QShowEvent* e) {
    // Show events can come again, for example after the window is hidden, and a second Form_Load
    // would put strTexto back over what the user has typed.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(e);
}

void F_ALEG_DOCU::Form_Load() {
    const QString titulo = QStringLiteral("Form load");
    const bool euskera = strIdioma == u"E";
    plat::trap(titulo, [&] {
        setWindowTitle(booAlegacion ? (euskera ? u"Alegazioak"_qs : u"Alegaciones"_qs)
                                    : (euskera ? u"Agiria"_qs : u"Documentación"_qs));
    });
    plat::trap(titulo, [&] {
        m_cmd[0]->setText(euskera ? u"&Onartu"_qs : u"&Aceptar"_qs);
        m_cmd[1]->setText(euskera ? u"&Ezeztatu"_qs : u"&Cancelar"_qs);
    });
    plat::trap(titulo, [&] { m_txtMemo->setPlainText(strTexto); });
}

void F_ALEG_DOCU::Limitar() {
    // Typing stops at the limit: whatever goes beyond it is taken back.
    const QString t = m_txtMemo->toPlainText();
    if (t.size() <= kMaximoCaracteres) return;
    QTextCursor c = m_txtMemo->textCursor();
    const int posicion = c.position();
    // setPlainText would emit textChanged and call Limitar again. It also sends the cursor to the
    // start, so the position is kept beforehand and put back, but not past the shortened end.
    QSignalBlocker bloqueo(m_txtMemo);
    m_txtMemo->setPlainText(t.left(kMaximoCaracteres));
    c = m_txtMemo->textCursor();
    c.setPosition(std::min(posicion, kMaximoCaracteres));
    m_txtMemo->setTextCursor(c);
}

void F_ALEG_DOCU::Cmd_Click(int p_intIndice) {
    if (p_intIndice == 0) {
        plat::quietly([&] {
            // Lines end as the stored texts and the printouts expect them.
            QString t = m_txtMemo->toPlainText();
            // Existing pairs are reduced to a single line feed first; expanding at once would turn
            // a carriage return and line feed into two returns and a feed.
            t.replace(u"\r\n"_qs, u"\n"_qs).replace(u'\n', u"\r\n"_qs);
            strTexto = t.replace(u'\'', u'"');
        });
        booAceptar = true;
    } else {
        booAceptar = false;
    }
    plat::quietly([&] { close(); });
}

}  // namespace attached_documents
