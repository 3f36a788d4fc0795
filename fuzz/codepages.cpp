// Text files of both code pages: decoding, line splitting with every rule of
// line ends, and the way back must give the same bytes.
#include "FuzzSupport.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    const QByteArray b = fuzz::bytes(data, size);
    for (plat::CodePage cp : {plat::CodePage::Windows1252, plat::CodePage::Oem850}) {
        const QString text = plat::decode(b, cp);
        // Both code pages use one byte per character, so the text is as long as the input and
        // encodes back to it.
        if (text.size() != b.size() || plat::encode(text, cp) != b || !plat::encodable(text, cp)) std::abort();
        for (plat::LineEnds ends :
             {plat::LineEnds::CrLf, plat::LineEnds::CrLfOrLf, plat::LineEnds::Any, plat::LineEnds::CrOrCrLf}) {
            const QStringList lines = plat::splitLines(b, ends, cp);
            qsizetype chars = 0;
            for (const QString& l : lines) chars += l.size();
            // Splitting may only drop line ends: "a\r\nb" has 4 characters and its lines hold 2. A
            // larger sum would mean text was made up or repeated.
            if (chars > text.size()) std::abort();
        }
    }
    (void)plat::oemToAnsi(plat::decode(b));
    (void)plat::ansiToOem(plat::decode(b));
    const QString path = fuzz::file(QStringLiteral("t.txt"), b);
    plat::LineReader reader(plat::LineEnds::CrOrCrLf, plat::CodePage::Oem850);
    if (reader.open(path)) {
        const QStringList lines = plat::splitLines(b, plat::LineEnds::CrOrCrLf, plat::CodePage::Oem850);
        // The reader must give the same lines as splitLines under the same rule and code page.
        // Ending early, a differing line, or anything left over afterwards stops the run.
        for (const QString& l : lines)
            if (reader.atEnd() || reader.readLine() != l) std::abort();
        if (!reader.atEnd()) std::abort();
    }
    return 0;
}
