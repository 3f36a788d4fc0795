// The one font table of windows and pages: every name the windows and page
// definitions use is drawn by an installed metric-compatible face, windows
// size it in pixels at 15 twips to the pixel, and pages in points.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include "platform/Fonts.h"
#include "platform/printer/Printer.h"

namespace {

TEST(FontTable, EveryDesignedNameIsDrawnByAnInstalledFaceAtItsDesignedPixels) {
    struct Case {
        const char* name;
        double points;
        const char* family;
        int pixels;
    };
    const Case cases[] = {
        {"MS Sans Serif", 8.25, "Liberation Sans", 11},       {"ms sans serif", 18, "Liberation Sans", 24},
        {" Small Fonts ", 6.75, "Liberation Sans", 9},        {"Arial", 14.25, "Liberation Sans", 19},
        {"Arial Narrow", 9.75, "Liberation Sans Narrow", 13}, {"Times New Roman", 12, "Liberation Serif", 16},
        {"Courier New", 8.25, "Liberation Mono", 11},         {"COURIER", 8, "Liberation Mono", 11},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const QFont w = plat::windowFont(name, c.points, true);
        const QFontInfo shown(w);
        EXPECT_EQ(shown.family(), QString::fromLatin1(c.family)) << c.name << ": face not installed?";
        EXPECT_EQ(shown.pixelSize(), c.pixels) << c.name << " " << c.points;
        EXPECT_TRUE(shown.bold()) << c.name;
        EXPECT_FALSE(w.kerning()) << c.name;
        // Pages draw the same face, in points.
        const QFont p = plat::makeFont(name, c.points);
        EXPECT_EQ(QFontInfo(p).family(), QString::fromLatin1(c.family)) << c.name;
        EXPECT_DOUBLE_EQ(p.pointSizeF(), plat::fontPointsFor(name, c.points)) << c.name;
    }
    // A name outside the table is asked for as it stands.
    EXPECT_EQ(plat::fontFamilyFor(u" Liberation Serif "_qs), u"Liberation Serif"_qs);
}

TEST(FontTable, AWidgetThatSetsNoFontDrawsInTheDesignedDefault) {
    const QFont app = plat::applicationFont();
    EXPECT_EQ(QFontInfo(app).family(), u"Liberation Sans"_qs);
    EXPECT_EQ(QFontInfo(app).pixelSize(), 11);
    QLabel label(u"Ordenar por descripción"_qs);
    QPushButton button(u"&Aceptar"_qs);
    for (const QWidget* w : {static_cast<const QWidget*>(&label), static_cast<const QWidget*>(&button)}) {
        EXPECT_EQ(QFontInfo(w->font()).family(), u"Liberation Sans"_qs) << w->metaObject()->className();
        EXPECT_EQ(QFontInfo(w->font()).pixelSize(), 11) << w->metaObject()->className();
    }
}

TEST(FontTable, ThePrinterReportsTheScreenFacesByTheirOwnNames) {
    auto& p = plat::printer();
    ASSERT_TRUE(p.select(plat::pdfPrinterName()));
    for (const QString& name : {u"MS Sans Serif"_qs, u"Small Fonts"_qs}) {
        p.setFontName(name.toUpper());
        EXPECT_EQ(p.fontName(), name);
        EXPECT_FALSE(p.fontFixedPitch()) << name.toStdString();
    }
}

}  // namespace
