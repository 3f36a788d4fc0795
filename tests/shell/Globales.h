#pragma once
// A program folder copied from the staged one, and the global managers of
// the main program loaded from it as the start-up loads them (a local
// installation: the working folder is the program folder).
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QTimer;

#include "support/TestSupport.h"

namespace shell_test {

class CarpetaPrograma {
  public:
    // The installation data of the stage (no executables but the Arvex
    // stand-in), set as this process's program folder, with a Windows folder
    // of its own.
    CarpetaPrograma();
    ~CarpetaPrograma();
    CarpetaPrograma(const CarpetaPrograma&) = delete;
    CarpetaPrograma& operator=(const CarpetaPrograma&) = delete;

    QString ruta(const QString& relativa = QString()) const;
    QString ini() const { return ruta(QStringLiteral("Tessal_2004.ini")); }
    // Runs statements on a database of the folder, outside the program.
    void ejecutar(const QString& base, const QString& sql) const;

  private:
    tessal_test::TempFolder m_carpeta;
    tessal_test::TempFolder m_windows;
};

class Globales {
  public:
    // `antes` may change the folder's files before the managers load them.
    explicit Globales(const std::function<void(CarpetaPrograma&)>& antes = {});
    // Releases every manager.
    ~Globales();

    CarpetaPrograma programa;
    bool cargado = false;
    // Runs one statement on the data database through the program's storage.
    void datos(const QString& sql) const;
};

// Closes every modal window that comes up while it lives (a window waited on
// with its own event loop), noting the name of each.
class CerradorModales {
  public:
    CerradorModales();
    ~CerradorModales();
    QStringList cerradas;

  private:
    std::unique_ptr<QTimer> m_timer;
};

}  // namespace shell_test
