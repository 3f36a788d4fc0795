/*
 * Fixture data starts here as property texts grouped by object, is turned into data file lines by
 * the record format engine and ends as the input of a run of the print program. The builders nest:
 * donors go into a declaration, declarations into a presentation, and cuadrar derives the totals
 * from what was put in. Carpeta then makes the lines and the parameter file, and ejecutar starts
 * the program on them. Totals do not follow later edits, so a test that changes donors calls
 * cuadrar again unless the mismatch is its case.
 */
#include "Tirsel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include "platform/Codec.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace tirsel_test {

// The amount is in whole cents written as bare digits: 2550 stands for 25,50. NIF_REP stays empty
// because the tests expect finding "680" when a donor has both numbers or neither.
Registro donante(const QString& nifDeclarante, const QString& nifDonante, qint64 centimos) {
    Registro r;
    r.formato = QStringLiteral("2");
    // Assigning the braces replaces all the values of the object. The empty REVOCACION is what
    // makes cuadrar add this donation to the cash total.
    r[QStringLiteral("DONANTE")] = {
        {QStringLiteral("EJERCICIO"), QStringLiteral("2004")},
        {QStringLiteral("NIF_DEC"), nifDeclarante},
        {QStringLiteral("NIF_DON"), nifDonante},
        {QStringLiteral("NIF_REP"), QString()},
        {QStringLiteral("NOMBRE"), QStringLiteral("GARCIA LOPEZ ANA")},
        {QStringLiteral("COD_PRO"), QStringLiteral("20")},
        {QStringLiteral("CLAVE"), QStringLiteral("A")},
        {QStringLiteral("PORCENTAJE"), QStringLiteral("2500")},
        {QStringLiteral("DON_DIN"), QString::number(centimos)},
        {QStringLiteral("DON_ESP"), QString()},
        {QStringLiteral("NATURALEZA"), QStringLiteral("F")},
        {QStringLiteral("REVOCACION"), QString()},
        {QStringLiteral("EJERCICIO_REV"), QStringLiteral("0")},
    };
    return r;
}

// The same nif goes into records "1" and "8", and the donors must have been built with it too.
// Nothing here checks that; a donor of another declarant is the case of finding "130".
Declaracion declaracion(const QString& nif, const QString& referencia, std::vector<Registro> donantes) {
    Declaracion d;
    d.r1.formato = QStringLiteral("1");
    d.r1[QStringLiteral("DECLARANTE")] = {
        {QStringLiteral("EJERCICIO"), QStringLiteral("2004")},
        {QStringLiteral("NIF"), nif},
        {QStringLiteral("NOMBRE"), QStringLiteral("ASOCIACION AMIGOS DEL MONTE")},
        {QStringLiteral("SIGLAS"), QStringLiteral("CL")},
        {QStringLiteral("VIA"), QStringLiteral("MAYOR")},
        {QStringLiteral("NUMERO"), QStringLiteral("5")},
        {QStringLiteral("LETRA"), QString()},
        {QStringLiteral("ESCALERA"), QString()},
        {QStringLiteral("PISO"), QStringLiteral("2")},
        {QStringLiteral("MANO"), QStringLiteral("D")},
        {QStringLiteral("CP"), QStringLiteral("20001")},
        {QStringLiteral("MUNICIPIO"), QStringLiteral("LANDOTZA")},
        {QStringLiteral("PROVINCIA_COD"), QStringLiteral("20")},
        {QStringLiteral("PROVINCIA"), QStringLiteral("GIPUZKOA")},
        {QStringLiteral("TEL_CONTACTO"), QStringLiteral("943000000")},
        {QStringLiteral("NOM_CONTACTO"), QStringLiteral("MIREN ETXEBERRIA")},
        {QStringLiteral("NOM_REP"), QStringLiteral("JON ETXEBERRIA")},
        {QStringLiteral("CARGO_REP"), QStringLiteral("PRESIDENTE")},
        {QStringLiteral("COMPLEMENTARIA"), QString()},
        {QStringLiteral("SUSTITUTIVA"), QString()},
        {QStringLiteral("ORIGEN_FIC"), QString()},
        {QStringLiteral("REG_FISCAL"), QStringLiteral("1")},
    };
    d.r8.formato = QStringLiteral("8");
    d.r8[QStringLiteral("DECLARANTE")] = {
        {QStringLiteral("EJERCICIO"), QStringLiteral("2004")},
        {QStringLiteral("NIF_DEC_8"), nif},
        {QStringLiteral("REF_8"), referencia},
        {QStringLiteral("NOMBRE_DEC_8"), QStringLiteral("ASOCIACION AMIGOS DEL MONTE")},
        {QStringLiteral("CARGO_DEC"), QStringLiteral("PRESIDENTE")},
    };
    // TOT_DON and IMP_DON_DIN are left out here because cuadrar adds them. This assignment
    // replaces the whole object, so it has to come before that call.
    d.r8[QStringLiteral("DEC_182")] = {
        {QStringLiteral("FIRMA_LOC_8"), QStringLiteral("LANDOTZA")},
        {QStringLiteral("FIRMA_DIA_8"), QStringLiteral("15")},
        {QStringLiteral("FIRMA_MES_8"), QStringLiteral("ENERO")},
        {QStringLiteral("FIRMA_ANO_8"), QStringLiteral("2005")},
    };
    // cuadrar reads d.donantes, so the donors must be moved in first; the parameter is not to be
    // used after this.
    d.donantes = std::move(donantes);
    cuadrar(d);
    return d;
}

