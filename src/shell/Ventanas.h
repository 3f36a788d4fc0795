#pragma once
// What the shell's dialogs share: their captions from the screen tables and
// the title band of the set-up dialogs.
#include <QString>

class QLabel;
class QWidget;

namespace screens {
class clsGestorPantallas;
}

namespace shell {

// Captions the window from the screen's rows (Basque for "E", Castilian
// otherwise), centring it first unless told not to. Without a screen
// manager, or a screen it does not know, the window keeps its design
// captions, which end in "_".
void CaptionsDePantalla(screens::clsGestorPantallas* p_Gestor, QWidget* p_Form, const QString& p_strPantalla,
                        const QString& p_strIdioma, bool p_booCentrar = true);

// Shows a picture of the program folder (a path below it, "_WMF/..."), drawn
// at the label's size; a missing or unreadable picture leaves it empty.
void PonerDibujo(QLabel* p_Imagen, const QString& p_strFichero);

// Every window of the program, and the workspace's maximised children, carry
// the authority's emblem from the program folder's artwork instead of Qt's
// own logo; a missing picture leaves the toolkit's icon.
void PonerIconoPrograma();

// Centres a window on the screen it is on.
void CentrarEnPantalla(QWidget* p_Form);

// The band across the top of a dialog: white bold text on dark blue.
QLabel* BandaTitulo(QWidget* p_Form, double p_dblAnchoTwips);

}  // namespace shell
