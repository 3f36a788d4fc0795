// One workstation storing donors on its own:
//   alta_donantes PROGRAM_FOLDER DECLARANT_NIF COUNT TAG
// loads the managers from the program folder (a local installation: the
// working folder is the program folder) and stores COUNT new donors of the
// declarant, every second one without NIF. Prints one line per donor, its
// code or "NO", then "FIN"; any message box is printed as "CAJA text".
#include <QCoreApplication>
#include <iostream>

#include "declarants/clsDeclarante.h"
#include "donors/clsDonante.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Amount.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "screens/clsGestorPantallas.h"
#include "shell/Tessal_MAIN_Arranque.h"
#include "shell/VarGlobal.h"

namespace {

class CajasImpresas : public plat::MessageService {
  public:
    int show(const QString& text, int, const QString& title) override {
        std::cout << "CAJA " << title.toStdString() << ": " << text.toStdString() << std::endl;
        return plat::mb::Ok;
    }
    QString input(const QString&, const QString&, const QString&, bool* accepted) override {
        if (accepted) *accepted = false;
        return QString();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 5) {
        std::cerr << "alta_donantes PROGRAM_FOLDER DECLARANT_NIF COUNT TAG\n";
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]);
    const QString nifDeclarante = QString::fromLocal8Bit(argv[2]);
    const int cuantos = QString::fromLocal8Bit(argv[3]).toInt();
    const int marca = QString::fromLocal8Bit(argv[4]).toInt();
    plat::setMessageService(std::make_unique<CajasImpresas>());
    plat::paths::setProgramFolder(carpeta);
    shell::gstrCarpetaTrabajo = carpeta;
    shell::gobjGestorPantallas = std::make_shared<screens::clsGestorPantallas>();
    if (!shell::Tessal_MAIN::booCargarGestores(nullptr)) {
        std::cout << "NO CARGA" << std::endl;
        return 1;
    }
    objects::InstanciaObjetoPtr declarante;
    if (!declarants::clsDeclarante().booBAS_MEM(declarante, nifDeclarante)) {
        std::cout << "NO DECLARANTE" << std::endl;
        return 1;
    }
    donors::clsDonante clase;
    for (int i = 0; i < cuantos; ++i) {
        auto donante = std::make_shared<objects::InstanciaObjeto>();
        clase.booNUEVO(*donante);
        objects::clsgestorObjetos& o = *shell::gobjGestorObjetos;
        const bool sinNif = i % 2 == 1;
        o.AsignarValor(u"DONANTE"_qs, u"NIF"_qs, sinNif ? QString() : QStringLiteral("P%1%2").arg(marca).arg(i, 7, 10, QLatin1Char('0')),
                       *donante);
        o.AsignarValor(u"DONANTE"_qs, u"NOMBRE"_qs, QStringLiteral("DONANTE %1 %2").arg(marca).arg(i), *donante);
        o.AsignarValor(u"DONANTE"_qs, u"DON_DIN"_qs, plat::Amount::fromUnits(i + 1), *donante);
        objects::DatosObjetos datos;
        datos.add(donante, u"DONANTE"_qs);
        datos.add(declarante, u"DECLARANTE"_qs);
        if (clase.booMEM_BAS(datos, true, u"C"_qs)) {
            int32_t codigo = 0;
            o.RecuperarValor(u"DONANTE"_qs, u"COD_DON"_qs, codigo, *donante);
            std::cout << codigo << std::endl;
        } else {
            std::cout << "NO" << std::endl;
        }
    }
    std::cout << "FIN" << std::endl;
    shell::Tessal_MAIN::LiberarObjetos();
    return 0;
}
