#pragma once
// The attached-documents library's own managers and the procedures that its
// document classes and windows share.
//
// The library never uses the main program's managers: every entry into one
// of its documents starts a set of its own on "_AX/AX.MDB" and the page
// definitions under "_AX" of the program folder (booInicializar), and
// releases it when the entry ends (Finalizar). Between the two, the classes
// and windows use the globals below directly.
#include <QString>
#include <cstdint>
#include <memory>

#include "attached_documents/clsValidaciones.h"
#include "catalogues/clsGestorMensajes.h"
#include "objects/InstanciaObjeto.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Collection.h"
#include "print_support/ClsProcesadorImpresion.h"
#include "screens/clsGestorPantallas.h"
#include "storage/clsGestorConexSQL.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace attached_documents {

// One person of a document, texts keyed "NIF", "NOM", "VIA", "NUM", "PISO",
// "ESC", "PTA", "CPO", "MUN", "PRO", "TEL", "EMAIL". Shared by reference
// between a document class and its windows.
using DatosPersonaDocumento = plat::Collection<QString>;
using DatosPersonaDocumentoPtr = std::shared_ptr<DatosPersonaDocumento>;

// Set by PRINCIPAL::booInicializar; empty before it and after Finalizar.
extern std::shared_ptr<storage::clsInterfazAlmacDAO36> gobjBDDocumentos;
extern std::shared_ptr<catalogues::clsGestorMensajes> gobjGestorMensajes;
extern std::shared_ptr<screens::clsGestorPantallas> gobjGestorPantallas;
extern std::shared_ptr<objects::clsgestorObjetos> gobjGestorObjetos;
extern std::shared_ptr<storage::clsGestorConexSQL> gobjGestorConexiones;
extern std::shared_ptr<print_support::ClsProcesadorImpresion> gobjProcesadorImpresion;

namespace PRINCIPAL {

// Paths below the program folder.
QString strRutaBaseDatos();
QString strRutaDefinicionPaginas();
QString strRutaBorrador();
QString strRutaImagenes();

// The six managers, new, in their order; false at the first that fails (it
// says why). In test mode the pages carry the draft picture.
bool booInicializar(bool p_booPruebas);
void Finalizar();

// The first row of the connection's first SELECT, built from the values in
// p_colObjetos, moved into the objects; false when no row came back.
bool booRecuperarDatosConexion(const QString& p_strConexion, objects::DatosObjetos& p_colObjetos,
                               storage::clsGestorConexSQL& p_objGestorConexiones,
                               objects::clsgestorObjetos& p_objGestorObjetos,
                               storage::clsInterfazAlmacDAO36* p_objBD = nullptr);

// Shows the first finding of a check under the title and gives back its
// property; as a question, p_booRespuesta becomes true on Yes and is left
// alone otherwise.
void MostrarError(const ListaErroresDocumento& p_colErrores, const QString& p_strObjeto, const QString& p_strIdioma,
                  const QString& p_strTitulo, QString& p_strPropiedad, bool p_booPregunta, bool& p_booRespuesta);

// Word-wraps the text into the lines, up to p_intMaxLineas items in all, of
// at most p_intAncho characters (a broken line keeps its blank at the end);
// what did not fit comes back in p_strResto, ending with a carriage return.
void TextoAColeccion(plat::Collection<QString>& p_colLineas, const QString& p_strTexto, int16_t p_intMaxLineas,
                     int16_t p_intAncho, QString& p_strResto);

bool booExistePersona(const QString& p_strNIF);

// The print options dialog; true when accepted, and then place, date,
// printer and copies.
bool booRecuperarDatosImpresion(const QString& p_strIdioma, QString& p_strLocalidad, QString& p_strFecha,
                                QString& p_strImpresora, int16_t& p_intCopias);

// Adds the missing keys of a person as empty texts.
void CompletarPersona(DatosPersonaDocumento& p_colPersona);

// The digits of the text, which is trimmed in place.
QString strObtenerModelo(QString& p_strTexto);

// The period's text in the language ("E" Basque, else Castilian).
QString strDescripcionPeriodo(const QString& p_strOrden, const QString& p_strIdioma);

}  // namespace PRINCIPAL

}  // namespace attached_documents
