#pragma once
// The page printer: loads a page-definition file ("@"-separated lines, "P"
// a page with its background picture, "C" a field of it), selects and
// prepares the printer and prints pages from value collections: one sheet,
// a listing over several sheets, an annex sheet and a test sheet.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/Collection.h"
#include "platform/printer/Printer.h"
#include "print_support/clsPagina.h"

namespace recordformat {
class clsProcesadorFicheros;
}

namespace print_support {

class ClsProcesadorImpresion {
  public:
    ClsProcesadorImpresion();
    ~ClsProcesadorImpresion();

    QString strSeparadorFicheroCarga = QStringLiteral("@");
    QString strBorradorWMF;

    bool booCargar(const QString& p_strFichero);
    bool booInicializarImpresora();

    // False when the page is unknown or could not be printed (its box shown).
    bool ImprimirPagina(const recordformat::Valores& p_Datos, const QString& p_strPagina,
                        const QString& p_strTitulo, bool p_booImprimirSiempre);
    bool MAC_ImprimirPagina(const recordformat::Valores& p_Datos, const QString& p_strPagina,
                            bool p_booImprimirSiempre);
    void MAC_ImprimirListado(const recordformat::Valores& p_Datos, FilasListado& p_DatosLista,
                             const QString& p_strPagina, int32_t p_lngMax, const QString& p_strTitulo);
    void COL_ImprimirAnexo(ElementosAnexo& p_Datos, const QString& p_strPagina);
    void ImprimirDePrueba(const QString& p_strPagina);
    // False when the document under way could not be written out; why is
    // kept (falloDocumento) until the next end of a document.
    bool FinalizarDocumento();
    const plat::PrinterFailure& falloDocumento() const { return m_falloDocumento; }

    QString strImpresora() const { return m_strImpresora; }
    void setStrImpresora(const QString& p_strImpresora);
    int32_t lngOrientacion() const { return m_lngOrientacion; }
    void setLngOrientacion(int32_t p_lngOrientacion) { m_lngOrientacion = p_lngOrientacion; }
    QString strTipoLetra() const;
    void TipoLetra(const QString& p_strTipoLetra);
    double dblTamañoLetra() const { return m_dblTamañoLetra; }
    void TamañoLetra(const QString& p_strTamaño);
    int32_t lngCopias() const { return m_lngCopias; }
    void Copias(const QString& p_strCopias);
    QString strRutaArchivo() const { return m_strRutaArchivo; }
    void setStrRutaArchivo(const QString& p_strRuta);

    int32_t lngNumPaginas() const;
    int32_t lngNumCampos(const QString& p_strCodigo) const;
    QString strPaginaGrid(int16_t p_intPagina) const;
    QString strCamposGrid(const QString& p_strPagina, int32_t p_lngNumCampo) const;
    QString strCodigoPagina(int16_t p_intPagina) const;

  private:
    bool booSeleccionarImpresora();
    // The loaded page, or null after the two boxes that name the code.
    clsPagina* pagina(const QString& p_strPagina, const QString& p_strTitulo);

    plat::Collection<clsPaginaPtr> m_colPaginas;
    std::unique_ptr<recordformat::clsProcesadorFicheros> m_objSeparador;
    QString m_strImpresora;
    int32_t m_lngOrientacion = 1;
    int32_t m_lngCopias = 1;
    QString m_strTipoLetra = QStringLiteral("COURIER NEW");
    double m_dblTamañoLetra = 8;
    QString m_strRutaArchivo;
    plat::PrinterFailure m_falloDocumento;
};

}  // namespace print_support
