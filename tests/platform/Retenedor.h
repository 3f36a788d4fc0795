#pragma once
// The holder program (Retenedor.cpp) run beside the test: it holds a lock or
// a database while the test looks, and lets go when it is ended.
#include <QProcess>
#include <QStringList>

namespace tessal_test {

class Retenedor {
  public:
    Retenedor(const QString& que, const QString& ruta) {
        m_p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_p.start(QStringLiteral(RETENEDOR), {que, ruta});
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

}  // namespace tessal_test
