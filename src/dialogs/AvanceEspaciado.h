#pragma once
// A long run's steps told to its progress window no more than about ten
// times a second: every step is counted, and the steps between two showings
// go with the next one, with the latest message. Repainting for every donor
// of a large run costs more than the donor's own work.
#include <QElapsedTimer>
#include <QString>
#include <functional>

namespace dialogs {

class AvanceEspaciado {
  public:
    // p_Mostrar shows a number of steps and a message (F_AVANCE::Incrementar).
    explicit AvanceEspaciado(std::function<void(int, const QString&)> p_Mostrar, int p_intIntervaloMs = 100)
        : m_Mostrar(std::move(p_Mostrar)), m_intIntervalo(p_intIntervaloMs) {}

    // One step with its message: shown at once when the last showing is
    // old enough, else kept for the next.
    void Avanzar(const QString& p_strMensaje);
    // The steps kept, shown now (the run's reading ends).
    void Terminar();

  private:
    std::function<void(int, const QString&)> m_Mostrar;
    int m_intIntervalo;
    QElapsedTimer m_Reloj;
    int m_intPendientes = 0;
    QString m_strMensaje;
};

}  // namespace dialogs
