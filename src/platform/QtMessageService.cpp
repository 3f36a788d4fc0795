/*
 * Shows messages and text prompts as Qt dialogs over the owner window, and turns the numeric
 * message styles into Qt buttons and the button pressed back into a numeric answer. A message box
 * gets its text, icon and buttons first, is then widened to fit its title, and blocks until it is
 * answered. The last function chooses between these dialogs and the logging service, by the Qt
 * platform in use.
 */
#include "platform/QtMessageService.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <algorithm>

#include "platform/TitleWidth.h"
#include "platform/WindowOwner.h"

namespace plat {

namespace {

// Qt sizes a box by its text and buttons (its own allowance for the title
// is too small), so a short text under a long title had its title cut
// ("Opci...sión").
void AnchoParaElTitulo(QMessageBox& p_Caja) {
    const int ancho = titleBarWidth(&p_Caja);
    auto* rejilla = qobject_cast<QGridLayout*>(p_Caja.layout());
    if (!rejilla) return;
    const QMargins m = rejilla->contentsMargins();
    // An empty row of no height across all columns, whose width the layout cannot go below. The
    // margins lie outside the cells, so a title of 400 with margins of 11 on each side asks for
    // 378. The layout owns the item.
    rejilla->addItem(new QSpacerItem(std::max(ancho - m.left() - m.right(), 0), 0, QSizePolicy::Minimum,
                                     QSizePolicy::Minimum),
                     rejilla->rowCount(), 0, 1, std::max(rejilla->columnCount(), 1));
}

}  // namespace

int QtMessageService::show(const QString& text, int style, const QString& title) {
    QMessageBox box(ownerWindow());
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    switch (mb::iconOf(style)) {
        case mb::Critical: box.setIcon(QMessageBox::Critical); break;
        case mb::Question: box.setIcon(QMessageBox::Question); break;
        case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case mb::Information: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    struct B {
        QMessageBox::StandardButton button;
        int answer;
    };
    // The order counts: the default button is chosen by position, and the last entry gives the
    // answer of a box closed without a button.
    std::vector<B> buttons;
    switch (mb::buttonsOf(style)) {
        case mb::OkCancel: buttons = {{QMessageBox::Ok, mb::Ok}, {QMessageBox::Cancel, mb::Cancel}}; break;
        case mb::AbortRetryIgnore:
            buttons = {{QMessageBox::Abort, mb::Abort}, {QMessageBox::Retry, mb::Retry}, {QMessageBox::Ignore, mb::Ignore}};
            break;
        case mb::YesNoCancel:
            buttons = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}, {QMessageBox::Cancel, mb::Cancel}};
            break;
        case mb::YesNo: buttons = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}}; break;
        case mb::RetryCancel: buttons = {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}}; break;
        default: buttons = {{QMessageBox::Ok, mb::Ok}}; break;
    }
    for (const auto& b : buttons) box.addButton(b.button);
    // These bits hold the default button's position from 0: 0x100 is the second button. A position
    // past the end falls on the last one, so 0x200 with OK and Cancel gives Cancel.
    size_t def = std::min<size_t>((style & 0xF00) / 256, buttons.size() - 1);
    box.setDefaultButton(buttons[def].button);
    AnchoParaElTitulo(box);
    box.exec();
    // With no button clicked this is NoButton, which matches no entry below.
    auto pressed = box.standardButton(box.clickedButton());
    for (const auto& b : buttons)
        if (b.button == pressed) return b.answer;
    // Closed with the window's close button: the box's cancel answer.
    return buttons.size() > 1 ? buttons.back().answer : mb::Ok;
}

QString QtMessageService::input(const QString& prompt, const QString& title, const QString& initial, bool* accepted) {
    bool ok = false;
    QString r = QInputDialog::getText(ownerWindow(), title, prompt, QLineEdit::Normal, initial, &ok);
    // Tells an empty text that was accepted from a cancelled prompt, as both return an empty
    // string; the caller may pass null.
    if (accepted) *accepted = ok;
    return ok ? r : QString();
}

void useProgramMessageService() {
    // The platform name is known once the application object exists, so this must run after it is
    // built.
    const QString plataforma = QGuiApplication::platformName();
    if (plataforma == QLatin1String("offscreen") || plataforma == QLatin1String("minimal"))
        setMessageService(std::make_unique<LoggingMessageService>());
    else
        setMessageService(std::make_unique<QtMessageService>());
}

}  // namespace plat
