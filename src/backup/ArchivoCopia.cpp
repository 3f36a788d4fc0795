/*
 * Builds and reads the fixed-width fields of a backup archive's header. Both line builders pass
 * their values through strCampo, so field positions depend only on the width constants; lngNumero
 * turns a field back into a number, and booRutaMiembroSegura judges a member's path before it is
 * joined to a folder.
 */
#include "backup/ArchivoCopia.h"

#include <QStringList>

#include "platform/NumberText.h"

namespace backup::ArchivoCopia {

QString strCampo(const QString& p_strValor, int p_intAncho) {
    // Width 6 turns " 12 " into "12" and four blanks, and cuts "1234567" to "123456". The cut is
    // silent, so numbers must stay within kMaxMiembros and kMaxTamano.
    return plat::trimBlanks(p_strValor).left(p_intAncho).leftJustified(p_intAncho, QLatin1Char(' '));
}

QString strLinea1(const QString& p_strClave, const QString& p_strFecha, const QString& p_strHora,
                  int64_t p_lngMiembros) {
    // The blanks hold the place of H, which lngLongitudCabecera gives: two members make 118 + 2 +
    // 2 * 65 = 250 bytes.
    return QString(kAnchoLongitudCabecera, QLatin1Char(' ')) + strCampo(p_strClave, kAnchoClave) +
           strCampo(p_strFecha, kAnchoFecha) + strCampo(p_strHora, kAnchoHora) +
           strCampo(kComentario, kAnchoComentario) + strCampo(QString::number(p_lngMiembros), kAnchoNumero);
}

QString strLineaEntrada(const QString& p_strSubruta, const QString& p_strNombre, int64_t p_lngTamComp,
                        int64_t p_lngTamOrig) {
    return strCampo(p_strSubruta, kAnchoSubruta) + strCampo(p_strNombre, kAnchoNombre) +
           strCampo(QString::number(p_lngTamComp), kAnchoTamComp) +
           strCampo(QString::number(p_lngTamOrig), kAnchoTamOrig);
}

int64_t lngNumero(const QString& p_strCampo) {
    const QString t = p_strCampo.trimmed();
    // Eighteen digits always fit in an int64_t, so the loop below cannot overflow.
    if (t.isEmpty() || t.size() > 18) return -1;
    int64_t n = 0;
    for (QChar c : t) {
        // Signs are refused too, so a result of -1 can only mean an invalid field.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

bool booRutaMiembroSegura(const QString& p_strSubruta, const QString& p_strNombre) {
    const QString sub = plat::trimBlanks(p_strSubruta), nombre = plat::trimBlanks(p_strNombre);
    auto esBarra = [](QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); };
    if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String("..")) return false;
    for (QChar c : nombre)
        if (esBarra(c)) return false;
    // A colon would bring in a drive, so it is refused in both parts.
    for (const QString* parte : {&sub, &nombre})
        for (QChar c : *parte)
            if (c.unicode() < 32 || c == QLatin1Char(':')) return false;
    if (!sub.isEmpty() && esBarra(sub.front())) return false;
    // Both separators are unified first, so "a\..\b" and "a/../b" are both refused, while "a..b"
    // is an ordinary folder name.
    for (const QString& trozo :
         QString(sub).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/')))
        if (plat::trimBlanks(trozo) == QLatin1String("..")) return false;
    return true;
}

}  // namespace backup::ArchivoCopia
