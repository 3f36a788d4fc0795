#pragma once
// The attached-documents library started on a copy of the staged "_AX"
// folder, with the Windows folder ("OZK.INI") and the PDF printer's folder
// in temporary folders of the test, and short ways to make instances, set
// and read their values and look at the database from outside the library.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "objects/InstanciaObjeto.h"
#include "platform/Value.h"
#include "support/ConMensajes.h"
#include "support/TestSupport.h"

namespace anexos_test {

// Valid identification numbers of a person and of two entities.
inline const QString kNifPersona = QStringLiteral("12345678Z");
inline const QString kNifAsociacion = QStringLiteral("G76543214");
inline const QString kNifSociedad = QStringLiteral("B12345674");

// The program folder with a copy of "_AX" and nothing started.
class Carpetas : public tessal_test::ConMensajes {
  protected:
    void SetUp() override;
    void TearDown() override;
    QString programa() const { return m_copia.path(); }
    QString pdf() const { return m_pdf.path(); }
    QString ozk() const;
    // The PDF files written so far, in order.
    QStringList documentosPdf() const;
    // The text of a PDF, pdftotext -layout.
    QString textoPdf(const QString& fichero) const;

  private:
    tessal_test::StagedCopy m_copia;
    tessal_test::TempFolder m_windows, m_pdf;
};

// The library started (not in test mode) for the whole test.
class Entorno : public Carpetas {
  protected:
    void SetUp() override;
    void TearDown() override;

    objects::InstanciaObjetoPtr nuevo(const QString& objeto);
    void poner(const QString& objeto, const QString& propiedad, const plat::Value& valor,
               objects::InstanciaObjeto& i);
    QString texto(const QString& objeto, const QString& propiedad, const objects::InstanciaObjeto& i);
    objects::InstanciaObjetoPtr rellenar(const QString& objeto,
                                         std::initializer_list<std::pair<const char*, plat::Value>> valores);
    // Runs a statement on the database through the library's connection.
    void sql(const QString& sentencia);
    // The rows of a query, each its columns joined by "|".
    QStringList filas(const QString& consulta);
};

}  // namespace anexos_test
