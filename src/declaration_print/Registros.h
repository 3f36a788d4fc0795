#pragma once
// The record classes of a declaration run: the presenter (records "0" and
// "6"), each declaration with its declarant (records "1" and "8") and its
// donor group (records "2").
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "common/Ejercicio.h"
#include "declaration_print/FuncionesEspecialesObjetos.h"
#include "print_support/ClsGestorErrores.h"

namespace declaration_print {

class clsPresentacion;
class clsDeclaracion;
using print_support::ColeccionErrores;

class clsPresentador {
  public:
    // The "PRESENTADOR" instance, loaded from both records.
    DatosObjetos colValores;
    // The accepted record texts: "0" first, then "6".
    QStringList colRegistros;

    bool booCargarRegistro(clsPresentacion& p_Presentacion, const QString& p_strRegistro,
                           ColeccionErrores& p_colErrores, const QString& p_strTipo, bool& p_booDatosObligatoriosOK);

  private:
    bool booValidarDatos(clsPresentacion& p_Presentacion, ColeccionErrores& p_colErrores, const QString& p_strTipo,
                         bool& p_booDatosObligatoriosOK);
};

class clsDeclarante {
  public:
    // "DECLARANTE" and "DEC_182", loaded from records "1" and "8", and the
    // records' texts; both emptied once the declaration is put aside
    // (clsDeclaracion::booApartar).
    DatosObjetos colValores;
    QStringList colRegistros;
    bool booAdicionalCargado = false;

    bool booCargarRegistro(clsDeclaracion& p_Declaracion, const QString& p_strRegistro,
                           ColeccionErrores& p_colErrores, const QString& p_strTipo, bool& p_booDatosObligatoriosOK);

  private:
    bool booValidarDatos(clsDeclaracion& p_Declaracion, ColeccionErrores& p_colErrores, const QString& p_strTipo);
};

class clsGrupoDonante {
  public:
    // Not owned.
    clsDeclaracion* objDeclaracion = nullptr;
    int32_t lngTotalDonantes = 0;
    plat::Amount curDonDin;

    // The load by name; a line the run's plan reads goes to the plan
    // (PlanDonante::booValidar) instead.
    bool booValidar(const QString& p_strRegistro, ColeccionErrores& p_colErrores);

  private:
    friend class PlanDonante;
    // Over a donor reader (LectorDonante.h, PlanDonante.h).
    template <class Lector>
    bool booValidarRegistro(Lector& d, ColeccionErrores& p_colErrores);
    template <class Lector>
    bool booAcumularDatosDonante(Lector& d);
};

// Where a declaration's lines lie in one of the run's files: from which
// byte, and how many bytes of whole lines.
struct Tramo {
    qint64 desde = 0;
    qint64 bytes = 0;
};

// The last donor record a donor group split, kept so that its barcode
// record is built without splitting and loading it again: the instance as
// the record alone loaded it, before the checks changed it (null when the
// load did not succeed). One a run: only the declaration being read builds
// barcode records.
struct UltimoDonante {
    QString strRegistro;
    ValoresMAO mao;
    InstanciaObjetoPtr instancia;
};

class clsDeclaracion {
  public:
    clsDeclaracion();
    ~clsDeclaracion();
    clsDeclaracion(const clsDeclaracion&) = delete;
    clsDeclaracion& operator=(const clsDeclaracion&) = delete;

    // Not owned.
    clsPresentacion* objPresentacion = nullptr;
    std::unique_ptr<clsDeclarante> objDeclarante;
    std::unique_ptr<clsGrupoDonante> objGrupoDonante;
    // The declaration's records in the run's file of checked records (its
    // part of the diskette file), and its barcode lines in the run's file
    // of them.
    Tramo tramoDisco;
    Tramo tramoPDF;

    void Terminar();
    // Once the declaration has been read whole: its declarant's instances
    // go to the run's store, and the record texts its reading kept are let
    // go. Instances the store cannot carry stay.
    // False when the store could not keep them.
    bool booApartar();
    // The declarant's instances, wherever they are: a copy, whose changes
    // stay with it. Throws when they cannot be brought back.
    DatosObjetos datosDeclarante() const;
    // The declarant's number as the check of repeated declarants reads it,
    // without a box; false when it cannot be read.
    bool booLeerNif(QString& p_strNif) const;
    int32_t intEjercicio() const { return common::kEjercicio; }
    QString strReferencia() const;
    QString strNifDeclarante() const;
    int32_t lngRegimenFiscal() const;
    bool booValidarDeclaracion(ColeccionErrores& p_colErrores);
    // Record "1" to the records file (stamped), record "2" to both files.
    bool booGuardarRegistro(const QString& p_strRegistro, QString& p_strTipo);
    // A donor record read on its bytes (host form) to the records file, as
    // booGuardarRegistro writes it in a run without barcode lines.
    bool booGuardarDonante(QLatin1String p_Registro);
    // The barcode line of record "1", once record "8" is loaded, so that it
    // carries the totals of both records.
    bool booGuardarRegistroPDFDeclarante();

  private:
    QString booCalcularRegistroPDF(const QString& p_strRegistro, const QString& p_strTipo, bool& p_booCorrecto);
    QString strDeclarante(const QString& p_strPropiedad) const;

    // Where the instances lie in the store once put aside.
    bool m_booApartada = false;
    Tramo m_tramoApartado;
    // The reference, read once from the instances put aside: the error
    // file and the progress window ask it of every declaration. And the
    // number, read as they were put aside: the check of repeated declarants
    // reads every one before anything is filed.
    mutable std::optional<QString> m_strReferencia;
    std::optional<QString> m_strNif;
};

}  // namespace declaration_print
