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
// opened at the first write and kept open until the object goes: a run of
// many small groups is not spent opening and closing the file. Without a
// wait, each group is written when it is given, with the same bytes,
// refusals and faults. With one, the groups wait until that many bytes do,
// or until booTerminar, and go in one write: a group is still refused whole
// before anything of it waits, and a write's fault is told by the call that
// made it.
class AnexoRegistros {
  public:
    explicit AnexoRegistros(const QString& p_strFichero, qsizetype p_lngEspera = 0)
        : m_Fichero(p_strFichero), m_lngEspera(p_lngEspera) {}
    // What still waits is written without a word: a run that failed before
    // booTerminar leaves the groups it made.
    ~AnexoRegistros() { Cerrar(); }
    AnexoRegistros(const AnexoRegistros&) = delete;
    AnexoRegistros& operator=(const AnexoRegistros&) = delete;
    bool booGuardar(Registros& p_Registros, const QString& p_strTitulo);
    // What waits written; false, after a message titled p_strTitulo, when
    // it cannot be.
    bool booTerminar(const QString& p_strTitulo);
    void Cerrar();

  private:
    void Escribir();

    QFile m_Fichero;
    const qsizetype m_lngEspera;
    QByteArray m_Bytes;
    std::vector<qsizetype> m_Longitudes;
};

}  // namespace submission_run