// A revoked donation still counts as a donor but adds no cash. Donors of 10000 and 2550 give
// TOT_DON 2 and IMP_DON_DIN 12550; with the first revoked they give 2 and 2550. An amount that is
// empty or no number adds 0.
void cuadrar(Declaracion& d) {
    qint64 dinero = 0;
    for (Registro& r : d.donantes) {
        Valores& v = r[QStringLiteral("DONANTE")];
        if (plat::trimBlanks(v.value(QStringLiteral("REVOCACION"))).isEmpty())
            dinero += v.value(QStringLiteral("DON_DIN")).toLongLong();
    }
    d.r8[QStringLiteral("DEC_182")][QStringLiteral("TOT_DON")] = QString::number(d.donantes.size());
    d.r8[QStringLiteral("DEC_182")][QStringLiteral("IMP_DON_DIN")] = QString::number(dinero);
}

// Each declaration is recomputed before the presenter's totals, which overwrites any total set by
// hand. A test that wants a wrong total therefore sets it after this call.
void cuadrar(Presentacion& p) {
    qint64 donantes = 0;
    for (Declaracion& d : p.declaraciones) {
        cuadrar(d);
        donantes += static_cast<qint64>(d.donantes.size());
    }
    p.r6[QStringLiteral("PRESENTADOR")][QStringLiteral("TOT_DECLARANTES")] =
        QString::number(p.declaraciones.size());
    p.r6[QStringLiteral("PRESENTADOR")][QStringLiteral("TOT_DONANTES")] = QString::number(donantes);
}

