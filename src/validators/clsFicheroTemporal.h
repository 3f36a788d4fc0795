#pragma once
// A fresh temporary file whose full path the object remembers until the
// caller deletes it. Releasing the object deletes nothing.
#include <QString>
#include <cstdint>
#include <optional>

namespace validators {

class clsFicheroTemporal {
  public:
    // Deletes the current file (a failed delete is ignored) and forgets it.
    void Borrar();
    bool booCreado() const { return m_booCreado; }
    // Empties the current file, making it again when it was deleted.
    bool booReCrear();
    // A new file named from the first three characters of the prefix ("_$$"
    // when left out) in the object's folder, else p_strPath, else the
    // temporary folder. With index 0 the name is unique and the file is made
    // empty; another index only forms the name. Empty text on failure. An
    // earlier file of the object stays on disk untouched. The system's own
    // "OZ" files that a killed run left in the folder go at the first one
    // made there in a run (platform/Temporaries.h).
    QString strCrear(const QString& p_strPath = QString(),
                     const std::optional<QString>& p_strPrefijo = std::nullopt,
                     std::optional<int16_t> p_intIndice = std::nullopt);
    QString strNF_Temporal() const { return m_booCreado ? m_strNF_Temporal : QString(); }
    const QString& strPath() const { return m_strPath; }
    void setStrPath(const QString& v) { m_strPath = v; }

  private:
    void limpiar();

    QString m_strPath;
    QString m_strNF_Temporal;
    bool m_booCreado = false;
};

// The system's unique temporary name service: empty text on failure.
QString nombreFicheroTemporal(const QString& carpeta, const QString& prefijo, uint16_t indice);

}  // namespace validators
