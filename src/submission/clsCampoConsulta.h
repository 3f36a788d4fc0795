#pragma once
// One configured field of the declaration list and one filter combo, each
// loaded from a row of its configuration table.
#include <QString>
#include <cstdint>
#include <memory>

#include "common/BFG_BAS.h"
#include "platform/Collection.h"

class QComboBox;

namespace submission {

class clsVedIdesentacion;

class clsCampoConsulta {
  public:
    QString strNombre;
    QString strTipo;
    int32_t lngLongitud = 0;
    QString strAlinecion;
    QString strDescripcion;
    bool booVisible = false;
    bool booOrdenable = false;
    int16_t intOrdenInicial = 0;
    // The filter value; empty when the field does not filter.
    QString strValorSeleccion;
    QString strTitulo;
    QString strFormateo;
    QString strCampoTablaCas;
    QString strCampoTablaEus;
    // The owning manager, whose language the field reads; not owned.
    clsVedIdesentacion* objVedIdesentacion = nullptr;

    // From a row of the fields table; every column read on its own, so one
    // bad column fails the field but not the others.
    bool booCargar(const common::BFG_BAS::FilaConsulta& p_Valores);
    // The query column in the manager's language.
    QString strCampoTabla() const;
    // The filter value as SQL: "NULL" for none, a quoted literal for a text
    // field, and for any other field a number, or "NULL" (no filter) for a
    // value that is not one.
    QString strValorSQL() const;
    // 2 centred, 1 right, 0 left.
    int32_t lngColAlignment() const;
    // The value fitted to exactly lngLongitud characters, aligned as the column.
    QString strValorFormateado(const QString& p_strValor) const;
};

using clsCampoConsultaPtr = std::shared_ptr<clsCampoConsulta>;
using ColeccionCampos = plat::Collection<clsCampoConsultaPtr>;

class clsComboConsulta {
  public:
    QString strNombre;
    QString strDescripcion;
    clsCampoConsultaPtr objCampoCodigo;
    clsCampoConsultaPtr objCampoDescripcion;
    bool booOpcionTodos = false;
    int32_t lngAnchura = 0;
    // The value rows; an empty row is the "all" entry.
    common::BFG_BAS::FilasConsulta colValores;
    clsVedIdesentacion* objVedIdesentacion = nullptr;

    bool booCargar(const common::BFG_BAS::FilaConsulta& p_Valores);
    // The distinct values of the unfiltered list query.
    void CargarValores();
    // Fills the box and makes the entry of the current filter value its
    // current entry (which the box reports as a change).
    void CargarComboBox(QComboBox* p_Cbo);
    // The box's 0-based list index becomes the filter value.
    void setLngValorSeleccionado(int32_t p_lngIndice);
};

using clsComboConsultaPtr = std::shared_ptr<clsComboConsulta>;
using ColeccionCombos = plat::Collection<clsComboConsultaPtr>;

}  // namespace submission
