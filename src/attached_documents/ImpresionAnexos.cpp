/*
 * Prints one loaded document, copy by copy, on numbered page forms. ImprimirDocumento gathers the
 * print settings, writes the place and date of signature into the row and turns the row into a
 * table of page values; the type then decides between one shared page and the two pages of an
 * appeal. The page functions cut the long texts into listing rows, and what is left over goes to
 * ImprimirHojasAdicionales. The value table is shared by all pages and copies, so keys added for
 * one are still there for the next.
 */
#include "attached_documents/ImpresionAnexos.h"

#include <QApplication>

#include "attached_documents/BFG_FOR.h"
#include "attached_documents/PRINCIPAL.h"
#include "attached_documents/clsDocumentoAnexo.h"
#include "attached_documents/clsInformeBase.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "recordformat/Valores.h"

namespace attached_documents::ImpresionAnexos {

namespace {

// The hourglass while a document prints.
class Reloj {
  public:
    // Override cursors form a stack in Qt, so the restore in the destructor must match this call
    // one for one. Without an application object both are skipped.
    Reloj() {
        if (QApplication::instance()) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Reloj() {
        if (QApplication::instance()) QApplication::restoreOverrideCursor();
    }
};

QString texto(const QString& p_strObjeto, const QString& p_strPropiedad, const objects::InstanciaObjeto& p_colDatos) {
    QString v;
    gobjGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, v, p_colDatos);
    return v;
}

bool enBlanco(const QString& s) {
    return plat::trimBlanks(s).isEmpty();
}

// Removes before adding because the table outlives a copy: from the second copy on, the sheet
// counts of the first are already in it.
void poner(recordformat::Valores& p_valores, const QString& p_strClave, const QString& p_strValor) {
    if (p_valores.contains(p_strClave)) p_valores.remove(p_strClave);
    p_valores.add(plat::Value(p_strValor), p_strClave);
}

// What the page functions need for one print run. documento and datos are references, so the
// caller's objects must outlive it.
struct Impresion {
    clsDocumentoAnexo& documento;
    objects::InstanciaObjeto& datos;
    QString idioma, titulo, nif, nombre, impresora;
    bool euskera() const { return idioma == u"E"; }
};

// The answer and the letter: one page whose listing holds the allegations
// (17 lines) beside the documentation (6 lines), both of 100 characters.
void ImprimirUnaPagina(Impresion& p, recordformat::Valores& p_valores, int16_t p_intCopias) {
    const NombresDocumento& n = p.documento.nombres();
    const bool requerimiento = n.tipo == TipoDocumento::Requerimiento;
    // The Basque form is numbered ten above the Castilian one: 1 and 11 for the answer, 2 and 12
    // for the letter.
    const QString pagina = requerimiento ? (p.euskera() ? u"11"_qs : u"1"_qs) : (p.euskera() ? u"12"_qs : u"2"_qs);
    const QString claveAleg = requerimiento ? u"K_58"_qs : u"K_26"_qs;
    const QString claveDoc = requerimiento ? u"K_59"_qs : u"K_27"_qs;
    // A plain page reads the listing keys too.
    for (const QString& k : {claveAleg, claveDoc})
        if (!p_valores.contains(k)) p_valores.add(plat::Value(QString()), k);
    // The texts are cut afresh for each copy, as the rows and both remainders are local to the
    // turn.
    for (int16_t copia = 1; copia <= p_intCopias; ++copia) {
        print_support::FilasListado filas;
        QString restoAleg, restoDoc;
        plat::trap(QStringLiteral("Cargar listado"), [&] {
            const QString documentacion = texto(n.strObjeto, n.strPrefijo + u"CON_DOC"_qs, p.datos);
            const QString alegaciones = texto(n.strObjeto, n.strPrefijo + u"CON_ALEG"_qs, p.datos);
            plat::Collection<QString> lineasAleg, lineasDoc;
            if (!enBlanco(alegaciones)) PRINCIPAL::TextoAColeccion(lineasAleg, alegaciones, 17, 100, restoAleg);
            if (!enBlanco(documentacion)) PRINCIPAL::TextoAColeccion(lineasDoc, documentacion, 6, 100, restoDoc);
            // The two texts share rows, so the longer one sets the count. With 17 lines of
            // allegations and 6 of documentation there are 17 rows, and rows 7 to 17 carry an
            // empty documentation value. Lines count from 1.
            const int filasListado = std::max(lineasAleg.count(), lineasDoc.count());
            for (int r = 1; r <= filasListado; ++r) {
                auto fila = recordformat::nuevosValores();
                fila->add(plat::Value(r <= lineasAleg.count() ? lineasAleg.item(r) : QString()), claveAleg);
                fila->add(plat::Value(r <= lineasDoc.count() ? lineasDoc.item(r) : QString()), claveDoc);
                filas.add(fila);
            }
        });
        gobjProcesadorImpresion->booInicializarImpresora();
        // Texts of blanks alone give no line; the page is printed without them.
        if (!filas.isEmpty()) {
            // The additional sheets follow the listing and come before FinalizarDocumento ends the
            // copy, allegations ahead of documentation.
            gobjProcesadorImpresion->MAC_ImprimirListado(p_valores, filas, pagina, 18, p.titulo);
            if (!enBlanco(restoAleg))
                ImprimirHojasAdicionales(restoAleg, false, n.strTituloCas, n.strTituloEus, p.idioma, p.nif, p.nombre,
                                         p.impresora);
            if (!enBlanco(restoDoc))
                ImprimirHojasAdicionales(restoDoc, true, n.strTituloCas, n.strTituloEus, p.idioma, p.nif, p.nombre,
                                         p.impresora);
        } else {
            gobjProcesadorImpresion->ImprimirPagina(p_valores, pagina, p.titulo, false);
        }
        gobjProcesadorImpresion->FinalizarDocumento();
    }
}

// One page of the appeal with its text: the listing, the count of
// additional sheets, then the sheets.
void ImprimirPaginaRecurso(Impresion& p, recordformat::Valores& p_valores, bool p_booAlegaciones) {
    // Allegations use form 3 or 13 with up to 14 lines, documentation form 4 or 14 with up to 16,
    // both at 95 characters a line. The caller starts and finishes the printer document, since
    // both pages belong to one.
    const NombresDocumento& n = p.documento.nombres();
    const QString pagina = p_booAlegaciones ? (p.euskera() ? u"13"_qs : u"3"_qs) : (p.euskera() ? u"14"_qs : u"4"_qs);
    print_support::FilasListado filas;
    QString resto;
    bool conTexto = false;
    plat::trap(QStringLiteral("Cargar listado"), [&] {
        const QString t = texto(n.strObjeto, p_booAlegaciones ? u"RECU_ALEGACION"_qs : u"RECU_DOC"_qs, p.datos);
        if (enBlanco(t)) return;
        plat::Collection<QString> lineas;
        PRINCIPAL::TextoAColeccion(lineas, t, p_booAlegaciones ? 14 : 16, 95, resto);
        const QString clave = p_booAlegaciones ? u"K_103"_qs : u"K_111"_qs;
        for (const QString& l : lineas) {
            auto fila = recordformat::nuevosValores();
            fila->add(plat::Value(l), clave);
            filas.add(fila);
        }
        // The count has to be in the table before the listing call below, which prints from that
        // table. The documentation page takes it under two keys.
        const QString hojas = BFG_FOR::strLongVAL_PAN(CalcularNumeroHojas(resto));
        for (const QString& k : p_booAlegaciones ? QStringList{u"K_104"_qs} : QStringList{u"K_112"_qs, u"K_113"_qs})
            poner(p_valores, k, hojas);
        // Set last, so a failure part way through leads to the plain page and not to a half-filled
        // listing.
        conTexto = true;
    });
    if (conTexto && !filas.isEmpty()) {
        gobjProcesadorImpresion->MAC_ImprimirListado(p_valores, filas, pagina, p_booAlegaciones ? 15 : 17, p.titulo);
        if (!enBlanco(resto))
            ImprimirHojasAdicionales(resto, !p_booAlegaciones, n.strTituloCas, n.strTituloEus, p.idioma, p.nif,
                                     p.nombre, p.impresora);
    } else {
        // The plain page still gets its listing key, with an empty value, unless the table already
        // has it.
        for (const QString& k : p_booAlegaciones ? QStringList{u"K_103"_qs} : QStringList{u"K_111"_qs})
            if (!p_valores.contains(k)) p_valores.add(plat::Value(QString()), k);
        gobjProcesadorImpresion->ImprimirPagina(p_valores, pagina, p.titulo, false);
    }
}

}  // namespace

// Takes the text apart line by line. For abc, CR, LF, def the first turn counts abc, then the tail
// def adds round(3 / 100) + 1 = 1, which makes 2 lines and 1 sheet. An empty text gives 0.
int32_t CalcularNumeroHojas(const QString& p_strTexto) {
    int32_t hojas = 0;
    plat::trap(QStringLiteral("Calcular nº Hojas"), [&] {
        int32_t lineas = 0;
        QString resto = p_strTexto;
        while (!resto.isEmpty()) {
            const qsizetype p = resto.indexOf(u'\r');
            if (p < 0) {
                lineas += plat::roundToLong(static_cast<double>(resto.size()) / 100) + 1;
                break;
            }
            ++lineas;
            // With the carriage return at a position below 99, the line goes together with the
            // return and the character after it, the line feed of a CR LF pair. Otherwise 100
            // characters are taken as one line and the remainder goes round again.
            resto = p < 99 ? resto.mid(p + 2) : resto.mid(100);
        }
        // Rounds up: 65 lines take 1 sheet, 66 take 2 and 0 take none.
        hojas = lineas / 65 + (lineas % 65 ? 1 : 0);
    });
    return hojas;
}

void ImprimirHojasAdicionales(const QString& p_strTexto, bool p_booDocumentacion, const QString& p_strTituloCas,
                              const QString& p_strTituloEus, const QString& p_strIdioma, const QString& p_strNif,
                              const QString& p_strNombre, const QString& p_strImpresora) {
    plat::trap(QStringLiteral("Imprimir listado"), [&] {
        clsInformeBase informe;
        QString t = p_strTexto;
        // Makes sure the text ends in a carriage return. The empty test goes first because back()
        // needs a string with at least one character.
        if (t.isEmpty() || t.back() != u'\r') t += u'\r';
        const bool euskera = p_strIdioma == u"E";
        informe.m_Texto = t;
        informe.Orientacion = 1;
        informe.strTitulo = euskera ? p_strTituloEus : p_strTituloCas;
        informe.strSubTitulo = euskera ? (p_booDocumentacion ? u"Agiria"_qs : u"Alegazioak"_qs) + u": orri gehigarriak"_qs
                                       : (p_booDocumentacion ? u"Documentación"_qs : u"Alegaciones"_qs) +
                                             u": hojas adicionales"_qs;
        informe.Literal_Total.clear();
        // The sheets go to the printer the user chose. Their footer is the
        // Castilian one whatever the document's language: the report is given
        // no language.
        informe.strImpresora = p_strImpresora;
        informe.AddLineaCabecera();
        informe.AddItemCabecera(euskera ? u"IFZ: "_qs : u"NIF: "_qs, 5);
        informe.AddItemCabecera(p_strNif, 10);
        informe.AddItemCabecera(u" - "_qs, 3);
        informe.AddItemCabecera(p_strNombre, 40);
        informe.ModoTexto = true;
        // Called last, once the text, titles, printer and heading have all been set on the report.
        informe.Inicializar();
    });
}

void ImprimirDocumento(clsDocumentoAnexo& p_objDocumento, objects::DatosObjetos& p_colObjetos,
                       const QString& p_strIdioma, const QString& p_strTitulo) {
    plat::trap(QStringLiteral("Imprimir Documento"), [&] {
        const NombresDocumento& n = p_objDocumento.nombres();
        // The collection must already hold the document's row. datos refers to the caller's
        // instance, so the signature written below stays in it after printing.
        objects::InstanciaObjeto& datos = *p_colObjetos.item(n.strObjeto);
        Impresion p{p_objDocumento, datos, p_strIdioma, p_strTitulo, QString(), QString(), QString()};
        p_objDocumento.RecuperarDatosIdentificativos(p_colObjetos, p.nif, p.nombre);
        QString lugar, fecha;
        int16_t copias = 0;
        // Fills the printer and the number of copies as well as the place and date. A false result
        // ends the run before the signature is written or the cursor changed.
        if (!PRINCIPAL::booRecuperarDatosImpresion(p_strIdioma, lugar, fecha, p.impresora, copias)) return;
        Reloj reloj;
        // Written before booObtenerMAC_IMP reads the row, or the page values would lack it. With
        // an empty place the outer trim removes the joining blank and leaves the date alone.
        gobjGestorObjetos->AsignarValor(n.strObjeto, n.strPrefijo + u"FIRMA_FEC"_qs,
                                        plat::Value(plat::trimBlanks(plat::trimBlanks(lugar) + u' ' + fecha)), datos);
        objects::ValoresMAC mac;
        gobjGestorObjetos->booObtenerMAC_IMP(datos, n.strObjeto, mac, false);
        recordformat::Valores valores = recordformat::valoresDe(mac);
        gobjProcesadorImpresion->setStrImpresora(p.impresora);
        if (copias < 1) return;
        if (n.tipo != TipoDocumento::Recurso) {
            ImprimirUnaPagina(p, valores, copias);
            return;
        }
        // Each copy is one printer document holding both pages, allegations first.
        for (int16_t copia = 1; copia <= copias; ++copia) {
            gobjProcesadorImpresion->booInicializarImpresora();
            ImprimirPaginaRecurso(p, valores, true);
            ImprimirPaginaRecurso(p, valores, false);
            gobjProcesadorImpresion->FinalizarDocumento();
        }
    });
}

}  // namespace attached_documents::ImpresionAnexos
