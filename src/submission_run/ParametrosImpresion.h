#pragma once
// The parameter file of a print run: section "Parametros" of a small INI
// file whose path is the print program's one argument.
#include <QString>
#include <cstdint>

namespace submission_run {

struct ParametrosDeclaracion {
    QString strFicheroDatos;
    QString strFicheroErrores;
    // Empty for printed declarations: no line is written for it.
    QString strFicheroInternet;
    int16_t intCopiasInteresado = 0;
    int16_t intCopiasAdministracion = 0;
    QString strImpresora;
    QString strIdioma;
};

struct ParametrosCertificado {
    int16_t intCopiasInteresado = 0;
    QString strImpresora;
    QString strIdioma;
    QString strFicheroDatos;
    QString strFicheroErrores;
};

// The keys in the order the print programs' files show them, written in one
// go; a file that cannot be written throws its cause.
void EscribirParametros(const QString& p_strFichero, const ParametrosDeclaracion& p_Parametros);
void EscribirParametros(const QString& p_strFichero, const ParametrosCertificado& p_Parametros);

}  // namespace submission_run
