#pragma once
// The fields of one record: a grid of each field's description, the number
// of characters cut from the record for it and its text, and the total
// length of the record's fields.
#include <QDialog>
#include <QString>
#include <cstdint>

#include "recordformat/Valores.h"

class QLabel;

namespace screens {
class clsFlexGrid;
}

namespace submission_viewer {

class clsVisor;

class F_DatoFormat : public QDialog {
    Q_OBJECT

  public:
    explicit F_DatoFormat(QWidget* parent = nullptr);

    clsVisor* objVisor = nullptr;
    // The selected node's text, after the caption.
    QString strNombre;
    QString strRegistro;

    // Captions the window and fills the grid from the record.
    void Form_Load();
    // Loads the window when it is not loaded and shows it modally.
    void MostrarModal();

    QLabel* lblLongitud() const { return m_lblLongitud; }
    screens::clsFlexGrid* GridValorCampo() const { return m_Grid; }

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void CargarGridValorCampo(const recordformat::Valores& p_Valores, const recordformat::Valores& p_Definiciones);
    void LimpiarGrid();
    void ConfigurarColumna(int p_intColumna, const QString& p_strCabecera, int32_t p_lngAncho, int p_intAlineacion);

    QLabel* m_lblLongitud;
    screens::clsFlexGrid* m_Grid;
    bool m_booCargada = false;
    int m_lngMargenAncho = 0, m_lngMargenAlto = 0;
};

}  // namespace submission_viewer
