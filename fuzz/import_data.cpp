// The import of a data file a user received (or anybody wrote): the wizard's
// validation run over the file, with the program's import format and
// entities, then the import run of what it kept, to an importer that takes
// every record.
#include "FuzzSupport.h"
#include "import/F_IMPORTAR.h"
#include "import/clsGesImportacion.h"
#include "platform/Codec.h"
#include "platform/Paths.h"
#include "recordformat/clsProcesadorFicheros.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

namespace {

class Importador : public shell::IImportador {
  public:
    int importados = 0;
    void CargarFormato(QString&) override {}
    bool booIdentificarRegistrosEspeciales(QString&, QString&, bool, QString&) override { return true; }
    bool booValidar(shell::DatosImportacion& p_Datos, const QString&, shell::IImportacion& p_Gestor, QString& p_strClave,
                    QString& p_strClavePadre, bool&, bool& p_booExiste, dialogs::ColeccionErrores& p_colMod) override {
        p_Gestor.objArbolErrores->AgregarGrupo(p_strClave, p_strClave, QString(), true, QStringLiteral("INFORMATIVO"));
        p_Gestor.objArbolErrores->AgregarColeccionErrores(p_strClave, p_colMod);
        p_booExiste = p_Datos.count() == 1;
        (void)p_strClavePadre;
        return p_colMod.isEmpty();
    }
    bool booImportar(shell::DatosImportacion&, const QString&, shell::DatosImportacion&, QString&, bool&, bool&, bool,
                     plat::Collection<QString>&) override {
        ++importados;
        return true;
    }
};

// The reference database, copied once into the private folder.
const QString& baseReferencia() {
    static const QString bd = [] {
        plat::paths::setWindowsFolder(fuzz::folder(QStringLiteral("win")));
        QFile r(fuzz::stage(QStringLiteral("TessalR04.mdb")));
        r.open(QIODevice::ReadOnly);
        return fuzz::file(QStringLiteral("R.mdb"), r.readAll());
    }();
    return bd;
}

// A manager of its own for each input: one kept for the process would end
// after the application, in the exit's static destructors.
struct Montaje {
    std::shared_ptr<Importador> importador = std::make_shared<Importador>();
    import::clsGesImportacion gestor;
    Montaje() {
        gestor.objAppImportacion = importador;
        gestor.booInicializar(baseReferencia());
        gestor.booAgregarFormato(QStringLiteral("GZT2003"), fuzz::stage(QStringLiteral("MODIMP/_PRN/F_ENT.TXT")),
                                 QStringLiteral("Fichero"), false, QString());
    }
};

// A declarant with two donors, a presenter line and a line of nothing.
const fuzz::SeedMaker seeds([](const QString& folder) {
    fuzz::Input quiet;
    recordformat::clsProcesadorFicheros p;
    if (!p.booFormatos_Cargar(fuzz::stage(QStringLiteral("MODIMP/_PRN/F_ENT.TXT")))) return;
    QString dec = p.strMAVAC_FTO(QStringLiteral("1"));
    QString don = p.strMAVAC_FTO(QStringLiteral("2"));
    dec.replace(8, 9, QStringLiteral("G53000002"));
    don.replace(8, 9, QStringLiteral("G53000002"));
    don.replace(17, 9, QStringLiteral("11111111H"));
    const QString todo = p.strMAVAC_FTO(QStringLiteral("0")) + QStringLiteral("\r\n") + dec + QStringLiteral("\r\n") +
                         don + QStringLiteral("\r\n") + don + QStringLiteral("\r\nnada\r\n");
    QFile f(folder + QStringLiteral("/importacion.txt"));
    if (f.open(QIODevice::WriteOnly)) f.write(plat::encode(todo));
});

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    Montaje m;
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString fichero = fuzz::file(QStringLiteral("DATOS.TXT"), bytes);
    import::F_IMPORTAR ventana;
    ventana.objGesImportacion = &m.gestor;
    ventana.Mostrar();
    // The first byte picks the character set, so both conversions are read.
    if (size > 0 && (data[0] & 1)) ventana.cboJuego->setCurrentIndex(1);
    ventana.txt->setText(fichero);
    ventana.cmd_Click(1);
    const int guardados = ventana.colDatos ? ventana.colDatos->count() : 0;
    // No more records than lines, and never more rejected lines logged than 500.
    if (guardados > bytes.count('\n') + bytes.count('\r') + 1) std::abort();
    if (ventana.lngPaso == 1 && ventana.booHayCorrectos) {
        ventana.cmd_Click(1);
        if (ventana.booExistenRegistros) ventana.lblFrase_Click(3);
        ventana.cmd_Click(1);
        if (ventana.booImportacionCorrecta && m.importador->importados != guardados) std::abort();
    }
    ventana.booActivo = false;
    return 0;
}
