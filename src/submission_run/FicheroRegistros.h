#pragma once
// The record lines of a data file: appended as they are built, or written
// over the first lines of the file in place (the presenter's placeholders),
// each line followed by CR LF, in the Windows ANSI code page.
#include <QFile>
#include <QString>
#include <vector>

#include "platform/Collection.h"

namespace submission_run {

using Registros = plat::Collection<QString>;

// Appends the lines, or with p_booReescribir writes them over the file's
// first lines, and empties the collection. A rewrite covers exactly as many
// bytes as the lines it replaces, so every later byte and the file's length
// stay as they were; lines of another length are refused. A line with a
// character that the code page lacks is refused before anything is written.
// Faults are shown titled p_strTitulo; false then.
bool booGuardarRegistros(Registros& p_Registros, const QString& p_strFichero, bool p_booReescribir,
                         const QString& p_strTitulo = QStringLiteral("Guardar Registros"));

// booGuardarRegistros appending to one file, group after group, the file
// opened at the first group and kept open until the object goes: a run of
// many small groups is not spent opening and closing the file. Each group
// is written when it is given, with the same bytes, refusals and faults.
class AnexoRegistros {
  public:
    explicit AnexoRegistros(const QString& p_strFichero) : m_Fichero(p_strFichero) {}
    bool booGuardar(Registros& p_Registros, const QString& p_strTitulo);
    void Cerrar() { m_Fichero.close(); }

  private:
    QFile m_Fichero;
    QByteArray m_Bytes;
    std::vector<qsizetype> m_Longitudes;
};

}  // namespace submission_run
