#pragma once
// The steps of a donor's group of the certificate data file: its file
// values, its box records, its lines appended, and the donation class that
// the group carries.
#include <QString>

#include "objects/InstanciaObjeto.h"
#include "objects/PlanObjeto.h"
#include "submission_run/FicheroRegistros.h"

namespace submission_run::certificado {

// Collects the file values of DECLARANTE, DONANTE and OTROS, makes
// REG_DONANTE from the donor (and adds it to p_Datos), then the values
// every property repeats under further counters.
bool booCargarMACCertificado(objects::DatosObjetos& p_Datos, objects::ValoresMAC& p_MAC);
// Appends the box records of one object's valued properties that have a
// box number, in dictionary order: "P00IM" amounts in cents with their
// sign, "P00N0" whole numbers above 0, "P00MR" texts of boxes 993 and 994,
// "P00TX" other texts.
bool booRecuperarPartidas(const QString& p_strObjeto, const objects::DatosObjetos& p_Datos, Registros& p_Registros);
// Appends the lines to the file (made when missing) and empties the collection.
bool booGuardarRegistrosCertificado(Registros& p_Registros, const QString& p_strFichero);
// ClsPresentacion::booCrearFicheroDatosCertificado's group built and
// appended through p_Anexo, with the same steps, messages and result; the
// lines built go to p_Copia too when it is given.
bool booCrearGrupo(objects::DatosObjetos& p_Datos, AnexoRegistros& p_Anexo, Registros* p_Copia = nullptr);
// A run's plans of DONANTE and OTROS, and the indices in them of the
// properties the donation class reads and writes.
struct PlanClase {
    const objects::PlanObjeto& donante;
    int intDonEsp;
    const objects::PlanObjeto& otros;
    int intEspecie, intDinerario;
};
// OTROS.ESPECIE "X" for a donation in kind (DON_ESP "X", any case),
// OTROS.DINERARIO "X" otherwise; by the plans when they are given.
bool booAsignarClaseDonativo(const objects::InstanciaObjeto& p_Donante, objects::InstanciaObjeto& p_Otros,
                             const PlanClase* p_Plan = nullptr);

}  // namespace submission_run::certificado
