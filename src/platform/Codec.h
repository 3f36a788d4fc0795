#pragma once
// The 8-bit code pages of the files the system exchanges: Windows-1252 (ANSI)
// and code page 850 (OEM). One byte per character both ways.
#include <QByteArray>
#include <QString>

namespace plat {

enum class CodePage { Windows1252, Oem850 };

QString decode(const QByteArray& bytes, CodePage cp = CodePage::Windows1252);
// The same for `size` bytes from `data`, without a copy of them.
QString decode(const char* data, qsizetype size, CodePage cp);
// Characters the code page lacks become `replacement`.
QByteArray encode(const QString& text, CodePage cp = CodePage::Windows1252, char replacement = '?');
// The same, added at the end of `out`.
void encodeAppend(QByteArray& out, const QString& text, CodePage cp = CodePage::Windows1252, char replacement = '?');
bool encodable(const QString& text, CodePage cp = CodePage::Windows1252);
// encodeAppend of a text that is encodable, in one pass; false, and `out` as
// it was, for any other.
bool encodeAppendExact(QByteArray& out, const QString& text, CodePage cp = CodePage::Windows1252);
// The same into `out`, which has room for text.size() bytes; false when a
// character is not in the page (what `out` then holds is of no use).
bool encodeExact(char* out, const QString& text, CodePage cp = CodePage::Windows1252);

// OEM to ANSI and back on texts held as ANSI: the bytes of one page reread
// in the other.
QString oemToAnsi(const QString& oemDecodedAsAnsi);
QString ansiToOem(const QString& text);

}  // namespace plat
