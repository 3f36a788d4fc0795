#pragma once
// The frame of the commands that read or replace the whole data set: the
// workstation takes exclusive network access first, so that no other
// workstation reads or writes the shared data meanwhile, and is back on
// shared access when the work ends, whatever happened in it.
//
// Commands of other subsystems that need the same (the change of a stored
// person's identification number) call it too:
//
//   shell::booConAccesoExclusivo(caption, idioma, false, [&] { ... });
#include <QString>
#include <functional>

namespace shell {

// The data database of the working folder.
QString strBDDatos();

// Runs the work under exclusive network access. With p_booCerrarDatos every
// connection of this process to the data database is closed first, so the
// work may copy or replace the file, and reopened afterwards; a reopen that
// fails is reported. False, after message PAN 19 in an information box with
// the title, when exclusive access is refused: the work does not run.
bool booConAccesoExclusivo(const QString& p_strTitulo, const QString& p_strIdioma, bool p_booCerrarDatos,
                           const std::function<void()>& p_Trabajo);

}  // namespace shell
