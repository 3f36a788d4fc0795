#pragma once
// Diskette output: copies the diskette submission file onto its
// destination, in numbered volumes when it is larger than a diskette holds.
// A destination is a folder; destinations named "A:" or "B:" are diskette
// drives and get a prompt for each new disk.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

struct stat;

namespace print_support {

class clsGestorMensajes;
class clsGestorProgreso;

class clsFicherosSalida {
  public:
    static constexpr int64_t TamañoDisco = 1400000;
    static constexpr int LongitudRegistro = 250;

    clsGestorMensajes* m_GestorMensajes = nullptr;
    clsGestorProgreso* m_GestorProgreso = nullptr;
    QString strFicheroDisco;
    // Whole lines, each with its CR LF, that the diskette file is taken to
    // begin with before its own: they count in its size and are cut into
    // volumes as its first lines.
    QByteArray bytLineasPrevias;
    QString strFicheroSalida;
    int16_t intFicheroDisco = 0;
    QString strIdioma = QStringLiteral("C");
    bool BooAceptar = false;
    // The user declined: Cancel in the destination dialog, No to replacing
    // the folder's diskette file or Cancel to a new disk. A run without
    // windows declines nothing.
    bool booRehusado = false;
    // Why the copy stopped when a volume could not be written and the user
    // gave up: the text of its message (full, drive not ready, path not
    // found, not writable) and the destination. Empty otherwise.
    QString strFalloEscritura;
    // After a copy that stopped, so that an incomplete set never passes for
    // a whole one: the volumes (their paths) that this copy had written and
    // took away again, and those it wrote but no longer found as it left
    // them (on a disk taken out of the drive meanwhile). Files it did not
    // write are never touched.
    QStringList colVolumenesRetirados;
    QStringList colVolumenesPerdidos;
    // A folder (no diskette drive) that already holds a diskette file of
    // this name, whole or in volumes, is asked about first: replace it or
    // stop as a refused new disk does. A run without windows has nobody to
    // ask and replaces it. The old files go only once the new set is
    // written whole; until then a new volume that takes the place of one
    // waits under its temporary name. Once the new set is in its places:
    // the old files' paths.
    QStringList colSustituidos;
    // When the old set could not be put back whole after a failure: each
    // old file's own path and the path it is kept under instead.
    std::vector<std::pair<QString, QString>> colNoDevueltos;
    // Set before booMostrar: in a folder, the whole new set waits under
    // temporary names until booColocar, and the old set stays whole until
    // Confirmar, so that a run that fails after the copy (its other outputs,
    // its error file) calls Deshacer and leaves the folder as it was. A
    // drive's volumes are on their disks at once.
    bool booAplazar = false;

    clsFicherosSalida() = default;
    clsFicherosSalida(const clsFicherosSalida&) = delete;
    clsFicherosSalida& operator=(const clsFicherosSalida&) = delete;
    // What is still waiting or put aside is undone.
    ~clsFicherosSalida();

    // Copies strFicheroDisco to p_strUnidad (empty: the user chooses) and
    // answers in p_intTotalDiscos the number of volumes written. False when
    // the source is missing or the copy failed or was cancelled; the source
    // is deleted only after a complete copy. Unless booAplazar, the new set
    // is put in its places and the old one taken away.
    bool booMostrar(int16_t& p_intTotalDiscos, const QString& p_strUnidad);
    // After a deferred copy: the old set put aside and the new one renamed
    // into its places. A rename that fails asks Retry or Cancel; Cancel puts
    // the old set back (colNoDevueltos: what could not be) and fails, its
    // reason in strFalloEscritura.
    bool booColocar();
    // The run has succeeded: the old set, put aside, is deleted.
    void Confirmar();
    // The run has failed: the new set goes, the old one is back in its
    // places (colNoDevueltos: what could not be).
    void Deshacer();

  private:
    bool booGenerarFicheros(const QString& p_strDestino, int32_t p_intDiscos, int64_t p_lngTamaño);
    bool booNuevoDisco(const QString& p_strDestino);
    QString strMensaje(const QString& p_strCodigo) const;

    // Takes away the volumes of a copy that stopped.
    void RetirarVolumenes();
    // Finds the diskette files already in a folder destination and asks
    // whether to replace them; false when the user says no.
    bool booSustituirAnteriores(const QString& p_strDestino);
    // Whether a volume's place is held by a file of the old set.
    bool booOcupado(const QString& p_strObjetivo) const;
    // Whether the volumes of this copy wait under temporary names.
    bool booEnEspera(const QString& p_strDestino) const;
    // The waiting volumes renamed into their places, the old set first put
    // aside; each step run by p_Paso, false when one gave up.
    bool booColocarPendientes(const std::function<bool(const std::function<void()>&)>& p_Paso);
    // The volumes put in their places by booColocarPendientes taken away
    // and the old set given its names back.
    void Restituir();

    // A volume as this copy left it: a file put under its name later
    // (even in the same place on the disk) differs in one of these.
    struct VolumenEscrito {
        QString ruta;
        unsigned long long dispositivo = 0, nodo = 0;
        long long tamaño = 0, modificado = 0, cambiado = 0;
    };
    static VolumenEscrito huella(const QString& p_strRuta, const struct stat& p_st);
    // Whether the very file recorded still stands under its name (and, when
    // asked, is a plain file).
    static bool booSigueIgual(const VolumenEscrito& p_Volumen, bool p_booRegular);
    std::vector<VolumenEscrito> m_colEscritos;
    std::vector<VolumenEscrito> m_colAnteriores;
    // Volumes written whole under their temporary names (first), waiting
    // for their places (second).
    std::vector<std::pair<QString, QString>> m_colPendientes;
    // The old set's files put aside: the path each is under now (first)
    // and its own (second).
    std::vector<std::pair<QString, QString>> m_colApartados;
    // The volumes renamed into their places, while the old set is aside.
    std::vector<VolumenEscrito> m_colColocados;
    QString m_strDestino;
    int16_t m_intVolumenes = 0;
};

}  // namespace print_support
