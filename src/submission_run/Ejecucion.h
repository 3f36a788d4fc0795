#pragma once
// What the declaration run and the certificate run share: their three
// temporary files and the trace copies made of them, the print program
// started and its error file judged, and the messages of the catalogue.
#include <QString>
#include <cstdint>
#include <utility>

#include "objects/InstanciaObjeto.h"
#include "objects/NombresObjetos.h"
#include "platform/Trap.h"

namespace submission {
class F_IMPRESORA;
class clsVedIdesentacion;
}

namespace submission_run::ejecucion {

inline const QString& kPresentador = objects::kPresentador;
inline const QString& kDeclarante = objects::kDeclarante;
inline const QString& kDonante = objects::kDonante;
inline const QString& kOtros = objects::kOtros;
inline const QString kRegDonante = QStringLiteral("REG_DONANTE");

// The failure flag of a run and its steps that work on data: a step is
// passed over after a failure; a fault in it (shown titled with the run's
// title) or a false answer is a failure.
class Pasos {
  public:
    explicit Pasos(QString p_strTitulo) : m_strTitulo(std::move(p_strTitulo)) {}
    template <class F>
    void paso(F&& f) {
        if (m_booFallo) return;
        if (!plat::trap(m_strTitulo, std::forward<F>(f))) m_booFallo = true;
    }

  protected:
    bool m_booFallo = false;

  private:
    QString m_strTitulo;
};

// The data database read as one transaction for the length of a scope, so
// that the many small reads of a run share one lock and see one state of
// the data; nothing is written inside it, and it is let go at the end.
class LecturaDatos {
  public:
    LecturaDatos();
    ~LecturaDatos();
    LecturaDatos(const LecturaDatos&) = delete;
    LecturaDatos& operator=(const LecturaDatos&) = delete;

  private:
    bool m_booAbierta = false;
};

// The message of that group and number in the language.
QString mensaje(const char* p_strGrupo, int p_lngNumero, const QString& p_strIdioma);

// The data file, the parameter file and the error file of one run, made
// empty in the system temporary folder in that order.
class FicherosTemporales {
  public:
    // False, after a message, when any of them could not be made.
    bool booCrear(const QString& p_strTitulo);
    // Moves them to "OZKDAT.TXT", "OZKERR.TXT" and "OZKPAR.TXT" of the
    // program folder; nothing when they were never made.
    void MoverATraza();
    QString strDatos, strParametros, strErrores;

  private:
    bool m_booCreados = false;
};

// Starts the print program of the command line through the manager's
// launcher and judges how it went: true only when it ended by itself with
// status 0 and left a complete error file without a grave line. A grave
// line shows the error file, and so does a run its user cancelled; any
// other bad end shows message PAN p_lngMensaje (and the error file when it
// holds lines).
bool booLanzarYComprobar(submission::clsVedIdesentacion& p_Gestor, const QString& p_strComando,
                         const QString& p_strErrores, const QString& p_strDefinicionErrores,
                         int p_lngMensaje, const QString& p_strIdioma);

// Typed access to an instance's property through the object manager.
QString texto(const QString& p_strObjeto, const QString& p_strPropiedad, const objects::InstanciaObjeto& p_Instancia);
void asignar(const QString& p_strObjeto, const QString& p_strPropiedad, const plat::Value& p_Valor,
             objects::InstanciaObjeto& p_Instancia);

// What the options dialog answered for a printed run: the place and date
// of the signature (the month by name in the run's language), the printer
// and the copy counts.
struct Impresion {
    QString strLocalidad, strDia, strMes, strAno, strImpresora;
    int16_t intCopiasInteresado = 0, intCopiasAdministracion = 0;
};
Impresion LeerImpresion(const submission::F_IMPRESORA& p_Dialogo, const QString& p_strIdioma);
// The signature into OTROS: FIRMA_LOC, FIRMA_DIA, FIRMA_MES, FIRMA_ANO.
void AsignarFirma(const Impresion& p_Impresion, objects::InstanciaObjeto& p_Otros);

// Day, month number and year of a date text as the options dialog checks it.
struct Fecha {
    int dia = 0, mes = 0, ano = 0;
};
Fecha LeerFecha(const QString& p_strFecha);
// The name of the month of that number (1 = January) from the lookup list
// "MESES", in Castilian for "C" and in Basque otherwise.
QString strNombreMes(int p_intMes, const QString& p_strIdioma);

}  // namespace submission_run::ejecucion
