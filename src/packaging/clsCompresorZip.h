#pragma once
// Packs files into a zip archive and unpacks one, each operation through a
// hidden window of its own.
#include <QString>
#include <cstdint>

#include "platform/Collection.h"

namespace packaging {

class clsCompresorZip {
  public:
    clsCompresorZip();

    // When not empty, zipping encrypts with it and extraction decrypts with it.
    QString strPassword;
    // Kept for callers; the operations neither set nor read it.
    int32_t lngFiles = 0;
    // Before zipping: the queued paths. After an extraction: the member names.
    plat::CollectionPtr<QString> colFiles;

    void AddFile(const QString& p_strFile);
    bool booComprimir(const QString& p_strFile);
    // Why the last booComprimir failed, in the program's language; empty
    // when it did not, or when no reason is known.
    QString strMotivo() const { return m_strMotivo; }
    bool booDescomprimir(const QString& p_strFileZip, const QString& p_strCarpetaDestino);
    // The extracted file of member p_lngNumArchivo (1-based), empty out of range.
    QString strArchivo(int32_t p_lngNumArchivo) const;

  private:
    QString m_carpeta;
    QString m_strMotivo;
};

}  // namespace packaging
