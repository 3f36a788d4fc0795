#pragma once
// The submission file viewer: shows a diskette file or an internet filing
// archive as a tree of its records, the fields of one record in a grid, and
// prints every record. The main program sets the members of shell::IVisor,
// calls booInicializar and, when it succeeds, Mostrar.
//
// The viewer owns what its windows share: its message table, its own record
// format engine (loaded with the declaration data file's formats) and the
// record types of its database; and it answers their questions about a line
// and a record type.
#include <QString>
#include <memory>

#include "recordformat/Valores.h"
#include "screens/Proveedores.h"

namespace dialogs {
class clsGesMSG;
}
namespace recordformat {
class clsProcesadorFicheros;
}

namespace submission_viewer {

class ClsGestorTipos;

class clsVisor : public shell::IVisor {
  public:
    // The password of the filing archives when the viewer INI names none.
    static const QString kClaveArchivoPorDefecto;

    clsVisor();
    ~clsVisor() override;

    // Records that no format identifies are read again under this format;
    // empty: they are left out.
    QString strFormatoDesconocido;
    // Prefix of the database's tables ("_MENSAJES", "_REGISTROS_TRATABLES").
    QString strNombre = QStringLiteral("VISOR");
    std::shared_ptr<recordformat::clsProcesadorFicheros> ZavEzaheros;
    std::shared_ptr<ClsGestorTipos> objGesTipos;
    std::shared_ptr<dialogs::clsGesMSG> objGesMsg;

    // Checks the settings, then loads messages, formats and record types;
    // each failure has been shown when it answers false.
    bool booInicializar() override;
    // Shows the viewer window and returns once it has closed.
    void Mostrar() override;

    // The password of the filing archives: key "Clave" of section "Visor" of
    // the viewer INI, or the default. Only encrypted members use it.
    QString strClaveArchivo() const;

    // One item per field: "CAMPO" its name, "VALOR" its text.
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, recordformat::Valores& p_Col);
    QString strObtenerCampoContenido(const QString& p_strTipo);
    QString strObtenerDescripcion(const QString& p_strTipo);
    QString strObtenerTipoPadre(const QString& p_strTipo);
    bool booExclusivoColectivas(const QString& p_strTipo);
    // The record type of a line; empty when the line is no record the viewer shows.
    QString strObtenerFormato(const QString& p_strReg);
    QString strObtenerValorCampo(const QString& p_strReg, const QString& p_strCampo);

  private:
    bool booComprobarParametros();
};

}  // namespace submission_viewer
