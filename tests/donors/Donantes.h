#pragma once
// A stored presenter and declarant, with short ways to make, store and read
// the declarant's donors.
#include <QString>

#include <variant>

#include "declarants/Entorno.h"
#include "donors/PresentacionCertificado.h"
#include "donors/clsDonante.h"

namespace donors_test {

using namespace declarants_test;

inline const QString DON = QStringLiteral("DONANTE");
inline const QString DEC = QStringLiteral("DECLARANTE");

// A natural person's NIF of that number, with its control letter.
QString nifPersona(int numero);

// The certificate run of the program, as the windows see it: each call noted.
struct RunsCertificado {
    struct Llamada {
        QString strIdioma, strTipo;
        donors::DatosCertificado datos;
    };
    QList<Llamada> llamadas;
};

class Donantes : public Entorno {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Registers a certificate run that only notes its calls.
    void conCertificados();

    // A donor that passes every rule: own NIF (or none, or a minor under the
    // representative's NIF), a province of the donor list, key A, 100 euros.
    objects::InstanciaObjetoPtr donante(const QString& nif, const QString& nombre);
    objects::InstanciaObjetoPtr menor(const QString& nifRepresentante, const QString& nombre);
    // Stores through the record class; false as it answers.
    bool grabar(const objects::InstanciaObjetoPtr& d, bool alta = true);
    // The stored entry of that code, as the donor list loads it.
    objects::InstanciaObjetoPtr cargar(int32_t codigo);
    QString t(const objects::InstanciaObjeto& d, const char* propiedad) {
        return texto(DON, QString::fromLatin1(propiedad), d);
    }
    // A whole-number property, as text.
    QString n(const objects::InstanciaObjeto& d, const char* propiedad);

    objects::InstanciaObjetoPtr declarante_;
    donors::clsDonante clase;
    RunsCertificado runs;
};

}  // namespace donors_test
