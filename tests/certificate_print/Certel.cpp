/*
 * Makes the input of the certificate print program, runs it and sorts its results. The small
 * builders give single box records, certificado joins them with the header objects into a complete
 * certificate, and Carpeta turns certificates into data lines through the record format engine and
 * writes the parameter file. ejecutar then runs the program in that folder, and the last two
 * functions pick one certificate's lines out of the error file.
 */
#include "Certel.h"

#include <gtest/gtest.h>

#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace certel_test {

// The sign and the digits are separate fields, and zero counts as positive: -2550 gives '-' and
// '2550', which stands for 25.50 below zero.
Casilla importe(int partida, qint64 centimos) {
    return {QStringLiteral("P00IM"), partida,
            {centimos < 0 ? QStringLiteral("-") : QStringLiteral("+"), QString::number(std::abs(centimos))}};
}

Casilla entero(int partida, qint64 numero) {
    return {QStringLiteral("P00N0"), partida,
            {numero < 0 ? QStringLiteral("-") : QStringLiteral("+"), QString::number(std::abs(numero))}};
}

Casilla marca(int partida, const QString& m) {
    return {QStringLiteral("P00MR"), partida, {m}};
}

Casilla texto(int partida, const QString& t) {
    return {QStringLiteral("P00TX"), partida, {t}};
}

// The fixture certificates and the texts the tests expect both take the number from here, so they
// agree.
QString nifEntidad() {
    return nifValido(QStringLiteral("G5300000"));
}

// The default boxes are the amount (990), the key A (991), the year 2004 (992) and the cash mark X
// (993). With an empty referencia the program reports the certificate under a provisional
// reference, such as REF0000002 for the second one.
Certificado certificado(const QString& nifDonante, const QString& nombre, qint64 centimos,
                        const QString& referencia) {
    Certificado c;
    c.entidad = {
        {QStringLiteral("NIF_ENT"), nifEntidad()},
        {QStringLiteral("NOM_ENT"), kNombreEntidad},
        {QStringLiteral("SIGLAS_ENT"), QStringLiteral("CL")},
        {QStringLiteral("VIA_ENT"), QStringLiteral("MAYOR")},
        {QStringLiteral("NUMERO_ENT"), QStringLiteral("5")},
        {QStringLiteral("CP_ENT"), QStringLiteral("01001")},
        {QStringLiteral("MUNICIPIO_ENT"), QStringLiteral("ZURALDE-ARBELDI")},
        {QStringLiteral("PRO_COD_ENT"), QStringLiteral("1")},
        {QStringLiteral("PROVINCIA_ENT"), QStringLiteral("ARABA")},
    };
    c.dec182 = {
        {QStringLiteral("REFERENCIA"), referencia},
        {QStringLiteral("MODELO"), QStringLiteral("182")},
        {QStringLiteral("IDIOMA"), QStringLiteral("C")},
        {QStringLiteral("LOCALIDAD"), QStringLiteral("ZURALDE-ARBELDI")},
        {QStringLiteral("DIA"), QStringLiteral("15")},
        {QStringLiteral("MES"), QStringLiteral("ENERO")},
        {QStringLiteral("ANYO"), QStringLiteral("2005")},
    };
    c.otros = {{QStringLiteral("PIE_PAG"), QString()}};
    c.donante = {
        {QStringLiteral("NIF"), nifDonante},
        {QStringLiteral("NOMBRE"), nombre},
        {QStringLiteral("PRO_COD"), QStringLiteral("1")},
        {QStringLiteral("PROVINCIA"), QStringLiteral("ARABA")},
    };
    c.casillas = {importe(990, centimos), texto(991, QStringLiteral("A")), entero(992, 2004), marca(993)};
    return c;
}

Carpeta::Carpeta() : tessal_test::CarpetaPrograma(QStringLiteral("MDON")) {}
// Defined here because the header only declares clsProcesadorFicheros, and the unique_ptr needs
// the complete type to delete it.
Carpeta::~Carpeta() = default;

