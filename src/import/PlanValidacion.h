#pragma once
// The validation run's reading of each record format by position: the
// format found once by its name, its length, where the values of its split
// by counter lie and which fields its preview row shows, all laid out the
// first time a line of the format is treated and then read per line by
// index. A part it cannot lay out for a format (a split whose keys or texts
// are not the engine's, a preview field the format cannot name) stays on the
// by-name road for that format, with its boxes. The formats do not change
// while a run reads the file.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "recordformat/Elementos.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "screens/Proveedores.h"

namespace import {

class PlanValidacion {
  public:
    explicit PlanValidacion(recordformat::clsProcesadorFicheros& p_Motor) : m_Motor(p_Motor) {}

    // Where one field lies in a line: inicio from 0, -1 for a field with no place.
    struct Tramo {
        int32_t inicio = -1;
        int32_t longitud = 0;
        int32_t final = 0;  // the field's last position, as the engine counts it
    };
    struct Formato {
        QString nombre;
        recordformat::ClsFormato* formato = nullptr;
        int32_t longitud = 0;
        // The split by counter: not yet tried, laid out, or by name.
        enum Estado { SinProbar, Listo, PorNombre };
        Estado mac = SinProbar;
        objects::ValoresMAC molde;
        std::vector<Tramo> tramosMac;
        // The last line's texts: a field that holds the same characters
        // shares its text instead of making another.
        std::vector<QString> ultimos;
        Estado vista = SinProbar;
        std::vector<Tramo> tramosVista;
    };

    // The format of that name, or null when the engine has none: its lines
    // then take the by-name road whole.
    Formato* formato(const QString& p_strNombre);

    // The split of a line by counter, as the engine's booFTO_MAC gives it.
    void Partir(Formato& p_Formato, const QString& p_strLinea, objects::ValoresMAC& p_Valores);
    // The preview row of a line, as the wizard builds it by field name; a
    // null text when the format's preview is read by name.
    QString strFilaVista(Formato& p_Formato, const QString& p_strLinea);

    // What was read by position in the run, for those who check the plan.
    bool booPartidoPorPosicion(const QString& p_strFormato) const;
    bool booVistaPorPosicion(const QString& p_strFormato) const;

  private:
    void PrepararMac(Formato& p_Formato, const QString& p_strLinea, const objects::ValoresMAC& p_PorNombre);
    void PrepararVista(Formato& p_Formato);
    const Formato* hallado(const QString& p_strFormato) const;

    recordformat::clsProcesadorFicheros& m_Motor;
    std::vector<std::unique_ptr<Formato>> m_colFormatos;
};

}  // namespace import
