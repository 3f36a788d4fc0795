#pragma once
// A viewer over files of a test of its own: the staged database (its record
// types replaced when a test needs others), a definition file, the viewer
// INI; and its window, driven through its buttons.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "support/TestSupport.h"

class QTreeWidget;

namespace submission_viewer {
class clsVisor;
class F_PANTALLA_VISOR;
class F_DatoFormat;
}  // namespace submission_viewer

namespace visor_test {

struct Tipo {
    QString tipo, padreColectiva, padreIndividual, exclusivo, campo, cas, eus;
};

// Small formats: A, B and C with a 10-character name (A also a number), E
// and X. A is at the top of an individual file and under E in a collective
// one, B under A, C under B; E occurs only in collective files; X is not
// listed.
QStringList formatosABC();
std::vector<Tipo> tiposABC();

class Entorno {
  public:
    QString ruta(const QString& nombre) const { return m_dir.file(nombre); }
    QString carpeta() const { return m_dir.path(); }
    // Lines in Windows-1252, each ended by CR LF.
    QString escribir(const QString& nombre, const QStringList& lineas) const;
    // A copy of the staged database; with types, its record types are those.
    QString baseDatos(const std::optional<std::vector<Tipo>>& tipos = std::nullopt);
    // A viewer set as the main program sets it; empty paths stand for the
    // staged definition file and database.
    std::unique_ptr<submission_viewer::clsVisor> visor(const QString& formatos = QString(),
                                                       const QString& bd = QString(),
                                                       const QString& idioma = QStringLiteral("C"));
    QString ini() const { return ruta(QStringLiteral("Visor.ini")); }

  private:
    tessal_test::TempFolder m_dir;
    tessal_test::StagedCopy m_stage;
    int m_bases = 0;
};

// The window over the viewer, shown and past its first activation.
std::unique_ptr<submission_viewer::F_PANTALLA_VISOR> ventana(submission_viewer::clsVisor& v);
// Chooses the file with the search button, which loads it.
void buscar(submission_viewer::F_PANTALLA_VISOR& w, const QString& ruta);
// The tree, one line per node: its key and text, two blanks per level.
QStringList arbol(const QTreeWidget* a);
// Selects the node of that key and presses the show button; the field
// window is handed to `mirar` while it is open, and closed afterwards.
// False when no field window opened.
bool mostrar(submission_viewer::F_PANTALLA_VISOR& w, const QString& clave,
             const std::function<void(submission_viewer::F_DatoFormat&)>& mirar);

}  // namespace visor_test
