#include "print_support/clsFicherosSalida.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "print_support/FuncModuloImpresion.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorProgreso.h"
#include "print_support/frmSeleccionarUnidad.h"

namespace print_support {

namespace {

// A file's lines as QIODevice::readLine cuts them (each with its '\n', the
// last one as it ends), read in large pieces instead of one call a line.
class LineasFichero {
  public:
    // `p_Previas`: bytes read before the file's own.
    LineasFichero(QFile& p_Fichero, const QByteArray& p_Previas) : m_fichero(p_Fichero), m_datos(p_Previas) {}
    // False at the end of the file or when it cannot be read.
    bool siguiente(QByteArrayView& p_linea) {
        for (;;) {
            const char* inicio = m_datos.constData() + m_pos;
            const qsizetype quedan = m_datos.size() - m_pos;
            if (const void* fin = quedan > 0 ? std::memchr(inicio, '\n', size_t(quedan)) : nullptr) {
                const qsizetype n = static_cast<const char*>(fin) - inicio + 1;
                p_linea = QByteArrayView(inicio, n);
                m_pos += n;
                return true;
            }
            if (m_fin) {
                if (quedan == 0) return false;
                p_linea = QByteArrayView(inicio, quedan);
                m_pos = m_datos.size();
                return true;
            }
            m_datos.remove(0, m_pos);
            m_pos = 0;
            // A piece larger than this reads no faster and only adds to
            // the memory the copy holds beside the volume under way.
            const QByteArray trozo = m_fichero.read(1 << 16);
            if (trozo.isEmpty()) m_fin = true;
            m_datos += trozo;
        }
    }

  private:
    QFile& m_fichero;
    QByteArray m_datos;
    qsizetype m_pos = 0;
    bool m_fin = false;
};

// A failure of the copy that the user may retry: the message code that
// tells it.
struct FalloSalida {
    QString codigo;
};

const QString DestinoLleno = QStringLiteral("305");
const QString UnidadNoPreparada = QStringLiteral("306");
const QString RutaNoEncontrada = QStringLiteral("307");
const QString SinEscritura = QStringLiteral("308");

// The message of a failed write by its system error.
QString codigoEscritura(int p_intErrno) {
    switch (p_intErrno) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return DestinoLleno;
        case EACCES:
        case EPERM:
        case EROFS:
            return SinEscritura;
        default:
            return RutaNoEncontrada;
    }
}

// Writes a volume onto its place whole: every byte written, flushed and on
// the disk before it counts, so that a full disk is never taken for a copy.
void EscribirVolumen(const QByteArray& p_Volumen, const QString& p_strDestino) {
    const int fd = ::open(QFile::encodeName(p_strDestino).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                          0644);
    if (fd < 0) throw FalloSalida{codigoEscritura(errno)};
    struct Cerrar {
        int fd;
        ~Cerrar() {
            if (fd >= 0) ::close(fd);
        }
    } cerrar{fd};
    for (qsizetype hecho = 0; hecho < p_Volumen.size();) {
        const ssize_t n = ::write(fd, p_Volumen.constData() + hecho, size_t(p_Volumen.size() - hecho));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw FalloSalida{codigoEscritura(n < 0 ? errno : ENOSPC)};
        hecho += n;
    }
    if (::fsync(fd) != 0) throw FalloSalida{codigoEscritura(errno)};
    cerrar.fd = -1;
    if (::close(fd) != 0) throw FalloSalida{codigoEscritura(errno)};
}

bool esUnidad(const QString& p_strDestino) {
    return p_strDestino.size() == 2 && p_strDestino.at(1) == QLatin1Char(':');
}

// The hourglass while the copy runs, the usual pointer while a box asks.
class Reloj {
  public:
    Reloj() { poner(); }
    ~Reloj() { quitar(); }
    void poner() {
        if (!m_puesto) QApplication::setOverrideCursor(Qt::WaitCursor);
        m_puesto = true;
    }
    void quitar() {
        if (m_puesto) QApplication::restoreOverrideCursor();
        m_puesto = false;
    }

