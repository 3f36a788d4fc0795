/*
 * Loads page definitions from a text file and prints pages by handing the caller's values to the
 * matching page object. booCargar fills m_colPaginas, and the print methods look a page up there
 * through pagina, so loading comes first. booInicializarImpresora selects and prepares the
 * printer; apart from the test print, the print methods do not call it themselves.
 * FinalizarDocumento ends the print job and keeps the reason if that fails. Faults in most steps
 * are trapped here and do not reach the caller.
 */
#include "print_support/ClsProcesadorImpresion.h"

#include <QGuiApplication>

#include "platform/FileFailure.h"
#include "platform/Language.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"
#include "print_support/B_Impresion.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace print_support {

namespace {

const QString TituloCarga = QStringLiteral("Carga del procesador de impresión");

// Restores the application title, which names print jobs, whatever happens.
class TituloAplicacion {
  public:
    // The old title is read in the initialiser, before the body sets the new one; the destructor
    // puts it back on every way out of the scope.
    explicit TituloAplicacion(const QString& p_strTitulo)
        : m_anterior(plat::applicationTitle()) {
        plat::setApplicationTitle(p_strTitulo);
    }
    ~TituloAplicacion() { plat::setApplicationTitle(m_anterior); }

  private:
    QString m_anterior;
};

}  // namespace

ClsProcesadorImpresion::ClsProcesadorImpresion()
    : m_objSeparador(std::make_unique<recordformat::clsProcesadorFicheros>()) {}
ClsProcesadorImpresion::~ClsProcesadorImpresion() = default;

bool ClsProcesadorImpresion::booCargar(const QString& p_strFichero) {
    // The old pages go first, so a load that fails leaves only the pages read up to the fault, or
    // none when the file cannot be opened.
    m_colPaginas.clear();
    plat::LineReader lector(plat::LineEnds::CrOrCrLf);
    if (!lector.open(p_strFichero)) {
        plat::showFault(
            TituloCarga,
            plat::localText("No se puede leer el fichero de definición de páginas: %1",
                            "Ezin da orrien definizio-fitxategia irakurri: %1")
                .arg(plat::files::readFailure(p_strFichero)));
        return false;
    }
    bool correcto = true;
    // The first line that fails ends the load.
    while (correcto && !lector.atEnd()) {
        const QString linea = lector.readLine();
        recordformat::Valores items;
        m_objSeparador->booDescomponerRegistro(linea, items, strSeparadorFicheroCarga, 25);
        Campos campos;
        // The list is filled up to 25 texts, so AsignarPropiedades gets at least that many even
        // from a short line.
        for (const plat::Value& v : items) campos.add(recordformat::textoValor(v));
        while (campos.count() < 25) campos.add(QString());
        // The first item decides the kind of line, whatever its case or outer blanks. Lines of
        // another kind, empty ones included, are skipped without a message.
        const QString tipo = plat::upper(plat::trimBlanks(campos.item(1)));
        if (tipo == QStringLiteral("P")) {
            auto pag = std::make_shared<clsPagina>();
            pag->AsignarPropiedades(campos);
            pag->Procesador = this;
            correcto = plat::trap(TituloCarga, [&] {
                // Page codes are the keys of the collection, so a second page with the same code
                // stops the load with its line number.
                if (m_colPaginas.contains(pag->strCodigo))
                    throw plat::Error(QStringLiteral("La página '%1' está definida dos veces (línea %2)")
                                          .arg(pag->strCodigo)
                                          .arg(lector.lineNumber()),
                                      plat::err::KeyInUse);
                m_colPaginas.add(pag, pag->strCodigo);
            });
        } else if (tipo == QStringLiteral("C")) {
            clsPaginaPtr pag;
            correcto = plat::trap(TituloCarga, [&] {
                if (m_colPaginas.isEmpty())
                    throw plat::Error(
                        QStringLiteral("El campo de la línea %1 no tiene página").arg(lector.lineNumber()),
                        plat::err::SubscriptOutOfRange);
                // A field belongs to the page read last, so each page line has to come before its
                // field lines.
                pag = m_colPaginas.item(m_colPaginas.count());
            });
            auto campo = std::make_shared<clsCampoImpresion>();
            campo->AsignarPropiedades(campos);
            // No page means the trap above has failed; correcto is then false and continue leads
            // out of the loop.
            if (!pag) continue;
            // The field also names its page, and a code that differs from the current page's ends
            // the load.
            if (campo->strPagina != pag->strCodigo) {
                plat::msgBox(QStringLiteral("El Campo tiene codigo del tipo no coincidente '") +
                             campo->strDescripcion + QStringLiteral(" a la Pagina'"));
                correcto = false;
            } else {
                pag->AgregarCampo(campo);
            }
        }
    }
    return correcto;
}

