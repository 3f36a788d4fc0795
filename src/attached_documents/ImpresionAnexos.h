#pragma once
// The printing of a stored document on its official pages, once per copy
// the user asks for: the free texts go into the pages' listing areas, and
// what does not fit follows as additional sheets of a plain report.
#include <QString>
#include <cstdint>

#include "objects/InstanciaObjeto.h"

namespace attached_documents {

class clsDocumentoAnexo;

namespace ImpresionAnexos {

// The number of additional sheets a text takes at 100 characters a line and
// 65 lines a sheet.
int32_t CalcularNumeroHojas(const QString& p_strTexto);
// Prints the document loaded into the collection (and prepared by Tratar):
// the answer and the letter on one page, the appeal on two. p_strTitulo is
// the title the application shows while it prints.
void ImprimirDocumento(clsDocumentoAnexo& p_objDocumento, objects::DatosObjetos& p_colObjetos,
                       const QString& p_strIdioma, const QString& p_strTitulo);
// One overflowing text as additional sheets on the chosen printer.
void ImprimirHojasAdicionales(const QString& p_strTexto, bool p_booDocumentacion, const QString& p_strTituloCas,
                              const QString& p_strTituloEus, const QString& p_strIdioma, const QString& p_strNif,
                              const QString& p_strNombre, const QString& p_strImpresora);

}  // namespace ImpresionAnexos

}  // namespace attached_documents
