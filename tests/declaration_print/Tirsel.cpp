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
#include "validators/clsValNIF.h"

namespace tirsel_test {

QString nifValido(const QString& p_strCuerpo) {
    const QString controles = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    for (QChar c : controles) {
        validators::clsValNIF v;
        v.setStrValor(p_strCuerpo + c);
        if (v.booVal_Correcto()) return p_strCuerpo + c;
    }
    return p_strCuerpo + QLatin1Char('?');
}

Registro donante(const QString& nifDeclarante, const QString& nifDonante, qint64 centimos) {
    Registro r;
    r.formato = QStringLiteral("2");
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
        {QStringLiteral("MUNICIPIO"), QStringLiteral("DONOSTIA")},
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
    d.r8[QStringLiteral("DEC_182")] = {
        {QStringLiteral("FIRMA_LOC_8"), QStringLiteral("DONOSTIA")},
        {QStringLiteral("FIRMA_DIA_8"), QStringLiteral("15")},
        {QStringLiteral("FIRMA_MES_8"), QStringLiteral("ENERO")},
        {QStringLiteral("FIRMA_ANO_8"), QStringLiteral("2005")},
    };
    d.donantes = std::move(donantes);
    cuadrar(d);
    return d;
}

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
        {QStringLiteral("MUNICIPIO"), QStringLiteral("DONOSTIA")},
        {QStringLiteral("PROVINCIA_COD"), QStringLiteral("20")},
        {QStringLiteral("PROVINCIA"), QStringLiteral("GIPUZKOA")},
    };
    p.r6.formato = QStringLiteral("6");
    p.r6[QStringLiteral("PRESENTADOR")] = {
        {QStringLiteral("EJERCICIO"), QStringLiteral("2004")},
        {QStringLiteral("NIF_PRE_6"), nifPre},
        {QStringLiteral("REF_6"), QStringLiteral("PRE000001")},
        {QStringLiteral("TEL_CONTACTO"), QStringLiteral("943111111")},
        {QStringLiteral("NOM_CONTACTO"), QStringLiteral("ANDER GOÑI")},
        {QStringLiteral("NOM_REP"), QStringLiteral("KOLDO ARRIETA")},
        {QStringLiteral("CARGO_REP"), QStringLiteral("GERENTE")},
        {QStringLiteral("CARGO_PRE"), QStringLiteral("ASESOR")},
        {QStringLiteral("FIRMA_LOC_6"), QStringLiteral("DONOSTIA")},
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
    cuadrar(p);
    return p;
}

Presentacion individual() {
    Presentacion p;
    p.conPresentador = false;
    const QString nif = nifValido(QStringLiteral("G2000003"));
    p.declaraciones.push_back(declaracion(nif, QStringLiteral("DEC000003"),
                                          {donante(nif, nifValido(QStringLiteral("44444444")), 123456)}));
    return p;
}

// ---- The folder of a run ----

namespace {

void copiarCarpeta(const QString& origen, const QString& destino) {
    QDir().mkpath(destino);
    QDirIterator it(origen, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        QFile::copy(it.filePath(), destino + QLatin1Char('/') + it.fileName());
    }
}

}  // namespace

Carpeta::Carpeta() {
    const QString modimp = tessal_test::stage(QStringLiteral("MODIMP"));
    copiarCarpeta(modimp + QStringLiteral("/_PRN"), ruta(QStringLiteral("_PRN")));
    // Until the page definitions are staged, runs that read only the error file print from a one-page set.
    if (!QFile::exists(prn(QStringLiteral("DEF_IMP.TXT"))))
        QFile::copy(tessal_test::fixture(QStringLiteral("declaration_print/DEF_IMP.TXT")), prn(QStringLiteral("DEF_IMP.TXT")));
    if (QDir(modimp + QStringLiteral("/_WMF")).exists())
        copiarCarpeta(modimp + QStringLiteral("/_WMF"), ruta(QStringLiteral("_WMF")));
    QDir().mkpath(ruta(QStringLiteral("tmp")));
    QDir().mkpath(ruta(QStringLiteral("PDF")));
    QDir().mkpath(ruta(QStringLiteral("win")));
    QDir().mkpath(ruta(QStringLiteral("A")));
}

Carpeta::~Carpeta() = default;

QString Carpeta::ruta(const QString& nombre) const {
    return nombre.isEmpty() ? m_dir.path() : m_dir.file(nombre);
}

QString Carpeta::prn(const QString& nombre) const {
    return ruta(QStringLiteral("_PRN/") + nombre);
}

recordformat::clsProcesadorFicheros& Carpeta::formatos() {
    if (!m_formatos) {
        m_formatos = std::make_unique<recordformat::clsProcesadorFicheros>();
        m_formatos->booFormatos_Cargar(prn(QStringLiteral("F_ENT.TXT")));
    }
    return *m_formatos;
}

QString Carpeta::linea(const Registro& r) {
    recordformat::Valores valores;
    for (auto it = r.objetos.begin(); it != r.objetos.end(); ++it) {
        auto propiedades = recordformat::nuevosValores();
        for (auto p = it.value().begin(); p != it.value().end(); ++p) propiedades->add(p.value(), p.key());
        valores.add(plat::Value(propiedades), it.key());
    }
    // Fields the fixture leaves out are blank or zero.
    for (const auto& f : formatos().colFormatos().item(r.formato)->colCampos()) {
        const recordformat::ClsCampo* c = f->campo();
        if (!c || c->strObjeto.isEmpty() || c->strPropiedad.isEmpty()) continue;
        if (!valores.contains(c->strObjeto)) valores.add(plat::Value(recordformat::nuevosValores()), c->strObjeto);
        auto& props = recordformat::coleccionDe(valores.item(c->strObjeto));
        if (!props.contains(c->strPropiedad))
            props.add(plat::Value(c->strTipoCampo == QLatin1String("NUM") ? QStringLiteral("0") : QString()),
                      c->strPropiedad);
    }
    plat::ScopedRecordingMessages silencio;
    return formatos().strMAO_FTO(r.formato, valores);
}

