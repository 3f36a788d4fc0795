/*
 * Prints one page of a form: the background image, the draft marks if there are any, and then the
 * fields on top. A page gets its properties from a definition record and its fields one by one,
 * and is then printed as a single sheet, a listing, an annex or a test page. Unless printing is
 * forced, whether a sheet or listing page is needed depends on its vital fields. Only the single
 * sheet starts a new page afterwards; the other ways leave that to the caller.
 */
#include "print_support/clsPagina.h"

#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"
#include "print_support/B_Impresion.h"
#include "print_support/ClsProcesadorImpresion.h"

namespace print_support {

// The type is qualified because Campos inside the class is the page's own field collection. In
// field 5 only "S", in either case and with blanks around it, marks the page as vital.
void clsPagina::AsignarPropiedades(const print_support::Campos& p_Datos) {
    plat::trap(QStringLiteral("Asignar Propiedades"), [&] {
        strCodigo = plat::upper(plat::trimBlanks(p_Datos.item(2)));
        strDescripcion = plat::trimBlanks(p_Datos.item(3));
        strFichero = plat::upper(plat::trimBlanks(p_Datos.item(4)));
        strTag = plat::upper(plat::trimBlanks(p_Datos.item(6)));
        booVital = plat::upper(plat::trimBlanks(p_Datos.item(5))) == QStringLiteral("S");
    });
}

// The field keeps a plain pointer back to this page, so the page must stay at the same address for
// as long as its fields are used.
void clsPagina::AgregarCampo(const clsCampoImpresionPtr& p_Campo) {
    plat::trap(QStringLiteral("Agregar Campo"), [&] {
        Campos.add(p_Campo);
        p_Campo->Pagina = this;
    });
}

QString clsPagina::strPropiedadesGrid() const {
    const QChar tab = QLatin1Char('\t');
    return strCodigo + tab + strDescripcion + tab + strFichero + tab +
           (booVital ? QStringLiteral("S") : QStringLiteral("N")) + tab + strTag;
}

// Fields count from 1; a number outside the list gives an empty text.
QString clsPagina::strPropiedadesCampos(int32_t p_lngNum) const {
    try {
        return Campos.item(p_lngNum)->strPropiedadesGrid();
    } catch (const std::exception&) {
        return QString();
    }
}

QString clsPagina::strRutaFondo() const {
    return (Procesador ? Procesador->strRutaArchivo() : QString()) + QLatin1Char('\\') + strFichero;
}

// A vital page always prints. Any other prints only if at least one of its vital fields has a
// non-blank value, so a page with no vital fields at all is left out.
bool clsPagina::booDebeImprimirse(const recordformat::Valores& p_Datos, const QString& p_strTitulo) {
    if (booVital) return true;
    bool imprimir = false;
    const bool decidido = plat::trap(p_strTitulo, [&] {
        for (const clsCampoImpresionPtr& c : Campos) {
            if (!c->booVital) continue;
            if (!plat::trimBlanks(c->strValor(p_Datos)).isEmpty()) {
                imprimir = true;
                return;
            }
        }
    });
    // A fault while deciding prints the page rather than lose it.
    return imprimir || !decidido;
}

void clsPagina::ImprimirPag(const recordformat::Valores& p_Datos, bool p_booImprimirSiempre) {
    if (!p_booImprimirSiempre && !booDebeImprimirse(p_Datos, QStringLiteral("Imprimir Pagina"))) return;
    ImprimirCampos(p_Datos);
}

void clsPagina::ImprimirCampos(const recordformat::Valores& p_Datos) {
    plat::trap(QStringLiteral("Imprimir Página"), [&] {
        ImprimirPreImpreso();
        for (const clsCampoImpresionPtr& c : Campos) c->ImprimirCampo(p_Datos);
    });
    // Outside the trap, so the sheet ends even after a fault and the next page does not print over
    // it.
    B_Impresion::NuevaPagina();
}

// When the page is not needed the rows stay in p_DatosList, untouched.
void clsPagina::ImprimirListado(const recordformat::Valores& p_Datos, FilasListado& p_DatosList,
                                int32_t p_lngMax) {
    if (!booDebeImprimirse(p_Datos, QStringLiteral("Imprimir listado"))) return;
    ImprimirPaginaListado(p_Datos, p_DatosList, p_lngMax);
}

// Prints the ordinary fields once, then up to p_lngMax rows, taking each printed row off the list.
// With 25 rows and a maximum of 10, the first call leaves 15 for the next page.
void clsPagina::ImprimirPaginaListado(const recordformat::Valores& p_Datos, FilasListado& p_DatosList,
                                      int32_t p_lngMax) {
    plat::trap(QStringLiteral("Imprimir Página Listado"), [&] {
        ImprimirPreImpreso();
        for (const clsCampoImpresionPtr& c : Campos)
            if (!c->booTabla) c->ImprimirCampo(p_Datos);
        // Fixed before the loop, because the removals shrink the list while r goes on counting the
        // printed positions.
        const int32_t n = std::min<int32_t>(p_lngMax, p_DatosList.count());
        for (int32_t r = 1; r <= n; ++r) {
            // Always the first row: removing it moves the next one into its place.
            const recordformat::ValoresPtr fila = p_DatosList.item(1);
            for (const clsCampoImpresionPtr& c : Campos)
                if (c->booTabla && fila) c->ImprimirCampoListado(*fila, r);
            p_DatosList.remove(1);
        }
    });
}

// Prints the background once and then every element, leaving p_Datos empty.
void clsPagina::ImprimirAnexo(ElementosAnexo& p_Datos) {
    plat::trap(QStringLiteral("Imprimir Anexo"), [&] { ImprimirPreImpreso(); });
    while (!p_Datos.isEmpty()) {
        plat::trap(QStringLiteral("Imprimir Anexo"), [&] {
            clsCampoImpresion campo;
            campo.Pagina = this;
            if (const recordformat::ValoresPtr& item = p_Datos.item(1)) campo.ImprimirAnexo(*item);
        });
        // Removed outside the trap, so an element that fails is dropped too and the loop is sure
        // to end.
        p_Datos.remove(1);
    }
}

void clsPagina::ImprimirPaginaPrueba() {
    plat::quietly([&] { ImprimirPreImpreso(); });
    // Each field is wrapped on its own, so one that fails does not keep the rest off the test
    // page.
    for (const clsCampoImpresionPtr& c : Campos) plat::quietly([&] { c->ImprimirCampoPrueba(); });
}

// A page without an image name raises an error inside the trap; the draft marks are still drawn,
// since they come after it.
void clsPagina::ImprimirPreImpreso() {
    plat::trap(QStringLiteral("Imprimir Preimpreso"), [&] {
        if (strFichero.isEmpty())
            throw plat::Error(QStringLiteral("La página '%1' no tiene imagen de fondo").arg(strCodigo),
                              plat::err::FileNotFound);
        plat::printer().drawPicture(strRutaFondo(), 0, 0);
    });
    ImprimirBorrador();
}

void clsPagina::ImprimirBorrador() {
    if (!Procesador) return;
    const QString borrador = plat::trimBlanks(Procesador->strBorradorWMF);
    // No draft image configured means a valid copy: neither the marks nor the notice are printed.
    if (borrador.isEmpty()) return;
    auto& p = plat::printer();
    // Combined with the sheet as an AND: its colours darken what lies under
    // them and its white leaves it, in every output, PDF included.
    const int posiciones[4][2] = {{0, 0}, {4000, 2000}, {4000, 7000}, {4000, 12000}};
    for (const auto& xy : posiciones)
        plat::quietly([&] { p.drawPicture(borrador, xy[0], xy[1], plat::prn::PictureAnd); });
    plat::quietly([&] {
        // Printing text starts at the current position, so it is set to the sheet's origin first.
        p.setCurrentX(0);
        p.setCurrentY(0);
        p.printText(QStringLiteral("Ejemplar no válido para su presentación."));
    });
}

}  // namespace print_support