Presentacion colectiva() {
    Presentacion p;
    const QString nifPre = nifValido(QStringLiteral("B2000000"));
    p.r0.formato = QStringLiteral("0");
    p.r0[QStringLiteral("PRESENTADOR")] = {
        {QStringLiteral("EJERCICIO"), QStringLiteral("2004")},
        {QStringLiteral("NIF"), nifPre},
        {QStringLiteral("NOMBRE"), QStringLiteral("ASESORIA FISCAL NORTE SL")},
        {QStringLiteral("SIGLAS"), QStringLiteral("AV")},
        {QStringLiteral("VIA"), QStringLiteral("LIBERTAD")},
        {QStringLiteral("NUMERO"), QStringLiteral("12")},
        {QStringLiteral("LETRA"), QString()},
        {QStringLiteral("ESCALERA"), QString()},
        {QStringLiteral("PISO"), QStringLiteral("1")},
        {QStringLiteral("PUERTA"), QStringLiteral("A")},
        {QStringLiteral("CP"), QStringLiteral("20004")},
        {QStringLiteral("MUNICIPIO"), QStringLiteral("LANDOTZA")},
        {QStringLiteral("PROVINCIA_COD"), QStringLiteral("20")},
        {QStringLiteral("PROVINCIA"), QStringLiteral("GIPUZKOA")},
    };
    p.r6.formato = QStringLiteral("6");
    // The number must equal that of record "0" (else "660"). Representative and contact must be
    // different people (else "994"), each with more than one word (else "998" and "740").
    p.r6[QStringLiteral("PRESENTADOR")] = {
        {QStringLiteral("EJERCICIO"), QStringLiteral("2004")},
        {QStringLiteral("NIF_PRE_6"), nifPre},
        {QStringLiteral("REF_6"), QStringLiteral("PRE000001")},
        {QStringLiteral("TEL_CONTACTO"), QStringLiteral("943111111")},
        {QStringLiteral("NOM_CONTACTO"), QStringLiteral("ANDER GOÑI")},
        {QStringLiteral("NOM_REP"), QStringLiteral("KOLDO ARRIETA")},
        {QStringLiteral("CARGO_REP"), QStringLiteral("GERENTE")},
        {QStringLiteral("CARGO_PRE"), QStringLiteral("ASESOR")},
        {QStringLiteral("FIRMA_LOC_6"), QStringLiteral("LANDOTZA")},
        {QStringLiteral("FIRMA_DIA_6"), QStringLiteral("20")},
        {QStringLiteral("FIRMA_MES_6"), QStringLiteral("ENERO")},
        {QStringLiteral("FIRMA_ANO_6"), QStringLiteral("2005")},
    };
    const QString nif1 = nifValido(QStringLiteral("G2000001"));
    const QString nif2 = nifValido(QStringLiteral("G2000002"));
    p.declaraciones.push_back(declaracion(nif1, QStringLiteral("DEC000001"),
                                          {donante(nif1, nifValido(QStringLiteral("11111111")), 10000),
                                           donante(nif1, nifValido(QStringLiteral("22222222")), 2550)}));
    p.declaraciones.push_back(
        declaracion(nif2, QStringLiteral("DEC000002"), {donante(nif2, nifValido(QStringLiteral("33333333")), 75)}));
    // Needs all the declarations in place: it writes 2 declarants and 2 + 1 = 3 donors into record
    // "6".
    cuadrar(p);
    return p;
}

// Records "0" and "6" stay without format or values, which works because lineas skips them while
// conPresentador is false. declaracion has already set the only totals needed.
Presentacion individual() {
    Presentacion p;
    p.conPresentador = false;
    const QString nif = nifValido(QStringLiteral("G2000003"));
    p.declaraciones.push_back(declaracion(nif, QStringLiteral("DEC000003"),
                                          {donante(nif, nifValido(QStringLiteral("44444444")), 123456)}));
    return p;
}

// ---- The folder of a run ----

Carpeta::Carpeta() : tessal_test::CarpetaPrograma(QStringLiteral("MODIMP")) {
    // This is the folder that escribirParametros gives as UNIDAD; it exists from the start so that
    // tests can leave earlier files in it before a run.
    QDir().mkpath(ruta(QStringLiteral("A")));
}

// Defined here because the header only forward-declares the processor, and destroying the
// unique_ptr needs the complete type.
Carpeta::~Carpeta() = default;

// The formats are read on the first call and kept, so a later change to F_ENT.TXT in the folder
// does not reach lines built afterwards. The reference lives as long as this object.
recordformat::clsProcesadorFicheros& Carpeta::formatos() {
    if (!m_formatos) {
        m_formatos = std::make_unique<recordformat::clsProcesadorFicheros>();
        m_formatos->booFormatos_Cargar(prn(QStringLiteral("F_ENT.TXT")));
    }
    return *m_formatos;
}

QString Carpeta::linea(const Registro& r) {
    return tessal_test::lineaRegistro(formatos(), r.formato, r.objetos);
}

