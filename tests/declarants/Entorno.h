#pragma once
// The global managers loaded from a copy of the staged program folder, with
// short ways to make instances, set and read their values and look at the
// data database from outside the program.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <ostream>
#include <utility>

#include "objects/InstanciaObjeto.h"
#include "shell/Globales.h"
#include "support/ConMensajes.h"

namespace declarants_test {

// A valid entity NIF of each kind the tests need, and a natural person's.
inline const QString kNifAsociacion = QStringLiteral("G76543214");
inline const QString kNifSociedad = QStringLiteral("B12345674");
inline const QString kNifOtraAsociacion = QStringLiteral("G23456783");
inline const QString kNifPersona = QStringLiteral("12345678Z");

class Entorno : public tessal_test::ConMensajes {
  protected:
    void SetUp() override;

    objects::InstanciaObjetoPtr nuevo(const QString& objeto);
    void poner(const QString& objeto, const QString& propiedad, const plat::Value& valor, objects::InstanciaObjeto& i);
    QString texto(const QString& objeto, const QString& propiedad, const objects::InstanciaObjeto& i);
    // A new instance with those values.
    objects::InstanciaObjetoPtr rellenar(const QString& objeto,
                                         std::initializer_list<std::pair<const char*, plat::Value>> valores);
    // A declarant and a presenter that pass every rule.
    objects::InstanciaObjetoPtr declarante(const QString& nif, const QString& nombre);
    objects::InstanciaObjetoPtr presentador(const QString& nif, const QString& nombre);

    // Stores one through its record class, as a new one.
    void grabarDeclarante(const QString& nif, const QString& nombre);
    void grabarPresentador(const QString& nif, const QString& nombre);

    // Runs a statement on the data database through the program's connection.
    void datos(const QString& sql) { g.datos(sql); }
    // The rows of a query, each its columns joined by "|".
    QStringList filas(const QString& sql);
    // "OBJETO|VALOR" of every record lock of the network database.
    QStringList bloqueos();
    // The message of that group and number in Castilian.
    QString msg(const char* grupo, int numero);

    shell_test::Globales g;
};

}  // namespace declarants_test
