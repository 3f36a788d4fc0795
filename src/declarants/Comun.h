#pragma once
// What the record classes and windows of the presenter and the declarants
// share: the global managers they require, a quoted literal for a value that
// reaches SQL, the message texts and one transaction on a database.
#include <QString>
#include <memory>

#include "platform/Error.h"
#include "platform/jet/Jet.h"

namespace storage {
class clsInterfazAlmacDAO36;
class clsGestorConexSQL;
}  // namespace storage
namespace objects {
class clsgestorObjetos;
}
namespace screens {
class clsGestorPantallas;
}

namespace declarants {

inline const QString kOrveldia = QStringLiteral("Orveldia");
// The number that stands for a donor without one.
inline const QString kNifSinIdentificar = QStringLiteral("X0000000T");

template <class T>
T& requerir(const std::shared_ptr<T>& p, const char* nombre) {
    if (!p)
        throw plat::err::objectNotSet(QLatin1String(nombre));
    return *p;
}

storage::clsInterfazAlmacDAO36& bdEscritura();
objects::clsgestorObjetos& gestorObjetos();
storage::clsGestorConexSQL& gestorConexiones();
screens::clsGestorPantallas& gestorPantallas();

// A text as an SQL literal: single quotes, any quote inside doubled.
QString strLiteral(const QString& p_strTexto);

// The message of that group and number in the language.
QString mensaje(const QString& p_strGrupo, int p_lngNumero, const QString& p_strIdioma);

// A transaction that is rolled back unless confirmed before it ends.
class Transaccion {
  public:
    explicit Transaccion(const plat::jet::DatabasePtr& p_Dtb);
    ~Transaccion();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;
    void confirmar();

  private:
    plat::jet::DatabasePtr m_Dtb;
    bool m_booAbierta = false;
};

}  // namespace declarants
