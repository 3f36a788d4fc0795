#pragma once
// New, empty, uniquely named files in the user's temporary folder. Each
// caller removes the files it asked for; those of a run that was killed go
// when the next run makes its first one (platform/Temporaries.h).
#include <QString>

namespace packaging {

class clsFicTemporal {
  public:
    // The temporary folder, ending with a separator.
    QString strGetTempPath() const;
    // The full name of a new empty file whose name begins with "OZK"; empty
    // when none could be made.
    QString strCrear() const;
    // A name such as strCrear gives, for what is never written to the
    // folder (a member packed straight into an archive); no file is made.
    QString strNombre() const;
};

}  // namespace packaging
