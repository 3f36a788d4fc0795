#pragma once
// The authority's shield beside a window's title, from the picture of the
// program folder ("_WMF/EMBLEMA.svg"); an empty picture when it is missing.
class QLabel;
class QWidget;

namespace declarants {

QLabel* CrearEmblema(QWidget* p_Padre, double l, double t, double w, double h);

}  // namespace declarants