void ClsProcesadorImpresion::setStrImpresora(const QString& p_strImpresora) {
    m_strImpresora = plat::trimBlanks(p_strImpresora);
}

QString ClsProcesadorImpresion::strTipoLetra() const {
    // An emptied font name falls back to "COURIER", which is not the same as the member's starting
    // value "COURIER NEW".
    return m_strTipoLetra.isEmpty() ? QStringLiteral("COURIER") : m_strTipoLetra;
}

void ClsProcesadorImpresion::TipoLetra(const QString& p_strTipoLetra) {
    m_strTipoLetra = plat::trimBlanks(p_strTipoLetra);
}

void ClsProcesadorImpresion::TamañoLetra(const QString& p_strTamaño) {
    // An empty text sets 0, while a text that is not a number leaves the size as it was: from 8,
    // "" gives 0 and "abc" keeps 8.
    if (p_strTamaño.isEmpty()) {
        m_dblTamañoLetra = 0;
    } else if (plat::isNumeric(p_strTamaño)) {
        m_dblTamañoLetra = plat::leadingNumber(p_strTamaño);
    }
}

void ClsProcesadorImpresion::Copias(const QString& p_strCopias) {
    if (p_strCopias.isEmpty()) {
        m_lngCopias = 0;
    } else if (plat::isNumeric(p_strCopias)) {
        // If the conversion throws, the assignment is not reached and the former number of copies
        // stays.
        plat::trap(QStringLiteral("Copias"),
                   [&] { m_lngCopias = plat::roundToLong(plat::leadingNumber(p_strCopias)); });
    }
}

void ClsProcesadorImpresion::setStrRutaArchivo(const QString& p_strRuta) {
    m_strRutaArchivo = plat::trimBlanks(p_strRuta);
}

bool ClsProcesadorImpresion::booSeleccionarImpresora() {
    bool r = false;
    const bool ok = plat::trap(QStringLiteral("Error Impresora"), [&] {
        // Without an installed printer the answer is false, and no message is shown here.
        if (plat::installedPrinters().isEmpty()) return;
        r = true;
        if (m_strImpresora.isEmpty()) return;
        const QString nombre = plat::findPrinter(m_strImpresora);
        // An empty or unknown name is no failure: the current printer stays selected and the
        // result is still true. A printer already in use is not selected again.
        if (!nombre.isEmpty() && nombre != plat::printer().deviceName()) plat::printer().select(nombre);
    });
    return ok && r;
}

bool ClsProcesadorImpresion::booInicializarImpresora() {
    if (!booSeleccionarImpresora()) return false;
    // Preparation follows the selection, because its settings go to whichever printer is current.
    B_Impresion::PrepararImpresora();
    // The result is not checked: a printer that refuses the orientation still counts as ready.
    plat::trap(QStringLiteral("Inicializar Impresora"),
               [&] { plat::printer().setOrientation(m_lngOrientacion); });
    return true;
}

clsPagina* ClsProcesadorImpresion::pagina(const QString& p_strPagina, const QString& p_strTitulo) {
    // The pointer belongs to the collection and must not be kept beyond the next booCargar, which
    // clears it.
    if (clsPaginaPtr* p = m_colPaginas.find(plat::trimBlanks(p_strPagina))) return p->get();
    plat::showFault(p_strTitulo, plat::err::description(plat::err::SubscriptOutOfRange));
    plat::msgBox(
        QStringLiteral("No se encuentra la página cuyo código es '") + p_strPagina + QLatin1Char('\''),
        plat::mb::Information, QString());
    return nullptr;
}

bool ClsProcesadorImpresion::ImprimirPagina(const recordformat::Valores& p_Datos, const QString& p_strPagina,
                                            const QString& p_strTitulo, bool p_booImprimirSiempre) {
    TituloAplicacion titulo(p_strTitulo);
    return MAC_ImprimirPagina(p_Datos, p_strPagina, p_booImprimirSiempre);
}

bool ClsProcesadorImpresion::MAC_ImprimirPagina(const recordformat::Valores& p_Datos,
                                                const QString& p_strPagina, bool p_booImprimirSiempre) {
    // Kept apart from the trap's result, because an unknown page raises no fault and would
    // otherwise pass for printed.
    bool hallada = false;
    const bool impresa = plat::trap(QStringLiteral("Imprimir Documento"), [&] {
        clsPagina* pag = pagina(p_strPagina, QStringLiteral("Imprimir Documento"));
        hallada = pag != nullptr;
        if (pag) pag->ImprimirPag(p_Datos, p_booImprimirSiempre);
    });
    return impresa && hallada;
}

