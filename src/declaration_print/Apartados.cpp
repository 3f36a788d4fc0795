/*
 * Turns object instances and the blocks counted by a PDF generator into bytes and back. Each
 * reader takes the fields in exactly the order and width its writer put them, so the two must
 * change together. Instances are written against a fresh object of the same name: keys are stored
 * as positions in it, not as text, and the reader builds the same fresh object to resolve them.
 * Writing instances answers false for what it cannot express, while reading raises a fault on any
 * mismatch.
 */
#include "declaration_print/Apartados.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "objects/clsgestorObjetos.h"
#include "packaging/clsPDF.h"
#include "platform/Error.h"
#include "platform/NumberText.h"

namespace declaration_print::apartados {

namespace FEO = FuncionesEspecialesObjetos;

namespace {

// The values are part of the byte format: a new form goes at the end, or bytes already written are
// read wrongly.
enum : quint8 { TextoNulo, TextoLatin1, TextoUtf16 };

[[noreturn]] void danados() {
    throw plat::err::fault(plat::err::InputPastEnd);
}

// Null has its own form, so it stays distinct from empty text. "AB12" takes 9 bytes as Latin-1
// (form, four of length, four characters) and would take 13 as UTF-16.
void escribirTexto(QDataStream& s, const QString& t) {
    // The records' texts are all of one byte a character: half the bytes.
    if (t.isNull())
        s << quint8(TextoNulo);
    else if (std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() <= 0xFF; }))
        s << quint8(TextoLatin1) << t.toLatin1();
    else
        s << quint8(TextoUtf16) << t;
}

QString leerTexto(QDataStream& s) {
    quint8 forma = 0;
    // At the end of the data this leaves 0, which reads as a null text. Callers must therefore
    // test the stream status before they rely on the result.
    s >> forma;
    switch (forma) {
        case TextoNulo: return QString();
        case TextoLatin1: {
            QByteArray b;
            s >> b;
            return QString::fromLatin1(b);
        }
        case TextoUtf16: {
            QString t;
            s >> t;
            return t;
        }
        default: danados();
    }
}

// The type code goes first and tells leerValor what follows. Dates and objects have no form here,
// and one such value makes booBytesInstancias give up the whole set.
bool escribirValor(QDataStream& s, const plat::Value& v) {
    const plat::VType tipo = v.type();
    switch (tipo) {
        case plat::VType::Empty: s << quint8(v.typeCode()); return true;
        case plat::VType::String: s << quint8(v.typeCode()); escribirTexto(s, v.str()); return true;
        case plat::VType::Integer: s << quint8(v.typeCode()) << qint16(v.i16()); return true;
        case plat::VType::Long: s << quint8(v.typeCode()) << qint32(v.i32()); return true;
        // The raw integer is stored, so the amount comes back exactly, without passing through a
        // double.
        case plat::VType::Currency: s << quint8(v.typeCode()) << qint64(v.amount().raw()); return true;
        case plat::VType::Double: s << quint8(v.typeCode()) << v.dbl(); return true;
        case plat::VType::Boolean: s << quint8(v.typeCode()) << v.boolean(); return true;
        case plat::VType::Date:
        case plat::VType::Object: return false;
    }
    return false;
}

plat::Value leerValor(QDataStream& s) {
    quint8 codigo = 0;
    s >> codigo;
    switch (plat::VType(codigo)) {
        case plat::VType::Empty: return plat::Value();
        case plat::VType::String: return plat::Value(leerTexto(s));
        case plat::VType::Integer: {
            qint16 i = 0;
            s >> i;
            return plat::Value(int16_t(i));
        }
        case plat::VType::Long: {
            qint32 i = 0;
            s >> i;
            return plat::Value(int32_t(i));
        }
        case plat::VType::Currency: {
            qint64 r = 0;
            s >> r;
            return plat::Value(plat::Amount::fromRaw(r));
        }
        case plat::VType::Double: {
            double d = 0;
            s >> d;
            return plat::Value(d);
        }
        case plat::VType::Boolean: {
            bool b = false;
            s >> b;
            return plat::Value(b);
        }
        // Codes that are never written, dates and objects among them, end here as damage.
        default: danados();
    }
}

void comprobar(const QDataStream& s) {
    if (s.status() != QDataStream::Ok) danados();
}

}  // namespace

