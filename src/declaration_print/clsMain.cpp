/*
 * Drives one run from parameters to written outputs: it loads the formats and tables, checks and
 * copies the data file, reads it line by line, and hands the result to the presentation for
 * output. booTratarLinea turns a line into its host form, checks it and finds its record type; the
 * booLeerRegistro methods then load it into the presentation or the declaration being read. A
 * record "1" closes the declaration before it, and booValidacionesConjuntas closes the last one.
 * Findings gather in colErrores through AnotarError and reach disk near the end, in
 * booGrabarErrores. The flags booDatosObligatoriosOK, booHayErrores, booDonanteLeido and
 * booExistePresentador carry the state from line to line and decide whether outputs are made.
 */
#include "declaration_print/clsMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "common/BFG_FIC.h"
#include "common/Ejercicio.h"
#include "declaration_print/FormatosLinea.h"
#include "declaration_print/PlanDonante.h"
#include "declaration_print/Principal.h"
#include "declaration_print/clsPresentacion.h"
#include "declaration_print/clsReferencia.h"
#include "objects/clsgestorObjetos.h"
#include "packaging/clsGestor_XML.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/printer/Printer.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "print_support/ClsProcesadorImpresion.h"
#include "print_support/FuncionesImpresion.h"
#include "print_support/FuncModuloImpresion.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorParametros.h"
#include "print_support/clsGestorProgreso.h"
#include "print_support/clsLstDescrip.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "validators/FuncionesBasicas.h"

