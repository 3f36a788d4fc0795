#pragma once
// Multi-user access on one shared working folder. Each running program holds
// one identity file of the users folder ("Usuario_0001.TXT" ...) under an
// exclusive advisory lock for its whole life; it keeps a shared connection to
// the network database, or an exclusive one for the bulk commands; and it
// takes record locks as rows of BLOQUEOS, whose key over OBJETO and VALOR
// makes the insert itself the test-and-set.
//
// "Is that workstation still running" is answered by the lock of its identity
// file: a missing file or a lock that can be taken means it stopped, so a
// crashed program never blocks the others.
//
// An INI file of the program folder can switch the whole scheme off
// ([Configuracion Red] "Habilitado" = "NO"); every operation then succeeds
// without any file or database being touched.
#include <QString>
#include <memory>

#include "platform/FileLock.h"
#include "platform/jet/Jet.h"

namespace shell {

class clsGestorRed {
  public:
    // Reads the switch from the INI files of the program folder.
    clsGestorRed();
    // Removes this workstation's locks and gives up its identity file.
    ~clsGestorRed();
    clsGestorRed(const clsGestorRed&) = delete;
    clsGestorRed& operator=(const clsGestorRed&) = delete;

    // Full path of the network database; set before the first connection.
    QString strBD_RED;
    // The identity file name of the running workstation that holds the lock
    // last refused by booBloquear.
    QString strUsuarioenLinea;

    // True while the network database is open (always with the scheme off).
    bool booConectado() const;
    // True while this workstation holds its identity file (always with the scheme off).
    bool booActivo() const;

    // Trims the folder (the caller's variable receives it trimmed); when not
    // empty it becomes the users folder. Creates that folder (one level) and
    // registers the workstation under the lowest free number.
    bool booInicializar(QString& p_strCarpetaUsuarios);
    bool booInicializar(const QString& p_strCarpetaUsuarios);

    bool booConectarAccesoCompartido();
    // Granted only while no other program has the network database open; on
    // a refusal the workstation is connected shared again and answers false.
    bool booConectarAccesoExclusivo();

    // Takes the lock (object, value) for this workstation; true when it holds
    // it, newly or already. False when refused; strUsuarioenLinea then names
    // the running holder, if any.
    bool booBloquear(const QString& p_strObjeto, const QString& p_strValor);
    // Releases this workstation's locks: all of them with neither argument,
    // those of the object with an object alone, the one (object, value) with
    // both. The locks of other workstations are never touched.
    void Desbloquear(const QString& p_strObjeto = QString(), const QString& p_strValor = QString());

    // This workstation's identity file name; empty until registered.
    QString strUsuario() const { return m_strUsuario; }
    bool booRedHabilitada() const { return m_booRedHabilitada; }
    // Whether the current connection is the exclusive one.
    bool booAccesoExclusivo() const;
    // The INI file that decided the switch; empty when none did.
    QString strFicheroConfiguracion() const { return m_strFicheroConfiguracion; }
    QString strCarpetaUsuarios() const { return m_strCarpetaUsuarios; }

    // The identity file name of a number, 1 to 9999.
    static QString strNombreUsuario(int p_intNumero);

  private:
    void LeerConfiguracion();
    QString strRutaUsuario(const QString& p_strNombre) const;
    bool booCrearUsuario();
    bool booConectar(bool p_booExclusivo);
    void Desconectar();
    bool booInsertar(const QString& p_strObjeto, const QString& p_strValor);
    QString strTitular(const QString& p_strObjeto, const QString& p_strValor);
    bool booUsuarioEnLinea(const QString& p_strUsuario);
    void BorrarBloqueosUsuario(const QString& p_strUsuario);
    void Terminar();

    bool m_booRedHabilitada = true;
    QString m_strFicheroConfiguracion;
    QString m_strCarpetaUsuarios;
    QString m_strUsuario;
    std::unique_ptr<plat::FileLock> m_FicheroUsuario;
    plat::jet::DatabasePtr m_dbRed;
};

}  // namespace shell
