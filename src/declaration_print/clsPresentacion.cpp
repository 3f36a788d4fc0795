/*
 * Holds the run's declarations and keeps their text in temporary files that only grow, so that
 * what belongs to a declaration is found again by its stretch: a start and a length in bytes.
 * Lines and blocks being stored pass through one check that their file exists, and the running
 * byte counts move on only after a write has succeeded. Once the reading is done, booValidar
 * compares what was read with the totals the presenter declares. The managers are plain pointers
 * set from outside after construction, so the methods that use them must wait until then. Terminar
 * gives up the declarations, the read handle and the files, in that order.
 */
#include "declaration_print/clsPresentacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <utility>

#include "declaration_print/PlanDonante.h"
#include "declaration_print/Principal.h"
#include "objects/clsgestorObjetos.h"
#include "platform/FileFailure.h"
#include "platform/Language.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorParametros.h"
#include "print_support/clsFicherosSalida.h"
#include "print_support/clsGestorProgreso.h"
#include "validators/clsFicheroTemporal.h"

namespace declaration_print {

namespace FEO = FuncionesEspecialesObjetos;

clsPresentacion::clsPresentacion()
    : objValidaciones(std::make_unique<clsValidaciones182>()), objPresentador(std::make_unique<clsPresentador>()) {
    // A plain pointer back to this object, which Terminar clears before it lets the validations
    // go.
    objValidaciones->objPresentacion = this;
    CrearFicherosTemporales();
}

// Defined here and not in the header because PlanDonante and clsFicherosSalida are only declared
// there, and a unique_ptr needs the complete type to delete what it holds.
clsPresentacion::~clsPresentacion() = default;

PlanDonante* clsPresentacion::planDonante() {
    // An ask that comes before both managers are set returns null without using up the single
    // attempt. The flag goes up before the plan is compiled, so a failed compilation is not tried
    // again for each donor. Both switches below must have their final values by the first ask that
    // counts, as later changes have no effect on the plan.
    if (!m_booPlanPedido && clsGestorObjetos && clsProcesadorFicheros) {
        m_booPlanPedido = true;
        // A run that builds barcode lines keeps each donor's loaded instance
        // for them: it loads by name.
        if (booDonantesPorPosicion && !booLineasCodigoBarras)
            plat::quietly([&] { m_planDonante = PlanDonante::compilar(*clsGestorObjetos, *clsProcesadorFicheros); });
    }
    return m_planDonante.get();
}

// A name that stays empty here is tried again by booFicheroTemporal at the first write. The
// barcode file is left out on purpose: it is made when a first barcode line comes, so a run
// without them never has one.
void clsPresentacion::CrearFicherosTemporales() {
    // A folder that cannot take them is told when they are first written,
    // in the run's language, which is not known yet.
    plat::quietly([&] {
        strFicheroDisco = validators::clsFicheroTemporal().strCrear(QString(), QStringLiteral("OZD"), int16_t(0));
        m_strFicheroApartados = validators::clsFicheroTemporal().strCrear(QString(), QStringLiteral("OZA"), int16_t(0));
    });
}

bool clsPresentacion::booFicheroTemporal(QString& p_strFichero, const char* p_strPrefijo) {
    if (!p_strFichero.isEmpty()) return true;
    return plat::trap(QStringLiteral("Creacion de ficheros temporales DISCO y PDF"), [&] {
        const QString prefijo = QLatin1String(p_strPrefijo);
        p_strFichero = validators::clsFicheroTemporal().strCrear(QString(), prefijo, int16_t(0));
        // errno is taken straight after the attempt, before the calls below can overwrite it.
        int error = errno;
        if (!p_strFichero.isEmpty()) return;
        // The folder, and why it takes no file; the run's finding names it too.
        const QString carpeta = QDir::cleanPath(plat::paths::tempFolder());
        const QFileInfo info(carpeta);
        // What is seen of the folder itself outranks errno: a missing folder, or a plain file in
        // its place, gives a definite cause even when errno was left at zero.
        if (!info.exists()) error = ENOENT;
        else if (!info.isDir()) error = ENOTDIR;
        AnotarFalloAnexo(error != 0 ? error : EIO, plat::paths::join(carpeta, prefijo));
        // The trap around this turns the throw into the false that callers test.
        throw plat::Error(plat::localText("No se ha podido crear un fichero temporal: %1",
                                          "Ezin izan da aldi baterako fitxategirik sortu: %1")
                              .arg(plat::files::createFailure(carpeta, error)),
                          plat::err::PathFileAccess);
    });
}

template <typename Linea>
bool clsPresentacion::booGuardarLinea(QString& p_strFichero, const char* p_strPrefijo, qint64& p_lngBytes,
                                      Linea p_Linea, Tramo& p_Tramo) {
    if (!booFicheroTemporal(p_strFichero, p_strPrefijo)) return false;
    qint64 bytes = 0;
    // A failed write returns before either count is touched, so the stretch and the file length
    // still describe the lines kept before it.
    if (!booAgregarRegistro(p_strFichero, p_Linea, &bytes)) return false;
    // The declaration in hand writes last: its stretch ends where the file does.
    if (p_Tramo.bytes == 0) p_Tramo.desde = p_lngBytes;
    // The two extra bytes are the line end, which the reported count leaves out. With the file at
    // 500 bytes, a first line of 250 gives a stretch from 500 of 252 bytes; a second one makes it
    // 504 and leaves the start at 500. This holds only while no other declaration writes in
    // between.
    p_Tramo.bytes += bytes + 2;
    p_lngBytes += bytes + 2;
    return true;
}

bool clsPresentacion::booGuardarLineaDisco(const QString& p_strLinea, Tramo& p_Tramo) {
    // The type is given as a reference because deduction would choose a plain QString and pass the
    // line by value. The QLatin1String overload needs no such care, being only a view.
    return booGuardarLinea<const QString&>(strFicheroDisco, "OZD", m_lngBytesDisco, p_strLinea, p_Tramo);
}

bool clsPresentacion::booGuardarLineaDisco(QLatin1String p_Linea, Tramo& p_Tramo) {
    return booGuardarLinea(strFicheroDisco, "OZD", m_lngBytesDisco, p_Linea, p_Tramo);
}

bool clsPresentacion::booGuardarLineaPDF(const QString& p_strLinea, Tramo& p_Tramo) {
    return booGuardarLinea<const QString&>(strFicheroPDF, "OZP", m_lngBytesPDF, p_strLinea, p_Tramo);
}

bool clsPresentacion::booApartar(const QByteArray& p_bytes, Tramo& p_Tramo) {
    // A write that failed dropped what was buffered: no stretch is sure.
    if (!m_booApartadosEnteros || !booFicheroTemporal(m_strFicheroApartados, "OZA") ||
        !booAgregarBytes(m_strFicheroApartados, p_bytes)) {
        // Once lowered, this flag is never raised again: later calls are refused at once, and
        // bytesApartados throws even for stretches stored earlier.
        m_booApartadosEnteros = false;
        return false;
    }
    // Each call sets a stretch of its own and does not extend the one passed in: blocks of 100 and
    // then 40 bytes give {0, 100} and {100, 40}.
    p_Tramo = {m_lngBytesApartados, p_bytes.size()};
    m_lngBytesApartados += p_bytes.size();
    return true;
}

bool clsPresentacion::booApartadosEnDisco() {
    if (m_booApartadosEnteros && !CerrarRegistros(m_strFicheroApartados)) m_booApartadosEnteros = false;
    return m_booApartadosEnteros;
}

QByteArray clsPresentacion::bytesApartados(const Tramo& p_Tramo) {
    // Appended bytes may still be buffered, so they are written out before the file is read.
    if (!booApartadosEnDisco())
        throw plat::Error(plat::files::writeFailure(m_strFicheroApartados, UltimoFalloAnexo().intError),
                          plat::err::DeviceIO);
    // Read through one handle for the whole run: the copies read the store
    // a few times a declaration.
    if (!m_lectorApartados) {
        auto f = std::make_unique<QFile>(m_strFicheroApartados);
        // Without a buffer each read goes to the file, so the handle also finds bytes appended
        // after it was opened. A failed open leaves the pointer null and the next call tries
        // again.
        if (f->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) m_lectorApartados = std::move(f);
    }
    QByteArray bytes;
    if (m_lectorApartados && m_lectorApartados->seek(p_Tramo.desde)) bytes = m_lectorApartados->read(p_Tramo.bytes);
    // A failed open, a failed seek and a short read all show up here as a wrong length, so a
    // caller never gets part of a block.
    if (bytes.size() != p_Tramo.bytes)
        throw plat::Error(plat::files::readFailure(m_strFicheroApartados), plat::err::DeviceIO);
    return bytes;
}

// Each step is guarded on its own, so that a failure in one does not keep the later ones from
// running, above all the removal of the files.
void clsPresentacion::Terminar() {
    plat::quietly([&] { objPresentador.reset(); });
    plat::quietly([&] {
        if (objValidaciones) objValidaciones->objPresentacion = nullptr;
        objValidaciones.reset();
    });
    plat::quietly([&] {
        while (!colDeclaraciones.empty()) {
            colDeclaraciones.front()->Terminar();
            colDeclaraciones.erase(colDeclaraciones.begin());
        }
    });
    plat::quietly([&] { colOtros.clear(); });
    // These entries, like m_pFuenteCopiaPDF below, point at declarations without owning them, so
    // they must not outlive the loop above.
    plat::quietly([&] { m_colContados.clear(); });
    // A set still waiting belongs to a run that did not get to its end.
    plat::quietly([&] { m_Disquete.reset(); });
    m_pFuenteCopiaPDF = nullptr;
    // The read handle is closed before the removal, since some systems refuse to delete a file
    // that is open.
    m_lectorApartados.reset();
    for (const QString& f : {strFicheroDisco, strFicheroPDF, m_strFuentePDF, m_strFicheroApartados})
        plat::quietly([&] {
            if (f.isEmpty()) return;
            CerrarRegistros(f);
            QFile::remove(f);
        });
}

QString clsPresentacion::strIdioma() const {
    QString idioma;
    plat::quietly([&] { idioma = clsGestorParametros->strParametro(QStringLiteral("IDIOMA")); });
    return idioma;
}

QString clsPresentacion::strMensaje(const QString& p_strCodigo) const {
    return plat::trimBlanks(clsGestorMensajes->strMensaje(p_strCodigo, QStringLiteral("MEN"), strIdioma()));
}

QString clsPresentacion::strReferencia() const {
    QString v;
    plat::trap(QStringLiteral("Referencia"), [&] {
        // Without a presenter record loaded, the reference is the field's default value from its
        // definition.
        if (objPresentador->colValores.contains(QStringLiteral("PRESENTADOR")))
            clsGestorObjetos->RecuperarValor(QStringLiteral("PRESENTADOR"), QStringLiteral("REF_6"), v,
                                             *objPresentador->colValores.item(QStringLiteral("PRESENTADOR")));
        else
            v = clsGestorObjetos->varValorDefecto(QStringLiteral("PRESENTADOR"), QStringLiteral("REF_6")).str();
    });
    return v;
}

plat::Amount clsPresentacion::curDonDinerario() const {
    plat::Amount total;
    plat::trap(QStringLiteral("Donativos dinerarios"), [&] {
        for (const auto& d : colDeclaraciones) total += d->objGrupoDonante->curDonDin;
    });
    return total;
}

bool clsPresentacion::booAsignarValoresPorDefecto() {
    return plat::trap(QStringLiteral("Asignar Valores Por Defecto"), [&] {
        bool bien = FEO::booAgregarObjeto(*clsGestorObjetos, QStringLiteral("PRESENTADOR"), objPresentador->colValores);
        // The &= makes this call run even when the first one failed; the OTROS instance fetched
        // next has to exist by then.
        bien &= FEO::booAgregarObjeto(*clsGestorObjetos, QStringLiteral("OTROS"), colOtros);
        InstanciaObjeto& otros = *colOtros.item(QStringLiteral("OTROS"));
        clsGestorObjetos->AsignarValor(QStringLiteral("OTROS"), QStringLiteral("ORIGEN_FICHERO"),
                                       plat::Value(clsGestorParametros->BooOzk() ? QStringLiteral("Y")
                                                                                  : QStringLiteral("M")),
                                       otros);
        // The seal is copied as it stands now, so strSelloDigital must be set before this method
        // is called.
        clsGestorObjetos->AsignarValor(QStringLiteral("OTROS"), QStringLiteral("SELLO"), plat::Value(strSelloDigital),
                                       otros);
        return bien;
    });
}

void clsPresentacion::ColeccionarErrorPresentacion(const QString& p_strCodigo, const QString& p_strTipo,
                                                   ColeccionErrores& p_colErrores, const QString& p_strComplemento) {
    // A finding that cannot be recorded is dropped here, which is why booValidar lowers its own
    // result separately. The declaration number is the count read so far, that is, the last
    // declaration's.
    plat::quietly([&] {
        ColeccionarError(clsGestorMensajes, clsGestorParametros, clsGestorErrores, p_strCodigo, p_strTipo,
                         intNumeroDeclaracion(), strReferencia(), p_colErrores, p_strComplemento);
    });
}

bool clsPresentacion::booAgregarNifsDeclarantes() {
    bool bien = true;
    plat::Collection<bool> vistos;
    for (const auto& d : colDeclaraciones) {
        QString nif;
        // A NIF that cannot be read or that the collection refuses as a key makes the result
        // false. Keys are trimmed and in upper case, so " a1" and "A1" count as the same one. The
        // loop still goes on to the end.
        const bool anadido =
            d->booLeerNif(nif) && plat::quietly([&] { vistos.add(true, plat::upper(plat::trimBlanks(nif))); });
        if (!anadido) bien = false;
    }
    return bien;
}

bool clsPresentacion::booValidar(ColeccionErrores& p_colErrores) {
    bool bien = true;
    // No check returns early, so one pass can report 520, 530 and 540 together. A failure inside
    // the trap makes the whole result false even when no finding was collected.
    const bool sinFallos = plat::trap(QStringLiteral("Validar Presentación"), [&] {
        const InstanciaObjeto& presentador = *objPresentador->colValores.item(QStringLiteral("PRESENTADOR"));
        int32_t totalDonantes = 0, totalDeclarantes = 0;
        QString nif;
        clsGestorObjetos->RecuperarValor(QStringLiteral("PRESENTADOR"), QStringLiteral("TOT_DONANTES"), totalDonantes,
                                         presentador);
        clsGestorObjetos->RecuperarValor(QStringLiteral("PRESENTADOR"), QStringLiteral("TOT_DECLARANTES"),
                                         totalDeclarantes, presentador);
        clsGestorObjetos->RecuperarValor(QStringLiteral("PRESENTADOR"), QStringLiteral("NIF"), nif, presentador);
        if (intNumeroDeclaracion() != totalDeclarantes) {
            ColeccionarErrorPresentacion(QStringLiteral("520"), QStringLiteral("GRV"), p_colErrores,
                                         QStringLiteral("NIF = ") + nif);
            bien = false;
        }
        // Added up in 64 bits, so that the sum of many declarations does not wrap before it meets
        // the 32-bit total. Two declarations with 30 and 12 donors need a TOT_DONANTES of 42; 41
        // gives finding 530.
        int64_t suma = 0;
        for (const auto& d : colDeclaraciones) suma += d->objGrupoDonante->lngTotalDonantes;
        if (suma != totalDonantes) {
            ColeccionarErrorPresentacion(QStringLiteral("530"), QStringLiteral("GRV"), p_colErrores, QString());
            bien = false;
        }
        if (!booAgregarNifsDeclarantes()) {
            ColeccionarErrorPresentacion(QStringLiteral("540"), QStringLiteral("GRV"), p_colErrores, QString());
            bien = false;
        }
    });
    return sinFallos && bien;
}

void clsPresentacion::ActualizarVentanaProgreso(const QString& p_strCodigo, int32_t p_lngPaso,
                                                const QString& p_strCodigo2, const QString& p_strTexto) {
    plat::trap(QStringLiteral("Actualizar Ventana Progreso"), [&] {
        // The step is added to the current progress and does not replace it: 40 with a step of 5
        // becomes 45.
        clsGestorProgreso->setCurProgreso(clsGestorProgreso->curProgreso() + plat::Amount::fromUnits(p_lngPaso));
        const QString linea1 = strMensaje(p_strCodigo);
        QString linea2;
        // Without a second code the general line is set to empty, which wipes the previous text,
        // and p_strTexto is not shown.
        if (!p_strCodigo2.isEmpty()) linea2 = strMensaje(p_strCodigo2) + QLatin1Char(' ') + p_strTexto;
        clsGestorProgreso->setStrProcesoEnCurso(linea1);
        clsGestorProgreso->setStrProcesoGeneral(linea2);
    });
}

}  // namespace declaration_print
