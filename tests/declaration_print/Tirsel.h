#pragma once
// Runs of the print program as a process over data files made by the record
// format engine from fixture instances, and what the run left behind.
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "support/ProgramaImpresion.h"

namespace recordformat {
class clsProcesadorFicheros;
}

namespace tirsel_test {

// Property texts of one object, as the main program writes them.
using Valores = tessal_test::ValoresObjeto;

// One record of the data file: its format and the values of the objects its
// fields name.
struct Registro {
    QString formato;
    QMap<QString, Valores> objetos;
    Valores& operator[](const QString& objeto) { return objetos[objeto]; }
};

struct Declaracion {
    Registro r1, r8;
    std::vector<Registro> donantes;
};

struct Presentacion {
    bool conPresentador = true;
    Registro r0, r6;
    std::vector<Declaracion> declaraciones;
};

using tessal_test::nifInvalido;
using tessal_test::nifValido;

// A donor of the declarant, a natural person giving `centimos` in cash.
Registro donante(const QString& nifDeclarante, const QString& nifDonante, qint64 centimos);
// A declaration of an association with the given donors; totals follow them.
Declaracion declaracion(const QString& nif, const QString& referencia, std::vector<Registro> donantes);
// Totals of records "8" and "6" made to agree with what the file holds.
void cuadrar(Declaracion& d);
void cuadrar(Presentacion& p);
// A presenter with two declarations of two and one donors.
Presentacion colectiva();
// One declaration without presenter records.
Presentacion individual();

// The program folder of a run: the staged definitions of the print program
// copied into a temporary folder, with room for the data and outputs.
class Carpeta : public tessal_test::CarpetaPrograma {
  public:
    Carpeta();
    ~Carpeta();
    // The processor loaded with the data file formats.
    recordformat::clsProcesadorFicheros& formatos();
    // The line of a record built from its values.
    QString linea(const Registro& r);
    // The lines of a presentation in the order of the file.
    QStringList lineas(const Presentacion& p);
    // Writes the raw text of a field at its place (padded or cut to its width).
    void ponerCampo(QString& linea, const QString& campo, const QString& texto);
    // A parameter file as the main program writes it; extra keys override.
    QString escribirParametros(const QString& datos, const QMap<QString, QString>& otros = {});

  private:
    std::unique_ptr<recordformat::clsProcesadorFicheros> m_formatos;
};

using tessal_test::Ejecucion;
using tessal_test::LineaError;

// Runs the program in the folder with the given argument.
Ejecucion ejecutar(Carpeta& carpeta, const QString& argumento);
// The PDF documents printed by the run, in print order.
QStringList documentos(Carpeta& carpeta);
// The diskette volumes written to the run's drive folder, in order.
QStringList volumenes(Carpeta& carpeta);
// Reads an error file back with the error record format.
std::vector<LineaError> leerErrores(Carpeta& carpeta, const QString& fichero);

}  // namespace tirsel_test
