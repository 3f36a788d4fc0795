#pragma once
// The first-run set-up: a local installation keeps the data in the program
// folder; a network one in a folder that several workstations share, into
// which the first of them copies the shared files. The choice is stored in
// [Instalacion] of the program INI and gives the working folder at every
// later start.
#include <QString>
#include <QStringList>
#include <memory>

namespace screens {
class clsGestorPantallas;
}
namespace storage {
class clsInterfazAlmacDAO36;
}

namespace shell {

// The set-up's two questions; the set-up dialogs answer them, tests script them.
class PreguntasInstalacion {
  public:
    virtual ~PreguntasInstalacion() = default;
    // F_RED: true for a network installation.
    virtual bool booInstalacionRed() = 0;
    // F_RUTA_BD: true with the folder when one was accepted, false when cancelled.
    virtual bool booCarpetaRed(QString& p_strCarpeta) = 0;
};

class ClsConfInstalacion {
  public:
    ClsConfInstalacion();
    ~ClsConfInstalacion();
    ClsConfInstalacion(const ClsConfInstalacion&) = delete;
    ClsConfInstalacion& operator=(const ClsConfInstalacion&) = delete;

    // Full path of the program INI; set before anything else is used.
    QString StrFicheroINI;
    // The language of the set-up's dialogs: Castilian whatever the setting,
    // as shipped.
    QString strIdioma = QStringLiteral("C");

    // Appends a shared file of a network installation; an empty text is ignored.
    void AgregarArchivosRed(const QString& p_strArchivo);
    const QStringList& ArchivosRed() const { return m_ArchivosRed; }

    // "PrimeraVez" (default "S") reads "S".
    bool booPrimeraVez() const;
    // "TipoInstalacion" (default "LOCAL"), trimmed and upper-cased.
    QString strTipoInstalacion() const;
    // The program folder for a local installation, else "CarpetaRed" as the
    // user gave it (the program folder when it is missing or empty).
    QString strCarpetaTrabajo() const;

    // Asks and stores the kind of installation on a first run; true at once
    // otherwise. False after a fault, a setting that could not be written or
    // screens that could not be read, each of them shown.
    bool booCompletarInstalacion();

    // The screens that caption the dialogs. Without one the set-up reads
    // the program folder's reference database when it needs the dialogs.
    void setGestorPantallas(screens::clsGestorPantallas* p_Gestor) { m_Gestor = p_Gestor; }
    // Who answers the questions; the set-up dialogs when none is given.
    void setPreguntas(PreguntasInstalacion* p_Preguntas) { m_Preguntas = p_Preguntas; }

  private:
    bool booInstalarArchivosRed(const QString& p_strCarpeta);
    bool booCopiarArchivoRed(const QString& p_strOrigen, const QString& p_strDestino);
    bool booEscribir(const QString& p_strClave, const QString& p_strValor);
    PreguntasInstalacion* Preguntas();

    QStringList m_ArchivosRed;
    screens::clsGestorPantallas* m_Gestor = nullptr;
    PreguntasInstalacion* m_Preguntas = nullptr;
    // What the set-up loads for itself when nobody gave it screens or questions.
    std::unique_ptr<storage::clsInterfazAlmacDAO36> m_Lectura;
    std::unique_ptr<screens::clsGestorPantallas> m_GestorPropio;
    std::unique_ptr<PreguntasInstalacion> m_PreguntasPropias;
};

}  // namespace shell
