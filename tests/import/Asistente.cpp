/*
 * Implements a scripted importer that writes down its calls, and a helper that drives the import
 * wizard over a temporary database and folder. The validation, import and run overrides first log
 * the call and then answer with the test's function or flag, so the text shows the arguments as
 * they arrived. The helper builds record lines with its own loaded format, writes them to a data
 * file and presses the wizard's buttons through cmd_Click. importar, contadores and log use the
 * open window, so abrir or validar must come first.
 */
#include "import/Asistente.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/Codec.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace import_test {

void ImportadorPrueba::CargarFormato(QString& p_strFicheroFormato) {
    llamadas << u"formato "_qs + plat::paths::nameOf(p_strFicheroFormato);
}

bool ImportadorPrueba::booValidar(shell::DatosImportacion& p_Datos, const QString& p_strObjeto,
                                  shell::IImportacion& p_Gestor, QString& p_strClave, QString& p_strClavePadre,
                                  bool& p_booRechazar, bool& p_booExiste,
                                  dialogs::ColeccionErrores& p_colModificaciones) {
    // trimmed drops the blanks that empty keys leave, so a declarant without keys logs "validar
    // DECLARANTE". The places are filled in one pass, so a key holding %1 is not expanded again.
    llamadas << u"validar %1 %2 %3"_qs.arg(p_strObjeto, p_strClave, p_strClavePadre).trimmed();
    if (validar)
        return validar(p_Datos, p_strObjeto, p_Gestor, p_strClave, p_strClavePadre, p_booRechazar, p_booExiste,
                       p_colModificaciones);
    return p_colModificaciones.isEmpty();
}

bool ImportadorPrueba::booImportar(shell::DatosImportacion& p_Datos, const QString& p_strObjeto,
                                   shell::DatosImportacion& p_colDatosSiguiente, QString& p_strEntidadSiguiente,
                                   bool& p_boolSiguienteTratado, bool& p_booReemplazar, bool p_booImportable,
                                   plat::Collection<QString>& p_colErrores) {
    // Logged before the script runs, which gets p_strEntidadSiguiente and p_booReemplazar by
    // reference and may change them. p_booImportable is neither logged nor passed on.
    llamadas << u"importar %1 siguiente=%2 reemplazar=%3"_qs.arg(p_strObjeto, p_strEntidadSiguiente,
                                                                 p_booReemplazar ? u"si"_qs : u"no"_qs);
    if (importar)
        return importar(p_Datos, p_strObjeto, p_colDatosSiguiente, p_strEntidadSiguiente, p_boolSiguienteTratado,
                        p_booReemplazar, p_colErrores);
    return true;
}

bool ImportadorPrueba::booIniciarImportacion() {
    unidad << u"iniciar"_qs;
    return iniciar;
}

bool ImportadorPrueba::booTerminarImportacion(bool p_booConfirmar) {
    unidad << (p_booConfirmar ? u"terminar si"_qs : u"terminar no"_qs);
    // The answer needs both flags: with p_booConfirmar false it is false whatever terminar holds.
    if (alTerminar) alTerminar();
    return p_booConfirmar && terminar;
}

QString describir(const shell::DatosImportacion& p_Datos, const QStringList& p_colClaves) {
    QStringList niveles;
    // Levels count from 1. A key the level lacks is left out, not shown empty: a DONANTE level
    // with K_1 " 7 " and no K_2 gives "DONANTE:K_1=7".
    for (int i = 1; i <= p_Datos.count(); ++i) {
        QStringList valores;
        for (const QString& k : p_colClaves)
            if (const QString* v = p_Datos(i)->find(k)) valores << k + u"="_qs + v->trimmed();
        niveles << p_Datos.keyAt(i) + u":"_qs + valores.join(u',');
    }
    return niveles.join(u" | "_qs);
}

Asistente::Asistente(const QString& p_strIdioma, bool p_booCargar) {
    plat::paths::setWindowsFolder(carpeta.path());
    gestor = std::make_unique<import::clsGesImportacion>();
    gestor->objAppImportacion = importador;
    gestor->StrFicheroINI = carpeta.file(u"Tessal_2004.INI"_qs);
    gestor->strIdioma = p_strIdioma;
    gestor->strModelo = u"182"_qs;
    const QString prn = copia.file(u"MODIMP/_PRN/F_ENT.TXT"_qs);
    formatos.booFormatos_Cargar(prn);
    // formatos is already loaded here, so declarante and donante work even with an unloaded
    // manager.
    if (!p_booCargar) return;
    plat::ScopedRecordingMessages cajas;
    EXPECT_TRUE(gestor->booInicializar(copia.file(u"TessalR04.mdb"_qs))) << cajas->texts().join(u'\n').toStdString();
    // The format's name as the main program hands it over, in the window's language.
    const QString nombre = p_strIdioma == u"E" ? u"182 ereduko aitortzaileen eta emaileen fitxategia"_qs
                                               : u"Fichero de declarantes y donantes del modelo 182"_qs;
    EXPECT_TRUE(gestor->booAgregarFormato(u"GZT2003"_qs, prn, nombre, false, {}));
}

