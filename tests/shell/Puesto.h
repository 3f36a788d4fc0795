#pragma once
// Another workstation of a working folder: the puesto_red helper started as
// a process of its own and driven line by line (see PuestoRed.cpp).
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

namespace shell_test {

class Puesto {
  public:
    Puesto(const QString& carpetaPrograma, const QString& carpetaTrabajo) {
        m_p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_p.start(QStringLiteral(PUESTO_RED), {carpetaPrograma, carpetaTrabajo});
        EXPECT_TRUE(m_p.waitForStarted(10000));
    }
    ~Puesto() {
        if (m_p.state() != QProcess::NotRunning) {
            m_p.kill();
            m_p.waitForFinished(10000);
        }
    }
    void enviar(const QString& orden) {
        m_p.write((orden + u'\n').toUtf8());
        m_p.waitForBytesWritten(10000);
    }
    QString respuesta() {
        while (!m_p.canReadLine())
            if (!m_p.waitForReadyRead(10000)) return QStringLiteral("(sin respuesta)");
        return QString::fromUtf8(m_p.readLine()).trimmed();
    }
    QString orden(const QString& o) {
        enviar(o);
        return respuesta();
    }
    // Ends as a crash does: no clean-up of any kind.
    void matar() {
        m_p.kill();
        m_p.waitForFinished(10000);
    }
    void terminar() {
        EXPECT_EQ(orden(QStringLiteral("fin")), u"FIN");
        m_p.closeWriteChannel();
        EXPECT_TRUE(m_p.waitForFinished(10000));
        EXPECT_EQ(m_p.exitCode(), 0);
    }

  private:
    QProcess m_p;
};

}  // namespace shell_test