  private:
    bool m_puesto = false;
};

// Puts the finished volume in place under its name: written under a
// temporary name beside it and renamed over it, so that no half volume
// stands under the name.
QString EscribirParcial(const QByteArray& p_Volumen, const QString& p_strObjetivo, const QString& p_strDestino) {
    // The target folder, or the drive, must be there.
    const QString carpeta = plat::paths::folderOf(p_strObjetivo);
    if (!QFileInfo(carpeta.isEmpty() ? QStringLiteral(".") : carpeta).isDir())
        throw FalloSalida{esUnidad(p_strDestino) ? UnidadNoPreparada : RutaNoEncontrada};
    const QString parcial = p_strObjetivo + QStringLiteral(".~tmp");
    QFile::remove(parcial);
    try {
        EscribirVolumen(p_Volumen, parcial);
    } catch (...) {
        QFile::remove(parcial);
        throw;
    }
    return parcial;
}

void ColocarVolumen(const QByteArray& p_Volumen, const QString& p_strObjetivo, const QString& p_strDestino) {
    const QString parcial = EscribirParcial(p_Volumen, p_strObjetivo, p_strDestino);
    QFile::remove(p_strObjetivo);
    if (!QFile::rename(parcial, p_strObjetivo)) {
        QFile::remove(parcial);
        throw FalloSalida{RutaNoEncontrada};
    }
}

// A diskette drive, which takes a new disk for each volume, and not a folder.
bool esDisquetera(const QString& p_strDestino) {
    return p_strDestino == QStringLiteral("A:") || p_strDestino == QStringLiteral("B:");
}

// Renames onto a name that nothing holds: false with errno (EEXIST when
// something does), so that no file that stands there is lost.
bool renombrarSinPisar(const QString& p_strDe, const QString& p_strA) {
    const QByteArray de = QFile::encodeName(p_strDe), a = QFile::encodeName(p_strA);
    if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, a.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that rename: looked at first.
    struct stat st {};
    if (::lstat(a.constData(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(de.constData(), a.constData()) == 0;
}

// Runs one step of the copy; a failure asks Retry or Cancel. Empty when the
// step was done, else the text of the failure the user gave up on.
QString strPaso(const std::function<void()>& p_Paso, Reloj& p_Reloj,
                const std::function<QString(const QString&)>& p_Texto) {
    for (;;) {
        QString codigo;
        try {
            p_Paso();
            return QString();
        } catch (const FalloSalida& e) {
            codigo = e.codigo;
        } catch (const std::exception&) {
            codigo = QStringLiteral("300");
        }
        p_Reloj.quitar();
        const QString texto = p_Texto(codigo);
        const int r =
            plat::msgBox(texto, plat::mb::RetryCancel | plat::mb::Critical, QStringLiteral("Generar Ficheros"));
        if (r != plat::mb::Retry) return texto;
        p_Reloj.poner();
    }
}

}  // namespace

clsFicherosSalida::~clsFicherosSalida() {
    if (!m_colPendientes.empty() || !m_colApartados.empty() || !m_colColocados.empty()) Deshacer();
}

QString clsFicherosSalida::strMensaje(const QString& p_strCodigo) const {
    return m_GestorMensajes ? m_GestorMensajes->strMensaje(p_strCodigo, QStringLiteral("MEN"), strIdioma)
                            : QString();
}

bool clsFicherosSalida::booMostrar(int16_t& p_intTotalDiscos, const QString& p_strUnidad) {
    bool resultado = true;
    // A deferred copy left waiting is no part of this one.
    if (!m_colPendientes.empty() || !m_colApartados.empty() || !m_colColocados.empty()) Deshacer();
    m_intVolumenes = 0;
    strFalloEscritura.clear();
    colVolumenesRetirados.clear();
    colVolumenesPerdidos.clear();
    colSustituidos.clear();
    booRehusado = false;
    m_colEscritos.clear();
    m_colAnteriores.clear();
    m_colPendientes.clear();
    m_colApartados.clear();
    m_colColocados.clear();
    colNoDevueltos.clear();
    int64_t tamaño = 0;
    if (!plat::trap(QStringLiteral("Cargar Parámetros"), [&] {
            const QFileInfo fi(strFicheroDisco);
            if (strFicheroDisco.isEmpty() || !fi.isFile())
                throw plat::err::fault(plat::err::FileNotFound, strFicheroDisco);
            tamaño = fi.size() + bytLineasPrevias.size();
        }))
        resultado = false;
    const int32_t discos = static_cast<int32_t>(tamaño / TamañoDisco) + 1;
    if (!plat::trap(QStringLiteral("Cargar Parámetros"), [&] {
            if (!p_strUnidad.isEmpty()) {
                QString destino = plat::trimBlanks(p_strUnidad);
                if (destino.size() < 2) destino = plat::upper(destino) + QLatin1Char(':');
                BooAceptar = true;
                if (!booSustituirAnteriores(destino)) {
                    BooAceptar = false;
                    resultado = false;
                    return;
                }
                if (!booGenerarFicheros(destino, discos, tamaño)) resultado = false;
                return;
            }
            frmSeleccionarUnidad frm;
            frm.setIdioma(strIdioma);
            frm.lblTotalDiscos->setText(plat::trimBlanks(frm.lblTotalDiscos->text()) +
                                        QString::number(discos));
            frm.setWindowTitle(strMensaje(QStringLiteral("301")));
            frm.cmdAceptar->setText(strMensaje(QStringLiteral("302")));
            frm.cmdCancelar->setText(strMensaje(QStringLiteral("303")));
            if (booSinVentanas())
                plat::msgBox(
                    QStringLiteral("No se puede elegir el destino: el programa se ejecuta sin ventanas"),
                    plat::mb::Information, QStringLiteral("Cargar Parámetros"));
            else
                frm.exec();
            QApplication::processEvents();
            BooAceptar = frm.BooAceptar;
            if (!BooAceptar) {
                booRehusado = !booSinVentanas();
                return;
            }
            const QString destino = frm.strDestino();
            if (!booSustituirAnteriores(destino)) {
                BooAceptar = false;
                resultado = false;
                return;
            }
            if (!booGenerarFicheros(destino, discos, tamaño)) resultado = false;
        }))
        resultado = false;
    p_intTotalDiscos = m_intVolumenes;
    return resultado;
}

bool clsFicherosSalida::booGenerarFicheros(const QString& p_strDestino, int32_t p_intDiscos,
                                           int64_t p_lngTamaño) {
    Reloj reloj;
    const QString ultimoCodigo = QStringLiteral("300");
    const QString mensaje300 = strMensaje(ultimoCodigo);
    int32_t volumen = 1;
    int64_t cuenta = 0;
    int32_t lineasVolumen = 0;
    bool fallo = false;

    auto nombreVolumen = [&](int32_t n) {
        return plat::paths::join(p_strDestino, strFicheroSalida) + QLatin1Char('.') +
               plat::formatZeroPadded(n, 3);
    };
    auto mostrar = [&](const QString& objetivo) {
        if (!m_GestorProgreso) return;
        m_GestorProgreso->setCurProgreso(
            plat::Amount::fromUnits(plat::roundToLong(volumen * 100.0 / std::max(p_intDiscos, 1))));
        m_GestorProgreso->setStrProcesoEnCurso(mensaje300 + QLatin1Char(' ') + QString::number(volumen) +
                                               QLatin1Char('/') + QString::number(p_intDiscos));
        m_GestorProgreso->setStrProcesoGeneral(objetivo);
    };
    // Runs one step; a failure asks Retry or Cancel, and Cancel stops the copy.
    const auto paso = [&](const std::function<void()>& f) {
        const QString texto =
            strPaso(f, reloj, [&](const QString& codigo) { return strMensaje(codigo) + QStringLiteral(": ") + p_strDestino; });
        if (texto.isEmpty()) return true;
        BooAceptar = false;
        fallo = true;
        strFalloEscritura = texto;
        return false;
    };
    QString objetivo =
        p_lngTamaño <= TamañoDisco ? plat::paths::join(p_strDestino, strFicheroSalida) : nombreVolumen(1);
    mostrar(objetivo);
    if (p_strDestino.isEmpty()) return false;
    QFile origen(strFicheroDisco);
    if (strFicheroDisco.isEmpty() || !origen.open(QIODevice::ReadOnly)) return false;
    // The volume under way is held whole, so that a retry writes it again
    // from its first byte.
    QByteArray volumenActual;
    volumenActual.reserve(TamañoDisco + 4 * LongitudRegistro);
    const auto copiar = [&] {
        if (booEnEspera(p_strDestino) || booOcupado(objetivo)) {
            // The old file stays in its place until the new set is whole.
            const QString parcial = EscribirParcial(volumenActual, objetivo, p_strDestino);
            m_colPendientes.emplace_back(parcial, objetivo);
            return;
        }
        ColocarVolumen(volumenActual, objetivo, p_strDestino);
        struct stat st {};
        if (::lstat(QFile::encodeName(objetivo).constData(), &st) == 0) m_colEscritos.push_back(huella(objetivo, st));
    };
    int16_t volumenes = 0;
    LineasFichero lineas(origen, bytLineasPrevias);
    QByteArrayView bruta, linea;
    while (!fallo && lineas.siguiente(bruta)) {
        linea = bruta;
        if (linea.endsWith('\n')) linea.chop(1);
        if (linea.endsWith('\r')) linea.chop(1);
        if (linea.size() >= LongitudRegistro && lineasVolumen == 0 &&
            (p_strDestino == QStringLiteral("A:") || p_strDestino == QStringLiteral("B:"))) {
            BooAceptar = true;
            reloj.quitar();
            if (!booNuevoDisco(p_strDestino)) {
                BooAceptar = false;
                booRehusado = !booSinVentanas();
                fallo = true;
            }
            reloj.poner();
        }
        // A line read with its CR LF goes as it was read; any other gets
        // its CR LF after it.
        if (linea.size() + 2 == bruta.size()) {
            volumenActual.append(bruta);
        } else {
            volumenActual.append(linea);
            volumenActual.append("\r\n", 2);
        }
        cuenta += linea.size();
        ++lineasVolumen;
        if (fallo) break;
        if (cuenta >= TamañoDisco) {
            if (!paso(copiar)) break;
            ++volumenes;
            cuenta = 0;
            lineasVolumen = 0;
            volumenActual.resize(0);
            ++volumen;
            objetivo = nombreVolumen(volumen);
            mostrar(objetivo);
        }
    }
    origen.close();
    // The last volume is written whatever it holds, and an empty file gets
    // its one empty volume.
    if (!fallo && (lineasVolumen > 0 || volumenes == 0) && paso(copiar)) ++volumenes;
    m_intVolumenes = volumenes;
    m_strDestino = p_strDestino;
    // The new set is whole and on the disk: it takes the old one's place.
    if (!fallo && !booAplazar && !booColocarPendientes(paso)) fallo = true;
    if (fallo) {
        RetirarVolumenes();
        for (const auto& [parcial, puesto] : m_colPendientes) QFile::remove(parcial);
        m_colPendientes.clear();
        m_colAnteriores.clear();
    } else {
        if (!booAplazar) Confirmar();
        QFile::remove(strFicheroDisco);
    }
    return !fallo;
}

bool clsFicherosSalida::booEnEspera(const QString& p_strDestino) const {
    return booAplazar && !esDisquetera(p_strDestino);
}

bool clsFicherosSalida::booColocar() {
    if (m_colPendientes.empty() && m_colAnteriores.empty()) return true;
    Reloj reloj;
    return booColocarPendientes([&](const std::function<void()>& f) {
        const QString texto = strPaso(f, reloj, [&](const QString& codigo) {
            return strMensaje(codigo) + QStringLiteral(": ") + m_strDestino;
        });
        if (texto.isEmpty()) return true;
        BooAceptar = false;
        strFalloEscritura = texto;
        return false;
    });
}

bool clsFicherosSalida::booColocarPendientes(const std::function<bool(const std::function<void()>&)>& p_Paso) {
    m_colColocados.clear();
    m_colApartados.clear();
    colNoDevueltos.clear();
    // The old set aside first, under names beside its own, so that a
    // rename that fails later can give it its names back.
    for (const VolumenEscrito& v : m_colAnteriores) {
        QString apartado;
        const auto apartar = [&] {
            // Only the very file found before the copy: a file put under
            // that name since is no old volume.
            if (!booSigueIgual(v, false)) return;
            for (int n = 0;; ++n) {
                const QString a = v.ruta + QStringLiteral(".~ant") + (n ? QString::number(n) : QString());
                if (renombrarSinPisar(v.ruta, a)) {
                    apartado = a;
                    return;
                }
                if (errno != EEXIST || n >= 99) throw FalloSalida{codigoEscritura(errno)};
            }
        };
        if (!p_Paso(apartar)) {
            Restituir();
            return false;
        }
        if (!apartado.isEmpty()) m_colApartados.emplace_back(apartado, v.ruta);
    }
    // Then each waiting volume into its place, which nothing holds now.
    while (!m_colPendientes.empty()) {
        // Plain names, not a structured binding: clang 14 cannot capture one in a lambda.
        const QString parcial = m_colPendientes.front().first, puesto = m_colPendientes.front().second;
        const auto renombrar = [&] {
            if (!renombrarSinPisar(parcial, puesto)) throw FalloSalida{codigoEscritura(errno)};
            struct stat st {};
            if (::lstat(QFile::encodeName(puesto).constData(), &st) == 0) m_colColocados.push_back(huella(puesto, st));
        };
        if (!p_Paso(renombrar)) {
            Restituir();
            return false;
        }
        m_colPendientes.erase(m_colPendientes.begin());
    }
    m_colAnteriores.clear();
    colSustituidos.clear();
    for (const auto& [apartado, propio] : m_colApartados) colSustituidos << propio;
    return true;
}

void clsFicherosSalida::Restituir() {
    // Only the very volumes this copy put in place go.
    for (auto v = m_colColocados.rbegin(); v != m_colColocados.rend(); ++v)
        if (booSigueIgual(*v, true)) ::unlink(QFile::encodeName(v->ruta).constData());
    m_colColocados.clear();
    for (const auto& [parcial, puesto] : m_colPendientes) QFile::remove(parcial);
    m_colPendientes.clear();
    for (auto a = m_colApartados.rbegin(); a != m_colApartados.rend(); ++a)
        if (!renombrarSinPisar(a->first, a->second)) colNoDevueltos.emplace_back(a->second, a->first);
    std::reverse(colNoDevueltos.begin(), colNoDevueltos.end());
    m_colApartados.clear();
    m_colAnteriores.clear();
    colSustituidos.clear();
}

void clsFicherosSalida::Confirmar() {
    for (const auto& [apartado, propio] : m_colApartados) ::unlink(QFile::encodeName(apartado).constData());
    m_colApartados.clear();
    m_colColocados.clear();
    m_colAnteriores.clear();
    m_colEscritos.clear();
}

void clsFicherosSalida::Deshacer() {
    colNoDevueltos.clear();
    Restituir();
}

bool clsFicherosSalida::booSustituirAnteriores(const QString& p_strDestino) {
    m_colAnteriores.clear();
    if (esDisquetera(p_strDestino) || strFicheroSalida.isEmpty()) return true;
    // The file and its volumes, in any case of letters (a FAT medium takes
    // them for the same names).
    const QRegularExpression nombre(QStringLiteral("^") + QRegularExpression::escape(strFicheroSalida) +
                                        QStringLiteral("(\\.[0-9]{3,})?$"),
                                    QRegularExpression::CaseInsensitiveOption);
    QStringList nombres, todos = QDir(p_strDestino).entryList(QDir::Files | QDir::Hidden | QDir::System);
    std::sort(todos.begin(), todos.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    for (const QString& n : todos) {
        if (!nombre.match(n).hasMatch()) continue;
        const QString ruta = plat::paths::join(p_strDestino, n);
        struct stat st {};
        if (::lstat(QFile::encodeName(ruta).constData(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            continue;
        m_colAnteriores.push_back(huella(ruta, st));
        nombres << n;
    }
    if (m_colAnteriores.empty() || booSinVentanas()) return true;
    const QString texto = strMensaje(QStringLiteral("309")) + QStringLiteral(": ") +
                          plat::paths::displayPath(p_strDestino) + QStringLiteral(" (") +
                          nombres.join(QStringLiteral(", ")) + QStringLiteral(")\n\n") +
                          strMensaje(QStringLiteral("315"));
    const int r = plat::msgBox(texto, plat::mb::YesNo | plat::mb::Question | plat::mb::DefaultButton2,
                               strMensaje(QStringLiteral("301")));
    if (r == plat::mb::Yes) return true;
    m_colAnteriores.clear();
    booRehusado = true;
    return false;
}

bool clsFicherosSalida::booOcupado(const QString& p_strObjetivo) const {
    for (const VolumenEscrito& v : m_colAnteriores)
        if (v.ruta.compare(p_strObjetivo, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool clsFicherosSalida::booSigueIgual(const VolumenEscrito& p_Volumen, bool p_booRegular) {
    struct stat st {};
    if (::lstat(QFile::encodeName(p_Volumen.ruta).constData(), &st) != 0) return false;
    if (p_booRegular && !S_ISREG(st.st_mode)) return false;
    const VolumenEscrito ahora = huella(p_Volumen.ruta, st);
    return ahora.dispositivo == p_Volumen.dispositivo && ahora.nodo == p_Volumen.nodo &&
           ahora.tamaño == p_Volumen.tamaño && ahora.modificado == p_Volumen.modificado &&
           ahora.cambiado == p_Volumen.cambiado;
}

clsFicherosSalida::VolumenEscrito clsFicherosSalida::huella(const QString& p_strRuta, const struct stat& p_st) {
    auto ns = [](const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; };
    return {p_strRuta,
            static_cast<unsigned long long>(p_st.st_dev),
            static_cast<unsigned long long>(p_st.st_ino),
            static_cast<long long>(p_st.st_size),
            ns(p_st.st_mtim),
            ns(p_st.st_ctim)};
}

void clsFicherosSalida::RetirarVolumenes() {
    for (const VolumenEscrito& v : m_colEscritos) {
        // Only the very file this copy put there: another one of that name
        // (another disk in the drive) stays.
        if (!booSigueIgual(v, true)) {
            colVolumenesPerdidos << v.ruta;
        } else if (::unlink(QFile::encodeName(v.ruta).constData()) == 0) {
            colVolumenesRetirados << v.ruta;
        } else {
            colVolumenesPerdidos << v.ruta;
        }
    }
    m_colEscritos.clear();
}

bool clsFicherosSalida::booNuevoDisco(const QString& p_strDestino) {
    bool seguir = false;
    plat::trap(QStringLiteral("Nuevo Disco"), [&] {
        const QString texto =
            plat::upper(plat::trimBlanks(strIdioma)) == QStringLiteral("C")
                ? QStringLiteral("Inserte un disco en la unidad ") + plat::upper(p_strDestino)
                : QStringLiteral("Sartu disko bat unitatean: ") + plat::upper(p_strDestino);
        seguir = plat::msgBox(texto, plat::mb::OkCancel, QStringLiteral("Atención...")) != plat::mb::Cancel;
    });
    return seguir;
}

}  // namespace print_support
