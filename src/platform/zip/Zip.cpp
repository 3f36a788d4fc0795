/*
 * Reads and writes zip archives through minizip, doing password encryption and decryption itself
 * with zlib and ZipCrypto. On the way out, each member goes through addEntry() or Writer into a
 * partial file that is renamed over the target at the end. On the way in, members() first lists
 * the whole directory, and the archive is then walked again in the same order to extract. Plain
 * members are streamed in chunks, while encrypted ones are held whole in memory. Failures come
 * back as false with a localized text, often built from errno, which is why errno is zeroed just
 * before many of the calls that may set it.
 */
#include "platform/zip/Zip.h"

#include <unzip.h>
#include <zip.h>
#include <zlib.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <memory>

#include "platform/Codec.h"
#include "platform/FileFailure.h"
#include "platform/Language.h"
#include "platform/Paths.h"
#include "platform/Temporaries.h"

namespace plat::zip {

namespace {

constexpr int kChunk = 64 * 1024;
// Bit 11 of a member's flags, value 0x800; when it is set, decodeName() reads the name as UTF-8
// instead of the OEM code page.
constexpr unsigned kUtf8NameFlag = 1u << 11;

// Callers may pass a null `error` when they only want the result.
void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

QString damagedArchive(const QString& archive) {
    return localText("El fichero comprimido '%1' está dañado.", "'%1' fitxategi konprimatua hondatuta dago.")
        .arg(archive);
}
QString damagedMember(const QString& name, const QString& archive) {
    return localText(
               "'%1' está dañado dentro del fichero comprimido '%2', o la contraseña no es la correcta.",
               "'%1' hondatuta dago '%2' fitxategi konprimatuaren barruan, edo pasahitza ez da zuzena.")
        .arg(name, archive);
}

// Traditional PKWARE encryption, done here: the minizip build of the system
// reads zlib's CRC table with the wrong word size, so archives it encrypts do
// not open in other tools.
class ZipCrypto {
  public:
    // The password only primes the three keys. They go on changing with every byte handled, so one
    // object serves one member, from its first header byte to its last data byte.
    explicit ZipCrypto(const QByteArray& password) {
        for (char c : password) update(static_cast<unsigned char>(c));
    }
    unsigned char encrypt(unsigned char c) {
        const unsigned char t = stream();
        // The keys advance on the plain byte, and only after the stream byte has been taken;
        // decrypt() must therefore recover the plain byte first and feed that to update(), or the
        // two sides would drift apart after one byte.
        update(c);
        return c ^ t;
    }
    unsigned char decrypt(unsigned char c) {
        const unsigned char p = c ^ stream();
        update(p);
        return p;
    }

  private:
    // A single table step of CRC-32, without the inversion that crc32() applies before and after
    // its input, so crc32() cannot stand in for it here.
    static uint32_t crcStep(uint32_t crc, unsigned char b) {
        static const z_crc_t* table = get_crc_table();
        return static_cast<uint32_t>(table[(crc ^ b) & 0xFF]) ^ (crc >> 8);
    }
    unsigned char stream() const {
        // Masked to 16 bits, so the product below fits in 32 bits: at most 65535 * 65534.
        const uint32_t t = (m_k2 | 2u) & 0xFFFFu;
        return static_cast<unsigned char>(((t * (t ^ 1u)) >> 8) & 0xFFu);
    }
    void update(unsigned char c) {
        m_k0 = crcStep(m_k0, c);
        // Relies on unsigned arithmetic wrapping at 32 bits. The order of the three updates
        // matters too, as each key takes in the new value of the one before it.
        m_k1 = (m_k1 + (m_k0 & 0xFFu)) * 134775813u + 1u;
        m_k2 = crcStep(m_k2, static_cast<unsigned char>(m_k1 >> 24));
    }
    uint32_t m_k0 = 0x12345678u, m_k1 = 0x23456789u, m_k2 = 0x34567890u;
};

// Bytes of encrypted header in front of the member's data. They count as part of the stored data,
// so extraction has to strip them after decrypting.
constexpr int kCryptHeader = 12;

bool deflateRaw(const QByteArray& in, QByteArray* out) {
    z_stream z{};
    // Negative window bits give a bare deflate stream without zlib's header and trailer, the form
    // a zip member holds.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    // Sized from deflateBound() so that the single Z_FINISH call below can complete; any other
    // result than Z_STREAM_END counts as failure. The buffer is then cut to the bytes really
    // produced.
    out->resize(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(in.size()))) + 16);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out->data());
    z.avail_out = static_cast<uInt>(out->size());
    const int rc = deflate(&z, Z_FINISH);
    out->resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return rc == Z_STREAM_END;
}

