#include "submission_run/ParametrosImpresion.h"

#include "platform/Error.h"
#include "platform/FileFailure.h"
#include "platform/Ini.h"

namespace submission_run {

namespace {

// The section is made in memory and written once, whole: a key a write
// would sync the file once per key, and a write that fails must stop the
// run before the print program reads a section short of a key. It is the
// print program's work file, read at once and not kept: it is not forced to
// the disk.
class Seccion {
  public:
    explicit Seccion(const QString& p_strFichero) : m_strFichero(p_strFichero), m_Documento(p_strFichero) {}
    void poner(const char* p_strClave, const QString& p_strValor) {
        m_Documento.setValue(QStringLiteral("Parametros"), QString::fromLatin1(p_strClave), p_strValor);
    }
    void guardar() const {
        if (!m_Documento.saveWorkFile(m_strFichero))
            throw plat::Error(plat::files::writeFailure(m_strFichero), plat::err::PathFileAccess);
    }

  private:
    const QString m_strFichero;
    plat::ini::Document m_Documento;
};

}  // namespace

void EscribirParametros(const QString& p_strFichero, const ParametrosDeclaracion& p) {
    Seccion s(p_strFichero);
    s.poner("FICHERODATOS", p.strFicheroDatos);
    s.poner("FICHEROERRORES", p.strFicheroErrores);
    if (!p.strFicheroInternet.isEmpty()) s.poner("FICHEROINTERNET", p.strFicheroInternet);
    s.poner("COPIASINTERESADO", QString::number(p.intCopiasInteresado));
    s.poner("COPIASADMINISTRACION", QString::number(p.intCopiasAdministracion));
    s.poner("IMPRESORA", p.strImpresora);
    s.poner("OZK", QStringLiteral("S"));
    s.poner("IDIOMA", p.strIdioma);
    s.guardar();
}

void EscribirParametros(const QString& p_strFichero, const ParametrosCertificado& p) {
    Seccion s(p_strFichero);
    s.poner("COPIASINTERESADO", QString::number(p.intCopiasInteresado));
    s.poner("IMPRESORA", p.strImpresora);
    s.poner("IDIOMA", p.strIdioma);
    s.poner("FICHERODATOS", p.strFicheroDatos);
    s.poner("FICHEROERRORES", p.strFicheroErrores);
    s.poner("OZK", QStringLiteral("S"));
    s.guardar();
}

}  // namespace submission_run
