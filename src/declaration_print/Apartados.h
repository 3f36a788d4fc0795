#pragma once
// What a run keeps on disk instead of in memory, as bytes: the declarant's
// instances of a declaration read whole, until its copies are printed, and
// the barcode blocks counted for a declaration, until they are drawn. The
// bytes live as long as the run, on the machine that wrote them.
#include <QByteArray>

#include "declaration_print/FuncionesEspecialesObjetos.h"

namespace packaging {
class clsPDF;
}

namespace declaration_print::apartados {

// Instances of objects, each made as FuncionesEspecialesObjetos::
// booAgregarObjeto makes it, as bytes: every value with the position its
// property has in a new instance, in the instance's own order. False, with
// nothing to keep, when an instance holds a value that the bytes do not
// carry (a date, an object) or keys other than a new instance's.
bool booBytesInstancias(const objects::clsgestorObjetos& p_Gestor, const DatosObjetos& p_Datos, QByteArray& p_bytes);
// New instances holding those values, their properties in the same order.
// Throws when the bytes are not such.
DatosObjetos instanciasDeBytes(const objects::clsgestorObjetos& p_Gestor, const QByteArray& p_bytes);

// The blocks a generator counted, as bytes; and a generator given them back,
// ready to draw them. Throws when the bytes are not such.
QByteArray bytesBloques(const packaging::clsPDF& p_Generador);
void ponerBloques(const QByteArray& p_bytes, packaging::clsPDF& p_Generador);

}  // namespace declaration_print::apartados
