#pragma once
// The print programs' error file: every finding about the printed data
// becomes one or more fixed-width lines of the record "ERROR" of the
// error-file format, a long description continuing over several lines.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "recordformat/Valores.h"

namespace recordformat {
class clsProcesadorFicheros;
}

namespace print_support {

// One finding: "CORRELATIVO" (32-bit), "CODIGO", "TIPO", "DESCRIPCION",
// "REFERENCIA".
using ElementoErrorModulo = recordformat::Valores;
using ElementoErrorModuloPtr = recordformat::ValoresPtr;
using ColeccionErrores = plat::Collection<ElementoErrorModuloPtr>;

class ClsGestorErrores {
  public:
    ClsGestorErrores();
    ~ClsGestorErrores();

    QString strFicheroErrores;
    QString strCodigoErroresEjecucion;

    bool booInicializar(const QString& p_strFichero);
    bool booActualizarColeccionErrores(int32_t p_lngNumeroDeclaracion, const QString& p_strCodigo,
                                       const QString& p_strTipo, const QString& p_strDescripcion,
                                       const QString& p_strReferencia, ColeccionErrores& p_colErrores);
    bool booGrabarError(const ElementoErrorModulo& p_Errores);
    bool booGrabarListaErrores(const ColeccionErrores& p_Errores);
    // The error file of a whole run: every element written one by one under a
    // temporary name, and the complete file put in place. The caller reads a
    // missing file as a failed run, so a failed write leaves no file at all;
    // it is told in a box "Grabar Error" with its cause.
    bool booGrabarErroresEjecucion(const ColeccionErrores& p_Errores);
    // Whether the run's error file can be written where it is to go: what
    // stands under its name is a file (or a link) and is removed, and its
    // temporary name is made and removed again; else the box of a failed
    // write. Asked at the start, before a run prints what would then look
    // done. Only a disk that fills meanwhile can still fail the end.
    bool booComprobarEscritura();
    // An execution error of the run as a whole: declaration number 0, type
    // "GRV", so that the main program sees it as grave.
    bool booGrabarErrorEjGrave(const QString& p_strDescripcion, const QString& p_strRef);

    // The pieces a description is written in, each at most p_lngAncho long.
    static QStringList Descomponer(const QString& p_strDescripcion, int32_t p_lngAncho);

  private:
    class Fichero;
    bool booEscribirElemento(Fichero& p_fichero, const ElementoErrorModulo& p_Error);
    bool booGrabar(const std::function<bool(Fichero&)>& p_escribir);
    QString strTemporal() const;

    // While the run's file is written under its temporary name, the name
    // its faults give.
    QString m_strMostrado;

    std::unique_ptr<recordformat::clsProcesadorFicheros> m_objProcesador;
};

}  // namespace print_support