// Inflates into a buffer of exactly `expected` bytes, the size the archive's directory states. A
// stream that yields fewer bytes fails, and the buffer leaves no room for more.
bool inflateRaw(const QByteArray& in, qsizetype expected, QByteArray* out) {
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    out->resize(expected);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out->data());
    z.avail_out = static_cast<uInt>(out->size());
    int rc = inflate(&z, Z_FINISH);
    // With the output buffer exactly full, zlib may report Z_BUF_ERROR instead of the end of the
    // stream. That is accepted only if all the input was consumed and the size matches;
    // extractEncrypted() still compares the CRC afterwards.
    if (rc == Z_BUF_ERROR && z.avail_in == 0 && z.total_out == static_cast<uLong>(expected))
        rc = Z_STREAM_END;
    const bool ok = rc == Z_STREAM_END && z.total_out == static_cast<uLong>(expected);
    inflateEnd(&z);
    return ok;
}

QByteArray memberName(const QString& name) {
    // Member names go in the OEM code page, as zip tools expect without the UTF-8 flag.
    return plat::encode(name, plat::CodePage::Oem850);
}

QString decodeName(const QByteArray& raw, unsigned flags) {
    return (flags & kUtf8NameFlag) ? QString::fromUtf8(raw) : plat::decode(raw, plat::CodePage::Oem850);
}

// Reads the file in chunks through a handle of its own. `*crc` is written only on success, and an
// empty file gives 0.
bool crcOf(const QString& path, uLong* crc) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    uLong c = crc32(0L, Z_NULL, 0);
    while (!f.atEnd()) {
        const QByteArray chunk = f.read(kChunk);
        // An empty chunk alone is not a failure; only the error state tells a failed read from the
        // end of the file.
        if (chunk.isEmpty() && f.error() != QFileDevice::NoError) return false;
        c = crc32(c, reinterpret_cast<const Bytef*>(chunk.constData()), static_cast<uInt>(chunk.size()));
    }
    *crc = c;
    return true;
}

struct ZipCloser {
    // The result of closing is lost here, so create() releases the pointer and calls zipClose()
    // itself when it needs to know whether the archive was completed.
    void operator()(void* z) const { zipClose(z, nullptr); }
};
struct UnzCloser {
    void operator()(void* z) const { unzClose(z); }
};

zip_fileinfo infoOf(const QDateTime& t) {
    zip_fileinfo info{};
    info.tmz_date.tm_sec = static_cast<uInt>(t.time().second());
    info.tmz_date.tm_min = static_cast<uInt>(t.time().minute());
    info.tmz_date.tm_hour = static_cast<uInt>(t.time().hour());
    info.tmz_date.tm_mday = static_cast<uInt>(t.date().day());
    // Months count from 0 in this structure and from 1 in QDate, so March goes in as 2. The year
    // below is passed in full.
    info.tmz_date.tm_mon = static_cast<uInt>(t.date().month() - 1);
    info.tmz_date.tm_year = static_cast<uInt>(t.date().year());
    return info;
}

// A member without a password, deflated by minizip as its bytes are written.
bool openPlain(zipFile zf, const QByteArray& name, const zip_fileinfo& info) {
    return zipOpenNewFileInZip3_64(zf, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                   nullptr, 0, 0) == ZIP_OK;
}

// An empty file beside the archive, for the archive to be written under
// until it is complete; empty when none could be made (errno says why). It
// is held while it is written.
QString partialBeside(const QString& target) {
    errno = 0;
    const QString partial = temporaries::makeBeside(target, QStringLiteral(".partial"), 0600);
    if (!partial.isEmpty()) temporaries::hold(partial);
    return partial;
}

