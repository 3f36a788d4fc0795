#pragma once
// The file seal: a line "Z", the 32 digits of the keyed file digest and CR LF
// appended to a file (or to a temporary copy of it), and the check of it.
#include <QString>
#include <cstdint>

#include "packaging/clsMD5.h"

namespace packaging {

// The key every program seals and checks with unless the setting names
// another: [SELLO] "CLAVE" of "OZK.INI" in the Windows folder.
extern const QString kClaveSelloPorDefecto;
QString claveSelloConfigurada();

class clsOzkMD5 {
  public:
    clsOzkMD5();

    bool booUtilizarTemporal = true;

    QString strMarcaFichero() const { return m_marca; }
    QString strMD5() const { return m_md5; }
    // At most 64 characters; shorter keys are padded with blanks.
    void setStrClave(const QString& clave);
    QString strFicheroCodificado() const { return m_codificado; }
    int16_t intError() const { return m_error; }
    bool booClaveIncorrecta() const { return m_error == -2; }
    QString strError() const;
    void MsgBoxError() const;

    // The key the digest is made with, padded to 64 characters; none when empty.
    std::optional<QString> clave() const { return key(); }

    bool booCodificarFichero(const QString& p_strFichero);
    bool booDeCodificarFichero(const QString& p_strFichero);
    void DestruirFicheroTemporal();

  private:
    bool checkFile(const QString& path);
    std::optional<QString> key() const;

    clsMD5 m_engine;
    QString m_clave;
    QString m_codificado;
    int16_t m_error = 0;
    QString m_md5;
    QString m_marca;
};

}  // namespace packaging