namespace declaration_print {

namespace {

// The finding types handed to AnotarError. A third one, "AVI", is written out at its single use in
// booFinalizarDeclaraciones.
const QString GRV = QStringLiteral("GRV");
const QString MEN = QStringLiteral("MEN");

// What each byte of a data file becomes when its line is read (as code page
// 850 in an OEM file) and turned into the host form: the very conversions
// the text way makes, one character at a time, as they work. Empty when a
// byte has no one-byte host form.
QByteArray tablaHost(bool p_booOEM) {
    // Left uninitialized because the loop fills all 256 places; an early return hands back an
    // empty array instead. booTratarLinea tests for a size of exactly 256, so an empty table sends
    // the lines the text way.
    QByteArray t(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        QString c = plat::decode(&byte, 1, plat::CodePage::Windows1252);
        if (p_booOEM) c = validators::FuncionesBasicas::strOemToAnsi(c);
        // The byte way needs one byte in, one byte out: a character that grew, vanished or went
        // above 0xFF would shift the fields of a line read by position.
        if (!print_support::FuncionesBasicas::booConvertirHOST_SinAsteriscos(c) || c.size() != 1 ||
            c.at(0).unicode() > 0xFF)
            return QByteArray();
        t[b] = static_cast<char>(c.at(0).unicode());
    }
    return t;
}

}  // namespace

// The progress window is kept as the pointer given and is not deleted here, so it must be non-null
// and outlive this object: the run dereferences it.
clsMain::clsMain(const QString& p_strLineaComandos, print_support::clsGestorProgreso* p_objProgreso)
    : clsProgramaImpresion(p_strLineaComandos), m_objProgreso(p_objProgreso) {
    using print_support::crear;
    m_objPresentacion = crear<clsPresentacion>();
    m_objProcesadorPDF = crear<recordformat::clsProcesadorFicheros>();
    m_objXML = crear<packaging::clsGestor_XML>();
    m_objReferencia = crear<clsReferencia>();
}

// The presentation goes first, while the members it points into still exist:
// booProcesarDeclaraciones gives it plain pointers to the processors and managers that this object
// holds.
clsMain::~clsMain() {
    plat::quietly([&] {
        if (m_objPresentacion) m_objPresentacion->Terminar();
    });
    plat::quietly([&] { m_objPresentacion.reset(); });
}

// Adds a finding to colErrores and writes nothing yet, so a finding noted after booGrabarErrores
// has run would not reach the error file.
void clsMain::AnotarError(const QString& p_strCodigo, const QString& p_strTipo, int32_t p_lngNumeroDeclaracion,
                          const QString& p_strReferencia, const QString& p_strComplemento) {
    ColeccionarError(m_objMensajes.get(), m_objParametros.get(), m_objErrores.get(), p_strCodigo, p_strTipo,
                     p_lngNumeroDeclaracion, p_strReferencia, colErrores, p_strComplemento);
}

// ---------------- The whole run ----------------

bool clsMain::booRealizarDeclaraciones() {
    const QString titulo = QStringLiteral("Realizar Declaraciones");
    bool iniciado = false;
    // The first two steps end the run at once when they fail, since without loaded tables or an
    // accepted data file there is nothing to process.
    if (!plat::trap(titulo, [&] { iniciado = booInicializarObjetos(); }) || !iniciado) return false;
    bool comprobado = false;
    if (!plat::trap(titulo, [&] { comprobado = booComprobarFicheroDatos(); })) return false;
    if (!comprobado) return false;
    bool bien = true;
    // From here on results are joined with &=, which still evaluates its right side when bien is
    // already false. So a failed processing does not keep the error file from being copied at the
    // end. The results of the copies themselves are not looked at: a copy that does not succeed
    // leaves bien as it was.
    bien &= plat::trap(titulo, [&] {
        booRealizarCopia(m_objParametros->strFicheroParametros, strRuta(QStringLiteral("OZKPAR.TXT")));
        booRealizarCopia(strParametro(QStringLiteral("F_DATOS")), strRuta(QStringLiteral("OZKDAT.TXT")));
    });
    QString cancelacion;
    bien &= plat::trap(titulo, [&] {
        cancelacion = plat::trimBlanks(m_objMensajes->strMensaje(QStringLiteral("850"), MEN,
                                                                 strParametro(QStringLiteral("IDIOMA"))));
    });
    bien &= plat::trap(titulo, [&] { MostrarProgreso(*m_objProgreso, QStringLiteral("OZK.ICO"), cancelacion); });
    bool procesado = false;
    bien &= plat::trap(titulo, [&] { procesado = booProcesarDeclaraciones(); }) && procesado;
    bien &= plat::trap(titulo, [&] {
        // An error file that could not be written has been told already.
        const QString errores = strParametro(QStringLiteral("F_ERRORES"));
        if (common::BFG_FIC::booExisteFichero(errores)) booRealizarCopia(errores, strRuta(QStringLiteral("OZKERR.TXT")));
    });
    return bien;
}

// The parameters come first because later steps read them, F_ERRORES among them. The first step
// that returns false ends the loading, and the run with it.
bool clsMain::booInicializarObjetos() {
    return booIniciar(QStringLiteral("Inicializar Objetos"), [&] {
        bool aceptado = true;
        if (!booCargarParametros(strRutaPRN(QStringLiteral("PAR_ENTRADA.TXT")), aceptado) || !aceptado) return false;
        if (!booValidarParametros()) return false;
        if (!booCargarObjetos(strRutaPRN(QStringLiteral("OBJ_OBJ.TXT")), strRutaPRN(QStringLiteral("OBJ_PRO.TXT"))))
            return false;
        if (!booCargarFormatos(strRutaPRN(QStringLiteral("F_ENT.TXT")))) return false;

        Paso(QStringLiteral("Cargando el procesador del PDF ..."));
        if (!m_objProcesadorPDF->booFormatos_Cargar(strRutaPRN(QStringLiteral("F_PDF.TXT")))) return false;

        Paso(QStringLiteral("Cargando el gestor XML ..."));
        m_objXML->strOZKNET = strRuta(QStringLiteral("OZKNET.TXT"));
        m_objXML->lngMaxDeclaraciones = 26;
        m_objXML->lngMaxTamaño = 5000000;
        if (!m_objXML->booCargarFormato(strRutaPRN(QStringLiteral("F_XML.TXT")))) return false;

        // Kept now and handed to the error manager in booGrabarErrores, so that the closing step
        // needs no parameter to know where to write.
        m_strFicheroErrores = strParametro(QStringLiteral("F_ERRORES"));
        if (!booCargarErrores(strRutaPRN(QStringLiteral("F_LOG.TXT")))) return false;
        if (!booCargarImpresos(strRutaPRN(QStringLiteral("DEF_IMP.TXT")), QStringLiteral("TirselBOR.BMP")))
            return false;
        if (!booCargarMensajes(strRutaPRN(QStringLiteral("MENSAJES.TXT")))) return false;
        return booCargarLista(*m_objProvincias, strRutaPRN(QStringLiteral("PROVINCIAS.TXT")));
    });
}

bool clsMain::booComprobarFicheroDatos() {
    // The class name is needed: this method hides the base one of the same name, which takes the
    // arguments.
    return clsProgramaImpresion::booComprobarFicheroDatos(QStringLiteral("220"),
                                                          QStringLiteral("Orveldia 182 (%1)").arg(common::kTextoEjercicio));
}

bool clsMain::booRealizarCopia(const QString& p_strOrigen, const QString& p_strDestino) {
    return plat::trap(QStringLiteral("Realizar Copia"), [&] {
        // The paths are compared as text, so that a file already at its destination is not copied
        // onto itself.
        if (p_strOrigen != p_strDestino) common::BFG_FIC::booCopiarFichero(p_strOrigen, p_strDestino);
    });
}

// ---------------- Reading the data file ----------------

int32_t clsMain::intPorcentaje() const {
    // An empty file, or one whose length is not yet known, gives 0 and avoids a division by zero.
    // lngBytesLeidos adds fixed record sizes, not bytes really read, so line ends and blank lines
    // are not in it. Records "0", "6", "1", "8" and "2" add 250 + 165 + 250 + 289 + 250 = 1204;
    // with two-byte line ends the file has 1214 bytes, and the result is 99.
    if (lngLongitudFichero <= 0) return 0;
    return plat::roundToLong(static_cast<double>(lngBytesLeidos) * 100.0 / static_cast<double>(lngLongitudFichero));
}

// Runs as a chain of trapped steps sharing fallo. Once it is set, the file is not opened, reading
// stops and the joint checks are skipped, but booFinalizarDeclaraciones still runs, since it notes
// the closing message and writes the error file.
bool clsMain::booProcesarDeclaraciones() {
    const QString titulo = QStringLiteral("Procesar Declaración");
    bool fallo = false;
    // A step that throws or returns false sets fallo, and nothing later clears it.
    auto pasoLeido = [&](auto&& f) {
        if (!plat::trap(titulo, f)) fallo = true;
    };
    QString datos, internet;
    pasoLeido([&] {
        datos = strParametro(QStringLiteral("F_DATOS"));
        internet = plat::trimBlanks(strParametro(QStringLiteral("F_INTERNET")));
        m_booDatosOEM = plat::upper(strParametro(QStringLiteral("TIPO_CARACTERES"))) == QLatin1String("ASCII");
        // Lines are read on their bytes unless a test sets the whole text
        // way beside it.
        if (m_objPresentacion->booDonantesPorPosicion) m_tablaHost = tablaHost(m_booDatosOEM);
    });
    // The presentation borrows these objects without owning them. They have to be set before
    // booAsignarValoresPorDefecto and before the first record is loaded.
    clsPresentacion& p = *m_objPresentacion;
    pasoLeido([&] {
        p.clsProcesadorFicheros = m_objProcesador.get();
        p.clsProcesadorImpresion = m_objImpresion.get();
        p.clsGestorParametros = m_objParametros.get();
        p.clsGestorObjetos = m_objGestorObjetos.get();
        p.clsGestorMensajes = m_objMensajes.get();
        p.clsGestorErrores = m_objErrores.get();
        p.clsGestorProgreso = m_objProgreso;
        p.clsProcesadorPDF = m_objProcesadorPDF.get();
        p.clsProvincias = m_objProvincias.get();
        p.clsGestorXML = m_objXML.get();
        p.strSelloDigital = m_objReferencia->strValor();
        // A count that is no number keeps the lines: the copies' step reports it.
        const QString administracion = plat::trimBlanks(strParametro(QStringLiteral("COP_ADM")));
        // Barcode lines are wanted when there is no F_INTERNET and COP_ADM is at least 1. With
        // F_INTERNET blank, "2" gives true, "0" gives false and "abc" gives true; with F_INTERNET
        // filled in the answer is false whatever the count.
        p.booLineasCodigoBarras = internet.isEmpty() && (!plat::isNumeric(administracion) ||
                                                         plat::roundToInteger(plat::leadingNumber(administracion)) >= 1);
        return p.booAsignarValoresPorDefecto();
    });
    pasoLeido([&] { AnotarError(QStringLiteral("780"), MEN, 0, QString(), strMomento() + QLatin1Char(' ') + datos); });
    pasoLeido([&] {
        if (internet.isEmpty()) return true;
        // Five characters is the shortest name with a letter before the extension: "X.182" has
        // five and can pass, while ".182" has four and is refused whatever its extension.
        if (internet.size() >= 5 && print_support::BFG_FIC::strExtensionFichero(internet) == QLatin1String("182")) return true;
        AnotarError(QStringLiteral("500"), GRV, 0, QString(), QString());
        // Both flags go down with the step's own false, so the data file is not opened and the
        // final step takes its failure branch.
        booDatosObligatoriosOK = false;
        booHayErrores = true;
        return false;
    });
    plat::LineReader fichero(plat::LineEnds::CrLfOrLf, plat::CodePage::Windows1252);
    bool abierto = false;
    if (!fallo) {
        pasoLeido([&] {
            AbrirDatos(fichero, datos);
            abierto = true;
            lngLongitudFichero = QFileInfo(datos).size();
            // An empty file opens without trouble but holds no record: finding "770" is noted and
            // the false result keeps the loop below from starting.
            if (lngLongitudFichero == 0) {
                AnotarError(QStringLiteral("770"), GRV, 0, QString(), QString());
                return false;
            }
            return true;
        });
    }
    while (!fallo && abierto) {
        // Tested before a line is taken and again after it is handled, because a cancellation can
        // arrive while booLeerRegistroDeclarante lets pending events run.
        if (fichero.atEnd() || m_objProgreso->booCancelado()) break;
        pasoLeido([&] {
            QString linea, tipo;
            QLatin1String donante;
            // False means a blank line or a rejected one, and both are passed over with true, so
            // that reading goes on and further malformed lines are reported in the same run.
            // booHayErrores, set for the rejected ones, still prevents the outputs.
            if (!booTratarLinea(fichero, linea, tipo, donante)) return true;
            bool leido = true;
            // A non-null pointer marks a donor line given as bytes, whose linea is empty. The view
            // points into m_lineaHost, which the next line overwrites, so it must be used up
            // within this step.
            if (donante.data())
                leido = booLeerRegistroDonante(linea, donante);
            else if (tipo == QLatin1String("0") || tipo == QLatin1String("6"))
                leido = booLeerRegistroPresentador(tipo, linea);
            else if (tipo == QLatin1String("1"))
                leido = booLeerRegistroDeclarante(linea);
            else if (tipo == QLatin1String("8"))
                leido = booLeerRegistro8(linea);
            else if (tipo == QLatin1String("2"))
                leido = booLeerRegistroDonante(linea);
            else {
                // A type that no branch knows stops the reading, unlike a malformed line, which is
                // passed over.
                AnotarError(QStringLiteral("070"), GRV, p.intNumeroDeclaracion(), QString(), QString());
                leido = false;
            }
            return leido;
        });
        if (m_objProgreso->booCancelado()) break;
    }
    // Filled by booValidacionesConjuntas and quoted in the closing finding; it stays empty when
    // those checks did not run.
    QString referencia;
    // Cancelled, the declaration in hand was not read to its end: checking
    // it would report donors it never got to as missing.
    if (!fallo && !m_objProgreso->booCancelado()) {
        bool conjuntas = false;
        pasoLeido([&] { conjuntas = booValidacionesConjuntas(referencia); });
        if (!conjuntas) fallo = true;
    }
    bool finalizado = false;
    // Called whatever happened before. It needs fallo to choose between making outputs and
    // reporting the failure.
    pasoLeido([&] { finalizado = booFinalizarDeclaraciones(fallo, referencia); });
    if (!finalizado) fallo = true;
    return !fallo;
}

// Returns true when a record is ready to load: either p_Donante views the bytes of a checked donor
// line and p_strLinea stays empty, or p_strLinea holds the text and p_strTipo its type. Blank
// lines return false without a finding. A line that fails its format check returns false with one
// "010" for each error.
bool clsMain::booTratarLinea(plat::LineReader& p_fichero, QString& p_strLinea, QString& p_strTipo,
                             QLatin1String& p_Donante) {
    bool bien = true;
    const bool sinFallos = plat::trap(QStringLiteral("Tratar línea"), [&] {
        // Built at the first line and kept for the run, as it works on the formats that
        // booInicializarObjetos has loaded into the processor.
        if (!m_formatosLinea) m_formatosLinea = std::make_unique<FormatosLinea>(*m_objProcesador);
        if (m_tablaHost.size() == 256) {
            // The host form made on the bytes: its characters are the bytes'.
            const QByteArrayView bruta = p_fichero.readLineBytes();
            m_lineaHost.resize(bruta.size());
            const char* tabla = m_tablaHost.constData();
            // Read as unsigned, since a byte above 0x7F held in a signed char would be a negative
            // index into the table.
            const auto* origen = reinterpret_cast<const unsigned char*>(bruta.data());
            auto* destino = reinterpret_cast<unsigned char*>(m_lineaHost.data());
            // One byte gives one byte, so the line keeps its length and its field positions, which
            // the checks below rely on.
            for (qsizetype i = 0; i < bruta.size(); ++i) destino[i] = static_cast<unsigned char>(tabla[origen[i]]);
            const QLatin1String linea(m_lineaHost.constData(), m_lineaHost.size());
            // An empty line passes this test too, as all_of is true of an empty range, and so
            // counts as blank.
            if (std::all_of(linea.begin(), linea.end(), [](char c) { return c == ' '; })) {
                bien = false;
                return;
            }
            // A donor line the field table's check passes needs no text; the
            // donor's reading decides whether the run's plan takes it.
            const FormatosLinea::Formato* f = m_formatosLinea->formato(linea);
            // A line that misses one of these conditions is not rejected here. It goes on as text
            // to the fuller check below, which can word the findings.
            if (f && f->tipoRegistro >= 0 && linea.size() == f->plan.lngLongitud() &&
                FormatosLinea::tipo(*f, linea) == QLatin1String("2") && f->plan.booSinHallazgos(linea)) {
                // booLeerRegistroDonante compares this with the format of the run's plan before it
                // lets the plan read the bytes.
                m_strFormatoLinea = f->plan.strFormato();
                p_strTipo = QStringLiteral("2");
                p_Donante = linea;
                return;
            }
            // Latin-1 turns each byte into the character of the same value, the form in which
            // tablaHost stored it.
            p_strLinea = QString(linea);
        } else {
            p_strLinea = p_fichero.readLine();
            if (m_booDatosOEM) p_strLinea = validators::FuncionesBasicas::strOemToAnsi(p_strLinea);
            if (!print_support::FuncionesBasicas::booConvertirHOST_SinAsteriscos(p_strLinea)) bien = false;
            if (!bien || std::all_of(p_strLinea.cbegin(), p_strLinea.cend(), [](QChar c) { return c == u' '; })) {
                bien = false;
                return;
            }
        }
        recordformat::Valores errores;
        QString formato;
        bool valido = false;
        const FormatosLinea::Formato* f = m_formatosLinea->formato(p_strLinea);
        if (f && f->tipoRegistro >= 0) {
            // What the processor's check by name does for a line it identifies.
            formato = f->plan.strFormato();
            valido = f->formato->booVerificarRegistro(p_strLinea, errores, nullptr);
            // The length is checked apart from the fields, so a line whose fields pass is still
            // rejected when it is too long or too short, and its finding gives the length found
            // and the length expected.
            if (p_strLinea.size() != f->plan.lngLongitud()) {
                errores.add(plat::Value(print_support::FuncModuloImpresion::strLongitudRegistro(
                    p_strLinea.size(), formato, f->plan.lngLongitud())));
                valido = false;
            }
            p_strTipo = FormatosLinea::strTipo(*f, p_strLinea);
        } else {
            // With no usable entry in the format table the processor looks for the format itself.
            // If it finds none, formato stays empty and the line has no type.
            valido = print_support::FuncModuloImpresion::booVerificarRegistroCompleto(*m_objProcesador, p_strLinea,
                                                                                      errores, formato);
            p_strTipo = formato.isEmpty() ? QString()
                                          : m_objProcesador->strFTO_ExtraerCampo(p_strLinea, QStringLiteral("TIPO_REG"),
                                                                                 QString(), 0, formato);
        }
        m_strFormatoLinea = formato;
        if (!valido) {
            for (const plat::Value& texto : errores)
                AnotarError(QStringLiteral("010"), GRV, 0, QString(), recordformat::textoValor(texto));
            // A file that was not read whole makes no output.
            booHayErrores = true;
            bien = false;
        }
    });
    return sinFallos && bien;
}

// Lets the window be refreshed at most once in 100 ms, and the clock restarts just when the answer
// is true. Calls at 0, 40 and 120 ms give true, false and true. What a refused call leaves unshown
// is put on screen by booValidacionesConjuntas.
bool clsMain::booMostrarAvance() {
    if (m_relojProgreso.isValid() && m_relojProgreso.elapsed() < 100) return false;
    m_relojProgreso.start();
    return true;
}

// Both presenter records come here and load the same object. Record "0" counts towards the
// progress before it is loaded, record "6" after it has loaded well.
bool clsMain::booLeerRegistroPresentador(const QString& p_strTipo, const QString& p_strLinea) {
    bool bien = true;
    const bool sinFallos = plat::trap(QStringLiteral("Leer registros 0 y 6 (presentador)"), [&] {
        if (p_strTipo == QLatin1String("0")) lngBytesLeidos += 250;
        if (!m_objPresentacion->objPresentador->booCargarRegistro(*m_objPresentacion, p_strLinea, colErrores,
                                                                  p_strTipo, booDatosObligatoriosOK))
            bien = false;
        if (!booDatosObligatoriosOK) {
            booHayErrores = true;
            bien = false;
        }
        // Set even when the record failed: it tells that a presenter record was met, not that it
        // is valid.
        booExistePresentador = true;
        if (p_strTipo == QLatin1String("6") && bien) lngBytesLeidos += 165;
    });
    return sinFallos && bien;
}

// A record "1" does two jobs: it closes the declaration in hand and opens the next. A failure in
// closing does not stop the new record from being loaded, so the findings of both are collected
// before the false result ends the reading.
bool clsMain::booLeerRegistroDeclarante(const QString& p_strLinea) {
    bool bien = true;
    const bool sinFallos = plat::trap(QStringLiteral("Leer registro 1 (declarante)"), [&] {
        clsPresentacion& p = *m_objPresentacion;
        if (clsDeclaracion* actual = p.declaracionActual()) {
            // A declaration needs at least one donor record. The flag is lowered again below so
            // that the next declaration has to bring its own.
            if (!booDonanteLeido) {
                AnotarError(QStringLiteral("060"), GRV, p.intNumeroDeclaracion(), QString(), QString());
                bien = false;
            } else {
                booDonanteLeido = false;
                // Has to come before booApartar, which empties the declarant's values and record
                // texts.
                if (!actual->booValidarDeclaracion(colErrores)) {
                    booDatosObligatoriosOK = false;
                    booHayErrores = true;
                    bien = false;
                }
            }
            // Read whole: what its copies need waits on disk, so that a run
            // holds one declaration in memory however many it reads.
            if (bien && !actual->booApartar()) bien = false;
            // Lets the window answer between declarations, which is when a request to cancel can
            // get through.
            if (bien) QCoreApplication::processEvents();
        }
        auto declaracion = std::make_unique<clsDeclaracion>();
        // Starts afresh for the new declaration. An earlier failure is not lost: it lives on in
        // booHayErrores or in the false result that ends the reading.
        booDatosObligatoriosOK = true;
        declaracion->objPresentacion = &p;
        if (!declaracion->objDeclarante->booCargarRegistro(*declaracion, p_strLinea, colErrores, QStringLiteral("1"),
                                                           booDatosObligatoriosOK))
            bien = false;
        if (!booDatosObligatoriosOK) {
            booHayErrores = true;
            bien = false;
        }
        lngBytesLeidos += 250;
        // Taken before the pointer is moved; the object itself stays where it is, so the reference
        // remains good once the collection owns it.
        clsDeclaracion& nueva = *declaracion;
        p.colDeclaraciones.push_back(std::move(declaracion));
        if (bien) {
            QString tipo = QStringLiteral("1");
            // Just the records file gets its line here. The barcode line waits for record "8", in
            // booLeerRegistro8.
            if (!nueva.booGuardarRegistro(p_strLinea, tipo)) bien = false;
        }
        if (booMostrarAvance()) {
            m_objProgreso->setCurProgreso(plat::Amount::fromUnits(intPorcentaje()));
            m_objProgreso->setStrProcesoEnCurso(p.strMensaje(QStringLiteral("840")) + QLatin1Char(' ') +
                                                QString::number(p.intNumeroDeclaracion()));
        }
    });
    return sinFallos && bien;
}

// Gives the declaration that records "8" and "2" belong to, or null with finding "040" when no
// record "1" has come before them. Callers have to stop on null but need not report it.
clsDeclaracion* clsMain::declaracionAbierta() {
    clsDeclaracion* actual = m_objPresentacion->declaracionActual();
    if (!actual)
        AnotarError(QStringLiteral("040"), GRV, m_objPresentacion->intNumeroDeclaracion(), QString(), QString());
    return actual;
}

bool clsMain::booLeerRegistro8(const QString& p_strLinea) {
    bool bien = true;
    const bool sinFallos = plat::trap(QStringLiteral("Leer registro 8"), [&] {
        clsPresentacion& p = *m_objPresentacion;
        clsDeclaracion* actual = declaracionAbierta();
        if (!actual) {
            bien = false;
            return;
        }
        // A second record "8" in the same declaration gets the same code as one without a
        // declaration, this time with the reference to tell them apart.
        if (actual->objDeclarante->booAdicionalCargado) {
            AnotarError(QStringLiteral("040"), GRV, p.intNumeroDeclaracion(), actual->strReferencia(), QString());
            bien = false;
            return;
        }
        if (!actual->objDeclarante->booCargarRegistro(*actual, p_strLinea, colErrores, QStringLiteral("8"),
                                                      booDatosObligatoriosOK))
            bien = false;
        if (!booDatosObligatoriosOK) {
            booHayErrores = true;
            bien = false;
        }
        // The barcode line of record "1" carries the totals of record "8".
        if (bien && !actual->booGuardarRegistroPDFDeclarante()) bien = false;
        lngBytesLeidos += 289;
        // Kept aside because the refresh may be refused; it is cleared once shown, so that
        // booValidacionesConjuntas does not show it a second time.
        m_strGeneralPendiente = p.strMensaje(QStringLiteral("080")) + QLatin1Char(' ') + actual->strReferencia();
        if (booMostrarAvance()) {
            m_objProgreso->setStrProcesoGeneral(m_strGeneralPendiente);
            m_strGeneralPendiente.clear();
        }
    });
    return sinFallos && bien;
}

// Reads a donor record by one of two routes: the run's plan, on the bytes, or the donor group, by
// name from the text. Checking and saving must take the same route, which porBytes fixes for both.
bool clsMain::booLeerRegistroDonante(const QString& p_strLinea, QLatin1String p_Donante) {
    bool bien = true;
    const bool sinFallos = plat::trap(QStringLiteral("Leer registro 2 (donante)"), [&] {
        clsPresentacion& p = *m_objPresentacion;
        clsDeclaracion* actual = declaracionAbierta();
        if (!actual) {
            bien = false;
            return;
        }
        // The declarant keeps one text for record "1" and one for record "8", so any other count
        // means that the donor came before its declarant was complete.
        if (actual->objDeclarante->colRegistros.size() != 2) {
            AnotarError(QStringLiteral("050"), GRV, p.intNumeroDeclaracion(), actual->strReferencia(), QString());
            bien = false;
            return;
        }
        actual->objGrupoDonante->objDeclaracion = actual;
        booDonanteLeido = true;
        // A line given on its bytes is read by the run's plan, when the run
        // has one for its format; otherwise by name, from its text.
        PlanDonante* plan = p_Donante.data() ? p.planDonante() : nullptr;
        const bool porBytes = plan && plan->strFormato() == m_strFormatoLinea;
        // When the line came as bytes but the plan does not take it, p_strLinea is empty and the
        // text has to be made from the bytes.
        const QString linea = p_Donante.data() && !porBytes ? QString(p_Donante) : p_strLinea;
        const bool validado = porBytes ? plan->booValidar(*actual->objGrupoDonante, p_Donante, colErrores)
                                       : actual->objGrupoDonante->booValidar(linea, colErrores);
        if (!validado) {
            booDatosObligatoriosOK = false;
            booHayErrores = true;
            bien = false;
        }
        QString tipo = QStringLiteral("2");
        // The record is saved even when its check failed; the flags set above are what keep
        // outputs from being made of it.
        if (porBytes ? !actual->booGuardarDonante(p_Donante) : !actual->booGuardarRegistro(linea, tipo)) bien = false;
        lngBytesLeidos += 250;
    });
    return sinFallos && bien;
}

// The checks that need the whole file read: that there is a declaration at all, that the last one
// is complete, and that the presenter agrees with the set. The reference returned is the last
// declaration's, replaced by the presenter's when there is one.
bool clsMain::booValidacionesConjuntas(QString& p_strReferencia) {
    bool bien = true;
    const bool sinFallos = plat::trap(QStringLiteral("Validaciones conjuntas"), [&] {
        clsPresentacion& p = *m_objPresentacion;
        const int32_t n = p.intNumeroDeclaracion();
        if (n == 0 && booExistePresentador) {
            AnotarError(QStringLiteral("991"), GRV, 0, QString(), QString());
            bien = false;
        } else if (n == 0 && !booHayErrores) {
            // Only blank lines: there is nothing to file, as in an empty file.
            AnotarError(QStringLiteral("770"), GRV, 0, QString(), QString());
            bien = false;
        }
        bool paso2 = true;
        if (n > 0) {
            if (!booDonanteLeido) {
                AnotarError(QStringLiteral("060"), GRV, n, QString(), QString());
                paso2 = false;
            } else {
                // The last declaration has no following record "1" to close it, so it is checked
                // here.
                if (!p.declaracionActual()->booValidarDeclaracion(colErrores)) {
                    booDatosObligatoriosOK = false;
                    booHayErrores = true;
                    paso2 = false;
                }
                p_strReferencia = p.declaracionActual()->strReferencia();
            }
        }
        if (!paso2) bien = false;
        if (paso2) {
            // A single declaration may come without a presenter; two or more may not, and get
            // "980".
            if (n > 1 && !booExistePresentador) {
                AnotarError(QStringLiteral("980"), GRV, 0, QString(), QString());
                bien = false;
            } else if (booExistePresentador) {
                // Also reached with no declaration at all, when a presenter was read: its own
                // findings are then noted beside "991".
                p_strReferencia = p.strReferencia();
                if (!p.booValidar(colErrores)) bien = false;
            }
        }
        // Shows what the 100 ms limit held back, so that the window ends on the last declaration
        // read.
        if (!m_strGeneralPendiente.isEmpty()) m_objProgreso->setStrProcesoGeneral(m_strGeneralPendiente);
        if (n > 0) {
            m_objProgreso->setStrProcesoEnCurso(p.strMensaje(QStringLiteral("840")) + QLatin1Char(' ') +
                                                QString::number(n));
            m_objProgreso->setCurProgreso(plat::Amount::fromUnits(intPorcentaje()));
        }
    });
    return sinFallos && bien;
}

// Ends the run in one of three ways: cancelled ("810"), failed before any output ("800"), or with
// outputs tried. Whichever it is, the error file is then written and the diskette folder settled.
bool clsMain::booFinalizarDeclaraciones(bool& p_booFallo, const QString& p_strReferencia) {
    bool bien = true;
    bool cancelado = false;
    const bool sinFallos = plat::trap(QStringLiteral("Finalizar Declaraciones"), [&] {
        clsPresentacion& p = *m_objPresentacion;
        const QString complemento =
            plat::trimBlanks(p_strReferencia).isEmpty() ? QString() : QStringLiteral("Ref.:") + p_strReferencia;
        cancelado = m_objProgreso->booCancelado();
        if (cancelado) {
            AnotarError(QStringLiteral("810"), MEN, p.intNumeroDeclaracion(), QString(), QString());
            m_booCanceladaPorUsuario = true;
        } else if (p_booFallo || !booDatosObligatoriosOK || booHayErrores) {
            // A record that could not be kept in the temporary folder stops
            // the reading without a finding of its own: say why.
            const FalloAnexo temporal = UltimoFalloAnexo();
            // An intError of 0 means that no write failure was recorded, and then "800" stands
            // alone.
            if (p_booFallo && temporal.intError != 0)
                AnotarError(QStringLiteral("826"), GRV, 0, QString(),
                            print_support::FuncModuloImpresion::strMotivoEscritura(
                                *m_objMensajes, strParametro(QStringLiteral("IDIOMA")),
                                {plat::printerCause(temporal.intError), plat::paths::folderOf(temporal.strFichero)}));
            AnotarError(QStringLiteral("800"), MEN, p.intNumeroDeclaracion(), p_strReferencia, complemento);
        } else {
            m_objProgreso->setCurProgreso(plat::Amount());
            bool aceptado = false;
            bool fallido = false;
            if (!plat::trimBlanks(strParametro(QStringLiteral("F_INTERNET"))).isEmpty()) {
                // There is no destination to choose on this route, so it counts as accepted from
                // the start and a failure ends with "800".
                aceptado = true;
                fallido = !p.booObtenerInternet(colErrores);
            } else {
                if (!p.booSeleccionarUnidad(aceptado)) fallido = true;
                if (aceptado && !fallido && !p.booObtenerSalidas(booExistePresentador)) fallido = true;
                // The diskette set takes the old one's place only once everything else is made.
                if (aceptado && !fallido && !p.booColocarDisquete()) fallido = true;
            }
            // The presentation collects its output findings itself; they are copied over before
            // the closing message so that the message comes after them.
            for (const clsPresentacion::HallazgoSalida& h : p.colHallazgosSalida())
                AnotarError(h.strCodigo, h.strTipo, h.lngNumeroDeclaracion, h.strReferencia, h.strComplemento);
            if (aceptado || p.booHallazgoGrave()) {
                // Outputs tried and failed (a destination or a folder that
                // could not be written is no missing choice) end with "800".
                AnotarError(fallido ? QStringLiteral("800") : QStringLiteral("790"), MEN, p.intNumeroDeclaracion(),
                            p_strReferencia, complemento);
                m_booSalidasObtenidas = !fallido;
            } else {
                // Nothing was accepted and nothing grave happened, so no destination was chosen.
                // It counts as cancelled by the user just when the presentation says the
                // destination was refused.
                AnotarError(QStringLiteral("820"), QStringLiteral("AVI"), 0, QString(), QString());
                fallido = true;
                m_booCanceladaPorUsuario = p.booDestinoRehusado();
            }
            if (fallido) bien = false;
        }
        const QString escribiendo = p.strMensaje(QStringLiteral("830"));
        if (!cancelado) m_objProgreso->setStrProcesoEnCurso(escribiendo);
        // Comes after the closing finding so that the file contains it. If the file cannot be
        // written, the success noted above is taken back, and so is the mark of a cancelled run.
        if (!booGrabarErrores()) {
            bien = false;
            m_booSalidasObtenidas = false;
            m_booCanceladaPorUsuario = false;
        }
        // A run that failed, or whose findings could not be kept, leaves the
        // diskette folder as it found it.
        p.TerminarDisquete(m_booSalidasObtenidas);
        if (!cancelado)
            m_objProgreso->setCurProgreso(m_objProgreso->curProgreso() + plat::Amount::fromUnits(50));
    });
    return sinFallos && bien;
}

bool clsMain::booGrabarErrores() {
    m_objErrores->strFicheroErrores = m_strFicheroErrores;
    return m_objErrores->booGrabarErroresEjecucion(colErrores);
}

}  // namespace declaration_print
