#pragma once
// The holder program (Retenedor.cpp) run beside the test: it holds a lock or
// a database while the test looks, and lets go when it is ended.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace tessal_test {

class Retenedor {
  public:
    Retenedor(const QString& que, const QString& ruta, const QStringList& mas = {}) {
        m_p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_p.start(QStringLiteral(RETENEDOR), QStringList{que, ruta} + mas);
    }
    ~Retenedor() { terminar(); }
    // Its one line of answer; empty when it did not start or ended first.
    QString respuesta() {
        if (!m_p.waitForStarted(30000)) return QString();
        while (!m_p.canReadLine())
            if (!m_p.waitForReadyRead(60000)) return QString();
        return QString::fromLocal8Bit(m_p.readLine()).trimmed();
    }
    // Killed, as a process that dies holding it: what it held is let go.
    bool terminar() {
        if (m_p.state() == QProcess::NotRunning) return true;
        m_p.kill();
        return m_p.waitForFinished(30000);
    }

  private:
    QProcess m_p;
};

// Leaves the database as a writer killed in the middle of a transaction
// leaves it: another process runs `sql` in one transaction, with so small a
// cache that part of the change is written into the file already, and is
// killed before it commits. The file then holds half the change, and its
// journal the way back.
inline void killWriterMidTransaction(const QString& ruta, const QString& sql) {
    Retenedor escritor(QStringLiteral("escritor"), ruta, {sql});
    ASSERT_EQ(escritor.respuesta(), QStringLiteral("1")) << "the writer did not get to the middle of its change";
    ASSERT_TRUE(escritor.terminar());
    ASSERT_GT(QFileInfo(ruta + QStringLiteral("-journal")).size(), 0) << "no journal left";
}

}  // namespace tessal_test
