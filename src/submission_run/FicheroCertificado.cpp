/*
 * Turns one donor's objects into the lines of a certificate group and appends them to the data
 * file. booCrearGrupo leads: booCargarMACCertificado gathers the file values for the leading
 * records, booRecuperarPartidas adds the box records of four objects, and the AnexoRegistros saves
 * the result. The order matters, because the first step also puts into p_Datos the REG_DONANTE
 * whose boxes the second one reads. A false answer sets a flag while the work goes on, whereas a
 * fault ends the step at its trap; either makes the result false. booAsignarClaseDonativo changes
 * OTROS, so it has to run before the group for the class to appear in it.
 */
#include "submission_run/FicheroCertificado.h"

#include "declarants/Comun.h"
#include "donors/clsDonante.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "submission_run/ClsPresentacion.h"
#include "submission_run/Ejecucion.h"

namespace submission_run {

namespace certificado {

using namespace ejecucion;
using objects::InstanciaObjeto;

namespace {

// A missing key and a null pointer end alike, in a fault that names the object. The callers here
// run inside a trap, which turns it into a false result. The reference points into the instance
// held by p_Datos, not to a copy.
InstanciaObjeto& instancia(const objects::DatosObjetos& p_Datos, const QString& p_strObjeto) {
    const objects::InstanciaObjetoPtr* p = p_Datos.find(p_strObjeto);
    if (!p || !*p) throw plat::err::objectNotSet(p_strObjeto);
    return **p;
}

recordformat::clsProcesadorFicheros& procesador() {
    return declarants::requerir(shell::gobjProcesadorCertificado, "gobjProcesadorCertificado");
}

// A record the engine could not build would be read as no record at all:
// a missing header joins the donor's boxes to the certificate before it.
void anotar(Registros& p_Registros, const QString& p_strRegistro, bool& p_booFallo) {
    // The empty text is added all the same and the later records are still built; the flag is what
    // tells the caller.
    p_Registros.add(p_strRegistro);
    if (p_strRegistro.isEmpty()) p_booFallo = true;
}

}  // namespace

bool booCargarMACCertificado(objects::DatosObjetos& p_Datos, objects::ValoresMAC& p_MAC) {
    bool fallo = false;
    const bool sinErrores = plat::trap(QStringLiteral("Cargar MAC Certificado"), [&] {
        const objects::clsgestorObjetos& objetos = declarants::gestorObjetos();
        for (const QString& objeto : {kDeclarante, kDonante, kOtros})
            if (!objetos.booObtenerMAC_FIC(instancia(p_Datos, objeto), objeto, p_MAC, false)) fallo = true;
        auto reg = std::make_shared<InstanciaObjeto>();
        if (!donors::clsDonante().booCalcularRegDonanteCertificado(instancia(p_Datos, kDonante), *reg)) fallo = true;
        // The test of fallo comes first, so the values of REG_DONANTE are not collected when the
        // donor's calculation or an earlier object failed.
        if (!fallo && !objetos.booObtenerMAC_FIC(*reg, kRegDonante, p_MAC, false)) fallo = true;
        // A p_Datos that served an earlier donor still holds that donor's REG_DONANTE, so it is
        // taken out before the new one goes in under the same key. The new one is added even after
        // a failure, since booCrearGrupo goes on to read its boxes.
        if (p_Datos.contains(kRegDonante)) p_Datos.remove(kRegDonante);
        p_Datos.add(reg, kRegDonante);
        for (const QString& objeto : {kDeclarante, kDonante, kRegDonante, kOtros})
            shell::Tessal_MAIN::AgregarDatosDuplicados(p_MAC, objetos, objeto);
    });
    return sinErrores && !fallo;
}

bool booRecuperarPartidas(const QString& p_strObjeto, const objects::DatosObjetos& p_Datos, Registros& p_Registros) {
    bool fallo = false;
    const bool sinErrores = plat::trap(QStringLiteral("Recuperar partidas"), [&] {
        const objects::clsgestorObjetos& objetos = declarants::gestorObjetos();
        const InstanciaObjeto& valores = instancia(p_Datos, p_strObjeto);
        objects::ListaPropiedades propiedades;
        objetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
        for (const QString& propiedad : propiedades) {
            const int32_t partida = objetos.lngPartida(p_strObjeto, propiedad);
            // Properties without a box number have no place among these records and are passed
            // over without counting as a failure.
            if (partida < 1) continue;
            const QString tipo = objetos.strTipoDato(p_strObjeto, propiedad);
            const QString casilla = QString::number(partida);
            // Builds the record from a collection filled by position: the format name, the box
            // number, then the fields of that format. An amount of -12.50 in box 20 goes in as
            // "P00IM", "20", "-" and the 1250 cents.
            auto registro = [&](const char* formato, std::initializer_list<QString> campos) {
                plat::Collection<QString> col;
                col.add(QString::fromLatin1(formato));
                col.add(casilla);
                for (const QString& c : campos) col.add(c);
                anotar(p_Registros, procesador().strCOL_FTO(QString::fromLatin1(formato), col), fallo);
            };
            // Looks for the word inside the type name, so every type that contains IMPORTE is read
            // as an amount; the other two types must match exactly. A type that fits none of the
            // three gives no record.
            if (tipo.contains(u"IMPORTE")) {
                plat::Amount importe;
                objetos.RecuperarValor(p_strObjeto, propiedad, importe, valores);
                if (importe.isZero()) continue;
                const plat::Amount centimos = importe * 100;
                // The sign is a field of its own, so the amount beside it is made positive first.
                registro("P00IM", {centimos.isNegative() ? QStringLiteral("-") : QStringLiteral("+"),
                                   (centimos.isNegative() ? -centimos : centimos).toString()});
            } else if (tipo == u"ENTERO") {
                int32_t numero = 0;
                objetos.RecuperarValor(p_strObjeto, propiedad, numero, valores);
                // Zero and negative numbers give no record, which is why the sign can be a fixed
                // "+".
                if (numero > 0) registro("P00N0", {QStringLiteral("+"), QString::number(numero)});
            } else if (tipo == u"TEXTO") {
                QString valor;
                objetos.RecuperarValor(p_strObjeto, propiedad, valor, valores);
                if (valor.isEmpty()) continue;
                registro(partida == 993 || partida == 994 ? "P00MR" : "P00TX", {valor});
            }
        }
    });
    return sinErrores && !fallo;
}

const QString kTituloGuardar = QStringLiteral("Guardar Registros Certificado");

bool booGuardarRegistrosCertificado(Registros& p_Registros, const QString& p_strFichero) {
    return booGuardarRegistros(p_Registros, p_strFichero, false, kTituloGuardar);
}

bool booCrearGrupo(objects::DatosObjetos& p_Datos, AnexoRegistros& p_Anexo, Registros* p_Copia) {
    bool fallo = false;
    const bool sinErrores = plat::trap(QStringLiteral("Crear FicheroDatos Certificado"), [&] {
        objects::ValoresMAC mac;
        Registros registros;
        if (booCargarMACCertificado(p_Datos, mac)) {
            // These go in ahead of the boxes, because boxes are read as part of the certificate
            // whose header precedes them.
            for (const char* formato : {"R01", "R04", "R05"})
                anotar(registros, procesador().strGenerarRegistro(QString::fromLatin1(formato), mac), fallo);
        } else {
            fallo = true;
        }
        for (const QString& objeto : {kDeclarante, kDonante, kOtros, kRegDonante})
            if (!booRecuperarPartidas(objeto, p_Datos, registros)) fallo = true;
        // Taken before the save, so the caller has the lines even when they cannot be written. The
        // assignment replaces whatever p_Copia held.
        if (p_Copia) *p_Copia = registros;
        if (!p_Anexo.booGuardar(registros, kTituloGuardar)) fallo = true;
    });
    return sinErrores && !fallo;
}

bool booAsignarClaseDonativo(const InstanciaObjeto& p_Donante, InstanciaObjeto& p_Otros, const PlanClase* p_Plan) {
    return plat::trap(QStringLiteral("Asignar Clase Donativo"), [&] {
        QString marca;
        if (p_Plan)
            p_Plan->donante.recuperar(p_Donante, p_Plan->intDonEsp, marca);
        else
            marca = texto(kDonante, QStringLiteral("DON_ESP"), p_Donante);
        // Any mark other than "x" or "X", an empty one included, makes the donation a money one,
        // so exactly one of the two properties gets the "X" and the other is emptied.
        const bool especie = plat::upper(marca) == u"X";
        plat::Value enEspecie(especie ? QStringLiteral("X") : QString());
        plat::Value dinerario(especie ? QString() : QStringLiteral("X"));
        // Items count from 1: with n = 12 the shortcut looks at items 11 and 12. The n >= 2 test
        // keeps n - 1 from falling below the first item, and both values must already be strings
        // because they are overwritten in place, without going through asignar.
        const int n = p_Otros.count();
        if (p_Plan && n >= 2 && p_Otros.keyTextIs(n - 1, QStringLiteral("ESPECIE")) &&
            p_Otros.keyTextIs(n, QStringLiteral("DINERARIO")) && p_Otros.item(n - 1).is(plat::VType::String) &&
            p_Otros.item(n).is(plat::VType::String)) {
            // Already the last two in the order of the writes, they would
            // end where they are: the instance keeps its keys.
            p_Otros.item(n - 1) = std::move(enEspecie);
            p_Otros.item(n) = std::move(dinerario);
        } else if (p_Plan) {
            // ESPECIE is written before DINERARIO here and in the branch by name; the shortcut
            // above looks for the pair in that order at the end of the instance, so a swap would
            // stop it from matching.
            p_Plan->otros.asignar(p_Otros, p_Plan->intEspecie, std::move(enEspecie));
            p_Plan->otros.asignar(p_Otros, p_Plan->intDinerario, std::move(dinerario));
        } else {
            asignar(kOtros, QStringLiteral("ESPECIE"), enEspecie, p_Otros);
            asignar(kOtros, QStringLiteral("DINERARIO"), dinerario, p_Otros);
        }
    });
}

}  // namespace certificado

bool ClsPresentacion::booCrearFicheroDatosCertificado(objects::DatosObjetos& p_Datos, const QString& p_strFichero) {
    // This AnexoRegistros lives for a single group; booCrearGrupo takes it by reference, so a
    // caller with several donors can pass the same one each time.
    AnexoRegistros anexo(p_strFichero);
    return certificado::booCrearGrupo(p_Datos, anexo);
}

}  // namespace submission_run
