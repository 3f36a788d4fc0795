// The online filing offer: when it shows, what it opens and what it remembers.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/Ini.h"
#include "submission/F_TELVANE.h"
#include "support/ConMensajes.h"
#include "support/Look.h"
#include "support/TestSupport.h"

namespace {

using submission::F_TELVANE;

// Drives the F_TELVANE window through whole offers and checks three results: the answer, the
// addresses handed to the opener and the settings left in the INI. The opener is replaced by one
// that records addresses in `abiertas`. A test writes settings with poner, runs ofrecer with the
// steps of a user, then reads back with leer. The INI and `abiertas` last through one test, so an
// offer sees what earlier ones left unless the test resets it.
class Telvane : public tessal_test::ConMensajes {
  protected:
    void SetUp() override {
        F_TELVANE::setAbridor([this](const QUrl& u) {
            // The encoded form is what the tests compare: a blank in the path is recorded as %20.
            abiertas << u.toString(QUrl::FullyEncoded);
            return true;
        });
    }
    // The opener is set on the class, not on a window, and holds this fixture's `this`, so it must
    // go before the fixture does.
    void TearDown() override { F_TELVANE::setAbridor(nullptr); }
    QString ini() const { return dir.file(u"Tessal_2004.ini"_qs); }
    void poner(const QString& clave, const QString& valor) {
        plat::ini::writeString(ini(), u"Telvane"_qs, clave, valor);
    }
    // "(falta)" tells a key that is missing from one that is present but empty.
    QString leer(const QString& clave) {
        return plat::ini::getString(ini(), u"Telvane"_qs, clave, u"(falta)"_qs);
    }

    // One offer; `pasos` acts on the shown window (when it shows).
    bool ofrecer(std::function<void(F_TELVANE&)> pasos, const QString& idioma = u"C"_qs,
                 const QString& pregunta = u"¿Abrir Telvane?"_qs) {
        F_TELVANE v;
        mostrada = false;
        // The offer blocks in its own event loop, so the steps are queued first and run once that
        // loop turns. They must close the window or the call does not return. With `v` as context,
        // a call still pending dies with the window.
        QTimer::singleShot(0, &v, [&] {
            mostrada = v.isVisible();
            if (mostrada) pasos(v);
        });
        const bool si =
            v.booConectarTelvane(idioma, pregunta, u"No preguntar más."_qs, u"Debe estar de alta."_qs, ini());
        // No loop ran for an offer that did not show. Running the queued call now checks the
        // window itself instead of trusting the reset value of `mostrada`.
        if (!mostrada) QCoreApplication::processEvents();
        return si;
    }