// Loads the formats at the first call and keeps them for the life of the folder, so a later change
// to F_ENT_DON.TXT does not alter the lines made here.
recordformat::clsProcesadorFicheros& Carpeta::formatos() {
    if (!m_formatos) {
        m_formatos = std::make_unique<recordformat::clsProcesadorFicheros>();
        m_formatos->booFormatos_Cargar(prn(QStringLiteral("F_ENT_DON.TXT")));
    }
    return *m_formatos;
}

// The positions are fixed and tests index them: 0 is R01, 1 is R04, 2 is R05, and the boxes follow
// from 3 in the order of casillas.
QStringList Carpeta::lineas(const Certificado& c) {
    QStringList l;
    l << tessal_test::lineaRegistro(formatos(), QStringLiteral("R01"), {{QStringLiteral("ENTIDAD"), c.entidad}});
    l << tessal_test::lineaRegistro(formatos(), QStringLiteral("R04"),
                                    {{QStringLiteral("DEC182"), c.dec182}, {QStringLiteral("OTROS"), c.otros}});
    l << tessal_test::lineaRegistro(formatos(), QStringLiteral("R05"), {{QStringLiteral("DONANTE"), c.donante}});
    for (const Casilla& k : c.casillas) {
        // The values go by position: type, box number as text, then the value fields. The type
        // also names the format used to lay them out.
        recordformat::Valores v;
        v.add(plat::Value(k.tipo));
        v.add(plat::Value(QString::number(k.partida)));
        for (const QString& t : k.valores) v.add(plat::Value(t));
        l << formatos().strCOL_FTO(k.tipo, v);
    }
    return l;
}

QStringList Carpeta::lineas(const std::vector<Certificado>& cs) {
    QStringList l;
    for (const Certificado& c : cs) l << lineas(c);
    return l;
}

// The defaults ask for one party copy and have no key for administration copies. An entry in otros
// replaces the default of the same key or adds a new one.
QString Carpeta::escribirParametros(const QString& datos, const QMap<QString, QString>& otros) {
    QMap<QString, QString> claves = {
        {QStringLiteral("FICHERODATOS"), datos},
        {QStringLiteral("FICHEROERRORES"), ruta(QStringLiteral("ERRORES.TXT"))},
        {QStringLiteral("COPIASINTERESADO"), QStringLiteral("1")},
        {QStringLiteral("IMPRESORA"), QStringLiteral("PDF")},
        {QStringLiteral("IDIOMA"), QStringLiteral("C")},
        {QStringLiteral("OZK"), QStringLiteral("S")},
    };
    for (auto it = otros.begin(); it != otros.end(); ++it) claves[it.key()] = it.value();
    return CarpetaPrograma::escribirParametros(claves);
}

void Carpeta::cambiarDiccionario(const QString& objeto, const QString& propiedad, int columna, const QString& valor) {
    editarPropiedad(QStringLiteral("OBJ_PRO_DON.TXT"), objeto, propiedad, columna, valor);
}

Ejecucion ejecutar(Carpeta& carpeta, const QStringList& argumentos) {
    return tessal_test::ejecutarPrograma(carpeta, QStringLiteral("MDON/Certel"), argumentos,
                                         QStringLiteral("ERRORES.TXT"), QStringLiteral("F_LOG_DON.TXT"));
}

// Keeps the order of the error file, so the first element is the first finding and the last is the
// closing message. Lines with another number, such as those that open and close the run, are left
// out.
std::vector<LineaError> delCertificado(const Ejecucion& e, int numero) {
    std::vector<LineaError> r;
    for (const LineaError& l : e.errores)
        if (l.correlativo == numero) r.push_back(l);
    return r;
}

QStringList codigosDe(const Ejecucion& e, int numero) {
    QStringList c;
    for (const LineaError& l : delCertificado(e, numero)) c << l.codigo;
    return c;
}

}  // namespace certel_test
