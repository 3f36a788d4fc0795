/*
 * Drives a text box widget through the QLineEdit inside it, mostly by sending events there, and
 * compares what the box and the line edit then hold. Typed, pasted and input-method text runs
 * through a filter set by format, flags and maximum length, while text assigned by code is trimmed
 * but neither filtered nor cut. Leaving the field applies the digit limits and then tells the
 * listeners; entering it stores the text, selects it and switches the colours. Tests of real focus
 * first need a shown, active window, the others send a focus event directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

#include "common/ctlTextBox.h"
#include "support/Look.h"

using common::ctlTextBox;

namespace {

// The cases hold ñ, é and €, which take several bytes in UTF-8; read as Latin-1 each would become
// several characters.
QString S(const char* text) {
    return QString::fromUtf8(text);
}

// A window with the box and a second field to move the focus to.
class TextBox : public ::testing::Test {
  protected:
    TextBox() {
        auto* layout = new QVBoxLayout(&window);
        box = new ctlTextBox(&window);
        other = new QLineEdit(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        // At a maximum of 0 the box refuses all typing, so the filter tests need a real limit. 50
        // is longer than any text they type.
        box->setLngMaxLength(50);
        // Found by type below the box, so the second field, which is a child of the window, cannot
        // be picked up by mistake.
        inner = box->findChild<QLineEdit*>();
    }

    // Types each character as a key press of its own.
    void type(const QString& text) {
        // For ASCII letters and digits the Qt key code equals the code of the capital letter or
        // digit. Others, such as ñ or a comma, go out as Key_unknown and count only through the
        // text of the event.
        for (QChar c : text) {
            Qt::Key key =
                c.isLetterOrNumber() && c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, inner, key, QString(c), Qt::NoModifier);
        }
    }
    // Delivers the focus loss without moving the real focus, so it also works in a window that was
    // never shown.
    void leave() {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(inner, &out);
    }
    // Replaces the contents of the clipboard and then presses the platform's own paste shortcut,
    // so the box sees the same keys as from a user.
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(inner, QKeySequence::Paste);
    }
    // An input method delivers its text in one event with no key presses, so a filter on keys
    // alone would let it through.
    void commit(const QString& text) {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(inner, &e);
    }
    // Asks for the Active group by name, so the answer does not depend on whether the test window
    // is active.
    QColor textColour() const { return inner->palette().color(QPalette::Active, QPalette::Text); }

    // Held by value and parent of the three widgets below, which it deletes along with itself; the
    // pointers own nothing.
    QWidget window;
    ctlTextBox* box;
    QLineEdit* other;
    QLineEdit* inner;
};

TEST_F(TextBox, AcceptedCharactersByFormat) {
    struct Case {
        const char* format;
        bool sign, any, letters, digits, blanks;
        const char* others;
        const char* expected;
    };
    const QString letters = S("ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz");
    // An empty result means that no list applies, not that nothing is accepted: TEXTO gives it
    // with any character allowed and also with all its classes off. FECHA and HORA give it
    // whatever the flags say. The sign adds a minus for IMPORTE but not for CODIGO. The last row
    // shows the order: digits, blank, then the other characters.
    const std::vector<Case> cases = {
        {"NUMERO", false, true, false, false, false, "", "0123456789,."},
        {"IMPORTE", true, true, false, false, false, "", "0123456789,.-"},
        {"CODIGO", true, true, false, false, false, "", "0123456789"},
        {"FECHA", false, false, true, true, true, "x", ""},
        {"HORA", false, false, true, true, true, "x", ""},
        {"TEXTO", false, true, true, true, true, "x", ""},
        {"TEXTO", false, false, false, false, false, "", ""},
        {"TEXTO", false, false, false, true, true, "-/", "0123456789 -/"},
    };
    for (const auto& c : cases) {
        box->setStrFormato(S(c.format));
        box->setBooSigno(c.sign);
        box->booCualquierCaracter = c.any;
        box->booAlfabeticos = c.letters;
        box->booDigitos = c.digits;
        box->booEspacios = c.blanks;
        box->strOtrosCaracteres = S(c.others);
        EXPECT_EQ(box->strCaracteresAceptados(), S(c.expected)) << c.format;
    }
    // Letters alone include Ñ and ñ but no accented vowels.
    box->setStrFormato(QStringLiteral("TEXTO"));
    box->booAlfabeticos = true;
    box->booDigitos = box->booEspacios = false;
    box->strOtrosCaracteres.clear();
    EXPECT_EQ(box->strCaracteresAceptados(), letters);
}

TEST_F(TextBox, KeystrokeFilterByFormat) {
    struct Case {
        const char* format;
        bool sign, upper, any, letters, digits;
        const char* others;
        const char* forbidden;
        const char* typed;
        const char* expected;
    };
    // Some characters fall even when any is allowed: "Hola, ñandú <x>" loses ú, < and > but keeps
    // ñ. A forbidden X also stops a typed x once capitals are on, so "xax" leaves "A". The
    // forbidden point beats the format's own list, turning "1.234,5€" into "1234,5". FECHA is not
    // limited to digits and slashes, and the h typed under HORA stays small although capitals are
    // on.
    const std::vector<Case> cases = {
        {"TEXTO", false, false, true, false, false, "", "", "Hola, ñandú <x>", "Hola, ñand x"},
        {"TEXTO", false, false, true, false, false, "", "", "a[b]c'd\"e|f*g", "abcdefg"},
        {"TEXTO", false, true, true, false, false, "", "", "abc ñ", "ABC Ñ"},
        {"TEXTO", false, true, true, false, false, "", "X", "xax", "A"},
        {"TEXTO", false, false, false, true, false, "", "", "ab1 cÑ", "abcÑ"},
        {"TEXTO", false, false, false, false, false, "", "", "ab1 c", "ab1 c"},
        {"TEXTO", false, false, false, false, true, "-", "", "12-ab-3", "12--3"},
        {"NUMERO", false, false, true, false, false, "", "", "-12+3,5.x", "123,5."},
        {"NUMERO", true, false, true, false, false, "", "", "-12+", "-12"},
        {"IMPORTE", false, false, true, false, false, "", ".", "1.234,5€", "1234,5"},
        {"CODIGO", true, false, true, false, false, "", "", "12a3-ñ", "123"},
        {"FECHA", false, false, true, false, false, "", "", "15/03/2004a", "15/03/2004a"},
        {"FECHA", false, false, true, false, false, "", "", "1'2*3ñé", "123ñ"},
        {"HORA", false, true, true, false, false, "", "", "9:05 h", "9:05 h"},
    };
    for (const auto& c : cases) {
        // One box serves all the rows, so the old text and the settings of the row before are
        // overwritten here; otherwise a forbidden X, say, would carry over.
        box->setText(QString());
        box->setStrFormato(S(c.format));
        box->setBooSigno(c.sign);
        box->setBooMayusculas(c.upper);
        box->booCualquierCaracter = c.any;
        box->booAlfabeticos = c.letters;
        box->booDigitos = c.digits;
        box->booEspacios = false;
        box->strOtrosCaracteres = S(c.others);
        box->strProhibidos = S(c.forbidden);
        type(S(c.typed));
        EXPECT_EQ(inner->text(), S(c.expected)) << c.format << " " << c.typed;
    }
}

TEST_F(TextBox, MaximumLengthAndSelection) {
    box->setLngMaxLength(3);
    type(QStringLiteral("abcd"));
    EXPECT_EQ(box->Text(), QStringLiteral("abc"));
    inner->setSelection(1, 1);
    type(QStringLiteral("XY"));  // the first replaces the selection, the second finds the box full
    EXPECT_EQ(box->Text(), QStringLiteral("aXc"));
    // The box is full at this point, yet Ctrl+A must reach the line edit as "select all" and not
    // be refused as a letter. The z then replaces the whole text instead of being turned away.
    QTest::keyClick(inner, Qt::Key_A, Qt::ControlModifier);  // shortcuts still work
    type(QStringLiteral("z"));
    EXPECT_EQ(box->Text(), QStringLiteral("z"));

    // A box whose maximum is 0 takes nothing typed; backspace still works.
    box->setLngMaxLength(0);
    box->setText(QStringLiteral("ab"));
    // Text set by code leaves the cursor at the start, where backspace would find nothing to
    // delete.
    inner->end(false);  // the user clicked behind the text
    type(QStringLiteral("c"));
    EXPECT_EQ(inner->text(), QStringLiteral("ab"));
    QTest::keyClick(inner, Qt::Key_Backspace);
    EXPECT_EQ(inner->text(), QStringLiteral("a"));

    // Text set by code is never cut to the maximum.
    box->setLngMaxLength(2);
    box->setText(QStringLiteral("abcdef"));
    EXPECT_EQ(box->Text(), QStringLiteral("abcdef"));
}

TEST_F(TextBox, PastedAndInputMethodTextIsFiltered) {
    struct Case {
        const char* format;
        bool upper;
        int maxLength;
        const char* text;
        const char* expected;
    };
    // Refused characters are skipped one by one and do not spoil the rest: "12a,5-x" with a line
    // break and 7 comes out as "12,57". The length limit keeps the beginning, so five of the eight
    // letters stay.
    const std::vector<Case> cases = {
        {"NUMERO", false, 10, "12a,5-x\n7", "12,57"},
        {"TEXTO", false, 5, "abcdefgh", "abcde"},
        {"TEXTO", true, 20, "a\tb'c\r\nñé*", "ABCÑ"},
        {"CODIGO", false, 20, " 1 2 3 ", "123"},
    };
    for (const auto& c : cases) {
        // Both ways in must give the same result for the same text, hence one expected value.
        for (int way = 0; way < 2; ++way) {
            box->setText(QString());
            box->setStrFormato(S(c.format));
            box->setBooMayusculas(c.upper);
            box->setLngMaxLength(c.maxLength);
            if (way == 0)
                paste(S(c.text));
            else
                commit(S(c.text));
            EXPECT_EQ(inner->text(), S(c.expected)) << (way ? "input method " : "paste ") << c.text;
        }
    }
    // Pasted over a selection, as typed: the first character replaces it,
    // the rest find the box full.
    box->setStrFormato(QStringLiteral("TEXTO"));
    box->setLngMaxLength(3);
    box->setText(QStringLiteral("abc"));
    inner->setSelection(1, 1);
    paste(QStringLiteral("xyz"));
    EXPECT_EQ(inner->text(), QStringLiteral("axc"));
}

TEST_F(TextBox, ContextMenuPasteIsFiltered) {
    window.show();
    box->setStrFormato(QStringLiteral("CODIGO"));
    QGuiApplication::clipboard()->setText(QStringLiteral("4a5<6"));
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), inner->mapToGlobal(QPoint(2, 2)));
    // The call has to return with the menu still open, since the test goes on to look for it among
    // the children of the line edit.
    QApplication::sendEvent(inner, &e);
    QMenu* menu = inner->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QAction* pasteAction = nullptr;
    // The action is looked up by the object name Qt gives it, because its visible label changes
    // with the language.
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("edit-paste")) pasteAction = a;
    ASSERT_NE(pasteAction, nullptr);
    pasteAction->trigger();
    EXPECT_EQ(inner->text(), QStringLiteral("456"));
    menu->close();
}

TEST_F(TextBox, ChangeOnEveryChangeOfTheText) {
    QSignalSpy change(box, &ctlTextBox::Change);
    box->setText(QStringLiteral(" abc "));
    EXPECT_EQ(change.count(), 1);
    // The first call stored "abc" without its blanks, so this one changes nothing and must not
    // signal.
    box->setText(QStringLiteral("abc"));  // the same text: no change
    EXPECT_EQ(change.count(), 1);
    type(QStringLiteral("d"));
    EXPECT_EQ(change.count(), 2);
    // A refused key leaves the text as it was, so the count stays at 2.
    type(QStringLiteral("<"));
    EXPECT_EQ(change.count(), 2);
    paste(QStringLiteral("e"));
    EXPECT_EQ(change.count(), 3);

    box->setStrFormato(QStringLiteral("NUMERO"));
    box->lngNumeroMaximoDigitos = 3;
    box->setText(QStringLiteral("12345"));
    // Cleared after the assignment, so the single signal counted below can only come from the
    // shortening on leaving.
    change.clear();
    leave();
    EXPECT_EQ(box->Text(), QStringLiteral("345"));
    EXPECT_EQ(change.count(), 1);
}

TEST_F(TextBox, DigitLimitsAppliedWhenLeaving) {
    // The integer part may have maxDigits minus decimals digits and loses the surplus on its left;
    // the decimals lose theirs on the right. With 5 and 2, "12345,678" keeps three and two digits:
    // "345,67". A minus sign survives the cut.
    struct Case {
        const char* format;
        int maxDigits, decimals;
        const char* text;
        const char* expected;
    };
    // A lone point counts as the decimal mark and a shortened text is written with a comma, so
    // "1.234" becomes "1,23". Repeated points are thousands marks: "1.234.567" fits and stays as
    // typed, while "12.345.678" cut to four digits loses them and gives "5678". A maximum of 0, or
    // one that leaves no integer digits as with 2 and 2, limits nothing. TEXTO and FECHA are left
    // alone.
    const std::vector<Case> cases = {
        {"NUMERO", 5, 2, "12345,678", "345,67"},    {"NUMERO", 5, 2, "1.234", "1,23"},
        {"IMPORTE", 5, 2, "-12345", "-345"},        {"NUMERO", 5, 2, ",5555", "0,55"},
        {"NUMERO", 5, 2, "12,5", "12,5"},           {"NUMERO", 10, 2, "1.234.567", "1.234.567"},
        {"NUMERO", 0, 0, "123456789", "123456789"}, {"NUMERO", 2, 2, "12345", "12345"},
        {"IMPORTE", 4, 0, "12.345.678", "5678"},    {"IMPORTE", 6, 2, "1.234,5", "1.234,5"},
        {"TEXTO", 5, 2, "12345,678", "12345,678"},  {"FECHA", 1, 0, "15/03/2004", "15/03/2004"},
    };
    for (const auto& c : cases) {
        box->setStrFormato(S(c.format));
        box->lngNumeroMaximoDigitos = c.maxDigits;
        box->lngDecimales = c.decimals;
        box->setText(S(c.text));
        leave();
        EXPECT_EQ(box->Text(), S(c.expected)) << c.format << " " << c.text;
    }
}

TEST_F(TextBox, LostFocusReachesTheWindowAfterTheBoxHasShortenedItsText) {
    box->setStrFormato(S("NUMERO"));
    box->lngNumeroMaximoDigitos = 3;
    box->setText(S("12345"));
    QString seen;
    // Reads the text while the signal is being delivered. Reading it after leave() would not show
    // whether the shortening came before or after the signal.
    QObject::connect(box, &ctlTextBox::LostFocus, [&] { seen = box->Text(); });
    QSignalSpy lost(box, &ctlTextBox::LostFocus);
    // A popup taking the focus is no leaving of the field.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(inner, &popup);
    EXPECT_EQ(lost.count(), 0);
    leave();
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(seen, S("345"));
}

// A box taken down while it holds the focus (its window closed with the
// focus still in it, its frame deleted) calls no one back on the way out:
// whatever listens is half taken down by then.
TEST_F(TextBox, ABoxTakenDownWithTheFocusTellsNoOne) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* marco = new QWidget(&window);
    auto* caja = new ctlTextBox(marco);
    marco->show();
    int avisos = 0;
    QObject::connect(caja, &ctlTextBox::LostFocus, marco, [&] { ++avisos; });
    caja->setFocus(Qt::TabFocusReason);
    // The focus must really be inside the box, otherwise the deletion would take no focus away and
    // a count of zero would prove nothing.
    ASSERT_EQ(QApplication::focusWidget(), caja->findChild<QLineEdit*>());
    delete marco;
    EXPECT_EQ(avisos, 0);
}

TEST_F(TextBox, FocusColoursAndSelection) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setText(QStringLiteral("12345"));
    // A colour that belongs to neither state: entering paints over it, and leaving ends in
    // ColorBlanco, so the box does not go back to this green.
    box->setLngBackColor(0x00FF00);

    box->Enfocar();
    EXPECT_TRUE(inner->hasFocus());
    // Taken on entry and not updated while typing; it becomes "9" only when the box is entered
    // again below.
    EXPECT_EQ(box->strValorGotFocus, QStringLiteral("12345"));
    EXPECT_EQ(inner->selectedText(), QStringLiteral("12345"));
    EXPECT_EQ(box->lngBackColor(), ctlTextBox::ColorAzul);
    EXPECT_EQ(textColour(), QColor(255, 255, 255));

    // Typing over the whole selection, then leaving by the real focus.
    type(QStringLiteral("9"));
    EXPECT_EQ(box->Text(), QStringLiteral("9"));
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(inner->hasFocus());
    EXPECT_FALSE(inner->hasSelectedText());
    EXPECT_EQ(box->lngBackColor(), ctlTextBox::ColorBlanco);
    EXPECT_EQ(textColour(), QColor(0, 0, 0));

    // Entering again through the focus itself.
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(box->strValorGotFocus, QStringLiteral("9"));
    EXPECT_EQ(box->lngBackColor(), ctlTextBox::ColorAzul);
}

// WCAG contrast of two colours.
double contrast(const QColor& a, const QColor& b) {
    // Luminance straightens the curve of each channel and weights green most and blue least. The
    // lighter colour goes on top, so the order of the arguments does not matter: equal colours
    // give 1, black on white gives 1.05 / 0.05 = 21.
    auto lum = [](const QColor& c) {
        auto lin = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
    };
    const double x = lum(a), y = lum(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST_F(TextBox, DisabledTextStaysLegibleOnItsBackColour) {
    box->setText(QStringLiteral("95123456B"));
    // The screen manager's disabled colour first, then whatever a window sets.
    for (int32_t colour : {0xC0FFFF, 0xFFFFFF, 0xC0C0C0, 0x808080, 0xFF0000, 0x000000, 0x00FFFF}) {
        // Switching the box off resets its back colour to white, so the colour under test has to
        // be set afterwards.
        box->setEnabled(false);
        box->setLngBackColor(colour);
        const QPalette p = inner->palette();
        const QColor text = p.color(QPalette::Disabled, QPalette::Text);
        const QColor back = p.color(QPalette::Disabled, QPalette::Base);
        // Red sits in the lowest byte and blue in the highest: 0xC0FFFF is red 255, green 255,
        // blue 192, a pale yellow.
        EXPECT_EQ(back, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
        // The middle grey 0x808080 is the tight case: white text on it reaches only about 3.9 and
        // black about 5.3, so the text has to be very dark there. That is why a difference from
        // black is asked for on the two light colours only.
        EXPECT_GE(contrast(text, back), 4.5) << std::hex << colour;
        // Still told apart from the black text of an enabled box.
        if (colour == 0xC0FFFF || colour == 0xFFFFFF) {
            EXPECT_NE(text, QColor(Qt::black)) << std::hex << colour;
        }
    }
    box->setEnabled(true);
    EXPECT_EQ(textColour(), QColor(0, 0, 0));
}

TEST_F(TextBox, AValueSetByCodeShowsItsStart) {
    window.show();
    // Far too narrow for the long name, so showing its start and showing its end are different
    // pictures.
    box->setFixedWidth(60);
    // The focus has to be elsewhere, because the cursor goes to the start only in a box that is
    // not being edited.
    other->setFocus();
    QApplication::processEvents();
    const QString largo = S("ASOCIACIÓN CULTURAL AMIGOS DE LA MÚSICA");
    box->setText(largo);
    EXPECT_EQ(inner->cursorPosition(), 0);
    // The first letter is in view: the text is drawn from the box's left.
    EXPECT_LE(inner->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 4);
    box->Enfocar();
    // With the focus inside, the cursor stays behind the new text: the old length plus the four
    // characters of " BIS".
    box->setText(largo + QStringLiteral(" BIS"));
    EXPECT_EQ(inner->cursorPosition(), largo.size() + 4) << "while typing, the cursor stays where it is";
}

TEST(TextBoxWindow, TheBoxFocusedAsTheWindowOpensShowsTheFocusColours) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new ctlTextBox(&window);
    auto* second = new ctlTextBox(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    first->setLngMaxLength(20);
    first->setText(QStringLiteral("12345678Z"));
    // The window is not visible yet, so this only marks who gets the focus once it becomes active.
    // The colours and the selection must therefore follow from the focus arriving, not from this
    // call.
    first->setFocus();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::processEvents();
    QLineEdit* inner = first->findChild<QLineEdit*>();
    ASSERT_TRUE(inner->hasFocus());
    EXPECT_EQ(first->lngBackColor(), ctlTextBox::ColorAzul);
    EXPECT_EQ(inner->palette().color(QPalette::Active, QPalette::Text), QColor(255, 255, 255));
    EXPECT_EQ(inner->selectedText(), QStringLiteral("12345678Z"));
    EXPECT_EQ(first->strValorGotFocus, QStringLiteral("12345678Z"));
    EXPECT_EQ(second->lngBackColor(), ctlTextBox::ColorBlanco);
    // Beside it, a box switched off as the screen manager does it.
    second->setText(S("ASOCIACIÓN CULTURAL AMIGOS DE LA MÚSICA"));
    second->setEnabled(false);
    second->setLngBackColor(0xC0FFFF);
    window.resize(320, 70);
    QApplication::processEvents();
    tessal_test::saveScreenshot(&window, QStringLiteral("ctlTextBox"));
    // Leaving the window and coming back is no new entry: the box keeps its
    // colours and what the user selected.
    inner->setSelection(0, 4);
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(inner, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(inner, &in);
    EXPECT_EQ(inner->selectedText(), QStringLiteral("1234"));
    EXPECT_EQ(first->lngBackColor(), ctlTextBox::ColorAzul);
}

TEST_F(TextBox, Properties) {
    // Blanks and case are ignored in a format name, and an unknown one falls back to TEXTO instead
    // of keeping the previous format.
    box->setStrFormato(QStringLiteral(" importe "));
    EXPECT_EQ(box->strFormato(), QStringLiteral("IMPORTE"));
    box->setStrFormato(QStringLiteral("moneda"));
    EXPECT_EQ(box->strFormato(), QStringLiteral("TEXTO"));

    box->setText(QStringLiteral("  a b  "));
    EXPECT_EQ(inner->text(), QStringLiteral("a b"));
    // Goes past the box, so the blanks do reach the line edit; Text() trims on reading as well as
    // on setting.
    inner->setText(QStringLiteral(" c "));
    EXPECT_EQ(box->Text(), QStringLiteral("c"));

    struct Code {
        const char* code;
        const char* stored;
        int number;
    };
    // The number is read from the start of the code up to the first character that does not fit:
    // "12A" gives 12 and "2.5" gives 2. Without leading digits, or beyond the int32 range as with
    // 99999999999, it is 0.
    for (const Code& c : std::vector<Code>{
             {" 12a ", "12A", 12}, {"2.5", "2.5", 2}, {"abc", "ABC", 0}, {"99999999999", "99999999999", 0}}) {
        box->setStrCodigo(S(c.code));
        EXPECT_EQ(box->strCodigo(), S(c.stored));
        EXPECT_EQ(box->lngCodigo(), c.number) << c.code;
    }

    box->setLngBackColor(0x123456);
    EXPECT_EQ(box->lngBackColor(), 0x123456);
    EXPECT_EQ(inner->palette().color(QPalette::Base), QColor(0x56, 0x34, 0x12));
    // Each call that switches the box on or off resets the back colour to white, even one that
    // does not change the state. A window that wants another colour must set it after the switch.
    box->setEnabled(false);
    EXPECT_FALSE(box->Enabled());
    EXPECT_EQ(box->lngBackColor(), ctlTextBox::ColorBlanco);
    box->setLngBackColor(0xC0C0C0);
    box->setEnabled(false);  // already off: white all the same
    EXPECT_EQ(box->lngBackColor(), ctlTextBox::ColorBlanco);
    box->setLngBackColor(0xC0C0C0);
    box->setEnabled(true);
    EXPECT_TRUE(box->Enabled());
    EXPECT_EQ(box->lngBackColor(), ctlTextBox::ColorBlanco);
    box->setLngBackColor(0xC0C0C0);
    // QWidget::setEnabled is not virtual, so through the base class no setEnabled of the box's own
    // would run. The reset to white must happen all the same.
    static_cast<QWidget*>(box)->setEnabled(false);
    EXPECT_EQ(box->lngBackColor(), ctlTextBox::ColorBlanco);

    box->setIntAlineacion(1);
    EXPECT_TRUE(inner->alignment() & Qt::AlignRight);
    box->setIntAlineacion(2);
    EXPECT_TRUE(inner->alignment() & Qt::AlignHCenter);
    // 1 is right and 2 is centred; a value out of range is ignored and leaves the last valid one
    // in place.
    box->setIntAlineacion(7);
    EXPECT_EQ(box->intAlineacion(), 2);

    box->setBooTabStop(false);
    EXPECT_FALSE(box->booTabStop());
    box->setBooTabStop(true);
    EXPECT_TRUE(box->booTabStop());
    box->setStrToolTipText(QStringLiteral("Ayuda"));
    EXPECT_EQ(inner->toolTip(), QStringLiteral("Ayuda"));

    // A box on its own, with no layout around it: resizing it must give the line edit the full
    // size, moved up by one pixel.
    ctlTextBox alone;
    alone.show();
    alone.resize(120, 21);
    EXPECT_EQ(alone.findChild<QLineEdit*>()->geometry(), QRect(0, -1, 120, 21));

    // Reached by member name, as the screen manager does.
    EXPECT_TRUE(box->setProperty("strFormato", QStringLiteral("codigo")));
    EXPECT_EQ(box->strFormato(), QStringLiteral("CODIGO"));
    EXPECT_TRUE(box->setProperty("lngNumeroMaximoDigitos", 7));
    EXPECT_EQ(box->lngNumeroMaximoDigitos, 7);
    box->setStrCodigo(QStringLiteral("42"));
    EXPECT_EQ(box->property("lngCodigo").toInt(), 42);
    EXPECT_TRUE(box->setProperty("Text", QStringLiteral(" x ")));
    EXPECT_EQ(box->property("Text").toString(), QStringLiteral("x"));
}

}  // namespace
