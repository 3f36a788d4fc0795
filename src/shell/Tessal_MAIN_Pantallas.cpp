/*
 * Works on the live controls of a window and on finding lists, with nothing kept between calls.
 * Enabling by tag runs through HabilitarFamilia, which asks strObtenerTipoControl for the kind of
 * each control and writes only the members that kind takes. The check-box functions pass their
 * arrays through ordenados first, so index order holds whatever order the caller gives. Bodies run
 * either under plat::trap, with a named operation and a fallback result, or under plat::quietly,
 * where a fault just leaves things as they are. The lookups need gcolListas and gobjGestorErrores
 * to be set beforehand.
 */
#include "shell/Tessal_MAIN_Pantallas.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "common/TextoHost.h"
#include "common/ctlTextBox.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "shell/VarGlobal.h"
#include "validators/clsValNIF.h"

namespace shell::Tessal_MAIN {

namespace {

// Windows colour values: red in the low byte.
constexpr int32_t kBlanco = 0xFFFFFF;
// The same grey as kGrisClaroRgb, 0xE0 being 224: this form goes to the lngBackColor member of
// text boxes, the QColor one to the palette of lines.
constexpr int32_t kGrisClaro = 0xE0E0E0;
const QColor kGrisClaroRgb(224, 224, 224);

// Throws, so it belongs inside a trap or quietly body; being noreturn, the code after a null test
// may use the pointer.
[[noreturn]] void sinObjeto(const char* nombre) {
    throw plat::err::objectNotSet(QLatin1String(nombre));
}

// QLabel derives from QFrame, so a label has to be ruled out before the frame shape is looked at.
bool esLinea(const QObject* c) {
    auto* f = qobject_cast<const QFrame*>(c);
    if (!f || qobject_cast<const QLabel*>(c)) return false;
    return f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine;
}

// A frame is drawn in the WindowText colour only with the Plain shadow; a raised or sunken one
// takes its light and dark shades, and the colour set here would not show.
void ponerColorLinea(QWidget* p_Linea, const QColor& p_Color) {
    QPalette p = p_Linea->palette();
    p.setColor(QPalette::WindowText, p_Color);
    p_Linea->setPalette(p);
    if (auto* f = qobject_cast<QFrame*>(p_Linea)) f->setFrameShadow(QFrame::Plain);
}

// One tag family: every control whose tag holds the marker takes the state.
void HabilitarFamilia(QWidget* p_Form, const QString& p_strMarca, bool e, const QColor& p_ColorLineaApagada) {
    if (!p_Form) return;
    for (QObject* c : screens::controlesDe(p_Form)) {
        QString tag;
        // A control whose tag cannot be read is passed over and the rest of the window is still
        // handled.
        if (!plat::quietly([&] { tag = plat::upper(plat::trimBlanks(c->property("Tag").toString())); })) continue;
        // The marker may stand anywhere in the tag, so a control can belong to several families;
        // the last family set then decides its state.
        if (!tag.contains(p_strMarca)) continue;
        const QString tipo = strObtenerTipoControl(c);
        // Each member is written under its own guard, so a control that refuses one still receives
        // the others.
        auto poner = [&](const char* miembro, const QVariant& v) {
            plat::quietly([&] { screens::escribirMiembro(c, QString::fromLatin1(miembro), v); });
        };
        if (tipo == u"TXT") {
            poner("Enabled", e);
            poner("TabStop", e);
            poner("lngBackColor", e ? kBlanco : kGrisClaro);
        } else if (tipo == u"CHK" || tipo == u"OPT" || tipo == u"CMD") {
            poner("Enabled", e);
            poner("TabStop", e);
        } else if (tipo == u"LBL") {
            poner("Enabled", e);
        } else if (tipo == u"LINE") {
            plat::quietly([&] {
                // The cast holds because LINE is given only to a QFrame. An enabled line returns
                // to the application's own foreground, not to a colour it had before.
                ponerColorLinea(static_cast<QWidget*>(c),
                                e ? QApplication::palette().color(QPalette::Active, QPalette::WindowText)
                                  : p_ColorLineaApagada);
            });
        }
    }
}

void marcar(QCheckBox* c, bool marcado) {
    c->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

// A partially checked box counts as not ticked.
bool marcado(const QCheckBox* c) {
    return c->checkState() == Qt::Checked;
}

// Null entries are dropped, and the stable sort keeps boxes of equal index in the order given.
ArregloCheck ordenados(const ArregloCheck& p_Checks) {
    ArregloCheck out;
    for (QCheckBox* c : p_Checks)
        if (c) out << c;
    std::stable_sort(out.begin(), out.end(),
                     [](QCheckBox* a, QCheckBox* b) { return screens::indiceControl(a) < screens::indiceControl(b); });
    return out;
}

}  // namespace

bool booBuscarCampo(common::ctlTextBox& p_Caja, const QString& p_strLista, const QString& p_strIdioma) {
    return plat::trap(QStringLiteral("booBuscarCampo"), [&] {
        const QString texto = plat::upper(plat::trimBlanks(p_Caja.Text()));
        // Written back before the language is checked, so the box keeps the tidied text even when
        // the call then fails or nothing matches.
        p_Caja.setText(texto);
        const bool castellano = p_strIdioma == u"C";
        if (!castellano && p_strIdioma != u"E")
            throw plat::Error(QStringLiteral("Idioma no válido: '") + p_strIdioma + QLatin1Char('\''),
                              plat::err::InvalidCall);
        // An empty box is a success and needs no lists loaded.
        if (texto.isEmpty()) return true;
        if (!gcolListas) sinObjeto("gcolListas");
        const storage::ListaDescripcionesPtr& lista = gcolListas->item(p_strLista);
        if (!lista) sinObjeto("lista");
        // In host form, so that "MALAGA" typed without its accent finds "MÁLAGA".
        const QString buscado = common::TextoHost::strFormaHost(texto);
        // An empty prefix would equal the start of every description and fill the box with the
        // first one.
        if (buscado.isEmpty()) return true;
        for (const storage::ElementoDescripcion& e : *lista) {
            const QString descripcion = plat::trimBlanks(castellano ? e.DES_CAS : e.DES_EUS);
            // The first match in list order wins: "VAL" takes whichever of VALENCIA and VALLADOLID
            // the list holds first. Both sides are compared in host form, but the box receives the
            // description as the list spells it.
            if (common::TextoHost::strFormaHost(descripcion).left(buscado.size()) == buscado) {
                p_Caja.setText(plat::upper(descripcion));
                break;
            }
        }
        return true;
    });
}

QString strNombreProvincia(const QString& p_strLista, int32_t p_lngCodigo, const QString& p_strTexto,
                           const QString& p_strIdioma) {
    QString nombre = p_strTexto;
    plat::quietly([&] {
        // Code 0 is never looked up, and the list's presence is tested before it is fetched; the
        // stored text is then returned unchanged.
        if (p_lngCodigo == 0 || !gcolListas || !gcolListas->contains(p_strLista)) return;
        const storage::ListaDescripcionesPtr& lista = gcolListas->item(p_strLista);
        if (!lista) return;
        for (const storage::ElementoDescripcion& e : *lista) {
            // Codes are kept as text and compared as numbers.
            if (plat::roundToLong(plat::leadingNumber(e.CODIGO)) != p_lngCodigo) continue;
            if (common::TextoHost::booIgualesEnHost(p_strTexto, e.DES_CAS) ||
                common::TextoHost::booIgualesEnHost(p_strTexto, e.DES_EUS))
                nombre = plat::upper(plat::trimBlanks(p_strIdioma == u"E" ? e.DES_EUS : e.DES_CAS));
            // The search ends at the first row with the code, even when the text names something
            // else; the stored text then stands.
            return;
        }
    });
    return nombre;
}

// Each pass converts the finding that objPrimerError hands out and removes it, which brings up the
// next. A fault stops the work midway: rows already made stay in p_Filas with their findings gone
// from the list, while the failing finding and those after it remain.
bool booObtenerColeccion(catalogues::clsListaErrores& p_Lista, const QString& p_strIdioma,
                         dialogs::ColeccionErrores& p_Filas) {
    return plat::trap(QStringLiteral("booObtenerColeccion"), [&] {
        if (!gobjGestorErrores) sinObjeto("gobjGestorErrores");
        const bool euskera = p_strIdioma == u"E";
        // Counted once beforehand, because the list shrinks by one in each pass.
        const int pasadas = p_Lista.colErrores.count();
        for (int i = 0; i < pasadas; ++i) {
            catalogues::RegErrorPtr error = p_Lista.objPrimerError();
            if (!error) throw plat::Error(QStringLiteral("No hay ningún error que convertir"), plat::err::ObjectNotSet);
            auto defError = gobjGestorErrores->objDefError(error->lngCodigo);
            if (!defError) throw plat::Error(QStringLiteral("Error no catalogado: ") + QString::number(error->lngCodigo));
            // A finding on the object as a whole names no field to describe.
            QString descripcionCampo;
            const QString nombreCampo = plat::upper(plat::trimBlanks(error->objCampo->strNombre));
            if (nombreCampo != catalogues::kCampoGeneral && nombreCampo != catalogues::kCampoAviso) {
                // The lookup is given copies, so the message below still names the finding's own
                // object and field.
                QString objeto = error->strObjeto, campo = error->objCampo->strNombre;
                auto defCampo = gobjGestorErrores->objDefCampo(objeto, campo);
                if (!defCampo)
                    throw plat::Error(QStringLiteral("Campo no catalogado: ") + error->strObjeto + QLatin1Char('.') +
                                      error->objCampo->strNombre);
                descripcionCampo = euskera ? defCampo->strDesEus : defCampo->strDesCas;
            }
            auto fila = std::make_shared<dialogs::EntradaErrorArbol>();
            for (const QString& t :
                 {euskera ? defError->strDesEus : defError->strDesCas, descripcionCampo, error->objCampo->strValor})
                if (!t.isEmpty()) fila->add(t);
            p_Filas.add(fila);
            // objPrimerError gives the finding but not its position, which need not be 1, so it is
            // searched for by object, field and code before the removal.
            const int16_t posicion =
                intClaveError(p_Lista, error->strObjeto, error->objCampo->strNombre, error->lngCodigo);
            p_Lista.colErrores.remove(posicion);
        }
        return true;
    });
}

int16_t intClaveError(const catalogues::clsListaErrores& p_Lista, const QString& p_strObjeto,
                      const QString& p_strCampo, int32_t p_lngCodigo) {
    int16_t posicion = -1;
    plat::trap(QStringLiteral("Clave Error"), [&] {
        for (int i = 1; i <= p_Lista.colErrores.count(); ++i) {
            const catalogues::RegErrorPtr& e = p_Lista.colErrores.item(i);
            if (e->strObjeto == p_strObjeto && e->objCampo->strNombre == p_strCampo && e->lngCodigo == p_lngCodigo) {
                // Positions above 32767 do not fit the result; the fault leaves it at -1.
                if (i > 0x7FFF) throw plat::err::fault(plat::err::Overflow);
                posicion = static_cast<int16_t>(i);
                return;
            }
        }
    });
    return posicion;
}

void MostrarError(catalogues::clsListaErrores& p_Lista, const QString& p_strIdioma, const QString& p_strTitulo,
                  QString& p_strCampo) {
    plat::trap(QStringLiteral("Mostrar Error"), [&] {
        catalogues::RegErrorPtr error = p_Lista.objPrimerError();
        // With nothing to show, no box appears and p_strCampo keeps the caller's value.
        if (!error) return;
        if (!gobjGestorErrores) sinObjeto("gobjGestorErrores");
        const QString texto = error->strMsgBox(*gobjGestorErrores, p_strIdioma, p_strCampo);
        plat::msgBox(texto, plat::mb::Exclamation, p_strTitulo);
    });
}

// The NIF decides the treatment. Without a correct one the name is only trimmed and upper-cased;
// with one, runs of blanks shrink to a single blank, and for a natural person commas and full
// stops become blanks first. So "García, Ana" gives "GARCÍA ANA", while an entity's "S.L." keeps
// its stops.
QString strFormatearNombre(const QString& p_strNombre, const QString& p_strNif) {
    const QString nombre = plat::upper(plat::trimBlanks(p_strNombre));
    QString resultado = nombre;
    plat::trap(QStringLiteral("Formatear Nombre"), [&] {
        if (nombre.isEmpty()) return;
        validators::clsValNIF nif;
        nif.setStrValor(p_strNif);
        if (!nif.booVal_Correcto()) return;
        const bool personaFisica = nif.booPF();
        QString salida;
        QChar anterior;
        for (QChar c : nombre) {
            if (personaFisica && (c == u',' || c == u'.')) c = u' ';
            if (c != u' ' || anterior != u' ') salida += c;
            // Holds the character after replacement, so the blank made from a comma swallows the
            // real blank that follows it.
            anterior = c;
        }
        // A leading comma or a closing full stop has become a blank by now, hence a second trim.
        resultado = plat::trimBlanks(salida);
    });
    return resultado;
}

QString strFormatearNif(const QString& p_strNif) {
    const QString nif = plat::upper(plat::trimBlanks(p_strNif));
    // The fallback when the validator faults: the trimmed, upper-cased text.
    QString resultado = nif;
    plat::trap(QStringLiteral("Formatear Nif"), [&] {
        if (nif.isEmpty()) return;
        validators::clsValNIF validador;
        // Auto format is on before the value is set, and the text read back is the validator's
        // rendering of it.
        validador.setBooAutoFormato(true);
        validador.setStrValor(nif);
        resultado = validador.strValor();
    });
    return resultado;
}

// Completes a short code to five characters by its length alone; whether they are digits is not
// checked.
QString strFormatearCodigoPostal(const QString& p_strCodigoPostal) {
    const QString cp = plat::trimBlanks(p_strCodigoPostal);
    QString resultado = cp;
    plat::trap(QStringLiteral("Formatear Código Postal"), [&] {
        switch (cp.size()) {
            case 0:
                resultado.clear();
                break;
            case 1:
                // One digit is a province without its leading zero: "1" becomes "01" and then
                // "01000".
                resultado = (QStringLiteral("0") + cp).leftJustified(5, u'0');
                break;
            case 2:
            case 3:
                // The province is taken as complete and zeros fill the right: "48" and "480" both
                // give "48000".
                resultado = cp.leftJustified(5, u'0');
                break;
            case 4:
                // Four digits have lost the leading zero: "1001" becomes "01001".
                resultado = QStringLiteral("0") + cp;
                break;
            case 5:
                break;
            default:
                // Longer than five: the fault goes to the trap and the trimmed text is returned
                // uncut.
                throw plat::err::fault(plat::err::InvalidCall);
        }
    });
    return resultado;
}

void HabilitarControl(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                      const QString& p_strPantalla, bool p_booHabilitar) {
    plat::quietly([&] {
        if (!gobjGestorPantallas) return;
        if (p_booHabilitar)
            gobjGestorPantallas->Habilitar(p_strObjeto, p_strPropiedad, p_Form, p_strPantalla);
        else
            gobjGestorPantallas->DesHabilitar(p_strObjeto, p_strPropiedad, p_Form, p_strPantalla);
    });
}

void HabilitarRegFiscal(QWidget* p_Form, int32_t p_lngRegimenFiscal) {
    plat::quietly(
        [&] { HabilitarFamilia(p_Form, QStringLiteral("REG_FISCAL"), p_lngRegimenFiscal == 1, colorTituloInactivo()); });
}

// Only regime 2 together with an in-kind donation disables the family; regime 1 with the same
// donation leaves it enabled.
void HabilitarEnEspecie(QWidget* p_Form, bool p_booEnEspecie, int32_t p_lngRegimenFiscal) {
    plat::quietly([&] {
        HabilitarFamilia(p_Form, QStringLiteral("EN_ESPECIE"), !(p_lngRegimenFiscal == 2 && p_booEnEspecie),
                         kGrisClaroRgb);
    });
}

void HabilitarRevocacion(QWidget* p_Form, bool p_booHabilitar) {
    plat::quietly([&] { HabilitarFamilia(p_Form, QStringLiteral("REVOCACION"), p_booHabilitar, kGrisClaroRgb); });
}

// The label test comes before the line test because a label is also a frame. A null control is a
// fault for the trap, and the result is then empty, as for an unknown kind.
QString strObtenerTipoControl(const QObject* p_Control) {
    QString tipo;
    plat::trap(QStringLiteral("Obtener Tipo de Control"), [&] {
        if (!p_Control) sinObjeto("control");
        if (qobject_cast<const common::ctlTextBox*>(p_Control) || qobject_cast<const QLineEdit*>(p_Control))
            tipo = QStringLiteral("TXT");
        else if (qobject_cast<const QCheckBox*>(p_Control))
            tipo = QStringLiteral("CHK");
        else if (qobject_cast<const QRadioButton*>(p_Control))
            tipo = QStringLiteral("OPT");
        else if (qobject_cast<const QPushButton*>(p_Control))
            tipo = QStringLiteral("CMD");
        else if (qobject_cast<const QLabel*>(p_Control))
            tipo = QStringLiteral("LBL");
        else if (esLinea(p_Control))
            tipo = QStringLiteral("LINE");
    });
    return tipo;
}

// Reads the palette role that ponerColorLinea writes; a null line gives an invalid QColor.
QColor colorLinea(const QWidget* p_Linea) {
    return p_Linea ? p_Linea->palette().color(QPalette::WindowText) : QColor();
}

QColor colorTituloInactivo() {
    // Qt names no caption colours; the inactive highlight is the palette's
    // colour of a window's title when it does not have the focus.
    return QApplication::palette().color(QPalette::Inactive, QPalette::Highlight);
}

ArregloCheck arregloCheck(QWidget* p_Form, const QString& p_strNombre) {
    ArregloCheck out;
    if (!p_Form) return out;
    // Names are compared without regard to case, and a box with a negative index is left out as
    // not belonging to an array.
    for (QObject* o : screens::controlesDe(p_Form))
        if (auto* c = qobject_cast<QCheckBox*>(o);
            c && c->objectName().compare(p_strNombre, Qt::CaseInsensitive) == 0 && screens::indiceControl(c) >= 0)
            out << c;
    return ordenados(out);
}

void MarcarCheckExclusivo(const ArregloCheck& p_Checks, int16_t p_intIndice) {
    plat::quietly([&] {
        const ArregloCheck checks = ordenados(p_Checks);
        auto elegido = std::find_if(checks.begin(), checks.end(),
                                    [&](QCheckBox* c) { return screens::indiceControl(c) == p_intIndice; });
        // Unticking the chosen box changes nothing else, so an array may end with none ticked.
        // Clearing the others emits their signals; a handler that calls back here for a cleared
        // box stops at this test.
        if (elegido == checks.end() || !marcado(*elegido)) return;
        for (QCheckBox* c : checks)
            if (c != *elegido) marcar(c, false);
    });
}

// An index no box has unticks them all, so the -1 that intCheckMarcado gives for no choice
// restores exactly that state.
void MarcarCheck(const ArregloCheck& p_Checks, int32_t p_lngIndice) {
    plat::quietly([&] {
        for (QCheckBox* c : ordenados(p_Checks)) marcar(c, screens::indiceControl(c) == p_lngIndice);
    });
}

// With several boxes ticked the lowest index is returned: 1 and 3 ticked give 1.
int32_t intCheckMarcado(const ArregloCheck& p_Checks) {
    int32_t indice = -1;
    plat::quietly([&] {
        for (QCheckBox* c : ordenados(p_Checks))
            if (marcado(c)) {
                indice = screens::indiceControl(c);
                return;
            }
    });
    return indice;
}

}  // namespace shell::Tessal_MAIN
