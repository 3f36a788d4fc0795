#pragma once
// Runs of a print program as a process in a program folder of its own (the
// staged definitions copied into a temporary folder), and what the run left
// behind: its exit status, its log, its error file read back and its PDFs.
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

#include "support/TestSupport.h"

namespace recordformat {
class clsProcesadorFicheros;
}

namespace tessal_test {

// The folder of a run: "_PRN" and "_WMF" of the staged program folder
// `subcarpeta` ("MODIMP", "MDON") copied, with room for data and outputs
// (tmp, PDF, win).
class CarpetaPrograma {
  public:
    explicit CarpetaPrograma(const QString& subcarpeta);
    QString ruta(const QString& nombre = QString()) const;
    QString prn(const QString& nombre) const;
    // The PDF documents printed in the folder, in print order.
    QStringList documentos() const;
    // A parameter file "[Parametros]" with these keys.
    QString escribirParametros(const QMap<QString, QString>& claves,
                               const QString& nombre = QStringLiteral("PARAMETROS.INI")) const;
    // Writes a data file of the folder (Windows-1252, CR LF).
    QString escribirDatos(const QStringList& lineas, const QString& nombre = QStringLiteral("DATOS.TXT")) const;
    // Edits one column (1-based) of a property in the folder's dictionary
    // `propiedades` (a file of its "_PRN").
    void editarPropiedad(const QString& propiedades, const QString& objeto, const QString& propiedad, int columna,
                         const QString& valor) const;

  private:
    TempFolder m_dir;
};

// Property texts of one object, keyed by property name.
using ValoresObjeto = QMap<QString, QString>;
// The record line of a format built from the texts of the objects its fields
// name; fields left out are blank (or 0 when numeric).
QString lineaRegistro(recordformat::clsProcesadorFicheros& formatos, const QString& formato,
                      const QMap<QString, ValoresObjeto>& objetos);

// A valid identification number: the body with the control character that
// the validator accepts; and the same body with one it refuses.
QString nifValido(const QString& cuerpo);
QString nifInvalido(const QString& valido);

struct LineaError {
    int correlativo = 0;
    QString referencia, codigo, tipo, descripcion;
};

struct Ejecucion {
    int estado = -1;          // exit status, -1 when the program crashed or hung
    QString registro;         // what the program logged (its boxes)
    bool hayErrores = false;  // the error file exists
    std::vector<LineaError> errores;
    QStringList codigos() const;
    QStringList graves() const;
    bool contiene(const QString& codigo) const { return codigos().contains(codigo); }
};

// Runs the staged program (e.g. "MDON/Certel") in the folder with the given
// arguments, printing to the folder's PDF printer, and reads back the error
// file `errores` of the folder with the error format `formatoErrores` of its
// "_PRN".
Ejecucion ejecutarPrograma(const CarpetaPrograma& carpeta, const QString& programa, const QStringList& argumentos,
                           const QString& errores, const QString& formatoErrores);
// Reads an error file back with an error record format; a continuation line
// (code "000") joins the description of the error before it.
std::vector<LineaError> leerErrores(const QString& formatoErrores, const QString& fichero);

// The box a print program shows when its error file `errores` cannot be
// written, in the language `idioma` ('C' or 'E'): it names a folder, or its
// folder `faltante` does not exist.
QString cajaFicheroErroresInutil(char idioma, const QString& errores, bool carpeta, const QString& faltante);

}  // namespace tessal_test
