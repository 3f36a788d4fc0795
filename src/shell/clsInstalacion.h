#pragma once
// The installation files that must stand outside the program's own folders:
// the program INI lists, per source, up to 99 destinations, which may begin
// with "($APPPATH)", "($SYSPATH)" or "($WINPATH)". A missing destination is
// copied from its source; an existing one is never touched.
#include <QList>
#include <QString>

namespace shell {

class clsInstalacion {
  public:
    clsInstalacion();

    // The program INI; the program's own by default.
    QString StrFicheroINI;

    // The full path a name stands for; the name is left trimmed, upper-cased
    // and without the macro it began with.
    QString strResolverFichero(QString& p_strFichero);
    // Copies every missing destination; a copy that fails is passed over.
    // False only after a fault that was shown (a count that is no whole number ...).
    bool booCompletarInstalacion();

  private:
    struct Macro {
        QString strNombre;
        QString strCarpeta;
    };
    QList<Macro> m_Macros;
};

}  // namespace shell