bool booBytesInstancias(const objects::clsgestorObjetos& p_Gestor, const DatosObjetos& p_Datos, QByteArray& p_bytes) {
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << quint32(p_Datos.count());
    for (int i = 1; i <= p_Datos.count(); ++i) {
        const QString nombre = p_Datos.keyAt(i);
        const InstanciaObjetoPtr& instancia = p_Datos.item(i);
        // The reader compares this name letter for letter with the key of the object it creates,
        // so only names already trimmed and in capitals are accepted.
        if (!instancia || nombre.isEmpty() || nombre != plat::upper(plat::trimBlanks(nombre))) return false;
        DatosObjetos nuevo;
        if (!FEO::booAgregarObjeto(p_Gestor, nombre, nuevo)) return false;
        const InstanciaObjeto& molde = *nuevo.item(1);
        const int n = instancia->count();
        // An instance with keys added or missing cannot be described by positions in the fresh
        // one.
        if (n != molde.count()) return false;
        escribirTexto(s, nombre);
        s << quint32(n);
        for (int j = 1; j <= n; ++j) {
            // Keys of one instance are distinct and as many as the new one's:
            // each found there, letter for letter, they are all of its keys.
            const QString clave = instancia->keyAt(j);
            const int enMolde = molde.indexOf(clave);
            if (enMolde == 0 || molde.keyAt(enMolde) != clave) return false;
            s << quint32(enMolde);
            if (!escribirValor(s, instancia->item(j))) return false;
        }
    }
    if (s.status() != QDataStream::Ok) return false;
    // Assigned only now, so on false the caller's bytes are untouched.
    p_bytes = bytes;
    return true;
}

DatosObjetos instanciasDeBytes(const objects::clsgestorObjetos& p_Gestor, const QByteArray& p_bytes) {
    QDataStream s(p_bytes);
    quint32 objetos = 0;
    s >> objetos;
    comprobar(s);
    DatosObjetos datos;
    for (quint32 i = 0; i < objetos; ++i) {
        const QString nombre = leerTexto(s);
        comprobar(s);
        // The new object is the last of the collection, and it must stand there under the very
        // name that was read.
        if (!FEO::booAgregarObjeto(p_Gestor, nombre, datos) || datos.keyAt(datos.count()) != nombre) danados();
        InstanciaObjeto& instancia = *datos.item(datos.count());
        quint32 n = 0;
        s >> n;
        comprobar(s);
        // Tested before the vectors are sized, so a damaged count cannot ask for a huge
        // allocation.
        if (n != quint32(instancia.count())) danados();
        // Taken before any key moves, because the stored positions refer to the fresh order.
        const QStringList claves = instancia.keys();
        std::vector<quint32> posiciones(n);
        std::vector<plat::Value> valores(n);
        for (quint32 j = 0; j < n; ++j) {
            s >> posiciones[j];
            valores[j] = leerValor(s);
            comprobar(s);
            if (posiciones[j] < 1 || posiciones[j] > n) danados();
        }
        // The keys in the new instance's order come first, those written
        // since after them in the order of their last write: moved to the
        // end in that order, they stand as they stood.
        quint32 enOrden = 0;
        while (enOrden < n && (enOrden == 0 || posiciones[enOrden] > posiciones[enOrden - 1])) ++enOrden;
        for (quint32 j = enOrden; j < n; ++j) instancia.moveToEnd(instancia.indexOf(claves[int(posiciones[j]) - 1]));
        for (quint32 j = 0; j < n; ++j) {
            // Also catches a repeated position: 1, 1 for keys A, B moves A to the end, and the
            // first key is then B where A is expected.
            if (instancia.keyAt(int(j) + 1) != claves[int(posiciones[j]) - 1]) danados();
            instancia.item(int(j) + 1) = std::move(valores[j]);
        }
    }
    // Bytes left over mean that the data does not match what was written.
    if (!s.atEnd()) danados();
    return datos;
}

QByteArray bytesBloques(const packaging::clsPDF& p_Generador) {
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << qint16(p_Generador.intFormatoContados());
    escribirTexto(s, p_Generador.strIdContados());
    const QList<QByteArray>& bloques = p_Generador.bloquesContados();
    s << quint32(bloques.size());
    for (const QByteArray& b : bloques) s << b;
    return bytes;
}

void ponerBloques(const QByteArray& p_bytes, packaging::clsPDF& p_Generador) {
    QDataStream s(p_bytes);
    qint16 formato = 0;
    s >> formato;
    const QString id = leerTexto(s);
    quint32 n = 0;
    s >> n;
    comprobar(s);
    // No block is empty: a count beyond the bytes left is damage.
    if (n > quint32(p_bytes.size())) danados();
    QList<QByteArray> bloques;
    bloques.reserve(qsizetype(n));
    for (quint32 i = 0; i < n; ++i) {
        QByteArray b;
        s >> b;
        comprobar(s);
        bloques << b;
    }
    if (!s.atEnd()) danados();
    // The generator is touched only after everything was read, so damaged bytes leave its blocks
    // as they were.
    p_Generador.setContados(bloques, id, formato);
}

}  // namespace declaration_print::apartados