// Deflated here, encrypted here and handed to minizip as raw member data.
bool addEncrypted(zipFile zf, QFile& in, const QByteArray& name, const zip_fileinfo& info, uLong crc,
                  const QByteArray& password, const QString& archive, QString* error) {
    errno = 0;
    const QByteArray plain = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        setError(error, files::readFailure(in.fileName(), errno));
        return false;
    }
    QByteArray packed;
    if (!deflateRaw(plain, &packed)) {
        setError(error, localText("No se ha podido comprimir '%1': no hay memoria suficiente.",
                                  "Ezin izan da '%1' konprimatu: ez dago memoria nahikorik.")
                            .arg(in.fileName()));
        return false;
    }
    ZipCrypto crypto(password);
    QByteArray data(kCryptHeader, '\0');
    // The first ten header bytes are filler that varies with the time, the member's name and its
    // content. They repeat the four bytes of `salt`, each mixed with its position.
    const QByteArray seed = QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + name;
    const uLong salt =
        crc32(crc, reinterpret_cast<const Bytef*>(seed.constData()), static_cast<uInt>(seed.size()));
    for (int i = 0; i < kCryptHeader - 2; ++i)
        data[i] = static_cast<char>((salt >> ((i % 4) * 8)) ^ (i * 37));
    // The last two header bytes are the top half of the CRC: for 0xCBF43926 they are 0xF4 and then
    // 0xCB. extractEncrypted() compares the last one to tell a wrong password early.
    data[kCryptHeader - 2] = static_cast<char>((crc >> 16) & 0xFF);
    data[kCryptHeader - 1] = static_cast<char>((crc >> 24) & 0xFF);
    data += packed;
    // Header and data go through in one pass, as the keys for the data depend on the header bytes
    // before it.
    for (auto& c : data) c = static_cast<char>(crypto.encrypt(static_cast<unsigned char>(c)));
    // Raw mode makes minizip store the bytes as they are, and the null password keeps it from
    // encrypting them again. The flag only marks the member as encrypted.
    int rc = zipOpenNewFileInZip4_64(zf, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                     Z_DEFAULT_COMPRESSION, 1, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                     nullptr, 0, 0, 1 /* encrypted */, 0);
    if (rc == ZIP_OK) rc = zipWriteInFileInZip(zf, data.constData(), static_cast<unsigned>(data.size()));
    // In raw mode minizip sees only encrypted bytes, so the plain size and CRC have to be handed
    // over here. The close is tried even after a failed write, and its own failure also fails the
    // member.
    if (zipCloseFileInZipRaw64(zf, static_cast<ZPOS64_T>(plain.size()), crc) != ZIP_OK) rc = ZIP_ERRNO;
    if (rc != ZIP_OK) setError(error, files::writeFailure(archive, errno));
    return rc == ZIP_OK;
}

bool addEntry(zipFile zf, const Entry& entry, const QByteArray& password, const QString& archive,
              QString* error) {
    const QString source = plat::paths::normalize(entry.source);
    QFile in(source);
    uLong crc = 0;
    errno = 0;
    // crcOf() opens the file separately, so `in` is still at its start for the reads that follow.
    if (!in.open(QIODevice::ReadOnly) || !crcOf(source, &crc)) {
        setError(error, files::readFailure(source, errno));
        return false;
    }
    const zip_fileinfo info = infoOf(QFileInfo(source).lastModified());
    const QByteArray name = memberName(entry.name);
    if (!password.isEmpty()) return addEncrypted(zf, in, name, info, crc, password, archive, error);
    errno = 0;
    if (!openPlain(zf, name, info)) {
        setError(error, files::writeFailure(archive, errno));
        return false;
    }
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            setError(error, files::readFailure(source, errno));
            // The open member is closed before leaving; create() then discards the whole partial
            // archive.
            zipCloseFileInZip(zf);
            return false;
        }
        errno = 0;
        if (zipWriteInFileInZip(zf, chunk.constData(), static_cast<unsigned>(chunk.size())) != ZIP_OK)
            ok = false;
    }
    // After a failed write errno is not cleared, since it may still hold the cause that the
    // message below reports.
    if (ok) errno = 0;
    if (zipCloseFileInZip(zf) != ZIP_OK) ok = false;
    if (!ok) setError(error, files::writeFailure(archive, errno));
    return ok;
}

