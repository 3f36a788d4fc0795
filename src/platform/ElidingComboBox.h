#pragma once
// A pick list narrower than some of its names, as a window's designed size
// leaves it: the closed box shows the chosen name shortened in its middle
// with "…" (its tool tip gives it whole), and its list opens as wide as its
// longest name, so that every name is read whole there.
#include <QComboBox>

namespace plat {

class ElidingComboBox : public QComboBox {
  public:
    explicit ElidingComboBox(QWidget* p_Padre = nullptr);

    void showPopup() override;

  protected:
    void paintEvent(QPaintEvent* p_Evento) override;

  private:
    QRect campo() const;
    void PonerAyuda();
};

}  // namespace plat