    tessal_test::TempFolder dir;
    QStringList abiertas;
    bool mostrada = false;
};

TEST_F(Telvane, TheSettingDecidesWhetherTheOfferShows) {
    // Blanks and case do not count, so " s " shows the offer; a key present but empty turns it
    // off.
    const std::pair<const char*, bool> casos[] = {{"N", false}, {"n", false},  {"x", false},
                                                  {"", false},  {" s ", true}, {"S", true}};
    for (const auto& [valor, muestra] : casos) {
        SCOPED_TRACE(valor);
        poner(u"Mostrar"_qs, QString::fromLatin1(valor));
        // The answer is false whether No is clicked or nothing shows; only `mostrada` tells the
        // two apart.
        EXPECT_FALSE(ofrecer([](F_TELVANE& v) { v.cmd(1)->click(); }));
        EXPECT_EQ(mostrada, muestra);
    }
    EXPECT_TRUE(abiertas.isEmpty());
    sinCajas();
}

TEST_F(Telvane, YesOpensTheLoginPageOfTheLanguage) {
    struct Caso {
        const char* idioma;
        QString pagina;
        const char* si;
    };
    // " e " is trimmed and matched without case, but "EUS" is not E and falls back to Spanish, as
    // an empty language does.
    const Caso casos[] = {
        {"C", F_TELVANE::strDireccionCastellano(), "&Sí"},
        {" e ", F_TELVANE::strDireccionEuskera(), "&Bai"},
        {"EUS", F_TELVANE::strDireccionCastellano(), "&Sí"},
        {"", F_TELVANE::strDireccionCastellano(), "&Sí"},
    };
    for (const Caso& c : casos) {
        abiertas.clear();
        QString boton;
        EXPECT_TRUE(ofrecer(
            [&](F_TELVANE& v) {
                boton = v.cmd(0)->text();
                v.cmd(0)->click();
            },
            QString::fromLatin1(c.idioma)));
        EXPECT_EQ(boton, QString::fromUtf8(c.si));
        EXPECT_EQ(abiertas, QStringList{c.pagina});
        EXPECT_TRUE(c.pagina.startsWith(u"https://"_qs));
    }
    // The test wrote no Mostrar: the offer showed with the key missing, and the S comes from
    // answering Yes.
    EXPECT_EQ(leer(u"Mostrar"_qs), u"S"_qs);
    sinCajas();
}

TEST_F(Telvane, OnlyHttpsAddressesAreOpened) {
    struct Caso {
        const char* direccion;
        const char* abierta;  // null: refused with a box
    };
    // The second case loses its outer blanks, gets a lower case scheme and has its inner blank
    // encoded. The last has the right scheme but no server, and is refused too.
    const Caso casos[] = {
        {"https://telvane.orveldia.example/login.asp", "https://telvane.orveldia.example/login.asp"},
        {"  HTTPS://telvane.orveldia.example/a b.asp ", "https://telvane.orveldia.example/a%20b.asp"},
        {"http://telvane.orveldia.example/login.asp", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"/usr/bin/xterm -e sh", nullptr},
        {"https:///sin-servidor", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.direccion);
        abiertas.clear();
        poner(u"WWWCas"_qs, QString::fromLatin1(c.direccion));
        EXPECT_TRUE(ofrecer([](F_TELVANE& v) { v.cmd(0)->click(); })) << "Yes counts as accepted";
        if (c.abierta) {
            EXPECT_EQ(abiertas, QStringList{QString::fromLatin1(c.abierta)});
            sinCajas();
        } else {
            EXPECT_TRUE(abiertas.isEmpty());
            const QStringList t = cajas();
            // Stops here on a wrong count, since t[0] needs a box.
            ASSERT_EQ(t.size(), 1);
            EXPECT_TRUE(
                t[0].startsWith(u"Telvane: La dirección de Telvane no es una dirección segura (https)"_qs));
        }
    }
    // Present but empty: nothing opens, quietly.
    abiertas.clear();
    poner(u"WWWCas"_qs, QString());
    EXPECT_TRUE(ofrecer([](F_TELVANE& v) { v.cmd(0)->click(); }));
    EXPECT_TRUE(abiertas.isEmpty());
    sinCajas();
}

TEST_F(Telvane, TheCheckBoxStopsTheOfferAndTheCloseBoxRemembersNothing) {
    // Ticked through its label, then No.
    EXPECT_FALSE(ofrecer([](F_TELVANE& v) {
        EXPECT_TRUE(v.chk()->isVisible());
        QTest::mouseClick(v.lblCheck(), Qt::LeftButton);
        EXPECT_TRUE(v.chk()->isChecked());
        v.cmd(1)->click();
    }));
    EXPECT_EQ(leer(u"Mostrar"_qs), u"N"_qs);
    EXPECT_FALSE(ofrecer([](F_TELVANE& v) { v.cmd(1)->click(); }));
    EXPECT_FALSE(mostrada);

    // Without its check box either button keeps the offer on; Esc is No, Enter Yes.
    poner(u"Mostrar"_qs, u"S"_qs);
    poner(u"MostrarCheck"_qs, u"N"_qs);
    EXPECT_FALSE(ofrecer([](F_TELVANE& v) {
        EXPECT_FALSE(v.chk()->isVisible());
        EXPECT_FALSE(v.lblCheck()->isVisible());
        QTest::keyClick(&v, Qt::Key_Escape);
    }));
    EXPECT_EQ(leer(u"Mostrar"_qs), u"S"_qs);
    EXPECT_TRUE(ofrecer([](F_TELVANE& v) { QTest::keyClick(v.cmd(0), Qt::Key_Return); }));
    // `abiertas` is not cleared in this test, so one entry also proves that the No answers above
    // opened nothing.
    EXPECT_EQ(abiertas.size(), 1);

    // The close box: no answer and nothing written.
    poner(u"MostrarCheck"_qs, u"S"_qs);
    // The lower case is the proof: reading trims the blanks, but an answer would have replaced the
    // "s" with S or N.
    poner(u"Mostrar"_qs, u" s "_qs);
    EXPECT_FALSE(ofrecer([](F_TELVANE& v) {
        v.chk()->setChecked(true);
        v.close();
    }));
    EXPECT_EQ(leer(u"Mostrar"_qs), u"s"_qs);
    sinCajas();
}

TEST_F(Telvane, EmptyTextsKeepTheWindowsOwnAndItLooksRight) {
    // The window's own question stays Spanish in both languages; only the texts passed in replace
    // its captions.
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        QString pregunta, aviso;
        ofrecer(
            [&](F_TELVANE& v) {
                // Copied while the window is up, as it is gone when ofrecer returns.
                pregunta = v.lblPregunta()->text();
                aviso = v.lblAviso()->text();
                EXPECT_TRUE(v.windowFlags() & Qt::WindowStaysOnTopHint);
                tessal_test::expectCaptionsFit(&v, idioma);
                tessal_test::saveScreenshot(&v, u"F_TELVANE_"_qs + idioma);
                v.cmd(1)->click();
            },
            idioma, QString());
        EXPECT_EQ(
            pregunta,
            u"¿Desea Acceder a la página de Telvane para realizar la transmisión de la declaración?"_qs);
        EXPECT_EQ(aviso, u"Debe estar de alta."_qs);
    }
    // Without an INI path the library's own file is used.
    F_TELVANE v;
    // This window has made no offer, so no path was given to it.
    EXPECT_TRUE(v.strFicheroConfiguracion().endsWith(u"TELVANE.INI"_qs));
}

}  // namespace