// What the archive's directory says of one member, kept so that names can all be checked before
// extraction. In `flags`, bit 0 marks encryption, bit 3 decides which check byte applies, and bit
// 11 marks a UTF-8 name.
struct MemberInfo {
    QString name;
    unsigned flags = 0;
    int method = 0;
    uLong crc = 0;
    uLong dosDate = 0;
    ZPOS64_T size = 0;
};

// Walks the directory from the first member and leaves the archive positioned past the last, so a
// caller that wants to read data must go back to the first.
bool members(unzFile uf, const QString& archive, QList<MemberInfo>* out, QString* error) {
    out->clear();
    int rc = unzGoToFirstFile(uf);
    while (rc == UNZ_OK) {
        unz_file_info64 info;
        // The header gives the name's length (up to 65,535 bytes); minizip
        // leaves a name that fills its buffer unterminated, so the name is
        // read at that length into a buffer one byte longer.
        QByteArray name;
        // This first call asks only for the sizes; the second fetches the name itself.
        bool ok = unzGetCurrentFileInfo64(uf, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK;
        if (ok) {
            name.resize(static_cast<qsizetype>(info.size_filename) + 1);
            ok = unzGetCurrentFileInfo64(uf, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0,
                                         nullptr, 0) == UNZ_OK;
            name.truncate(static_cast<qsizetype>(info.size_filename));
        }
        if (!ok) {
            setError(error, damagedArchive(archive));
            return false;
        }
        out->append({decodeName(name, static_cast<unsigned>(info.flag)),
                     static_cast<unsigned>(info.flag), static_cast<int>(info.compression_method), info.crc,
                     info.dosDate, info.uncompressed_size});
        rc = unzGoToNextFile(uf);
    }
    // Only the end-of-list code means that every member was seen. Any other one means the
    // directory broke off, and the partial list must not be used.
    if (rc != UNZ_END_OF_LIST_OF_FILE) {
        setError(error, damagedArchive(archive));
        return false;
    }
    return true;
}

// Whether the system can name the file: the whole path and each of its parts
// within the limits, so a long member name is refused before anything is
// written rather than half way through.
bool fitsAsPath(const QString& path) {
    // The limits count encoded bytes, not characters: in UTF-8 a name of 200 'ñ' takes 400 bytes
    // and is refused where NAME_MAX is 255. PATH_MAX includes the closing null, hence >= for the
    // path but > for a part.
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= PATH_MAX) return false;
    for (const QByteArray& part : bytes.split('/'))
        if (part.size() > NAME_MAX) return false;
    return true;
}

// minizip does not open an archive without members: only its end record.
bool emptyArchive(const QString& archive) {
    QFile f(plat::paths::normalize(archive));
    // The end record takes 22 bytes and may be followed by a comment of up to 65,535, so a file of
    // any other size is left to minizip to judge.
    if (!f.open(QIODevice::ReadOnly) || f.size() < 22 || f.size() > 22 + 65535) return false;
    const QByteArray head = f.read(22);
    // Bytes 8 to 11 hold the two member counts, which must both be zero.
    return head.startsWith(QByteArray("PK\x05\x06", 4)) && head[8] == 0 && head[9] == 0 && head[10] == 0 &&
           head[11] == 0;
}

std::unique_ptr<void, UnzCloser> openArchive(const QString& archive, QString* error) {
    std::unique_ptr<void, UnzCloser> uf(
        unzOpen64(QFile::encodeName(plat::paths::normalize(archive)).constData()));
    if (!uf)
        setError(error,
                 QFileInfo::exists(plat::paths::normalize(archive))
                     ? localText("No se puede abrir '%1': no es un fichero comprimido o está dañado.",
                                 "Ezin da '%1' ireki: ez da fitxategi konprimatua, edo hondatuta dago.")
                           .arg(archive)
                     : files::readFailure(archive, ENOENT));
    return uf;
}

bool readRaw(unzFile uf, QByteArray* raw) {
    int method = 0, level = 0;
    // The final 1 asks for raw data: the bytes come as stored, still encrypted and compressed,
    // with the encryption header in front. No CRC is checked on this path, so the caller has to do
    // it.
    if (unzOpenCurrentFile2(uf, &method, &level, 1) != UNZ_OK) return false;
    QByteArray buffer(kChunk, '\0');
    bool ok = true;
    for (;;) {
        const int n = unzReadCurrentFile(uf, buffer.data(), static_cast<unsigned>(buffer.size()));
        // A negative count is an error and zero is the end of the member; both end the loop.
        if (n < 0) ok = false;
        if (n <= 0) break;
        raw->append(buffer.constData(), n);
    }
    unzCloseCurrentFile(uf);
    return ok;
}

