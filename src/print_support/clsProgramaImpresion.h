#pragma once
// What both print programs do around their own reading of the data file: the
// long-lived managers, made once; the start-up's steps over the definition
// files; the progress window's set-up; the opening of the data file; and the
// paths and parameters every step reads. Each program adds the managers and
// steps of its own.
#include <QString>
#include <functional>
#include <memory>

namespace recordformat {
class clsProcesadorFicheros;
}
namespace objects {
class clsgestorObjetos;
}
namespace plat {
class LineReader;
}

namespace print_support {

class ClsGestorErrores;
class ClsProcesadorImpresion;
class clsGestorMensajes;
class clsGestorParametros;
class clsGestorProgreso;
class clsInterfazAlmac;
class clsLstDescrip;

// A member that cannot be made stays empty; the start-up then fails at its step.
template <class T>
std::unique_ptr<T> crear() {
    try {
        return std::make_unique<T>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

class clsProgramaImpresion {
  public:
    explicit clsProgramaImpresion(const QString& p_strLineaComandos);
    virtual ~clsProgramaImpresion();
    clsProgramaImpresion(const clsProgramaImpresion&) = delete;
    clsProgramaImpresion& operator=(const clsProgramaImpresion&) = delete;

    clsGestorParametros& parametros() { return *m_objParametros; }

  protected:
    // Runs the start-up's steps; a fault is shown with the step it stopped at
    // under p_strTitulo, and the start-up fails.
    bool booIniciar(const QString& p_strTitulo, const std::function<bool()>& p_pasos);
    // Names the step that follows, for the message of a fault in it.
    void Paso(const QString& p_strPaso) { m_strPaso = p_strPaso; }

    // The start-up's shared steps, in the order the programs take them.
    bool booCargarParametros(const QString& p_strConfiguracion, bool& p_booAceptado);
    bool booValidarParametros();
    bool booCargarObjetos(const QString& p_strObjetos, const QString& p_strPropiedades);
    bool booCargarFormatos(const QString& p_strFormatos);
    // The run's error file is the parameter "F_ERRORES"; one left by an
    // earlier run is removed, so that no stale file passes for this run's.
    bool booCargarErrores(const QString& p_strRegistro);
    // p_strBorrador: the picture that marks a trial version's pages.
    bool booCargarImpresos(const QString& p_strDefinicion, const QString& p_strBorrador);
    bool booCargarMensajes(const QString& p_strFichero);
    static bool booCargarLista(clsLstDescrip& p_objLista, const QString& p_strFichero);

    bool booComprobarFicheroDatos(const QString& p_strCodigo, const QString& p_strTitulo);
    void MostrarProgreso(clsGestorProgreso& p_objProgreso, const QString& p_strIcono,
                         const QString& p_strCancelacion) const;
    // Opens the data file; a file that cannot be opened is a fault.
    static void AbrirDatos(plat::LineReader& p_fichero, const QString& p_strDatos);
    // The moment a run starts, as its error file's first line shows it.
    static QString strMomento();

    QString strRuta(const QString& p_strNombre) const;
    QString strRutaPRN(const QString& p_strNombre) const;
    QString strParametro(const QString& p_strNombre) const;

    QString m_strLineaComandos;
    std::unique_ptr<clsGestorParametros> m_objParametros;
    std::unique_ptr<recordformat::clsProcesadorFicheros> m_objProcesador;
    std::unique_ptr<ClsProcesadorImpresion> m_objImpresion;
    std::unique_ptr<clsInterfazAlmac> m_objAlmacen;
    std::unique_ptr<objects::clsgestorObjetos> m_objGestorObjetos;
    std::unique_ptr<ClsGestorErrores> m_objErrores;
    std::unique_ptr<clsGestorMensajes> m_objMensajes;
    std::unique_ptr<clsLstDescrip> m_objProvincias;

  private:
    QString m_strPaso;
    bool m_booPalabrasImpresora = false;
};

// A line of a data file longer than any record is read in pieces, each
// failing its format check, so that no file can make one line take the memory.
constexpr qsizetype kLongitudMaximaLinea = 32767;

}  // namespace print_support
