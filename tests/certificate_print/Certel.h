#pragma once
// Runs of the certificate print program as a process over data files made
// by the record format engine from fixture certificates.
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>
#include <vector>

#include "support/ProgramaImpresion.h"

namespace recordformat {
class clsProcesadorFicheros;
}

namespace certel_test {

using tessal_test::Ejecucion;
using tessal_test::LineaError;
using tessal_test::ValoresObjeto;

// One box record: its type, its box number and the value fields after the
// number, as the main program writes them.
struct Casilla {
    QString tipo;
    int partida = 0;
    QStringList valores;
};
// An amount in hundredths (sign and digits), a whole number, a mark, a text.
Casilla importe(int partida, qint64 centimos);
Casilla entero(int partida, qint64 numero);
Casilla marca(int partida, const QString& marca = QStringLiteral("X"));
Casilla texto(int partida, const QString& texto);

// One certificate: its header records by object and its box records.
struct Certificado {
    ValoresObjeto entidad;   // R01
    ValoresObjeto dec182;    // R04
    ValoresObjeto otros;     // R04
    ValoresObjeto donante;   // R05
    std::vector<Casilla> casillas;
};

using tessal_test::nifInvalido;
using tessal_test::nifValido;

// A valid certificate of the foundation for a donor giving `centimos` in cash.
Certificado certificado(const QString& nifDonante, const QString& nombre, qint64 centimos,
                        const QString& referencia = QString());
// The entity's data every fixture certificate carries.
QString nifEntidad();
inline const QString kNombreEntidad = QStringLiteral("FUNDACION AMIGOS DEL MUSEO");

class Carpeta : public tessal_test::CarpetaPrograma {
  public:
    Carpeta();
    ~Carpeta();
    recordformat::clsProcesadorFicheros& formatos();
    // The lines of a certificate in the order the main program writes them.
    QStringList lineas(const Certificado& c);
    QStringList lineas(const std::vector<Certificado>& cs);
    // A parameter file as the main program writes it; extra keys override.
    QString escribirParametros(const QString& datos, const QMap<QString, QString>& otros = {});
    // Edits one column (1-based) of a property in the folder's dictionary.
    void cambiarDiccionario(const QString& objeto, const QString& propiedad, int columna, const QString& valor);

  private:
    std::unique_ptr<recordformat::clsProcesadorFicheros> m_formatos;
};

// Runs the program in the folder with the given arguments.
Ejecucion ejecutar(Carpeta& carpeta, const QStringList& argumentos);
inline Ejecucion ejecutar(Carpeta& carpeta, const QString& argumento) { return ejecutar(carpeta, QStringList{argumento}); }
// The errors of one certificate of the run (by its number).
std::vector<LineaError> delCertificado(const Ejecucion& e, int numero);
QStringList codigosDe(const Ejecucion& e, int numero);

}  // namespace certel_test