bool extractEncrypted(unzFile uf, const MemberInfo& m, const QString& target, const QByteArray& password,
                      const QString& archive, QString* error) {
    QByteArray raw;
    // Only stored (0) and deflated members can be unpacked here, and even an empty encrypted
    // member carries its 12 header bytes.
    if (!readRaw(uf, &raw) || raw.size() < kCryptHeader || (m.method != 0 && m.method != Z_DEFLATED)) {
        setError(error, damagedMember(m.name, archive));
        return false;
    }
    ZipCrypto crypto(password);
    for (auto& c : raw) c = static_cast<char>(crypto.decrypt(static_cast<unsigned char>(c)));
    // With bit 3 set the check byte is the high byte of the DOS time; otherwise it is the top byte
    // of the CRC, as addEncrypted() writes it. For a CRC of 0xCBF43926 that is 0xCB.
    const unsigned char check = (m.flags & 8u) ? static_cast<unsigned char>((m.dosDate >> 8) & 0xFF)
                                               : static_cast<unsigned char>((m.crc >> 24) & 0xFF);
    QByteArray plain;
    bool ok = static_cast<unsigned char>(raw[kCryptHeader - 1]) == check;
    if (ok) {
        const QByteArray body = raw.mid(kCryptHeader);
        if (m.method == 0)
            plain = body;
        else
            ok = inflateRaw(body, static_cast<qsizetype>(m.size), &plain);
    }
    // One check byte lets about one wrong password in 256 through, so the CRC of the plain bytes
    // decides. The target is not touched until it matches.
    ok = ok && crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(plain.constData()),
                     static_cast<uInt>(plain.size())) == m.crc;
    if (!ok) {
        setError(error, damagedMember(m.name, archive));
        return false;
    }
    QString why;
    if (!files::writeWhole(target, plain, &why)) {
        QFile::remove(target);
        setError(error, why);
        return false;
    }
    return true;
}

// Extracts the member the archive is positioned on, which must be the one `m` describes. Plain
// members are streamed straight into the target, so the file is truncated before the data is
// verified and removed again if anything fails.
bool extractCurrent(unzFile uf, const MemberInfo& m, const QString& target, const QByteArray& password,
                    const QString& archive, QString* error) {
    const bool encrypted = (m.flags & 1u) != 0;
    if (encrypted && password.isEmpty()) {
        setError(error, localText("Hace falta una contraseña para descomprimir '%1'.",
                                  "Pasahitza behar da '%1' deskonprimatzeko.")
                            .arg(m.name));
        return false;
    }
    if (encrypted) return extractEncrypted(uf, m, target, password, archive, error);
    const int rc = unzOpenCurrentFile(uf);
    if (rc != UNZ_OK) {
        setError(error, damagedMember(m.name, archive));
        return false;
    }
    QFile out(target);
    errno = 0;
    bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QString why = ok ? QString() : files::writeFailure(target, errno);
    QByteArray buffer(kChunk, '\0');
    while (ok) {
        const int n = unzReadCurrentFile(uf, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (n < 0) ok = false;
        if (n <= 0) break;
        errno = 0;
        // Flushing each chunk brings a full disk to light here, while errno still tells the cause;
        // the result of closing the file is not looked at.
        if (out.write(buffer.constData(), n) != n || !out.flush()) {
            why = files::writeFailure(target, errno);
            ok = false;
        }
    }
    if (unzCloseCurrentFile(uf) != UNZ_OK) ok = false;  // a CRC mismatch shows here (wrong password)
    out.close();
    if (!ok) {
        QFile::remove(target);
        // `why` is set only by failures on the target file. When it is empty the archive's data
        // was at fault.
        setError(error, why.isEmpty() ? damagedMember(m.name, archive) : why);
    }
    return ok;
}

}  // namespace

