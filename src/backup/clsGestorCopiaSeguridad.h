#pragma once
// The backup manager: packs the files of the program's data into one backup
// archive (ArchivoCopia.h) and verifies it member by member, and restores
// such an archive after checking its key, its layout and the content of each
// member, keeping a numbered safety copy of every file it replaces.
//
// The main window creates one manager per command (shell::ICopiaSeguridad),
// with the data database closed and exclusive network access held.
//
// So that no failure loses data: an archive is written under a temporary name
// beside its place and renamed into it only once verified, so a failed save
// leaves the file that was there whole; a restore refuses an archive whose
// lengths do not add up to the file's or whose member paths leave the data
// folder, before anything is written; each member is put in place from the
// very copy that was checked and shown; and a restore that fails puts back
// every file it had replaced.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Collection.h"
#include "screens/Proveedores.h"

namespace backup {

class clsGestorCopiaSeguridad : public shell::ICopiaSeguridad {
  public:
    // "SUBRUTINA" and "NOMBRE" of a listed file; with "TAMCOMP" and
    // "TAMORIG" for a member of an archive, as written or as read.
    using Entrada = plat::Collection<QString>;
    using Entradas = plat::Collection<std::shared_ptr<Entrada>>;

    clsGestorCopiaSeguridad();
    ~clsGestorCopiaSeguridad() override;

    bool booAgregarFichero(const QString& p_strSubRuta, const QString& p_strArchivo) override;
    // Asks for the archive's folder and name, then saves and verifies.
    bool booSalvar(QString& p_strFichero, bool& p_booCancelado) override;
    // Asks for an archive and the replace warning, then restores.
    bool booRestaurar(bool& p_booCancelado) override;

    // The save once its path is chosen and any overwrite agreed: compress,
    // write, verify, put in place. p_strFichero is emptied when the archive
    // could not be written.
    bool booGuardarCopia(QString& p_strFichero);
    // The restore once its archive is chosen and the warning agreed.
    bool booRestaurarCopia(const QString& p_strArchivo, bool& p_booCancelado);

    // Where both dialogs start: strCarpetaCopias, made when missing, else strRuta.
    QString strCarpetaDialogos() const;
    // "Copia Seguridad <model> <year>", the name the save proposes.
    QString strNombreCopiaDefecto() const;
    // Where a member lies: the data folder as given, then the member's
    // sub-folder and name trimmed and in capitals (found on disk in any case).
    QString strRutaMiembro(const QString& p_strSubruta, const QString& p_strNombre) const;
    // Where a member goes back: the file already there, found in any case;
    // where there is none, the member's name as the archive keeps it (the
    // name the program opens, which a case-sensitive disk tells apart) in
    // its sub-folder found in any case.
    QString strDestinoMiembro(const QString& p_strSubruta, const QString& p_strNombre) const;
    // Joins two parts with one backslash: the left one trimmed and kept as
    // it is, the right one trimmed, in capitals, without one leading backslash.
    static QString strComponerRutaCopia(const QString& p_strIzquierda, const QString& p_strDerecha);

    const Entradas& colFicheros() const { return m_colFicheros; }
    const Entradas& colCabeceras() const { return m_colCabeceras; }

    // Reads the header into colCabeceras after the key check and the check
    // of the archive's layout and lengths; nothing is appended on a refusal.
    bool booRecuperarCabeceras(const QString& p_strArchivo);
    // Walks the members: in verify mode each is compared with the file it was
    // made from, in restore mode checked, shown and put in place.
    bool booRecomponerFicheros(const QString& p_strArchivo, bool p_booVerificar, bool& p_booCancelado);
    bool booComprobarCopiaSeguridad(const QString& p_strArchivo);

  private:
    struct Reemplazo {
        QString strDestino;
        QString strSeguridad;  // empty: there was no file before
    };

    QString strTemporal();
    void LimpiarTemporales();
    // A new empty file beside the archive's place, to write the archive to.
    QString strProvisional(const QString& p_strArchivo);
    QString strTexto(const QString& p_strCastellano, const QString& p_strEuskera) const;
    bool booCrearFichero(const QString& p_strDatos, const QString& p_strArchivo);
    bool booConcatenarFicheros(const QString& p_strArchivo, const QString& p_strDatos);
    bool booRellenarCabeceras(const Entrada& p_Fichero, int64_t p_lngTamComp, int64_t p_lngTamOrig);
    bool booAgregarFicheroBinario(const QString& p_strDatos, const QString& p_strComprimido);
    bool booCompararBD(const QString& p_strMiembro, const QString& p_strOrigen, int64_t p_lngTamOrig);
    bool booAceptarContenido(const QString& p_strArchivo, const QString& p_strMiembro, int64_t p_lngTamOrig,
                             QString& p_strCopia);
    bool booDescomprimirFichero(const QString& p_strDestino, const QString& p_strMiembro,
                                int64_t p_lngTamOrig);
    bool booColocarFichero(const QString& p_strDestino, const QString& p_strCopia);
    // Copies the file to the first free "_bak\NAMEn.BAK" beside it; throws when it cannot.
    void booCopiaDeSeguridad(const QString& p_strDestino, QString& p_strSeguridad);
    // A journal left beside a database by a writer that died in the middle of
    // a change: played back before the file is kept aside, and whatever of it
    // is left moved beside the safety copy, so that it never reaches the file
    // restored in its place. Throws when it cannot be moved.
    void DeshacerCambioAMedias(const QString& p_strDestino);
    void ApartarDiario(const QString& p_strDestino, const QString& p_strSeguridad);
    void DeshacerReemplazos();
    void MensajeOZK(const QString& p_strCastellano, const QString& p_strEuskera) const;

    Entradas m_colFicheros;
    Entradas m_colCabeceras;
    std::vector<QString> m_Temporales;
    std::vector<Reemplazo> m_Reemplazos;
};

}  // namespace backup