QStringList Carpeta::lineas(const Presentacion& p) {
    QStringList l;
    if (p.conPresentador) l << linea(p.r0) << linea(p.r6);
    for (const Declaracion& d : p.declaraciones) {
        l << linea(d.r1) << linea(d.r8);
        for (const Registro& r : d.donantes) l << linea(r);
    }
    return l;
}

void Carpeta::ponerCampo(QString& linea, const QString& campo, const QString& texto) {
    const QString formato = formatos().strFormato(linea);
    const recordformat::ClsCampo* c =
        formatos().colFormatos().item(formato)->booIdentificarCampo(campo, QString());
    ASSERT_NE(c, nullptr) << campo.toStdString();
    const int inicio = c->lngPosicionInicial() - 1;
    const int ancho = c->lngLongRealCampo();
    linea.replace(inicio, ancho, texto.leftJustified(ancho, QLatin1Char(' '), true));
}

QString Carpeta::escribirDatos(const QStringList& lineas, const QString& nombre) {
    const QString r = ruta(nombre);
    plat::writeLines(r, lineas);
    return r;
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
    for (auto it = otros.begin(); it != otros.end(); ++it) claves[it.key()] = it.value();
    QStringList l{QStringLiteral("[Parametros]")};
    for (auto it = claves.begin(); it != claves.end(); ++it) l << it.key() + QLatin1Char('=') + it.value();
    const QString r = ruta(QStringLiteral("PARAMETROS.INI"));
    plat::writeLines(r, l);
    return r;
}

// ---- Runs ----

QStringList Ejecucion::codigos() const {
    QStringList c;
    for (const LineaError& e : errores) c << e.codigo;
    return c;
}

QStringList Ejecucion::graves() const {
    QStringList c;
    for (const LineaError& e : errores)
        if (e.tipo == QLatin1String("GRV")) c << e.codigo;
    return c;
}

Ejecucion ejecutar(Carpeta& carpeta, const QString& argumento) {
    Ejecucion e;
    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("TESSAL_PROGRAM_FOLDER"), carpeta.ruta());
    entorno.insert(QStringLiteral("TESSAL_PDF_FOLDER"), carpeta.ruta(QStringLiteral("PDF")));
    entorno.insert(QStringLiteral("TESSAL_DEFAULT_PRINTER"), QStringLiteral("PDF"));
    entorno.insert(QStringLiteral("TESSAL_WINDOWS_FOLDER"), carpeta.ruta(QStringLiteral("win")));
    entorno.insert(QStringLiteral("TMPDIR"), carpeta.ruta(QStringLiteral("tmp")));
    proceso.setProcessEnvironment(entorno);
    proceso.start(tessal_test::stage(QStringLiteral("MODIMP/Tirsel")), {argumento});
    if (!proceso.waitForFinished(120000)) {
        proceso.kill();
        proceso.waitForFinished();
        return e;
    }
    if (proceso.exitStatus() == QProcess::NormalExit) e.estado = proceso.exitCode();
    e.registro = QString::fromUtf8(proceso.readAllStandardError());
    const QString errores = carpeta.ruta(QStringLiteral("ERRORES.TXT"));
    e.hayErrores = QFile::exists(errores);
    if (e.hayErrores) e.errores = leerErrores(carpeta, errores);
    return e;
}

QStringList documentos(Carpeta& carpeta) {
    QStringList d;
    for (const QString& f : QDir(carpeta.ruta(QStringLiteral("PDF"))).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
        d << carpeta.ruta(QStringLiteral("PDF/") + f);
    return d;
}

QStringList volumenes(Carpeta& carpeta) {
    QStringList d;
    for (const QString& f : QDir(carpeta.ruta(QStringLiteral("A"))).entryList({QStringLiteral("DO2004*")}, QDir::Files, QDir::Name))
        d << carpeta.ruta(QStringLiteral("A/") + f);
    return d;
}

std::vector<LineaError> leerErrores(Carpeta& carpeta, const QString& fichero) {
    std::vector<LineaError> errores;
    recordformat::clsProcesadorFicheros f;
    f.booFormatos_Cargar(carpeta.prn(QStringLiteral("F_LOG.TXT")));
    QStringList lineas;
    plat::readLines(fichero, &lineas, plat::LineEnds::CrLf);
    auto campo = [&](const QString& l, const char* nombre) {
        return f.strFTO_ExtraerCampo(l, QString::fromLatin1(nombre), QString(), 0, QStringLiteral("ERROR"));
    };
    for (const QString& l : lineas) {
        const QString codigo = plat::trimBlanks(campo(l, "CODIGO_ERROR"));
        const QString texto = plat::trimRightBlanks(campo(l, "DESCRIPCION_ERROR"));
        if (codigo == QLatin1String("000") && !errores.empty()) {
            errores.back().descripcion += texto;
            continue;
        }
        LineaError e;
        e.correlativo = plat::trimBlanks(campo(l, "CORRELATIVO")).toInt();
        e.referencia = plat::trimBlanks(campo(l, "REFERENCIA"));
        e.codigo = codigo;
        e.tipo = plat::trimBlanks(campo(l, "TIPO_ERROR"));
        e.descripcion = texto;
        errores.push_back(e);
    }
    return errores;
}

}  // namespace tirsel_test
