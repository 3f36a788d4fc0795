#pragma once
// The MD5 digest of a text or of a file, as 32 upper-case hexadecimal digits.
// The file form digests an optional 64-byte key block before the content and
// can leave a mark at the end of the file out of the digest. The finishing
// step keeps this system's own rules where they differ from RFC 1321 (a
// message ending 56 bytes into a block, or 57 to 63 bytes beyond 120, and a
// file whose last block is exactly full): seals made by earlier versions and
// the digests the filing service checks depend on them.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace packaging {

class clsMD5 {
  public:
    clsMD5();

    QString strMarcaFichero() const { return m_marca; }
    int16_t intError() const { return m_error; }
    QString strError() const;
    bool booProcesoOK() const { return m_error == 0; }

    // The state words as signed 32-bit integers in decimal.
    QString RegisterA() const;
    QString RegisterB() const;
    QString RegisterC() const;
    QString RegisterD() const;

    // Digest of the key block (when a key is given, an empty one included)
    // and of the file without its last `p_lngLongitudMarca` bytes, which come
    // back (less their first and last two characters) in strMarcaFichero.
    // Never throws: a failure leaves its number in intError.
    QString DigestFileToHexStr(const QString& FileName, int32_t p_lngLongitudMarca,
                               const std::optional<QString>& p_strClave = std::nullopt);
    // The same digest of bytes handed in pieces as they are written, with
    // no mark: DigestBegin, DigestAdd for each piece, DigestEnd for the
    // digits (a failure leaves its number in intError).
    void DigestBegin(const std::optional<QString>& p_strClave = std::nullopt);
    void DigestAdd(const char* p_datos, qint64 p_lngBytes);
    QString DigestEnd();
    // Throws plat::Error for a character outside the ANSI code page.
    QString DigestStrToHexStr(const QString& SourceString);

    QString GetValues() const;
    void MD5Init();
    void MD5Final();
    void MD5Update(int32_t InputLen, const QByteArray& InputBuffer);
    static int32_t LongLeftRotate(int32_t value, int32_t bits);

  private:
    void transform(const unsigned char* block);
    void addToCounter(int64_t n);
    void feed(const unsigned char* data, int32_t n);

    std::array<uint32_t, 4> m_state{};
    int32_t m_count = 0;
    std::array<unsigned char, 64> m_buffer{};
    int16_t m_error = 0;
    QString m_marca;
    // The block being filled by DigestAdd, and its length.
    std::array<unsigned char, 64> m_bloque{};
    int m_enBloque = 0;
    bool m_hayContenido = false;
};

}  // namespace packaging
