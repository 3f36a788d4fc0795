#pragma once
// The small progress window of a search: a message over a bar that grows by
// one for every row listed. Borderless, on top, no task-bar entry.
#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;
class QProgressBar;

namespace queries {

class F_MENSAJES : public QWidget {
    Q_OBJECT

  public:
    explicit F_MENSAJES(QWidget* parent = nullptr);

    void setStrMensaje(const QString& p_strMensaje);
    void setLngMaximo(int32_t p_lngMaximo);
    // One step; a step past the maximum leaves the bar at its maximum.
    void Incrementar();

    QLabel* lbl() const { return m_lbl; }
    QProgressBar* pgb() const { return m_pgb; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QLabel* m_lbl;
    QProgressBar* m_pgb;
};

}  // namespace queries