bool create(const QString& archive, const QList<Entry>& entries, const QString& password, QString* error) {
    const QString target = plat::paths::normalize(archive);
    // From here to release() the partial file is held; each path below either renames it into
    // place or removes it.
    const QString partial = partialBeside(target);
    if (partial.isEmpty()) {
        // Messages name the target, the path the caller knows, and not the partial file.
        setError(error, files::writeFailure(target, errno));
        return false;
    }
    bool ok = true;
    {
        errno = 0;
        std::unique_ptr<void, ZipCloser> zf(
            zipOpen64(QFile::encodeName(partial).constData(), APPEND_STATUS_CREATE));
        if (!zf) {
            setError(error, files::writeFailure(target, errno));
            ok = false;
        }
        const QByteArray pw = plat::encode(password);
        for (const Entry& e : entries) {
            if (!ok) break;
            ok = addEntry(zf.get(), e, pw, target, error);
        }
        errno = 0;
        // zipClose() writes the archive's directory, so its failure means the archive is
        // incomplete. It runs even after a failed entry, but then the entry's own message is kept.
        if (zf && zipClose(zf.release(), nullptr) != ZIP_OK && ok) {
            setError(error, files::writeFailure(target, errno));
            ok = false;
        }
    }
    errno = 0;
    if (ok &&
        std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        setError(error, files::writeFailure(target, errno));
        ok = false;
    }
    if (!ok) QFile::remove(partial);
    temporaries::release(partial);
    return ok;
}

Writer::Writer() = default;

Writer::~Writer() {
    abandon();
}

// Closes whatever is open and deletes the partial file. Results are ignored because the file is
// discarded anyway, and both members are cleared so that a repeated call has nothing left to close
// or delete.
void Writer::abandon() {
    if (m_zip) {
        zipCloseFileInZip(m_zip);
        zipClose(m_zip, nullptr);
        m_zip = nullptr;
    }
    if (!m_partial.isEmpty()) QFile::remove(m_partial);
    temporaries::release(m_partial);
    m_partial.clear();
}

bool Writer::open(const QString& archive, const QString& member, const QDateTime& modified, QString* error) {
    abandon();
    // Stays true until the member is open, so write() refuses after an open() that failed at any
    // step.
    m_failed = true;
    m_errno = 0;
    m_target = plat::paths::normalize(archive);
    m_partial = partialBeside(m_target);
    if (m_partial.isEmpty()) {
        setError(error, files::writeFailure(m_target, errno));
        return false;
    }
    errno = 0;
    m_zip = zipOpen64(QFile::encodeName(m_partial).constData(), APPEND_STATUS_CREATE);
    if (!m_zip) {
        setError(error, files::writeFailure(m_target, errno));
        abandon();
        return false;
    }
    errno = 0;
    if (!openPlain(m_zip, memberName(member), infoOf(modified))) {
        setError(error, files::writeFailure(m_target, errno));
        abandon();
        return false;
    }
    m_failed = false;
    return true;
}

