#pragma once
// A program folder with its managers loaded, a stored presenter, declarants
// and donors written straight into the data database, a print program in
// its folder (a stand-in whose end the test chooses, or the real one), and
// runs of the submission object with the options dialog answered and every
// other modal window noted and closed.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "declarants/Entorno.h"
#include "donors/PresentacionCertificado.h"
#include "submission/IObjetoPresentacion.h"

class QTimer;

namespace submission {
class clsVedIdesentacion;
class F_SELECCION;
}

namespace submission_run_test {

using namespace declarants_test;

// A donor entry as stored: its own NIF (COD_REP "0") or a minor's entry
// under its representative's NIF.
struct Donante {
    QString nif;
    QString nombre;
    qint64 centimos = 10000;
    QString codRep = QStringLiteral("0");
    QString nombreRep;
    QString revocacion;
    int ejercicioRev = 0;
    QString especie;
    QString clave = QStringLiteral("A");
    QString provincia = QStringLiteral("ORVELDA");
    int codPro = 53;
    QString naturaleza = QStringLiteral("F");
};

// A natural person's NIF of that number, with its control letter.
QString nifPersona(int numero);
// An association's NIF: "G", the seven digits and their control digit.
QString nifAsociacion(const char* digitos);
// A donor with its own NIF giving that many cents in cash.
Donante donante(const QString& nif, const QString& nombre, qint64 centimos = 10000);

// How the options dialog is answered.
struct Opciones {
    // The language of the run ("C", "E").
    QString idioma = QStringLiteral("C");
    bool aceptar = true;
    QString localidad = QStringLiteral("ORVELDA");
    QString fecha = QStringLiteral("05/03/2005");
    QString copiasInteresado = QStringLiteral("1");
    QString copiasAdministracion = QStringLiteral("1");
};

struct Ejecucion {
    bool resultado = false;
    bool refresco = false;
    // The object names of the modal windows shown, in order.
    QStringList modales;
    // Each group of the error tree as shown: "text|error|error...".
    QStringList arbol;
    // The lines of the certificate progress list, when it waited for its
    // exit button (pressed by the test).
    QStringList progreso;
};

class Presentaciones : public Entorno {
  public:
    Presentaciones();
    ~Presentaciones() override;
    void SetUp() override;
    void TearDown() override;

    // Stores a declarant that passes every rule, with its donors.
    void declaracion(const QString& nif, const QString& nombre, const std::vector<Donante>& donantes);
    void grabarDonante(const QString& nifDeclarante, const Donante& d);

    // The stand-in in both print programs' folders, ending as `modo` says.
    void modulo(const QString& modo);
    // The built print programs in their folders, printing to PDF files.
    void programasReales();
    // The runs of the stand-in so far (their arguments).
    QStringList llamadas(const char* programa = "MODIMP") const;

    // The declaration run over the stored declarants of those NIFs.
    Ejecucion presentar(const QStringList& nifs, const QString& accion, const Opciones& o = {});
    // The chosen donors of a declarant as the donor list hands them over.
    donors::SeleccionDonantes elegidos(const QString& nifDeclarante, const QList<int>& codigos);
    // One donor as the donor window holds it.
    objects::DatosObjetos enVentana(const QString& nifDeclarante, int codigo);
    // The certificate run as the donor windows start it.
    Ejecucion certificar(const donors::DatosCertificado& datos, const QString& tipo, const Opciones& o = {},
                         const std::function<void(QWidget*)>& alAbrir = {});

    // As the user goes: the main window's command through the registered
    // providers, the selection window with every declaration selected and
    // its print ("P") or internet ("I") button pressed, then its exit.
    // p_Despues sees the window after the run.
    Ejecucion porLaVentana(const QString& accion, const Opciones& o,
                           const std::function<void(submission::F_SELECCION*)>& p_Despues);

    // Whatever p_Accion starts, with the options dialog answered and every
    // other modal window noted and closed.
    Ejecucion respondiendo(const std::function<void()>& p_Accion, const Opciones& o = {});

    // Lines of a trace copy of the program folder ("OZKDAT.TXT" ...).
    QStringList traza(const char* nombre) const;
    QByteArray bytesTraza(const char* nombre) const;
    // Each field of a data file line by its name, split with the loaded
    // declaration (or certificate) formats.
    QMap<QString, QString> campos(const QString& linea, bool certificado = false) const;
    // "FECHA|HORA|DESTINO" of a stored declarant.
    QString sello(const QString& nif);

    // A submission manager with its configuration loaded.
    std::unique_ptr<submission::clsVedIdesentacion> nuevoGestor(const QString& idioma = QStringLiteral("C"));
    std::unique_ptr<submission::clsVedIdesentacion> gestor;

  private:
    void responder(const Opciones& o, Ejecucion& e, const std::function<void(QWidget*)>& alAbrir);
    std::unique_ptr<QTimer> m_timer;
    int m_codigo = 0;
};

}  // namespace submission_run_test
