// Two and three programs on one working folder, each its own process.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <memory>
#include <vector>

#include "shell/CarpetaRed.h"
#include "shell/Puesto.h"

namespace {

using shell_test::Puesto;

class PuestosRed : public ::testing::Test {
  protected:
    shell_test::CarpetaRed carpeta;
    std::unique_ptr<Puesto> arrancar(const QString& esperado) {
        auto p = std::make_unique<Puesto>(carpeta.programa.path(), carpeta.trabajo.path());
        EXPECT_EQ(p->orden(QStringLiteral("iniciar")), esperado);
        return p;
    }
};

TEST_F(PuestosRed, OneHolderOfARecordLockAtATime) {
    auto a = arrancar(QStringLiteral("OK Usuario_0001.TXT"));
    auto b = arrancar(QStringLiteral("OK Usuario_0002.TXT"));
    auto c = arrancar(QStringLiteral("OK Usuario_0003.TXT"));

    // The three ask for one lock at once: exactly one gets it.
    std::vector<Puesto*> todos{a.get(), b.get(), c.get()};
    for (Puesto* p : todos) p->enviar(QStringLiteral("bloquear DECLARANTE 11111111H"));
    std::vector<Puesto*> rechazados;
    for (Puesto* p : todos) {
        const QString r = p->respuesta();
        if (r != u"SI") rechazados.push_back(p);
        EXPECT_TRUE(r == u"SI" || r.startsWith(u"NO Usuario_")) << r.toStdString();
    }
    EXPECT_EQ(rechazados.size(), 2u);
    // Only the holder can free it.
    for (Puesto* p : rechazados)
        EXPECT_EQ(p->orden(QStringLiteral("desbloquear DECLARANTE 11111111H")), u"OK");
    EXPECT_EQ(carpeta.bloqueos().size(), 1);

    EXPECT_EQ(a->orden(QStringLiteral("bloquear PRESENTADOR P")), u"SI");
    EXPECT_EQ(b->orden(QStringLiteral("bloquear presentador p")), u"NO Usuario_0001.TXT");
    EXPECT_EQ(c->orden(QStringLiteral("bloquear PRESENTADOR P")), u"NO Usuario_0001.TXT");

    // A normal end gives the lock and the number back.
    a->terminar();
    EXPECT_FALSE(QFile::exists(carpeta.usuario(QStringLiteral("Usuario_0001.TXT"))));
    EXPECT_EQ(c->orden(QStringLiteral("bloquear PRESENTADOR P")), u"SI");
    EXPECT_EQ(b->orden(QStringLiteral("bloquear PRESENTADOR P")), u"NO Usuario_0003.TXT");
    auto d = arrancar(QStringLiteral("OK Usuario_0001.TXT"));
}

TEST_F(PuestosRed, AKilledHoldersLocksAreReclaimed) {
    auto a = arrancar(QStringLiteral("OK Usuario_0001.TXT"));
    auto b = arrancar(QStringLiteral("OK Usuario_0002.TXT"));
    ASSERT_EQ(a->orden(QStringLiteral("bloquear DECLARANTE 1")), u"SI");
    ASSERT_EQ(a->orden(QStringLiteral("bloquear DECLARANTE 2")), u"SI");
    ASSERT_EQ(b->orden(QStringLiteral("bloquear DECLARANTE 3")), u"SI");
    a->matar();
    // Its file and rows stay behind, but they block nobody.
    EXPECT_TRUE(QFile::exists(carpeta.usuario(QStringLiteral("Usuario_0001.TXT"))));
    EXPECT_EQ(carpeta.bloqueos().size(), 3);
    EXPECT_EQ(b->orden(QStringLiteral("bloquear DECLARANTE 1")), u"SI");
    EXPECT_EQ(carpeta.bloqueos(),
              (QStringList{u"DECLARANTE|1|Usuario_0002.TXT"_qs, u"DECLARANTE|3|Usuario_0002.TXT"_qs}));
    EXPECT_FALSE(QFile::exists(carpeta.usuario(QStringLiteral("Usuario_0001.TXT"))));

    // Killed again: this time the next start takes the number and clears the rows.
    auto c = arrancar(QStringLiteral("OK Usuario_0001.TXT"));
    ASSERT_EQ(c->orden(QStringLiteral("bloquear DECLARANTE 4")), u"SI");
    c->matar();
    auto d = arrancar(QStringLiteral("OK Usuario_0001.TXT"));
    EXPECT_EQ(carpeta.bloqueos(),
              (QStringList{u"DECLARANTE|1|Usuario_0002.TXT"_qs, u"DECLARANTE|3|Usuario_0002.TXT"_qs}));
    // The new program under that number keeps what it locks.
    ASSERT_EQ(d->orden(QStringLiteral("bloquear DECLARANTE 4")), u"SI");
    EXPECT_EQ(b->orden(QStringLiteral("bloquear DECLARANTE 4")), u"NO Usuario_0001.TXT");
    EXPECT_EQ(carpeta.bloqueos().size(), 3);
}

TEST_F(PuestosRed, ExclusiveAccessAgainstOtherPrograms) {
    auto a = arrancar(QStringLiteral("OK Usuario_0001.TXT"));
    auto b = arrancar(QStringLiteral("OK Usuario_0002.TXT"));
    EXPECT_EQ(a->orden(QStringLiteral("exclusivo")), u"NO");
    // Refused, it works on shared.
    EXPECT_EQ(a->orden(QStringLiteral("bloquear DECLARANTE 1")), u"SI");
    b->terminar();
    EXPECT_EQ(a->orden(QStringLiteral("exclusivo")), u"SI");
    // No other program starts while it is held...
    arrancar(QStringLiteral("NO conexion"));
    EXPECT_EQ(a->orden(QStringLiteral("compartido")), u"SI");
    // ...and once it is given back they do.
    auto c = arrancar(QStringLiteral("OK Usuario_0002.TXT"));
    EXPECT_EQ(c->orden(QStringLiteral("exclusivo")), u"NO");

    // A holder killed while exclusive gives the database back with its life.
    c->terminar();
    EXPECT_EQ(a->orden(QStringLiteral("exclusivo")), u"SI");
    a->matar();
    auto d = arrancar(QStringLiteral("OK Usuario_0001.TXT"));
}

}  // namespace