bool Writer::write(const char* data, qsizetype size) {
    if (m_failed || !m_zip) return false;
    // minizip takes at most an unsigned's worth at a time.
    while (size > 0) {
        // Pieces of at most 1 GiB: 2.5 GiB goes in as 1, 1 and 0.5. A size of zero writes nothing
        // and succeeds.
        const unsigned n = static_cast<unsigned>(std::min<qsizetype>(size, 1 << 30));
        errno = 0;
        if (zipWriteInFileInZip(m_zip, data, n) != ZIP_OK) {
            // Saved at once, since calls made before finish() may change errno; finish() prefers
            // this value to its own.
            m_errno = errno;
            m_failed = true;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool Writer::finish(QString* error) {
    // Without an open archive there is nothing to finish, and `error` is left as it was.
    if (!m_zip) return false;
    errno = 0;
    bool ok = !m_failed && zipCloseFileInZip(m_zip) == ZIP_OK;
    // zipClose() stands first so that it runs even when the member failed; written the other way
    // round, the && would skip it and leave the archive open.
    ok = zipClose(m_zip, nullptr) == ZIP_OK && ok;
    const int why = m_errno != 0 ? m_errno : errno;
    m_zip = nullptr;
    errno = 0;
    if (ok &&
        std::rename(QFile::encodeName(m_partial).constData(), QFile::encodeName(m_target).constData()) != 0) {
        setError(error, files::writeFailure(m_target, errno));
        ok = false;
    } else if (!ok) {
        setError(error, files::writeFailure(m_target, why));
    }
    if (ok) {
        temporaries::release(m_partial);
        // Once renamed, the file is no longer a partial one; clearing the name keeps abandon()
        // below from deleting anything. After a failure the name stays, and abandon() removes the
        // file.
        m_partial.clear();
    }
    m_failed = !ok;
    abandon();
    return ok;
}

bool list(const QString& archive, QStringList* names, QString* error) {
    names->clear();
    // Tried first, as openArchive() would report an archive without members as damaged.
    if (emptyArchive(archive)) return true;
    auto uf = openArchive(archive, error);
    if (!uf) return false;
    QList<MemberInfo> ms;
    if (!members(uf.get(), archive, &ms, error)) return false;
    for (const auto& m : ms) names->append(m.name);
    return true;
}

bool safeMemberName(const QString& name) {
    // Tested in the normalized form, the one extractAll() joins to the folder.
    const QString n = plat::paths::normalize(name);
    if (n.isEmpty() || n.startsWith(QLatin1Char('/'))) return false;
    if (n.size() >= 2 && n[1] == QLatin1Char(':')) return false;
    // Parts are compared whole, so a part like "a..b" passes and only ".." itself is refused.
    for (const QString& part : n.split(QLatin1Char('/')))
        if (part == QLatin1String("..")) return false;
    return true;
}

bool extractAll(const QString& archive, const QString& folder, const QString& password, QStringList* names,
                QString* error) {
    if (names) names->clear();
    if (emptyArchive(archive)) return QDir().mkpath(plat::paths::normalize(folder));
    auto uf = openArchive(archive, error);
    if (!uf) return false;
    QList<MemberInfo> ms;
    if (!members(uf.get(), archive, &ms, error)) return false;
    const QString base = plat::paths::normalize(folder);
    // A full pass over the names before the first folder is made: one bad name refuses the archive
    // with nothing written.
    for (const auto& m : ms) {
        if (!safeMemberName(m.name)) {
            setError(error,
                     localText("El fichero comprimido '%1' contiene un nombre que quedaría fuera de la "
                               "carpeta de destino: '%2'.",
                               "'%1' fitxategi konprimatuak helburuko karpetatik kanpo geratuko "
                               "litzatekeen izen bat dauka: '%2'.")
                         .arg(archive, m.name));
            return false;
        }
        // Measured on the absolute path, because a short relative folder may still lead to a path
        // over the limit.
        if (!fitsAsPath(plat::paths::join(QDir(base).absolutePath(), plat::paths::normalize(m.name)))) {
            setError(error,
                     localText("El fichero comprimido '%1' contiene un nombre demasiado largo para un "
                               "fichero de este disco: '%2...'.",
                               "'%1' fitxategi konprimatuak luzeegia den izen bat dauka disko honetako "
                               "fitxategi baterako: '%2...'.")
                         .arg(archive, m.name.left(80)));
            return false;
        }
    }
    if (!QDir().mkpath(base)) {
        setError(error, files::folderFailure(base));
        return false;
    }
    const QByteArray pw = plat::encode(password);
    // members() left the archive at its end. This goes back to the first member, and the loop then
    // advances once per entry of `ms`, so the position and `m` stay on the same member.
    int rc = unzGoToFirstFile(uf.get());
    for (const auto& m : ms) {
        if (rc != UNZ_OK) {
            setError(error, damagedArchive(archive));
            return false;
        }
        const QString target = plat::paths::join(base, plat::paths::normalize(m.name));
        // A name ending in a slash stands for a folder and has no data to extract.
        if (target.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(target)) {
                setError(error, files::folderFailure(target));
                return false;
            }
        } else {
            // An archive need not list the folders its files lie in, so the parents are made for
            // each file.
            if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
                setError(error, files::folderFailure(QFileInfo(target).absolutePath()));
                return false;
            }
            // Stops at the first failure; members extracted before it remain in the folder.
            if (!extractCurrent(uf.get(), m, target, pw, archive, error)) return false;
        }
        rc = unzGoToNextFile(uf.get());
    }
    // Filled only after every member was extracted, so after a failure the list is empty.
    if (names)
        for (const auto& m : ms) names->append(m.name);
    return true;
}

}  // namespace plat::zip
