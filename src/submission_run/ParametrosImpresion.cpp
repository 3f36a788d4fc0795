#include "submission_run/ParametrosImpresion.h"

#include "common/B_Utilidades_Comun.h"

namespace submission_run {

namespace {

void escribir(const QString& p_strFichero, const char* p_strClave, const QString& p_strValor) {
    common::B_Utilidades_Comun::EscribirINIFichero(p_strFichero, QStringLiteral("Parametros"),
                                                   QString::fromLatin1(p_strClave), p_strValor);
}

}  // namespace

void EscribirParametros(const QString& p_strFichero, const ParametrosDeclaracion& p) {
    escribir(p_strFichero, "FICHERODATOS", p.strFicheroDatos);
    escribir(p_strFichero, "FICHEROERRORES", p.strFicheroErrores);
    if (!p.strFicheroInternet.isEmpty()) escribir(p_strFichero, "FICHEROINTERNET", p.strFicheroInternet);
    escribir(p_strFichero, "COPIASINTERESADO", QString::number(p.intCopiasInteresado));
    escribir(p_strFichero, "COPIASADMINISTRACION", QString::number(p.intCopiasAdministracion));
    escribir(p_strFichero, "IMPRESORA", p.strImpresora);
    escribir(p_strFichero, "OZK", QStringLiteral("S"));
    escribir(p_strFichero, "IDIOMA", p.strIdioma);
}

void EscribirParametros(const QString& p_strFichero, const ParametrosCertificado& p) {
    escribir(p_strFichero, "COPIASINTERESADO", QString::number(p.intCopiasInteresado));
    escribir(p_strFichero, "IMPRESORA", p.strImpresora);
    escribir(p_strFichero, "IDIOMA", p.strIdioma);
    escribir(p_strFichero, "FICHERODATOS", p.strFicheroDatos);
    escribir(p_strFichero, "FICHEROERRORES", p.strFicheroErrores);
    escribir(p_strFichero, "OZK", QStringLiteral("S"));
}

}  // namespace submission_run
