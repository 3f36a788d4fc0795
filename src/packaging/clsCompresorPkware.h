#pragma once
// Whole files compressed into another and expanded back, in the stream format
// of the PKWARE Data Compression Library (coded literals, 4 KB dictionary).
#include <QString>

namespace packaging {

class clsCompresorPkware {
  public:
    // True when sDestiny holds the expanded content of sSource.
    bool bPKWExtract(const QString& sSource, const QString& sDestiny) const;
    // The same for a source from outside: false when its content would
    // expand beyond lngMaximo bytes.
    bool bPKWExtract(const QString& sSource, const QString& sDestiny, qint64 lngMaximo) const;
    // True when sDestiny (created or emptied first) holds sSource compressed.
    bool bPKWCompress(const QString& sSource, const QString& sDestiny) const;
};

}  // namespace packaging
