#pragma once
// Reserves a file name made of a prefix, a zero-padded code and an extension
// in a folder by holding that file open under an exclusive lock, so that
// cooperating processes, on this machine or sharing the folder, never hold
// the same name at once. Releasing the object deletes the reserved file.
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/FileLock.h"
#include "platform/Value.h"

namespace validators {

class clsFicheroUnico {
  public:
    clsFicheroUnico() = default;
    ~clsFicheroUnico();
    clsFicheroUnico(const clsFicheroUnico&) = delete;
    clsFicheroUnico& operator=(const clsFicheroUnico&) = delete;

    const QString& strPrefijo() const { return m_strPrefijo; }
    void setStrPrefijo(const QString& v) { m_strPrefijo = v; }
    // The length of the name without extension: prefix and code together.
    int16_t intLongitud() const { return m_intLongitud; }
    void setIntLongitud(int16_t v) { m_intLongitud = v; }
    bool booAbierto() const { return m_booAbierto; }
    // "txt" and ".txt" store ".txt"; blank, "." alone and ".a.b" are ignored.
    void setStrFileExt(const QString& v);
    const QString& strFileExt() const { return m_strFileExt; }
    // Blank values are ignored; others are trimmed and end with a separator.
    void setStrPath(const QString& v);
    const QString& strPath() const { return m_strPath; }
    const QString& strFileName() const { return m_strFileName; }
    const QString& strCodigo() const { return m_strCodigo; }

    // Reserves the first free name from the first code on and answers its
    // full path; empty text when none could be held or one is held already.
    // Arguments given replace the settings.
    QString strCrear(const std::optional<plat::Value>& p_strPath = std::nullopt,
                     const std::optional<plat::Value>& p_strPrefijo = std::nullopt,
                     const std::optional<plat::Value>& p_intLongitud = std::nullopt,
                     const std::optional<plat::Value>& p_strFileExt = std::nullopt,
                     const std::optional<plat::Value>& p_intCodigoInicio = std::nullopt);
    // Lets the file go; it stays on disk and its name stays known.
    bool booCerrar();
    // Lets the file go and deletes it, unless another holder has it now.
    bool booBorrar();

  private:
    bool reservar(const QString& ruta);

    QString m_strPrefijo;
    int16_t m_intLongitud = 0;
    QString m_strFileExt;
    QString m_strPath;
    QString m_strCodigo;
    QString m_strFileName;
    bool m_booAbierto = false;
    plat::FileLock m_fichero;
};

}  // namespace validators
