#pragma once
// The run driver of the certificate print program: it makes the long-lived
// managers once, loads every definition file, checks the data file, reads it
// certificate by certificate (each group begins at a record "R01") and
// writes the run's error file.
#include <QString>
#include <cstdint>
#include <memory>

#include "certificate_print/clsMI182.h"
#include "print_support/ClsGestorErrores.h"
#include "print_support/clsProgramaImpresion.h"

namespace certificate_print {

// How a run ended; the program's exit status.
enum class Resultado : int {
    Completa = 0,           // every certificate treated, the error file written, closing "102"
    ConFallos = 1,          // the reading failed ("103") or the error file could not be written
    SinIniciar = 2,         // a definition or the parameter file could not be loaded
    NoAceptada = 3,         // the parameter entry dialog was left without accepting
    SinDatos = 4,           // the data file is missing
    Cancelada = 5,          // the user cancelled; the error file holds what was treated
};

class clsMain : public print_support::clsProgramaImpresion {
  public:
    clsMain(const QString& p_strLineaComandos);
    ~clsMain() override;

    bool booRealizarDeclaraciones(print_support::clsGestorProgreso& p_GestorProgreso);
    Resultado resultado() const { return m_resultado; }

  private:
    bool booInicializarAplicacion();
    bool booComprobarFicheroDatos();
    bool booLeerFicheroPrincipal(print_support::clsGestorProgreso& p_GestorProgreso);
    bool booTratarDeclaracion(Registros& p_Registros, DatosObjetos& p_colValores, ColeccionErrores& p_colErrores,
                              print_support::clsGestorProgreso& p_GestorProgreso);

    QString strMensaje(const QString& p_strCodigo) const;
    void Coleccionar(const QString& p_strCodigo, const QString& p_strReferencia, const QString& p_strDescripcion,
                     ColeccionErrores& p_colErrores);

    std::unique_ptr<print_support::clsLstDescrip> m_objClaves;

    bool m_booAceptado = true;
    // Certificates treated in this run: their numbers and provisional references.
    int32_t m_intContador = 0;
    Resultado m_resultado = Resultado::SinIniciar;
};

}  // namespace certificate_print