// Tests edit lines by index, so the order matters. For colectiva, 0 and 1 are the presenter's
// records, 2 and 3 the first declaration's "1" and "8", 4 and 5 its donors, and 6 to 8 the second
// declaration.
QStringList Carpeta::lineas(const Presentacion& p) {
    QStringList l;
    if (p.conPresentador) l << linea(p.r0) << linea(p.r6);
    for (const Declaracion& d : p.declaraciones) {
        l << linea(d.r1) << linea(d.r8);
        for (const Registro& r : d.donantes) l << linea(r);
    }
    return l;
}

// The format is recognised from the line itself, so the line must still be a valid record. The
// line keeps its length.
void Carpeta::ponerCampo(QString& linea, const QString& campo, const QString& texto) {
    const QString formato = formatos().strFormato(linea);
    const recordformat::ClsCampo* c =
        formatos().colFormatos().item(formato)->booIdentificarCampo(campo, QString());
    // An unknown field fails the test and returns from this method only: the line stays unchanged
    // and the caller goes on.
    ASSERT_NE(c, nullptr) << campo.toStdString();
    // Field positions count from 1 and string indexes from 0. With position 10 and width 4, "AB"
    // is padded to four characters and replaces indexes 9 to 12.
    const int inicio = c->lngPosicionInicial() - 1;
    const int ancho = c->lngLongRealCampo();
    linea.replace(inicio, ancho, texto.leftJustified(ancho, QLatin1Char(' '), true));
}

QString Carpeta::escribirParametros(const QString& datos, const QMap<QString, QString>& otros) {
    QMap<QString, QString> claves = {
        {QStringLiteral("FICHERODATOS"), datos},
        {QStringLiteral("FICHEROERRORES"), ruta(QStringLiteral("ERRORES.TXT"))},
        {QStringLiteral("FICHEROINTERNET"), QString()},
        {QStringLiteral("COPIASINTERESADO"), QStringLiteral("1")},
        {QStringLiteral("COPIASADMINISTRACION"), QStringLiteral("1")},
        {QStringLiteral("IMPRESORA"), QStringLiteral("PDF")},
        {QStringLiteral("IDIOMA"), QStringLiteral("C")},
        {QStringLiteral("OZK"), QStringLiteral("S")},
        // The main program writes no drive: the run's diskette goes to a folder of the test.
        {QStringLiteral("UNIDAD"), ruta(QStringLiteral("A"))},
    };
    // An extra key replaces a default or is added; an empty value also counts, so an empty UNIDAD
    // gives a run without a drive.
    for (auto it = otros.begin(); it != otros.end(); ++it) claves[it.key()] = it.value();
    // The base class is named because this method hides its namesake there.
    return CarpetaPrograma::escribirParametros(claves);
}

// ---- Runs ----

Ejecucion ejecutar(Carpeta& carpeta, const QString& argumento) {
    // The error file name must stay the same as the FICHEROERRORES default in escribirParametros.
    return tessal_test::ejecutarPrograma(carpeta, QStringLiteral("MODIMP/Tirsel"), {argumento},
                                         QStringLiteral("ERRORES.TXT"), QStringLiteral("F_LOG.TXT"));
}

QStringList documentos(Carpeta& carpeta) {
    return carpeta.documentos();
}

QStringList volumenes(Carpeta& carpeta) {
    QStringList d;
    // The pattern takes a single DO2004 as well as DO2004.001, DO2004.002 and so on, which sort by
    // name into volume order. Folders of such a name, which some tests put in the way, are not
    // listed.
    for (const QString& f : QDir(carpeta.ruta(QStringLiteral("A"))).entryList({QStringLiteral("DO2004*")}, QDir::Files, QDir::Name))
        d << carpeta.ruta(QStringLiteral("A/") + f);
    return d;
}

// Serves runs made inside the test process, which return a status but no Ejecucion. The format
// comes from the folder's F_LOG.TXT, while fichero is used as the caller gives it.
std::vector<LineaError> leerErrores(Carpeta& carpeta, const QString& fichero) {
    return tessal_test::leerErrores(carpeta.prn(QStringLiteral("F_LOG.TXT")), fichero);
}

}  // namespace tirsel_test
