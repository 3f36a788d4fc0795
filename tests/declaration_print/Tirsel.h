#pragma once
// Runs of the print program as a process over data files made by the record
// format engine from fixture instances, and what the run left behind.
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "support/TestSupport.h"

namespace recordformat {
class clsProcesadorFicheros;
}

namespace tirsel_test {

// Property texts of one object, as the main program writes them.
using Valores = QMap<QString, QString>;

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

// Valid identification numbers: the body with the control character that
// the validator accepts.
QString nifValido(const QString& p_strCuerpo);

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
class Carpeta {
  public:
    Carpeta();
    ~Carpeta();
    QString ruta(const QString& nombre = QString()) const;
    QString prn(const QString& nombre) const;
    // The processor loaded with the data file formats.
    recordformat::clsProcesadorFicheros& formatos();
    // The line of a record built from its values.
    QString linea(const Registro& r);
    // The lines of a presentation in the order of the file.
    QStringList lineas(const Presentacion& p);
    // Writes the raw text of a field at its place (padded or cut to its width).
    void ponerCampo(QString& linea, const QString& campo, const QString& texto);
    // Writes the data file (Windows-1252, CR LF).
    QString escribirDatos(const QStringList& lineas, const QString& nombre = QStringLiteral("DATOS.TXT"));
    // A parameter file as the main program writes it; extra keys override.
    QString escribirParametros(const QString& datos, const QMap<QString, QString>& otros = {});

  private:
    tessal_test::TempFolder m_dir;
    std::unique_ptr<recordformat::clsProcesadorFicheros> m_formatos;
};

struct LineaError {
    int correlativo = 0;
    QString referencia, codigo, tipo, descripcion;
};

struct Ejecucion {
    int estado = -1;         // exit status, -1 when the program crashed or hung
    QString registro;        // what the program logged (its boxes)
    bool hayErrores = false; // the error file exists
    std::vector<LineaError> errores;
    QStringList codigos() const;
    QStringList graves() const;
    bool contiene(const QString& codigo) const { return codigos().contains(codigo); }
};

// Runs the program in the folder with the given argument.
Ejecucion ejecutar(Carpeta& carpeta, const QString& argumento);
// The PDF documents printed by the run, in print order.
QStringList documentos(Carpeta& carpeta);
// The diskette volumes written to the run's drive folder, in order.
QStringList volumenes(Carpeta& carpeta);
// Reads an error file back with the error record format.
std::vector<LineaError> leerErrores(Carpeta& carpeta, const QString& fichero);

}  // namespace tirsel_test
