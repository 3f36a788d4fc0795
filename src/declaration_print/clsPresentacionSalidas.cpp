// The paper outputs of a presentation: the copies of the form with their
// barcode pages, the diskette file in volumes and its labels.
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>

#include "common/BFG_FIC.h"
#include "common/Ejercicio.h"
#include "common/FuncConversionYColecciones.h"
#include "print_support/FuncionesImpresion.h"
#include "declaration_print/Apartados.h"
#include "declaration_print/Principal.h"
#include "declaration_print/Propiedades.h"
#include "print_support/clsLstDescrip.h"
#include "declaration_print/clsPresentacion.h"
#include "packaging/clsPDF.h"
#include "platform/Codec.h"
#include "platform/Language.h"
#include "platform/MemoryFiles.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "print_support/ClsProcesadorImpresion.h"
#include "print_support/FuncModuloImpresion.h"
#include "print_support/clsFicherosSalida.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorParametros.h"
#include "print_support/clsGestorProgreso.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "validators/clsFicheroTemporal.h"

namespace declaration_print {

namespace FEO = FuncionesEspecialesObjetos;
using namespace propiedades;

using namespace nombres;

namespace {


QString marca(bool p) {
    return p ? X : QString();
}

// The name of the PDF182 field that holds the picture of one barcode block, counted from 1: block
// 1 is PDF_BMP_01 and block 8 is PDF_BMP_08.
QString bloque(int i) {
    return QStringLiteral("PDF_BMP_") + plat::formatZeroPadded(i, 2);
}

// A copy count of the parameters: a whole number, or a fault that says
// which count and why.
int16_t copias(const QString& texto) {
    if (!plat::isNumeric(texto))
        throw plat::Error(plat::localText("El número de copias '%1' no es un número.",
                                          "'%1' kopia kopurua ez da zenbaki bat.")
                              .arg(texto),
                          plat::err::TypeMismatch);
    // The result has to fit in 16 bits, so "40000" is numeric and still fails here. The error is
    // raised again with a text that shows the value, and it keeps its number.
    try {
        return plat::roundToInteger(plat::leadingNumber(texto));
    } catch (const plat::Error& e) {
        throw plat::Error(
            plat::localText("El número de copias '%1' está fuera de los límites (de -32768 a 32767).",
                            "'%1' kopia kopurua mugetatik kanpo dago (-32768tik 32767ra).")
                .arg(texto),
            e.number());
    }
}

// The whole percent that each printed item moves the progress bar: a divisor of 4 gives 25. Zero
// is refused explicitly, because dividing doubles by zero gives an infinity and raises nothing by
// itself.
int32_t reparto(double divisor) {
    if (divisor == 0) throw plat::err::fault(plat::err::DivisionByZero);
    return plat::roundToLong(100.0 / divisor);
}

// Forces a file, and its folder's entry of it, to the disk: 0, or the
// system's error number of the first step that failed.
int alDisco(const QString& p_strFichero) {
    const auto forzar = [](const QString& p_strRuta, int p_intModo) {
        const int fd = ::open(QFile::encodeName(p_strRuta).constData(), p_intModo | O_CLOEXEC);
        if (fd < 0) return errno;
        // The error number is taken before the close, which could overwrite errno with its own.
        const int error = ::fsync(fd) == 0 ? 0 : errno;
        ::close(fd);
        return error;
    };
    if (const int error = forzar(p_strFichero, O_RDONLY)) return error;
    // A file system that cannot force a folder (EINVAL) has the file on the disk all the same.
    const int error = forzar(plat::paths::folderOf(p_strFichero), O_RDONLY | O_DIRECTORY);
    return error == EINVAL ? 0 : error;
}

}  // namespace

InstanciaObjeto& clsPresentacion::presentador() {
    return *objPresentador->colValores.item(PRESENTADOR);
}

// True only when the page was printed: a fault caught on the way and a page refused by the print
// processor both give false. The document stays open, and the callers close it with
// FinalizarDocumento once its pages are in.
bool clsPresentacion::booImprimir(const ValoresMAC& p_colValores, const QString& p_strPagina,
                                  const QString& p_strTitulo) {
    bool impresa = false;
    const bool sinFallos = plat::trap(QStringLiteral("Imprimir"), [&] {
        impresa = clsProcesadorImpresion->ImprimirPagina(recordformat::valoresDe(p_colValores), p_strPagina,
                                                         p_strTitulo, false);
    });
    return sinFallos && impresa;
}

// Prints the administration's copy with its labels first, then the copies for the party, and last
// secures the barcode source file. A step that fails lowers the result but does not stop the ones
// after it, so one bad page does not cost the user the rest.
bool clsPresentacion::booObtenerSalidas(bool p_booExistePresentador) {
    const QString titulo = QStringLiteral("Obtener Salidas");
    bool bien = true;
    auto paso = [&](auto&& f) {
        if (!plat::trap(titulo, f)) bien = false;
    };
    const int32_t n = intNumeroDeclaracion();
    int16_t c = 0, a = 0;
    paso([&] {
        clsGestorProgreso->setCurProgreso(plat::Amount());
        ActualizarVentanaProgreso(QStringLiteral("860"), 0, QString(), QString());
    });
    // The two counts are read in separate steps. One that is not a valid number stays at 0 and
    // prints none of its copies, while the other kind still comes out.
    paso([&] { c = copias(clsGestorParametros->strParametro(QStringLiteral("COP_INT"))); });
    paso([&] { a = copias(clsGestorParametros->strParametro(QStringLiteral("COP_ADM"))); });
    // At most one administration copy is made, whatever the parameter says. The blocks that
    // booCodigosBarrasCaben kept are used up by that single copy, since booCalcularBMP takes each
    // set out of the list as it draws it.
    if (a > 1) a = 1;
    paso([&] { ActualizarVentanaProgreso(QStringLiteral("870"), 0, QString(), QString()); });
    int32_t paso1 = 0;
    // The presenter's page counts as one more item: with a presenter and 4 declarations the
    // divisor is 5 and each item moves 20. The test for a above 0 keeps a zero divisor away from
    // reparto.
    if (a > 0)
        paso([&] { paso1 = reparto(p_booExistePresentador ? double(n + 1) * a : double(a) * n); });
    if (a == 1) {
        if (p_booExistePresentador) {
            paso([&] { ActualizarVentanaProgreso(QStringLiteral("870"), paso1, QStringLiteral("080"), strReferencia()); });
            if (!booImprimirPresentador(true)) bien = false;
        }
        if (!booImprimirDeclaraciones(true, paso1)) bien = false;
        if (!clsProcesadorImpresion->FinalizarDocumento()) {
            bien = false;
            AnotarFalloDocumento();
        }
        paso([&] {
            clsGestorProgreso->setCurProgreso(plat::Amount());
            ActualizarVentanaProgreso(QStringLiteral("890"), 0, QString(), QString());
        });
        // The labels go with the administration copy only, and as a document of their own: the
        // form was closed just before, and they are closed right after.
        if (!booImprimirEtiquetas(p_booExistePresentador)) bien = false;
        if (!clsProcesadorImpresion->FinalizarDocumento()) {
            bien = false;
            AnotarFalloDocumento();
        }
    }
    paso([&] {
        clsGestorProgreso->setCurProgreso(plat::Amount());
        ActualizarVentanaProgreso(QStringLiteral("880"), 0, QString(), QString());
    });
    if (c >= 1) {
        int32_t paso2 = 0;
        paso([&] { paso2 = reparto(p_booExistePresentador ? double(n + 1) * c : double(c) * n); });
        // Each round is a full set, closed as its own document before the next begins. With 2
        // copies, a presenter and 4 declarations the divisor above is 10, so the bar reaches 100
        // over both sets.
        for (int16_t i = 0; i < c; ++i) {
            if (p_booExistePresentador) {
                paso([&] {
                    ActualizarVentanaProgreso(QStringLiteral("880"), paso2, QStringLiteral("080"), strReferencia());
                });
                if (!booImprimirPresentador(false)) bien = false;
            }
            if (!booImprimirDeclaraciones(false, paso2)) bien = false;
            if (!clsProcesadorImpresion->FinalizarDocumento()) {
            bien = false;
            AnotarFalloDocumento();
        }
        }
    }
    // Called last, since it copies the source of the last declaration drawn. It does nothing when
    // no administration copy noted one.
    if (!booAsegurarCopiaPDF()) bien = false;
    return bien;
}

// The presenter has no DEC_182 of its own, so one is made for this page to carry the copy marks,
// the signature and the seal. PROVINCIA and PRE_DON_DIN are written into the shared presenter
// object instead and stay there for the pages that follow.
bool clsPresentacion::booImprimirPresentador(bool p_booAdministracion) {
    const QString titulo = QStringLiteral("Imprimir Presentador");
    bool bien = true;
    auto paso = [&](auto&& f) {
        if (!plat::trap(titulo, f)) bien = false;
    };
    const objects::clsgestorObjetos& g = *clsGestorObjetos;
    ValoresMAC valores;
    DatosObjetos datos;
    QString copia;
    paso([&] { return FEO::booAgregarObjeto(g, DEC_182, datos); });
    paso([&] {
        InstanciaObjeto& dec = *datos.item(DEC_182);
        InstanciaObjeto& pre = presentador();
        poner(g, DEC_182, QStringLiteral("EJ_ADMON"), marca(p_booAdministracion), dec);
        poner(g, DEC_182, QStringLiteral("EJ_INTERESADO"), marca(!p_booAdministracion), dec);
        copia = strMensaje(p_booAdministracion ? QStringLiteral("940") : QStringLiteral("950"));
        QString provincia;
        if (clsProvincias->booObtenerDescripcion(
                plat::formatZeroPadded(entero(g, PRESENTADOR, QStringLiteral("PROVINCIA_COD"), pre), 2), provincia))
            poner(g, PRESENTADOR, QStringLiteral("PROVINCIA"), provincia, pre);
        // Signature and post go together, as on the declarations: the representative's name with
        // CARGO_REP, or the presenter's own name with CARGO_PRE.
        const QString rep = texto(g, PRESENTADOR, QStringLiteral("NOM_REP"), pre);
        const bool conRep = !plat::trimBlanks(rep).isEmpty();
        poner(g, DEC_182, QStringLiteral("FIRMA_PRES"),
              conRep ? rep : texto(g, PRESENTADOR, QStringLiteral("NOMBRE"), pre), dec);
        poner(g, DEC_182, QStringLiteral("CARGO_PRES"),
              texto(g, PRESENTADOR, conRep ? QStringLiteral("CARGO_REP") : QStringLiteral("CARGO_PRE"), pre), dec);
        poner(g, DEC_182, QStringLiteral("IMP_FIRMA"), texto(g, PRESENTADOR, QStringLiteral("IMP_FIRMA"), pre), dec);
        poner(g, PRESENTADOR, QStringLiteral("PRE_DON_DIN"), curDonDinerario(), pre);
        poner(g, DEC_182, QStringLiteral("SELLO"), strSelloDigital, dec);
        poner(g, DEC_182, QStringLiteral("VERSION"),
              print_support::FuncionesBasicas::strVersionAplicacion(clsGestorParametros, common::kTextoEjercicio), dec);
        const int32_t cp = entero(g, PRESENTADOR, QStringLiteral("CP"), pre);
        poner(g, DEC_182, QStringLiteral("CP_IMP"), cp == 0 ? QString() : plat::formatZeroPadded(cp, 5), dec);
        // The second call joins with &= and not &&, so the DEC_182 values are gathered even when
        // the presenter's fail. The page is then printed with what there is.
        bool mac = g.booObtenerMAC_IMP(pre, PRESENTADOR, valores);
        mac &= g.booObtenerMAC_IMP(dec, DEC_182, valores);
        return mac;
    });
    if (!booImprimir(valores, QStringLiteral("18211"), copia)) bien = false;
    return bien;
}

// Prints one copy of each declaration. The administration's copy also gets the barcode page and
// the presenter's values. p_lngPaso is the progress share of one declaration, worked out by
// booObtenerSalidas.
bool clsPresentacion::booImprimirDeclaraciones(bool p_booAdministracion, int32_t p_lngPaso) {
    const QString titulo = QStringLiteral("Imprimir declaración");
    bool bien = true;
    auto paso = [&](auto&& f) {
        if (!plat::trap(titulo, f)) bien = false;
    };
    const objects::clsgestorObjetos& g = *clsGestorObjetos;
    const bool individual = colDeclaraciones.size() == 1;
    // The same on every page of the copy: asked of the parameter file once.
    QString version;
    paso([&] {
        version = print_support::FuncionesBasicas::strVersionAplicacion(clsGestorParametros, common::kTextoEjercicio);
    });
    for (const auto& d : colDeclaraciones) {
        // Made anew for each declaration, so that no value of the one before can show on this
        // page.
        ValoresMAC valores;
        const QString copia = strMensaje(p_booAdministracion ? QStringLiteral("940") : QStringLiteral("950"));
        paso([&] {
            ActualizarVentanaProgreso(p_booAdministracion ? QStringLiteral("870") : QStringLiteral("880"), p_lngPaso,
                                      QStringLiteral("080"), d->strReferencia());
        });
        // The declarant as it was read, brought back for this page only.
        DatosObjetos datos;
        // Without the declarant there is nothing to fill the page with, so this declaration is
        // left out and the copy goes on with the next.
        if (!plat::trap(titulo, [&] { datos = d->datosDeclarante(); })) {
            bien = false;
            continue;
        }
        InstanciaObjeto pdf;
        paso([&] { return g.booCrearObjeto(PDF182, pdf); });
        paso([&] {
            InstanciaObjeto& decl = *datos.item(DECLARANTE);
            InstanciaObjeto& dec = *datos.item(DEC_182);
            const bool comp =
                plat::upper(plat::trimBlanks(texto(g, DECLARANTE, QStringLiteral("COMPLEMENTARIA"), decl))) ==
                QLatin1String("C");
            const bool sust =
                plat::upper(plat::trimBlanks(texto(g, DECLARANTE, QStringLiteral("SUSTITUTIVA"), decl))) ==
                QLatin1String("S");
            // When both are marked, the substitution wins: "C" with "S" sets DEC_SUST and leaves
            // DEC_COMP empty.
            poner(g, DEC_182, QStringLiteral("DEC_COMP"), marca(comp && !sust), dec);
            poner(g, DEC_182, QStringLiteral("DEC_SUST"), marca(sust), dec);
            const QString rep = texto(g, DECLARANTE, QStringLiteral("NOM_REP"), decl);
            const bool conRep = !plat::trimBlanks(rep).isEmpty();
            poner(g, DEC_182, QStringLiteral("FIRMA_DTE"),
                  conRep ? rep : texto(g, DECLARANTE, QStringLiteral("NOMBRE"), decl), dec);
            poner(g, DEC_182, QStringLiteral("CARGO_DTE"),
                  texto(g, DECLARANTE, conRep ? QStringLiteral("CARGO_REP") : QStringLiteral("CARGO_DEC"), decl),
                  dec);
            poner(g, DEC_182, QStringLiteral("SELLO"), strSelloDigital, dec);
            poner(g, DEC_182, QStringLiteral("VERSION"), version, dec);
            const int32_t cp = entero(g, DECLARANTE, QStringLiteral("CP"), decl);
            poner(g, DEC_182, QStringLiteral("CP_IMP"), cp == 0 ? QString() : plat::formatZeroPadded(cp, 5), dec);
            poner(g, DEC_182, QStringLiteral("EJ_ADMON"), marca(p_booAdministracion), dec);
            poner(g, DEC_182, QStringLiteral("EJ_INTERESADO"), marca(!p_booAdministracion), dec);
            poner(g, DEC_182, QStringLiteral("INDIVIDUAL"), marca(individual), dec);
            poner(g, DEC_182, QStringLiteral("COL_DECLARANTE"), marca(!individual), dec);
        });
        // Must come before the values are gathered: it writes the block pictures' names into pdf,
        // and the step below copies pdf into valores. A failure does not hold back the form page
        // itself.
        if (p_booAdministracion && !booCalcularBMP(*d, pdf)) bien = false;
        paso([&] {
            bool mac = g.booObtenerMAC_IMP(*datos.item(DECLARANTE), DECLARANTE, valores);
            mac &= g.booObtenerMAC_IMP(*datos.item(DEC_182), DEC_182, valores);
            if (p_booAdministracion) {
                mac &= g.booObtenerMAC_IMP(pdf, PDF182, valores);
                mac &= g.booObtenerMAC_IMP(presentador(), PRESENTADOR, valores);
            } else {
                // A party copy carries no presenter, but the page still places the presenter's boxes:
                // they print empty instead of each raising a box at the user.
                ValoresMAC pre;
                // Only the presenter's keys are taken over, each with an empty text. The
                // collection is counted from 1, so the loop runs up to and including count().
                if (g.booObtenerMAC_IMP(presentador(), PRESENTADOR, pre))
                    for (int i = 1; i <= pre.count(); ++i) valores.tryAdd(QString(), pre.keyAt(i));
            }
            return mac;
        });
        if (!booImprimir(valores, QStringLiteral("18201"), copia)) bien = false;
        if (p_booAdministracion) {
            paso([&] {
                // An empty first block means there are no pictures, so the barcode page is left
                // out. That is no failure of this step: if the drawing failed, booCalcularBMP has
                // already lowered the result.
                if (texto(g, PDF182, bloque(1), pdf).isEmpty()) return;
                if (!booImprimir(valores, QStringLiteral("18203"), copia)) bien = false;
            });
            // The pictures are dropped only after both pages have used them. A name that is not a
            // file in memory is removed from the disk instead. The bound of 8 is the same as the
            // block limit given to the generator.
            for (int i = 1; i <= 8; ++i)
                plat::quietly([&] {
                    const QString f = texto(g, PDF182, bloque(i), pdf);
                    if (!f.isEmpty() && !plat::memoryFiles::drop(f)) QFile::remove(f);
                });
        }
    }
    return bien;
}

// Leaves the copy under a fixed name in the program folder. m_strCopiaPDF is cleared first and set
// only after a good copy, so booAsegurarCopiaPDF does not try to secure one that failed. A failed
// copy is removed, so it cannot be taken for this run's.
void clsPresentacion::CopiarFicheroPDF(const QString& p_strOrigen) {
    plat::quietly([&] {
        const QString destino = plat::paths::resolve(
            common::BFG_FIC::strComponerRuta(plat::paths::programFolder(), QStringLiteral("OZKPDF.TXT")));
        // Replaced whole, and left to the disk's pace: the run forces it
        // there at its end (booAsegurarCopiaPDF).
        m_strCopiaPDF.clear();
        if (common::BFG_FIC::booCopiarFicheroSinAviso(p_strOrigen, destino, true))
            m_strCopiaPDF = destino;
        else
            QFile::remove(destino);
    });
}

bool clsPresentacion::booAsegurarCopiaPDF() {
    // Only the last declaration's source is left as the trace, so it is
    // copied once, when the copies are done, rather than once a declaration.
    if (const clsDeclaracion* ultima = std::exchange(m_pFuenteCopiaPDF, nullptr)) {
        // The source is written again here because blocks counted beforehand are drawn without
        // one. If it cannot be made, the file in the program folder goes, since it would belong to
        // an earlier run.
        if (booFuentePDF(*ultima))
            CopiarFicheroPDF(m_strFuentePDF);
        else
            plat::quietly([&] {
                QFile::remove(plat::paths::resolve(common::BFG_FIC::strComponerRuta(plat::paths::programFolder(),
                                                                                    QStringLiteral("OZKPDF.TXT"))));
            });
    }
    // Taking the name out of the member makes a second call find nothing to do. An empty name,
    // with no copy made or a failed one, counts as success: the trace is not part of the filing.
    const QString copia = std::exchange(m_strCopiaPDF, QString());
    if (copia.isEmpty()) return true;
    const int error = alDisco(copia);
    if (error == 0) return true;
    AnotarHallazgo(
        QStringLiteral("837"), QStringLiteral("GRV"),
        print_support::FuncModuloImpresion::strMotivoEscritura(
            *clsGestorMensajes, strIdioma(), {plat::printerCause(error), plat::paths::folderOf(copia)}));
    return false;
}

// Draws the barcode blocks of one declaration and puts their names into p_PDF182. The blocks come
// either from what booCodigosBarrasCaben cut and kept, or from compressing the source file now.
// Anything that stops it on the way gives false, as generado is set only at the end.
bool clsPresentacion::booCalcularBMP(clsDeclaracion& p_Declaracion, InstanciaObjeto& p_PDF182) {
    bool generado = false;
    const bool sinFallos = plat::trap(QStringLiteral("Calcular BMP"), [&] {
        // A declaration counted before the volumes were written is drawn
        // from the blocks cut then, without compressing and cutting it again.
        packaging::clsPDF generador;
        bool contado = false;
        for (auto c = m_colContados.begin(); c != m_colContados.end(); ++c)
            if (c->first == &p_Declaracion) {
                const Tramo bloques = c->second;
                // The stretch is copied before the entry is erased, and the search stops at once,
                // because erasing makes the iterator invalid.
                m_colContados.erase(c);
                apartados::ponerBloques(bytesApartados(bloques), generador);
                contado = true;
                break;
            }
        // Blocks already cut need no source file: only a declaration that
        // was not counted is compressed from one here.
        if (!contado && !booFuentePDF(p_Declaracion)) return;
        // Only a pointer is kept, so the declaration has to stay in colDeclaraciones until
        // booAsegurarCopiaPDF takes it. Each declaration drawn replaces the one before, which
        // leaves the last.
        m_pFuenteCopiaPDF = &p_Declaracion;
        generador.booBorrarBMPsCreados = false;
        // The pictures only go onto the barcode page: they are never written out.
        generador.booEnMemoria = true;
        // The limit and the format have to equal those in booCodigosBarrasCaben. The blocks cut
        // there are drawn here, and a different limit would make the check before the filing
        // disagree with the printing.
        generador.setIntNum_Maximo_Bloques(8);
        generador.setIntFormato(58);
        if (!contado) generador.setStrNF_Origen(m_strFuentePDF);
        if (!(contado ? generador.booGenerarContados() : generador.booGenerar())) {
            // Too many blocks is the one failure noted as a finding here, with the declaration's
            // place counted from 1. The place is found by comparing addresses, and 0 would mean it
            // is not in the list.
            if (generador.intError() == packaging::clsPDF::ErrorDemasiadosBloques) {
                int32_t numero = 0;
                for (size_t i = 0; i < colDeclaraciones.size(); ++i)
                    if (colDeclaraciones[i].get() == &p_Declaracion) numero = int32_t(i + 1);
                AnotarHallazgo(QStringLiteral("836"), QStringLiteral("GRV"), QString(), numero,
                               p_Declaracion.strReferencia());
            }
            return;
        }
        for (int16_t i = 1; i <= generador.intNum_Bloques() && i <= 8; ++i)
            poner(*clsGestorObjetos, PDF182, bloque(i), generador.strNF_Bloque(i), p_PDF182);
        generado = true;
    });
    return sinFallos && generado;
}

// Writes the declaration's stretch of barcode lines into a file of its own, from which the
// generator or the trace copy reads it. The temporary file is created once and emptied at each
// call, so it holds only the source of the last declaration asked for.
bool clsPresentacion::booFuentePDF(const clsDeclaracion& p_Declaracion) {
    if (!CerrarRegistros(strFicheroPDF)) return false;
    if (m_strFuentePDF.isEmpty())
        m_strFuentePDF = validators::clsFicheroTemporal().strCrear(QString(), QStringLiteral("OZP"), int16_t(0));
    QFile origen(strFicheroPDF), destino(m_strFuentePDF);
    if (m_strFuentePDF.isEmpty() || !destino.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A declaration without barcode lines has no stretch and an empty source.
    if (p_Declaracion.tramoPDF.bytes == 0) return true;
    if (!origen.open(QIODevice::ReadOnly) || !origen.seek(p_Declaracion.tramoPDF.desde)) return false;
    for (qint64 quedan = p_Declaracion.tramoPDF.bytes; quedan > 0;) {
        const QByteArray trozo = origen.read(std::min<qint64>(quedan, 1 << 20));
        // An empty read while bytes are still due means the file ends before the stretch does.
        // That fails, as a short write does, rather than leaving a source with lines missing.
        if (trozo.isEmpty() || destino.write(trozo) != trozo.size()) return false;
        quedan -= trozo.size();
    }
    // The writes are buffered, so a full disk may only show here. Returning the flush's result
    // keeps such a source from being used.
    return destino.flush();
}

// Gives the same stretch as booFuentePDF, but in memory and without a file in between. The caller
// owns the handle: it is opened at the first declaration that has lines and stays open for the
// next ones. A declaration without lines gives an empty source and true.
bool clsPresentacion::booLeerFuentePDF(const clsDeclaracion& p_Declaracion, QFile& p_Origen, QByteArray& p_bytFuente) {
    p_bytFuente.clear();
    if (!CerrarRegistros(strFicheroPDF)) return false;
    if (p_Declaracion.tramoPDF.bytes == 0) return true;
    if (!p_Origen.isOpen() && !p_Origen.open(QIODevice::ReadOnly)) return false;
    if (!p_Origen.seek(p_Declaracion.tramoPDF.desde)) return false;
    p_bytFuente = p_Origen.read(p_Declaracion.tramoPDF.bytes);
    // A read that came back short is a failure, not a shorter source.
    return p_bytFuente.size() == p_Declaracion.tramoPDF.bytes;
}

// Checks before anything is filed that each declaration's barcode fits in 8 blocks, and keeps the
// blocks it cuts so that booCalcularBMP can draw them later. Without barcode lines or an
// administration copy no barcode will be printed, so there is nothing to check.
bool clsPresentacion::booCodigosBarrasCaben() {
    if (!booLineasCodigoBarras) return true;
    // A count that is no number prints no administration copy: the copies'
    // step reports it.
    int16_t administracion = 0;
    plat::quietly([&] { administracion = copias(clsGestorParametros->strParametro(QStringLiteral("COP_ADM"))); });
    if (administracion < 1) return true;
    bool caben = true, guardados = true;
    // Every declaration's source is read through one handle.
    QFile lineas(strFicheroPDF);
    // A declaration that does not fit does not end the loop, so every one of them is reported in a
    // single run. Blocks that cannot be kept do end it, as the filing is refused anyway.
    for (size_t i = 0; i < colDeclaraciones.size() && guardados; ++i) {
        clsDeclaracion& d = *colDeclaraciones[i];
        // A count that cannot be made is left to the printing, which tells why.
        plat::quietly([&] {
            QByteArray fuente;
            if (!booLeerFuentePDF(d, lineas, fuente)) return;
            packaging::clsPDF generador;
            generador.setIntNum_Maximo_Bloques(8);
            generador.setIntFormato(58);
            if (generador.booContarBloques(fuente)) {
                // Its blocks are drawn from what was cut here, kept on disk
                // meanwhile. A temporary folder that cannot keep them files
                // nothing.
                Tramo bloques;
                if (booApartar(apartados::bytesBloques(generador), bloques))
                    m_colContados.emplace_back(&d, bloques);
                else
                    guardados = false;
                return;
            }
            if (generador.intError() != packaging::clsPDF::ErrorDemasiadosBloques) return;
            AnotarHallazgo(QStringLiteral("836"), QStringLiteral("GRV"), QString(), int32_t(i + 1), d.strReferencia());
            caben = false;
        });
    }
    if (!guardados) AnotarFalloTemporal();
    return caben && guardados;
}

// ---- Diskette ----

bool clsPresentacion::booSeleccionarUnidad(bool& p_booAceptado) {
    bool bien = true;
    const bool sinFallos = plat::trap(QStringLiteral("Seleccionar Unidad de Destino"), [&] {
        const QString unidad = plat::trimBlanks(clsGestorParametros->strParametro(QStringLiteral("UNIDAD")));
        // A declaration whose barcode cannot be printed makes the filing
        // fail: nothing is written for it, neither volumes nor copies.
        if (!booCodigosBarrasCaben()) {
            bien = false;
            return;
        }
        OlvidarFalloAnexo();
        QByteArray presentador;
        // What the copies are to be printed from is on disk, whole, before
        // anything is filed.
        if (!booObtenerFicheroDisquette(presentador) || !CerrarRegistros(strFicheroDisco) || !booApartadosEnDisco()) {
            AnotarFalloTemporal();
            bien = false;
            return;
        }
        // The volumes are cut from the checked records as they were kept,
        // after the presenter's record.
        m_Disquete = std::make_unique<print_support::clsFicherosSalida>();
        print_support::clsFicherosSalida& salida = *m_Disquete;
        // The writer is told to hold back, which is why the object is kept in a member after this
        // method ends: the later steps need the same one to place its files or take them back.
        salida.booAplazar = true;
        salida.strFicheroDisco = strFicheroDisco;
        salida.bytLineasPrevias = presentador;
        salida.strFicheroSalida = QStringLiteral("DO") + common::kTextoEjercicio;
        salida.strIdioma = strIdioma();
        salida.m_GestorProgreso = clsGestorProgreso;
        salida.m_GestorMensajes = clsGestorMensajes;
        if (!salida.booMostrar(m_intTotalDiscos, unidad)) bien = false;
        p_booAceptado = salida.BooAceptar;
        m_booDestinoRehusado = salida.booRehusado;
        // A destination that was given and could not be written is no
        // missing choice: the reason and the destination.
        if (!salida.strFalloEscritura.isEmpty())
            AnotarHallazgo(QStringLiteral("825"), QStringLiteral("GRV"), salida.strFalloEscritura);
        // The lists hold full paths, but the messages show only the file names, joined by commas.
        // For the withdrawn volumes the folder is told once, taken from the first of them.
        auto nombres = [](const QStringList& rutas) {
            QStringList n;
            for (const QString& r : rutas) n << plat::paths::nameOf(r);
            return n.join(QStringLiteral(", "));
        };
        if (!salida.colVolumenesRetirados.isEmpty())
            AnotarHallazgo(QStringLiteral("827"), QStringLiteral("MEN"),
                           nombres(salida.colVolumenesRetirados) + QStringLiteral(" (") +
                               plat::paths::folderOf(salida.colVolumenesRetirados.front()) + QLatin1Char(')'));
        if (!salida.colVolumenesPerdidos.isEmpty())
            AnotarHallazgo(QStringLiteral("828"), QStringLiteral("AVI"), nombres(salida.colVolumenesPerdidos));
    });
    return sinFallos && bien;
}

namespace {

// The old set's files that kept other names: each one's own and the one it has.
QString strNoDevueltos(const std::vector<std::pair<QString, QString>>& p_colNoDevueltos) {
    // Written as "own = current", with the folder of the first one at the end. The list must not
    // be empty, since that folder comes from its front; both callers test it before.
    QStringList n;
    for (const auto& [propio, actual] : p_colNoDevueltos)
        n << plat::paths::nameOf(propio) + QStringLiteral(" = ") + plat::paths::nameOf(actual);
    return n.join(QStringLiteral(", ")) + QStringLiteral(" (") + plat::paths::folderOf(p_colNoDevueltos.front().first) +
           QLatin1Char(')');
}

}  // namespace

// Puts the waiting volumes in place. Without a diskette there is nothing to place and the answer
// is true. The object stays in m_Disquete whatever happens, because TerminarDisquete still has to
// confirm or undo it.
bool clsPresentacion::booColocarDisquete() {
    if (!m_Disquete) return true;
    bool bien = true;
    const bool sinFallos = plat::trap(QStringLiteral("Seleccionar Unidad de Destino"), [&] {
        print_support::clsFicherosSalida& salida = *m_Disquete;
        if (!salida.booColocar()) {
            bien = false;
            AnotarHallazgo(QStringLiteral("825"), QStringLiteral("GRV"), salida.strFalloEscritura);
            // If the old files could not all get their names back, a warning says which name each
            // one has now, besides the serious finding with the reason.
            if (!salida.colNoDevueltos.empty())
                AnotarHallazgo(QStringLiteral("824"), QStringLiteral("AVI"), strNoDevueltos(salida.colNoDevueltos));
            return;
        }
        // Another filing's diskette file gave way to this one: said, since
        // a run without windows replaces it unasked.
        if (!salida.colSustituidos.isEmpty()) {
            QStringList n;
            for (const QString& r : salida.colSustituidos) n << plat::paths::nameOf(r);
            AnotarHallazgo(QStringLiteral("829"), QStringLiteral("AVI"),
                           n.join(QStringLiteral(", ")) + QStringLiteral(" (") +
                               plat::paths::folderOf(salida.colSustituidos.front()) + QLatin1Char(')'));
        }
    });
    return sinFallos && bien;
}

// Closes the diskette's part of the run. The object is moved out of the member first, so it is
// freed on every way out and a second call finds nothing. True confirms the new set, and false
// undoes it.
void clsPresentacion::TerminarDisquete(bool p_booHecha) {
    const std::unique_ptr<print_support::clsFicherosSalida> salida = std::move(m_Disquete);
    if (!salida) return;
    if (p_booHecha) {
        salida->Confirmar();
        return;
    }
    salida->Deshacer();
    // Too late for the error file: the box says it.
    if (!salida->colNoDevueltos.empty())
        plat::msgBox(plat::trimBlanks(clsGestorMensajes->strMensaje(QStringLiteral("824"), QStringLiteral("AVI"), strIdioma())) +
                         QStringLiteral(": ") + strNoDevueltos(salida->colNoDevueltos),
                     plat::mb::Exclamation, QStringLiteral("Seleccionar Unidad de Destino"));
}

// Only findings of type GRV count. Warnings (AVI) and plain messages (MEN), such as the one for
// withdrawn volumes, do not make the run fail by this test.
bool clsPresentacion::booHallazgoGrave() const {
    for (const HallazgoSalida& h : m_colHallazgos)
        if (h.strTipo == QLatin1String("GRV")) return true;
    return false;
}

void clsPresentacion::AnotarHallazgo(const QString& p_strCodigo, const QString& p_strTipo,
                                     const QString& p_strComplemento, int32_t p_lngNumeroDeclaracion,
                                     const QString& p_strReferencia) {
    // The number and the reference go before the complement here, the other way round from the
    // parameters, so keep this order when adding a value.
    m_colHallazgos.push_back({p_strCodigo, p_strTipo, p_lngNumeroDeclaracion, p_strReferencia, p_strComplemento});
}

// Turns the print processor's last failure into finding 835. Without a failure to tell it adds
// nothing, so callers may use it after any FinalizarDocumento that gave false.
void clsPresentacion::AnotarFalloDocumento() {
    const plat::PrinterFailure& fallo = clsProcesadorImpresion->falloDocumento();
    if (!fallo.failed()) return;
    const QString motivo =
        print_support::FuncModuloImpresion::strMotivoEscritura(*clsGestorMensajes, strIdioma(), fallo);
    // Every later document of the run fails the same way: told once.
    for (const HallazgoSalida& h : m_colHallazgos)
        if (h.strCodigo == QLatin1String("835") && h.strComplemento == motivo) return;
    AnotarHallazgo(QStringLiteral("835"), QStringLiteral("GRV"), motivo);
}

// Turns the last fault of the temporary files into finding 826, with its cause and its folder. An
// error number of 0 adds nothing. The same reason is noted once, though several steps may stumble
// on the same full folder.
void clsPresentacion::AnotarFalloTemporal() {
    const FalloAnexo fallo = UltimoFalloAnexo();
    if (fallo.intError == 0) return;
    const QString motivo = print_support::FuncModuloImpresion::strMotivoEscritura(
        *clsGestorMensajes, strIdioma(), {plat::printerCause(fallo.intError), plat::paths::folderOf(fallo.strFichero)});
    for (const HallazgoSalida& h : m_colHallazgos)
        if (h.strCodigo == QLatin1String("826") && h.strComplemento == motivo) return;
    AnotarHallazgo(QStringLiteral("826"), QStringLiteral("GRV"), motivo);
}

// Gives the presenter's record as the bytes that go ahead of the declarations on the diskette.
// Without a presenter's record the bytes are empty and the result is still true.
bool clsPresentacion::booObtenerFicheroDisquette(QByteArray& p_bytPresentador) {
    const QString titulo = QStringLiteral("Obtener fichero disquette");
    bool bien = true;
    p_bytPresentador.clear();
    if (!objPresentador->colRegistros.isEmpty()) {
        QString registro = objPresentador->colRegistros.first();
        // Both assignments run even if the first fails, because each is a statement of its own
        // that only lowers bien. They work on a copy, so the kept record does not take the "D"
        // mark.
        bien &= plat::trap(titulo, [&] {
            return clsProcesadorFicheros->booFTO_AsignarValor(registro, QStringLiteral("D"), QStringLiteral("SOPORTE"),
                                                              QString(), 0);
        });
        bien &= plat::trap(titulo, [&] {
            return clsProcesadorFicheros->booFTO_AsignarValor(registro, strSelloDigital, QStringLiteral("SELLO"),
                                                              QString(), 0);
        });
        // The line end is added by hand because the record is kept without one, and the
        // declarations' first line follows it directly on the volumes.
        p_bytPresentador = plat::encode(registro) + "\r\n";
    }
    return bien;
}

// Prints one label page for each disk, all with the same OTROS object, in which only the disk
// number changes. With no disks no page is printed, and the result depends on the preparation
// alone.
bool clsPresentacion::booImprimirEtiquetas(bool p_booExistePresentador) {
    const QString titulo = QStringLiteral("Imprimir Etiquetas");
    bool bien = true;
    auto paso = [&](auto&& f) {
        if (!plat::trap(titulo, f)) bien = false;
    };
    const objects::clsgestorObjetos& g = *clsGestorObjetos;
    DatosObjetos datos;
    // The declarant of a declaration filed alone, whose address the labels carry.
    DatosObjetos declarante;
    const QString pagina = p_booExistePresentador ? QStringLiteral("18205") : QStringLiteral("18206");
    paso([&] {
        if (!FEO::booAgregarObjeto(g, OTROS, datos)) return false;
        InstanciaObjeto& otros = *datos.item(OTROS);
        int32_t registros = 0;
        if (p_booExistePresentador) {
            // With a presenter the count is the two totals plus one: 30 donors and 2 declarants
            // give 33. A declaration filed alone uses its TOT_DON as it stands.
            registros = entero(g, PRESENTADOR, QStringLiteral("TOT_DONANTES"), presentador()) +
                        entero(g, PRESENTADOR, QStringLiteral("TOT_DECLARANTES"), presentador()) + 1;
        } else if (!colDeclaraciones.empty()) {
            // Kept outside the step because each label below reads the declarant from it again.
            declarante = colDeclaraciones.front()->datosDeclarante();
            registros = entero(g, DEC_182, QStringLiteral("TOT_DON"), *declarante.item(DEC_182));
        }
        poner(g, OTROS, QStringLiteral("TOTAL_REGISTROS"), registros, otros);
        poner(g, OTROS, QStringLiteral("SELLO"), strSelloDigital, otros);
        poner(g, OTROS, QStringLiteral("DIR_ETIQUETA"),
              FEO::strCalcularDireccionEtiquetas(*this, p_booExistePresentador), otros);
        return true;
    });
    // Without the OTROS object the label has no fields to fill, and the loop below would look up
    // an object that is not there.
    if (!datos.contains(OTROS)) return false;
    int32_t reparto1 = 0;
    // The test keeps zero disks away from reparto, which would raise a division by zero for a run
    // that simply has no labels to print.
    if (m_intTotalDiscos >= 1) paso([&] { reparto1 = reparto(m_intTotalDiscos); });
    const QString tituloPagina = strMensaje(QStringLiteral("960"));
    for (int16_t i = 1; i <= m_intTotalDiscos; ++i) {
        ValoresMAC valores;
        paso([&] {
            ActualizarVentanaProgreso(QStringLiteral("890"), reparto1, QStringLiteral("080"), QString());
            InstanciaObjeto& otros = *datos.item(OTROS);
            // The second of three disks reads "2/3". It is written before the values are gathered,
            // so each page carries its own number.
            poner(g, OTROS, QStringLiteral("DISCO_DE_DISCOS"),
                  QString::number(i) + QLatin1Char('/') + QString::number(m_intTotalDiscos), otros);
            // A label shows the presenter when there is one, and otherwise the lone declarant,
            // matching the page chosen above.
            bool mac = p_booExistePresentador ? g.booObtenerMAC_IMP(presentador(), PRESENTADOR, valores)
                                              : g.booObtenerMAC_IMP(*declarante.item(DECLARANTE), DECLARANTE, valores);
            mac &= g.booObtenerMAC_IMP(otros, OTROS, valores);
            return mac;
        });
        if (!booImprimir(valores, pagina, tituloPagina)) bien = false;
    }
    return bien;
}

}  // namespace declaration_print
