#include "print_support/clsGestorMensajes.h"

#include "platform/FileFailure.h"
#include "platform/Language.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"

namespace print_support {

namespace {

QString clave(const QString& p_strCodigo, const QString& p_strTipo) {
    return QStringLiteral("K_") + plat::upper(plat::trimBlanks(p_strCodigo)) + QLatin1Char('_') +
           plat::upper(plat::trimBlanks(p_strTipo));
}

// A missing message is not a fault of the lookup: it is told apart so that
// the warning names the message.
struct MensajeAusente {};

}  // namespace

bool clsTablaMensajes::booAgregarMensaje(const QString& p_strCodigo, const QString& p_strTipo,
                                         const QString& p_strDesCas, const QString& p_strDesEus) {
    auto entrada = std::make_shared<EntradaMensaje>();
    entrada->add(p_strCodigo, QStringLiteral("CODIGO"));
    entrada->add(p_strTipo, QStringLiteral("TIPO"));
    entrada->add(p_strDesCas, QStringLiteral("DES_CAS"));
    entrada->add(p_strDesEus, QStringLiteral("DES_EUS"));
    m_colMensajes.add(entrada, clave(p_strCodigo, p_strTipo));
    return true;
}

QString clsTablaMensajes::strMensaje(const QString& p_strCodigo, const QString& p_strTipo,
                                     const QString& p_strIdioma) {
    const EntradaMensajePtr* e = m_colMensajes.find(clave(p_strCodigo, p_strTipo));
    if (!e) throw MensajeAusente{};
    const bool euskera = plat::upper(plat::trimBlanks(p_strIdioma)) == QStringLiteral("E");
    return plat::trimBlanks((*e)->item(euskera ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS")));
}

clsGestorMensajes::clsGestorMensajes() : m_tabla(std::make_unique<clsTablaMensajes>()) {}

bool clsGestorMensajes::booCargarTabla() {
    bool correcto = true;
    const bool leido = plat::trap(QStringLiteral("Cargar Tabla"), [&] {
        QStringList lineas;
        if (!plat::readLines(m_strFicheroMensajes, &lineas, plat::LineEnds::CrOrCrLf))
            throw plat::Error(plat::localText("No se puede leer el fichero de mensajes: %1",
                                              "Ezin da mezuen fitxategia irakurri: %1")
                                  .arg(plat::files::readFailure(m_strFicheroMensajes)),
                              plat::err::FileNotFound);
        // Blank lines after the last message are the file's end, not messages.
        while (!lineas.isEmpty() && plat::trimBlanks(lineas.last()).isEmpty()) lineas.removeLast();
        for (int i = 0; i < lineas.size(); ++i) {
            const QStringList campos = lineas[i].split(QLatin1Char('|'));
            if (campos.size() > 4) {
                correcto = false;
                return;
            }
            if (campos.size() < 4)
                throw plat::Error(
                    QStringLiteral("La línea %1 del fichero de mensajes no tiene cuatro campos: '%2'")
                        .arg(i + 1)
                        .arg(lineas[i]),
                    plat::err::SubscriptOutOfRange);
            const bool agregado = plat::trap(QStringLiteral("Agregar Mensaje"), [&] {
                try {
                    m_tabla->booAgregarMensaje(campos[0], campos[1], campos[2], campos[3]);
                } catch (const plat::Error& e) {
                    if (e.number() != plat::err::KeyInUse) throw;
                    throw plat::Error(QStringLiteral("El mensaje de código '%1' y tipo '%2' está repetido")
                                          .arg(plat::trimBlanks(campos[0]), plat::trimBlanks(campos[1])),
                                      plat::err::KeyInUse);
                }
            });
            if (!agregado) {
                correcto = false;
                return;
            }
        }
    });
    return leido && correcto;
}

QString clsGestorMensajes::strMensaje(const QString& p_strCodigo, const QString& p_strTipo,
                                      const QString& p_strIdioma) {
    try {
        return m_tabla->strMensaje(p_strCodigo, p_strTipo, p_strIdioma);
    } catch (const MensajeAusente&) {
        plat::msgBox(QStringLiteral("No se encuentra el mensaje Tipo: '") +
                         plat::upper(plat::trimBlanks(p_strTipo)) + QStringLiteral("', Código: '") +
                         plat::upper(plat::trimBlanks(p_strCodigo)) + QLatin1Char('\''),
                     plat::mb::Exclamation, QStringLiteral("Mensaje"));
    } catch (const std::exception& e) {
        plat::showFault(QStringLiteral("Obtener Mensaje"), plat::faultText(e));
    }
    return QString();
}

}  // namespace print_support