Asistente::~Asistente() {
    // Boxes raised while closing go to this recorder. The window goes before the manager, to which
    // it holds a plain pointer.
    plat::ScopedRecordingMessages callado;
    ventana.reset();
    gestor.reset();
}

import::F_IMPORTAR& Asistente::abrir() {
    ventana = std::make_unique<import::F_IMPORTAR>();
    ventana->strIdioma = gestor->strIdioma;
    ventana->objGesImportacion = gestor.get();
    ventana->Mostrar();
    return *ventana;
}

QString Asistente::datos(const QStringList& p_colLineas, const QString& p_strNombre, bool p_booUltimoSalto) const {
    QString texto = p_colLineas.join(u"\r\n"_qs);
    // join puts CR LF only between lines: A and B end as "A\r\nB\r\n" with the flag and "A\r\nB"
    // without it. An empty list gives an empty file either way.
    if (p_booUltimoSalto && !p_colLineas.isEmpty()) texto += u"\r\n"_qs;
    return carpeta.write(p_strNombre, plat::encode(texto, plat::CodePage::Windows1252));
}

void Asistente::validar(const QString& p_strFichero) {
    if (!ventana) abrir();
    ventana->txt->setText(p_strFichero);
    ventana->cmd_Click(1);
}

void Asistente::importar(int p_intOpcion) {
    ventana->cmd_Click(1);
    // The choice is ticked between the two clicks because arriving on step 2 clears both options;
    // ticked before the first click, it would be lost.
    if (p_intOpcion >= 0) ventana->opt[p_intOpcion]->setChecked(true);
    ventana->cmd_Click(1);
}

QString Asistente::declarante(const QString& p_strNif, const QString& p_strNombre,
                              const QMap<QString, QString>& p_colOtros) {
    tessal_test::ValoresObjeto v{{u"EJERCICIO"_qs, u"2004"_qs}, {u"NIF"_qs, p_strNif}, {u"NOMBRE"_qs, p_strNombre}};
    // The extras go in after the defaults, so passing EJERCICIO or NOMBRE replaces the value set
    // above.
    for (auto it = p_colOtros.begin(); it != p_colOtros.end(); ++it) v.insert(it.key(), it.value());
    return tessal_test::lineaRegistro(formatos, u"1"_qs, {{u"DECLARANTE"_qs, v}});
}

QString Asistente::donante(const QString& p_strNifDeclarante, const QString& p_strNif, const QString& p_strNombre,
                           const QMap<QString, QString>& p_colOtros) {
    tessal_test::ValoresObjeto v{{u"EJERCICIO"_qs, u"2004"_qs},
                                 {u"NIF_DEC"_qs, p_strNifDeclarante},
                                 {u"NIF_DON"_qs, p_strNif},
                                 {u"NOMBRE"_qs, p_strNombre},
                                 {u"CLAVE"_qs, u"A"_qs},
                                 {u"DON_DIN"_qs, u"10000"_qs}};
    for (auto it = p_colOtros.begin(); it != p_colOtros.end(); ++it) v.insert(it.key(), it.value());
    return tessal_test::lineaRegistro(formatos, u"2"_qs, {{u"DONANTE"_qs, v}});
}

QList<int> Asistente::contadores(int p_intIndice) const {
    QList<int> c;
    // toInt gives 0 for a blank or non-numeric label, so a 0 here does not prove that the wizard
    // wrote a count.
    for (auto* serie : {&ventana->lblProcesados, &ventana->lblCorrectos, &ventana->lblErroneos, &ventana->lblRechazados})
        c << serie->at(p_intIndice)->text().toInt();
    return c;
}

QStringList Asistente::log() const {
    QStringList lineas;
    plat::readLines(ventana->strFicheroLog, &lineas, plat::LineEnds::CrLf);
    return lineas;
}

}  // namespace import_test
