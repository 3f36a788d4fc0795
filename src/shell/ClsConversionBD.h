#pragma once
// Whether a data database holds the current structure (its T_VERSION against
// a reference database), and the transfer that brings a database of an older
// structure to the current one: its records are poured into a fresh copy of
// the empty template, which replaces the destination only when every table
// went over.
#include <QString>
#include <QStringList>

namespace shell {

class ClsConversionBD {
  public:
    // Full path of the empty template database.
    QString StrBDVacia;

    // A table that the database under test must have (both callers: "T_VERSION").
    void AgregarTablasNuevas(const QString& p_strConsulta);
    // A table whose records the transfer carries over, in the order added.
    void AgregarTablas(const QString& p_strTabla);

    // True when the first database holds the highest T_VERSION.NUMERO of the
    // second. Neither database is changed.
    bool booEsNuevaVersion(const QString& p_strBDVersionAnterior, const QString& p_strBDNuevaVersion);
    // Afterwards the destination holds the origin's records in the template's
    // structure: the columns that both have are carried over, a column new in
    // the template takes its default, a column the template dropped is left
    // behind. The origin is never changed; on any failure the destination is
    // left as it was.
    bool booTranspasarDatos(const QString& p_strBD_Origen, const QString& p_strBD_Destino,
                            const bool& p_booComprobarVersion);

  private:
    bool booCopiarRegistrosTablas(const QString& p_strOrigen, const QString& p_strCopia);

    QStringList colTablasNuevas;
    QStringList colTablas;
};

// The start-up's care of the empty template: a missing template, or one that
// lacks the shipped database's current version, becomes a fresh copy of the
// shipped data database. The live data database never becomes the template:
// when the shipped file is the one in use (a local installation works in the
// program folder), a present template is kept and a missing one is reported.
bool booActualizarPlantilla(const QString& p_strPlantilla, const QString& p_strBDSuministrada,
                            const QString& p_strBDDatos);

}  // namespace shell