void ClsProcesadorImpresion::MAC_ImprimirListado(const recordformat::Valores& p_Datos,
                                                 FilasListado& p_DatosLista, const QString& p_strPagina,
                                                 int32_t p_lngMax, const QString& p_strTitulo) {
    TituloAplicacion titulo(p_strTitulo);
    plat::trap(QStringLiteral("Imprimir Documento"), [&] {
        clsPagina* pag = pagina(p_strPagina, QStringLiteral("Imprimir Documento"));
        if (!pag) return;
        // Checked before the division below; a negative maximum is reported in the same way as
        // zero.
        if (p_lngMax <= 0) throw plat::err::fault(plat::err::DivisionByZero);
        // Rounds up: 25 rows at 10 a sheet give (25 + 9) / 10 = 3 sheets, and no rows give 0, so
        // nothing is printed. The number is fixed before the loop because ImprimirListado receives
        // the list as changeable.
        const int32_t hojas = (p_DatosLista.count() + p_lngMax - 1) / p_lngMax;
        for (int32_t h = 1; h <= hojas; ++h) {
            pag->ImprimirListado(p_Datos, p_DatosLista, p_lngMax);
            // A new page follows every sheet, the last one included, and the printer is prepared
            // again each time.
            B_Impresion::NuevaPagina();
        }
    });
}

void ClsProcesadorImpresion::COL_ImprimirAnexo(ElementosAnexo& p_Datos, const QString& p_strPagina) {
    plat::trap(QStringLiteral("Imprimir Documento"), [&] {
        clsPagina* pag = pagina(p_strPagina, QStringLiteral("Imprimir Documento"));
        if (!pag) return;
        pag->ImprimirAnexo(p_Datos);
        // The annex also ends with a new page, but unlike the listing it leaves the application
        // title alone.
        B_Impresion::NuevaPagina();
    });
}

void ClsProcesadorImpresion::ImprimirDePrueba(const QString& p_strPagina) {
    plat::trap(QStringLiteral("Impresion de prueba"), [&] {
        clsPagina* pag = pagina(p_strPagina, QStringLiteral("Impresion de prueba"));
        // The page is looked up first, so an unknown code leaves the printer untouched.
        if (!pag || !booInicializarImpresora()) return;
        pag->ImprimirPaginaPrueba();
        // The test sheet ends its own document; its result is not passed on, but the reason for a
        // failure stays in m_falloDocumento.
        FinalizarDocumento();
    });
}

bool ClsProcesadorImpresion::FinalizarDocumento() {
    // Cleared first, so after a success no earlier failure is left to be read.
    m_falloDocumento = {};
    try {
        plat::printer().endDoc();
        return true;
    } catch (const plat::PrinterError& e) {
        m_falloDocumento = e.failure();
    } catch (const std::exception&) {
        // A fault without details of its own is recorded as a write error, with the PDF folder or
        // the printer name as the place.
        m_falloDocumento = {plat::PrinterFailure::WriteError,
                            plat::printer().isPdf() ? plat::pdfFolder() : plat::printer().deviceName()};
    }
    return false;
}

int32_t ClsProcesadorImpresion::lngNumPaginas() const {
    return m_colPaginas.count();
}

int32_t ClsProcesadorImpresion::lngNumCampos(const QString& p_strCodigo) const {
    // An unknown code gives 0 without a message. The code is used as it comes, whereas pagina
    // trims it first.
    const clsPaginaPtr* p = m_colPaginas.find(p_strCodigo);
    return p ? (*p)->Campos.count() : 0;
}

QString ClsProcesadorImpresion::strPaginaGrid(int16_t p_intPagina) const {
    QString r;
    plat::trap(QStringLiteral("Grid Página"),
               [&] { r = m_colPaginas.item(p_intPagina)->strPropiedadesGrid(); });
    return r;
}

QString ClsProcesadorImpresion::strCamposGrid(const QString& p_strPagina, int32_t p_lngNumCampo) const {
    QString r;
    plat::trap(QStringLiteral("Grid Campos"),
               [&] { r = m_colPaginas.item(p_strPagina)->Campos.item(p_lngNumCampo)->strPropiedadesGrid(); });
    return r;
}

QString ClsProcesadorImpresion::strCodigoPagina(int16_t p_intPagina) const {
    // Unlike the two grid methods, this one shows nothing on a fault and simply returns an empty
    // code.
    try {
        return m_colPaginas.item(p_intPagina)->strCodigo;
    } catch (const std::exception&) {
        return QString();
    }
}

}  // namespace print_support
