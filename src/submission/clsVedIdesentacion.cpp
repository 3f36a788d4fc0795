#include "submission/clsVedIdesentacion.h"

#include <QDate>
#include <QEventLoop>

#include "common/BFG_FIC.h"
#include "common/BFG_FINI.h"
#include "common/B_Utilidades_Comun.h"
#include "dialogs/BFG_FOR.h"
#include "dialogs/Controles.h"
#include "dialogs/F_MOSTRAR.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "submission/F_AVISOFORMAPAGO.h"
#include "submission/F_CAMBIARFP.h"
#include "submission/F_IMPRESORA.h"
#include "submission/F_SELECCION.h"
#include "submission/F_TELVANE.h"

namespace submission {

namespace {

QString seccionGeneral(const QString& p_strNombre) {
    return QStringLiteral("Gestion de Presentaciones - ") + p_strNombre;
}
QString seccionCampo(const QString& p_strNombre, int i) {
    return p_strNombre + QStringLiteral(" - Campo ") + QString::number(i);
}
// The numeric value of a setting, as a 16-bit count (a larger one is an overflow).
int16_t numeroINI(const QString& p_strTexto) {
    return plat::roundToInteger(plat::leadingNumber(p_strTexto));
}

bool esBlanco(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The program named by a command line, found on disk whatever its case; a
// Windows program name ending in ".EXE" is found without that ending too.
QString programaEnDisco(const QString& p_strPrograma) {
    const QString ruta = plat::paths::resolve(p_strPrograma);
    if (plat::paths::fileExists(ruta)) return ruta;
    if (p_strPrograma.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        const QString sin = plat::paths::resolve(p_strPrograma.chopped(4));
        if (plat::paths::fileExists(sin)) return sin;
    }
    return ruta;
}

}  // namespace

clsVedIdesentacion::clsVedIdesentacion() {
    plat::quietly([&] {
        strFicConfiguracion = common::BFG_FIC::strComponerRuta(plat::paths::programFolder(),
                                                               QStringLiteral("Keldar_VEDIDE.INI"));
    });
    plat::quietly([&] { m_frmImpresora = std::make_unique<F_IMPRESORA>(); });
    plat::quietly([&] { m_frmAvance = std::make_unique<dialogs::F_AVANCE>(); });
    plat::quietly([&] {
        m_objArbolErrores = std::make_unique<dialogs::clsArbolErrores>();
        m_objArbolErrores->setStrModelo(strModelo);
    });
    plat::quietly([&] { m_objGestorMensajes = std::make_unique<dialogs::clsGesMSG>(); });
}

clsVedIdesentacion::~clsVedIdesentacion() {
    Cerrar();
}

F_AVISOFORMAPAGO* clsVedIdesentacion::frmAvisoCartaPago() const {
    if (!m_frmAvisoCartaPago && !m_booCerrado)
        plat::quietly([&] { m_frmAvisoCartaPago = std::make_unique<F_AVISOFORMAPAGO>(); });
    return m_frmAvisoCartaPago.get();
}

F_CAMBIARFP* clsVedIdesentacion::frmCambiarFP() const {
    if (!m_frmCambiarFP && !m_booCerrado) plat::quietly([&] { m_frmCambiarFP = std::make_unique<F_CAMBIARFP>(); });
    return m_frmCambiarFP.get();
}

F_SELECCION* clsVedIdesentacion::frmSeleccion() const {
    return m_frmSeleccion.data();
}

QString clsVedIdesentacion::strMensaje(const QString& p_strCodigo) const {
    return m_objGestorMensajes ? m_objGestorMensajes->strMensaje(p_strCodigo) : QString();
}

void clsVedIdesentacion::Cerrar() {
    // A failed or skipped load never overwrites the user's settings.
    if (!m_booCerrado && m_booConfiguracionCargada) plat::quietly([&] { GuardarConfiguracionPersonal(); });
    m_booCerrado = true;
    m_booConfiguracionCargada = false;
    plat::quietly([&] {
        for (const clsComboConsultaPtr& c : colCombos) {
            c->objCampoCodigo.reset();
            c->objCampoDescripcion.reset();
            c->objVedIdesentacion = nullptr;
        }
        for (const clsCampoConsultaPtr& c : colCampos) c->objVedIdesentacion = nullptr;
        colCombos.clear();
        colOrden.clear();
        colCampos.clear();
        colDeclaraciones.clear();
    });
    objPresentacion.reset();
    objGrabDatosBanco.reset();
    m_frmImpresora.reset();
    m_frmAvance.reset();
    m_frmAvisoCartaPago.reset();
    m_frmCambiarFP.reset();
    // The window may be the one whose button led here: it goes once its
    // handler has returned to the event loop.
    if (F_SELECCION* w = m_frmSeleccion.data()) {
        plat::quietly([&] { w->Terminar(); });
        w->deleteLater();
    }
    m_frmSeleccion.clear();
    m_frmSeleccionPropia.clear();
    m_objGestorMensajes.reset();
    m_objArbolErrores.reset();
    plat::quietly([&] {
        if (dtbW) dtbW->close();
    });
    dtbW.reset();
}

bool clsVedIdesentacion::booCargarConfiguracion(const QString& p_strBDL) {
    const QString titulo = QStringLiteral("Cargar Configuracion Gestor de Presentacion");
    const dialogs::RelojDeArena reloj;
    bool ok = true;
    auto paso = [&](auto&& f) {
        if (!plat::trap(titulo, f)) ok = false;
    };

    plat::jet::DatabasePtr bdl;
    paso([&] { bdl = plat::jet::Database::open(p_strBDL, false, true); });
    if (bdl) {
        if (ok)
            paso([&] {
                if (!m_objGestorMensajes) m_objGestorMensajes = std::make_unique<dialogs::clsGesMSG>();
                m_objGestorMensajes->strIdioma = strIdioma;
                m_objGestorMensajes->strTabla = strNombre + QStringLiteral("_MENSAJES");
                m_objGestorMensajes->strCampoCas = QStringLiteral("DES_CAS");
                m_objGestorMensajes->strCampoEus = QStringLiteral("DES_EUS");
                if (!m_objGestorMensajes->booCargar(bdl)) ok = false;
            });
        if (ok)
            paso([&] {
                if (!booCargarCampos(bdl)) ok = false;
            });
        if (ok)
            paso([&] {
                if (!booCargarCombos(bdl)) ok = false;
            });
        if (ok)
            paso([&] {
                if (m_objArbolErrores) m_objArbolErrores->setStrModelo(strModelo);
            });
        if (ok)
            paso([&] {
                CargarOrdenacionInicial();
                CargarConfiguracionPersonal();
            });
        paso([&] { bdl->close(); });
    }
    paso([&] { dtbW = plat::jet::Database::open(strBD, booExclusivo, false); });
    for (const clsComboConsultaPtr& c : colCombos) paso([&] { c->CargarValores(); });
    paso([&] { m_strTelvanePregunta = strMensaje(QStringLiteral("M_TELVANE_PREGUNTA")); });
    paso([&] { m_strTelvaneCheck = strMensaje(QStringLiteral("M_TELVANE_CHECK")); });
    paso([&] { m_strTelvaneAviso = strMensaje(QStringLiteral("M_TELVANE_AVISO")); });
    m_booConfiguracionCargada = ok && !m_booCerrado;
    return ok;
}

bool clsVedIdesentacion::booCargarCampos(const plat::jet::DatabasePtr& p_Dtb) {
    bool ok = true;
    const bool cargado = plat::trap(QStringLiteral("Cargar Campos"), [&] {
        common::BFG_BAS::FilasConsulta filas;
        if (!common::BFG_BAS::booBAS_CargarColeccion(
                p_Dtb, filas,
                QStringLiteral("SELECT * FROM ") + strNombre + QStringLiteral("_CAMPOS ORDER BY ORDEN"), 0))
            return false;
        for (const common::BFG_BAS::FilaConsultaPtr& fila : filas) {
            auto campo = std::make_shared<clsCampoConsulta>();
            campo->objVedIdesentacion = this;
            if (!campo->booCargar(*fila) ||
                !plat::trap(QStringLiteral("Cargar Campos"), [&] { colCampos.add(campo, campo->strNombre); }))
                ok = false;
        }
        return true;
    });
    return cargado && ok;
}

bool clsVedIdesentacion::booCargarCombos(const plat::jet::DatabasePtr& p_Dtb) {
    bool ok = true;
    const bool cargado = plat::trap(QStringLiteral("Cargar Combos"), [&] {
        common::BFG_BAS::FilasConsulta filas;
        if (!common::BFG_BAS::booBAS_CargarColeccion(
                p_Dtb, filas,
                QStringLiteral("SELECT * FROM ") + strNombre + QStringLiteral("_COMBOS ORDER BY ORDEN"), 0))
            return false;
        for (const common::BFG_BAS::FilaConsultaPtr& fila : filas) {
            auto combo = std::make_shared<clsComboConsulta>();
            combo->objVedIdesentacion = this;
            if (!combo->booCargar(*fila) ||
                !plat::trap(QStringLiteral("Cargar Combos"), [&] { colCombos.add(combo, combo->strNombre); }))
                ok = false;
        }
        return true;
    });
    return cargado && ok;
}

void clsVedIdesentacion::CargarOrdenacionInicial() {
    plat::trap(QStringLiteral("Cargar Ordenacion Inicial"), [&] {
        colOrden.clear();
        for (int p = 1; p <= colCampos.count(); ++p) {
            for (const clsCampoConsultaPtr& c : colCampos) {
                if (c->intOrdenInicial != p) continue;
                colOrden.add(c, c->strNombre);
                break;
            }
        }
    });
}

QString clsVedIdesentacion::strListaCampos(const ColeccionCampos& p_colCampos) {
    QString resultado;
    plat::trap(QStringLiteral("Lista Campos"), [&] {
        QStringList nombres;
        for (const clsCampoConsultaPtr& c : p_colCampos) nombres << c->strCampoTabla();
        resultado = nombres.join(QLatin1Char(','));
    });
    return resultado;
}

QString clsVedIdesentacion::strClausulaWhere() const {
    QString resultado;
    plat::trap(QStringLiteral("Clausula Where"), [&] {
        QStringList terminos;
        for (const clsCampoConsultaPtr& c : colCampos) {
            const QString valor = c->strValorSQL();
            if (valor != QLatin1String("NULL")) terminos << c->strCampoTabla() + QLatin1Char('=') + valor;
        }
        if (!terminos.isEmpty())
            resultado = QStringLiteral(" WHERE ") + terminos.join(QStringLiteral(" AND "));
    });
    return resultado;
}

QString clsVedIdesentacion::strSQL_SELECT() {
    QString resultado;
    plat::trap(QStringLiteral("strSQL_SELECT"), [&] {
        QString sql = QStringLiteral("SELECT ") + strListaCampos(colCampos) + QStringLiteral(" FROM ") +
                      strConsulta + strClausulaWhere();
        if (!colOrden.isEmpty()) sql += QStringLiteral(" ORDER BY ") + strListaCampos(colOrden);
        resultado = sql;
    });
    return resultado;
}

bool clsVedIdesentacion::booCargarDeclaraciones() {
    const QString titulo = QStringLiteral("Cargar Declaraciones");
    bool ok = true;
    plat::quietly([&] { colDeclaraciones.clear(); });
    if (!plat::trap(titulo, [&] {
            return common::BFG_BAS::booBAS_CargarColeccion(dtbW, colDeclaraciones, strSQL_SELECT(), 0);
        }))
        ok = false;
    for (const FilaDeclaracionPtr& fila : colDeclaraciones) {
        for (const clsCampoConsultaPtr& c : colCampos) {
            if (c->strFormateo != QLatin1String("IMPORTE")) continue;
            // Replaced where it stands, under the same key.
            if (!plat::trap(titulo, [&] {
                    QString& valor = fila->item(c->strCampoTabla());
                    valor = dialogs::BFG_FOR::strCurrencyBAS_PAN(valor, QStringLiteral("E"));
                }))
                ok = false;
        }
    }
    return ok;
}

QString clsVedIdesentacion::strListaOrdenacion() const {
    QString resultado;
    plat::quietly([&] {
        QStringList d;
        for (const clsCampoConsultaPtr& c : colOrden) d << c->strDescripcion;
        resultado = d.join(QStringLiteral(", "));
    });
    return resultado;
}

bool clsVedIdesentacion::booComprobarCampoComun(const QString& p_strCampo,
                                                const FilasDeclaracion& p_colDeclaraciones) {
    return plat::trap(QString(), [&] {
        if (p_colDeclaraciones.count() < 2) return true;
        const QString primero = plat::upper(plat::trimBlanks(p_colDeclaraciones(1)->item(p_strCampo)));
        for (const FilaDeclaracionPtr& f : p_colDeclaraciones)
            if (plat::upper(plat::trimBlanks(f->item(p_strCampo))) != primero) return false;
        return true;
    });
}

void clsVedIdesentacion::CargarConfiguracionPersonal() {
    plat::trap(QStringLiteral("Cargar Configuracion Personal"), [&] {
        const plat::ini::Document ini(strFicConfiguracion);
        const QString general = seccionGeneral(strNombre);
        auto leer = [&](const QString& seccion, const QString& clave, const QString& defecto) {
            return common::BFG_FINI::strLeerINI(ini, seccion, clave, defecto);
        };
        const int16_t n =
            numeroINI(leer(general, QStringLiteral("Numero Campos Ordenacion"), QStringLiteral("0")));
        if (n > 0) {
            colOrden.clear();
            for (int i = 1; i <= n; ++i) {
                const QString nombre =
                    leer(general, QStringLiteral("Campo Ordenacion ") + QString::number(i), QString());
                const clsCampoConsultaPtr& campo = colCampos(nombre);
                colOrden.add(campo, campo->strNombre);
            }
        }
        const int16_t m = numeroINI(leer(general, QStringLiteral("Numero Campos"), QStringLiteral("0")));
        for (int i = 1; i <= m; ++i) {
            const QString seccion = seccionCampo(strNombre, i);
            const QString nombre = leer(seccion, QStringLiteral("Nombre"), QString());
            const QString valor = leer(seccion, QStringLiteral("Valor Seleccion"), QString());
            colCampos(nombre)->strValorSeleccion = valor;
        }
    });
}

void clsVedIdesentacion::GuardarConfiguracionPersonal() {
    const QString titulo = QStringLiteral("Guardar Configuracion Personal");
    plat::ini::Document ini(strFicConfiguracion);
    plat::trap(titulo, [&] {
        const QString general = seccionGeneral(strNombre);
        ini.setValue(general, QStringLiteral("Numero Campos"), QString::number(colCampos.count()));
        for (int i = 1; i <= colCampos.count(); ++i) {
            const QString seccion = seccionCampo(strNombre, i);
            ini.setValue(seccion, QStringLiteral("Nombre"), colCampos(i)->strNombre);
            ini.setValue(seccion, QStringLiteral("Valor Seleccion"), colCampos(i)->strValorSeleccion);
        }
        ini.setValue(general, QStringLiteral("Numero Campos Ordenacion"), QString::number(colOrden.count()));
        for (int i = 1; i <= colOrden.count(); ++i)
            ini.setValue(general, QStringLiteral("Campo Ordenacion ") + QString::number(i),
                         colOrden(i)->strNombre);
    });
    // What was set before a refused value is written, as key-by-key writes would have.
    plat::trap(titulo, [&] {
        if (!ini.save())
            throw plat::Error(QStringLiteral("No se ha podido escribir el fichero ") + strFicConfiguracion,
                              plat::err::FileNotFound);
    });
}

bool clsVedIdesentacion::booMostrarPantallaSeleccion() {
    return plat::trap(QStringLiteral("Mostrar Pantalla Seleccion"), [&] {
        if (F_SELECCION* anterior = m_frmSeleccion.data()) {
            anterior->Terminar();
            anterior->deleteLater();
        }
        auto* w = new F_SELECCION();
        m_frmSeleccionPropia = w;
        w->objVedIdesentacion = this;
        m_frmSeleccion = w;
        QEventLoop bucle;
        QObject::connect(w, &F_SELECCION::descargada, &bucle, &QEventLoop::quit);
        QObject::connect(w, &QObject::destroyed, &bucle, &QEventLoop::quit);
        w->Mostrar();
        // Waits without spinning: the window's unload ends the loop.
        if (m_frmSeleccionPropia && m_frmSeleccionPropia->booActivo) bucle.exec();
        m_frmSeleccionPropia.clear();
    });
}

void clsVedIdesentacion::booActivarFormularioSeleccion() {
    plat::quietly([&] {
        if (F_SELECCION* w = m_frmSeleccion.data()) w->Mostrar();
    });
}

void clsVedIdesentacion::ActivarFormularioSeleccion() {
    plat::quietly([&] {
        if (F_SELECCION* w = m_frmSeleccionPropia.data()) w->Mostrar();
    });
}

void clsVedIdesentacion::MostrarFormularioAvance() {
    plat::quietly([&] {
        if (!m_frmAvance) return;
        m_frmAvance->setStrTitulo(strMensaje(QStringLiteral("M_TRANSMISION")));
        m_frmAvance->setStrCancelar(strMensaje(QStringLiteral("M_CANCELAR")));
        m_frmAvance->Show();
    });
}

void clsVedIdesentacion::MostrarFormularioImpresion() {
    plat::quietly([&] {
        if (m_frmImpresora) m_frmImpresora->Mostrar();
    });
}

void clsVedIdesentacion::MostrarFormularioAvisoCartaPago(QWidget* p_Formulario) {
    plat::quietly([&] {
        if (p_Formulario) p_Formulario->hide();
    });
    plat::quietly([&] {
        if (F_AVISOFORMAPAGO* f = frmAvisoCartaPago()) f->Mostrar();
    });
    plat::quietly([&] {
        if (p_Formulario) p_Formulario->show();
    });
}

void clsVedIdesentacion::MostrarFormularioCambiarFP() {
    plat::quietly([&] {
        if (F_CAMBIARFP* f = frmCambiarFP()) f->Mostrar();
    });
}

void clsVedIdesentacion::MostrarMensajeDomiciliacionCartaPago(int16_t p_intDomi, int16_t p_intCP,
                                                              bool& p_booCancelado, QWidget* p_Formulario) {
    plat::quietly([&] {
        if (p_Formulario) p_Formulario->hide();
    });
    p_booCancelado = false;
    plat::quietly([&] {
        QString texto;
        if (p_intDomi > 0)
            texto = strMensaje(QStringLiteral("M_MENSAJE1")) + QString::number(p_intDomi) +
                    QStringLiteral("\r\n");
        if (p_intCP > 0) texto += strMensaje(QStringLiteral("M_MENSAJE2")) + QString::number(p_intCP);
        if (p_intDomi == 0 && p_intCP == 0) return;
        try {
            if (plat::msgBox(texto, plat::mb::OkCancel | plat::mb::Information,
                             strMensaje(QStringLiteral("M_MENTITULO"))) == plat::mb::Cancel)
                p_booCancelado = true;
        } catch (const std::exception&) {
            p_booCancelado = true;
        }
    });
    plat::quietly([&] {
        if (p_Formulario) p_Formulario->show();
    });
}

void clsVedIdesentacion::MostrarMensajeSinOpcionCambioFP(const QString& p_strMensaje) {
    plat::quietly([&] {
        plat::msgBox(strMensaje(plat::trimBlanks(p_strMensaje)), plat::mb::Information,
                     strMensaje(QStringLiteral("M_MENTITULO2")));
    });
}

void clsVedIdesentacion::SepararComando(const QString& p_strComando, QString& p_strPrograma,
                                        QStringList& p_lstArgumentos) {
    p_strPrograma.clear();
    p_lstArgumentos.clear();
    const QString s = plat::trimBlanks(p_strComando);
    if (s.isEmpty()) return;

    QString programa, resto;
    bool hallado = false;
    if (s.startsWith(QLatin1Char('"'))) {
        const int cierre = s.indexOf(QLatin1Char('"'), 1);
        if (cierre > 0) {
            programa = s.mid(1, cierre - 1);
            resto = s.mid(cierre + 1);
            hallado = true;
        }
    }
    // The Windows form: the program ends with ".EXE" and a blank.
    for (int i = s.indexOf(QLatin1String(".exe"), 0, Qt::CaseInsensitive); !hallado && i >= 0;
         i = s.indexOf(QLatin1String(".exe"), i + 1, Qt::CaseInsensitive)) {
        const int fin = i + 4;
        if (fin == s.size() || esBlanco(s.at(fin))) {
            programa = s.left(fin);
            resto = s.mid(fin);
            hallado = true;
        }
    }
    // Otherwise: the shortest start of the line that names an existing file.
    for (int i = 0; !hallado && i < s.size(); ++i) {
        if (!esBlanco(s.at(i)) || i == 0) continue;
        const QString candidato = plat::trimBlanks(s.left(i));
        if (plat::paths::fileExists(plat::paths::resolve(candidato))) {
            programa = candidato;
            resto = s.mid(i);
            hallado = true;
        }
    }
    if (!hallado) {
        int blanco = -1;
        for (int i = 0; i < s.size(); ++i)
            if (esBlanco(s.at(i))) {
                blanco = i;
                break;
            }
        if (blanco < 0 || plat::paths::fileExists(plat::paths::resolve(s))) {
            programa = s;
        } else {
            programa = s.left(blanco);
            resto = s.mid(blanco);
        }
    }

    p_strPrograma = programaEnDisco(plat::trimBlanks(programa));
    QString argumento = resto.trimmed();
    if (argumento.isEmpty()) return;
    if (argumento.size() >= 2 && argumento.startsWith(QLatin1Char('"')) &&
        argumento.endsWith(QLatin1Char('"')) &&
        !argumento.mid(1, argumento.size() - 2).contains(QLatin1Char('"')))
        argumento = argumento.mid(1, argumento.size() - 2);
    p_lstArgumentos << argumento;
}

bool clsVedIdesentacion::booLlamarModuloImpresion(const QString& p_strComando,
                                                  plat::ProcessResult* p_resultado) {
    QString programa;
    QStringList argumentos;
    if (!plat::trap(QStringLiteral("booLanzarProceso"),
                    [&] { SepararComando(p_strComando, programa, argumentos); })) {
        if (p_resultado) *p_resultado = plat::ProcessResult();
        return false;
    }
    return booLlamarModuloImpresion(programa, argumentos, p_resultado);
}

bool clsVedIdesentacion::booLlamarModuloImpresion(const QString& p_strPrograma,
                                                  const QStringList& p_lstArgumentos,
                                                  plat::ProcessResult* p_resultado) {
    return common::B_Utilidades_Comun::booLanzarProceso(p_strPrograma, p_lstArgumentos, true, p_resultado);
}

void clsVedIdesentacion::booMostrarFichero(const QString& p_strFichero) {
    const QString titulo = QStringLiteral("Mostrar Fichero");
    std::unique_ptr<dialogs::F_MOSTRAR> visor;
    plat::trap(titulo, [&] { visor = std::make_unique<dialogs::F_MOSTRAR>(); });
    plat::trap(titulo, [&] {
        if (visor) visor->strFichero = p_strFichero;
    });
    plat::trap(titulo, [&] {
        if (visor) visor->EstiloTexto();
    });
    plat::trap(titulo, [&] {
        if (visor) visor->MostrarModal();
    });
}

QString clsVedIdesentacion::strNombreFicheroInternet(int16_t p_intEjercicio, const QString& p_strPeriodicidad,
                                                     int16_t p_intNumeroPeriodo,
                                                     int32_t p_lngNumDeclaraciones, const QString& p_strNif,
                                                     const QString& p_strModelo, const QString& p_strRuta) {
    QString resultado;
    plat::quietly([&] {
        auto aviso = [](const QString& texto) {
            plat::quietly([&] { plat::msgBox(texto, plat::mb::OkOnly); });
        };
        QString p = plat::upper(plat::trimBlanks(p_strPeriodicidad));
        int y = p_intEjercicio;
        if (y < 0 || y > 9999) {
            const int actual = QDate::currentDate().year();
            aviso(QStringLiteral("Ejercicio incorrecto '%1' se asume '%2'").arg(y).arg(actual));
            y = actual;
        }
        QString tipo = QStringLiteral("c"), nif;
        if (p_lngNumDeclaraciones == 1) {
            tipo = QStringLiteral("i");
            nif = plat::upper(plat::trimBlanks(p_strNif)).left(8);
        }
        const QString modelo = plat::upper(plat::trimBlanks(p_strModelo));
        if (p != QLatin1String("M") && p != QLatin1String("T") && p != QLatin1String("S") &&
            p != QLatin1String("A")) {
            aviso(QStringLiteral("Periodicidad para el nombre del fichero de internet incorrecta: '%1'")
                      .arg(p));
            p = QStringLiteral("X");
        }
        int k = p_intNumeroPeriodo;
        if (k < 0 || k > 12) {
            aviso(QStringLiteral("Número de periodo erróneo '%1' se asume 0").arg(k));
            k = 0;
        } else {
            int maximo = -1;
            if (p == QLatin1String("M"))
                maximo = 12;
            else if (p == QLatin1String("T"))
                maximo = 4;
            else if (p == QLatin1String("S"))
                maximo = 2;
            else if (p == QLatin1String("A"))
                k = 0;
            if (maximo > 0 && (k < 1 || k > maximo)) {
                aviso(
                    QStringLiteral("Número de periodo erróneo '%1' para una periodicidad '%2'.(Se asume 0).")
                        .arg(k)
                        .arg(p));
                k = 0;
            }
        }
        const QString base = plat::formatZeroPadded(y, 4) + p + plat::formatZeroPadded(k, 2) + tipo;
        const QString extension = QLatin1Char('.') + modelo;
        if (p_lngNumDeclaraciones == 1) {
            resultado = common::BFG_FIC::strComponerRuta(p_strRuta, base + nif + extension);
            return;
        }
        for (int c = 1; c < 5000; ++c) {
            const QString candidato = common::BFG_FIC::strComponerRuta(
                p_strRuta, base + QLatin1Char('E') + plat::formatZeroPadded(c, 6) + extension);
            if (!common::BFG_FIC::booExisteFichero(candidato)) {
                resultado = candidato;
                return;
            }
        }
        // Every counter taken: no name rather than the name of a file that exists.
        aviso(QStringLiteral("No queda ningún nombre libre para el fichero de internet en '%1'")
                  .arg(p_strRuta));
    });
    return resultado;
}

bool clsVedIdesentacion::booMostrarConexionTelvane() {
    bool resultado = false;
    plat::quietly([&] {
        F_TELVANE ventana;
        resultado = ventana.booConectarTelvane(strIdioma, m_strTelvanePregunta, m_strTelvaneCheck,
                                               m_strTelvaneAviso, strFicConfiguracion);
    });
    return resultado;
}

}  // namespace submission
