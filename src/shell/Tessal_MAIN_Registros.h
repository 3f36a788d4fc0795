#pragma once
// The shared record procedures of the start-up module: messages by group
// and number, loading an instance through a named SQL connection, the file
// texts of amounts and duplicated fields, queries on the data database, the
// presenter window under its record lock and the internal number of a donor
// without one. They keep no state and work on the global managers.
#include <QString>
#include <cstdint>

#include "objects/InstanciaObjeto.h"
#include "objects/clsgestorObjetos.h"
#include "common/IAlmacenDatos.h"
#include "storage/clsGestorConexSQL.h"

namespace shell::Tessal_MAIN {

// The message of that group and number in the language ("E" Basque, any
// other Castilian); empty when the catalogue has none.
QString strObtenerMensaje(const QString& p_strGrupo, int32_t p_lngNumero, const QString& p_strIdioma);

// Fills the instances of the connection's objects, which hold their key
// values, from the first row of the connection's first SELECT on the
// storage object (the data database when none). False when a statement
// could not be made or run, no row matched (no message for that), or the
// row could not be written into the instances.
bool booRecuperarDatosConexion(const QString& p_strConexion, objects::DatosObjetos& p_Datos,
                               storage::clsGestorConexSQL& p_GestorConexiones,
                               const objects::clsgestorObjetos& p_GestorObjetos,
                               storage::IAlmacenDatos* p_Almacen = nullptr);

// The file texts of the object's amounts (tag holding "IMP") lose every ".".
void ConvertirImportes(objects::ValoresMAC& p_MAC, const objects::clsgestorObjetos& p_GestorObjetos,
                       const QString& p_strObjeto);
// Each "C" + n part of a property's tag copies its file text to "K_" + n;
// a key already present keeps its text.
void AgregarDatosDuplicados(objects::ValoresMAC& p_MAC, const objects::clsgestorObjetos& p_GestorObjetos,
                            const QString& p_strObjeto);

bool booExistePresentador();
bool booExisteDeclarante(const QString& p_strNif);
bool booTieneDonantes(const QString& p_strNifDeclarante);
int32_t lngNumeroDeclarantes();
QString strObtenerMarcaEnEspecie(int32_t p_lngCodigoDonante);
QString strObtenerMarcaRevocacion(int32_t p_lngCodigoDonante);

// Opens the presenter window modally, the stored presenter locked for it
// (the window's own buttons release the lock); a lock held by another
// workstation shows PAN 65 and opens nothing.
void DatosPresentador(const QString& p_strIdioma);

// "~~" followed by the donor code in at least seven digits.
QString strObtenerNifInterno(int32_t p_lngCodigoDonante);
bool booEsNifInterno(int32_t p_lngCodigoDonante, const QString& p_strNif);

// Every database passes the previous-year check.
bool booEsBDAnterior(const QString& p_strBD);

}  // namespace shell::Tessal_MAIN
