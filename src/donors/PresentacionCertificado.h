#pragma once
// The donation-certificate run as the donor windows start it. The run itself
// (ClsPresentacion.booRealizarPresentacionCertificado) belongs to the
// submission run, a folder above this one: it implements the interface below
// and the program registers it,
//
//   donors::presentacionCertificado() = [] { return std::make_unique<...>(); };
//
// Until it is registered the windows' certificate buttons stay disabled.
#include <QString>
#include <functional>
#include <memory>
#include <variant>

#include "objects/InstanciaObjeto.h"
#include "platform/Collection.h"

namespace donors {

// One donor chosen for a certificate run, texts under "NIF_PER" (the stored
// NIF, an internal one included), "COD_REP", "NOMBRE", "COD_DON", "NIF_DEC"
// and "NOMBRE_DEC".
using DonanteSeleccionado = plat::Collection<QString>;
// The chosen donors in the order of the donor choice.
using SeleccionDonantes = plat::Collection<std::shared_ptr<DonanteSeleccionado>>;

// Kind "I": one donor as the donor window shows it ("DECLARANTE", "DONANTE");
// any other kind (the donor list passes "C"): the chosen donors.
using DatosCertificado = std::variant<objects::DatosObjetos, SeleccionDonantes>;

class IPresentacionCertificado {
  public:
    virtual ~IPresentacionCertificado() = default;
    QString strIdioma = QStringLiteral("C");
    // Runs the certificates; kind "C" shows the progress list F_PROCESODON.
    // The windows never pass a submission manager: the run makes its own.
    // The reload flag is set false at the start and never set true.
    virtual bool booRealizarPresentacionCertificado(const DatosCertificado& p_Datos, const QString& p_strTipo,
                                                    bool& p_booRecargar) = 0;
};

using FabricaPresentacionCertificado = std::function<std::unique_ptr<IPresentacionCertificado>()>;
// The program's factory of certificate runs; empty until registered.
FabricaPresentacionCertificado& presentacionCertificado();

}  // namespace donors
