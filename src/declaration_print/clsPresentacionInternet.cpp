// The internet filing of a presentation: the values of its blocks, the
// sealed and zipped filing file and the summary sheet that describes it.
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <memory>

#include "common/Ejercicio.h"
#include "common/FuncConversionYColecciones.h"
#include "declaration_print/FormatosLinea.h"
#include "declaration_print/Principal.h"
#include "declaration_print/Propiedades.h"
#include "declaration_print/clsPresentacion.h"
#include "packaging/clsGestor_XML.h"
#include "platform/Codec.h"
#include "platform/Language.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "print_support/ClsProcesadorImpresion.h"
#include "print_support/FuncionesImpresion.h"
#include "print_support/clsGestorParametros.h"
#include "print_support/clsGestorProgreso.h"
#include "print_support/clsLstDescrip.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace declaration_print {

namespace FEO = FuncionesEspecialesObjetos;
using namespace propiedades;

using namespace nombres;

namespace {


QString limpio(const QString& t) {
    return plat::trimBlanks(t);
}

// The lines of a stretch of the run's records file, as a line reader cuts
// them (at each LF, a CR before it dropped), as their bytes, without the
// blank ones.
class LineasTramo {
  public:
    // The seek is made once, here, and each later read goes on from wherever the file then stands.
    // Two readers over the same QFile must therefore not be drawn from in turns. An empty stretch
    // needs no seek and counts as readable.
    LineasTramo(QFile& p_Fichero, qint64 p_desde, qint64 p_bytes)
        : m_fichero(p_Fichero), m_desde(p_desde), m_quedan(p_bytes) {
        m_bien = m_quedan == 0 || m_fichero.seek(p_desde);
    }
    bool bien() const { return m_bien; }
    // False at the end of the stretch, or when it cannot be read (bien()).
    // The line stays valid until the next call.
    bool siguiente(QByteArrayView& p_linea) {
        // Each turn looks first for a whole line among the bytes held. Without one it reads more,
        // and only when the stretch is used up does it give the tail that has no LF. A line cut by
        // the end of a piece is thus joined to its rest before it is given.
        for (;;) {
            const char* inicio = m_datos.constData() + m_pos;
            const qsizetype hay = m_datos.size() - m_pos;
            QByteArrayView linea;
            if (const void* lf = hay > 0 ? std::memchr(inicio, '\n', size_t(hay)) : nullptr) {
                qsizetype n = static_cast<const char*>(lf) - inicio;
                m_pos += n + 1;
                // m_pos has already moved past the LF, so shortening n trims only the line given.
                // For "AB", CR, LF, n starts at 3, m_pos grows by 4 and the line is the 2 bytes
                // "AB".
                if (n > 0 && inicio[n - 1] == '\r') --n;
                linea = QByteArrayView(inicio, n);
            } else if (!m_bien) {
                return false;
            } else if (m_quedan > 0) {
                if (!leer()) return false;
                continue;
            } else {
                if (hay == 0) return false;
                m_pos = m_datos.size();
                linea = QByteArrayView(inicio, hay);
            }
            // An empty line passes this test too, so it is skipped like a line of spaces and the
            // loop goes on to the next. Only the space counts as blank: a line holding a tab is
            // given.
            if (!std::all_of(linea.begin(), linea.end(), [](char c) { return c == ' '; })) {
                p_linea = linea;
                return true;
            }
        }
    }
    // Where the lines not given yet begin in the file.
    qint64 posicion() const { return m_desde + m_leidos - (m_datos.size() - m_pos); }

  private:
    static constexpr qint64 kTrozo = 1 << 16;
    // The next piece of the stretch, after what is left of the last one: a
    // small first one, which the declarant's record alone is read by.
    bool leer() {
        // The lines already given go and the unfinished one moves to the front, so the buffer
        // holds little more than a piece and a partial line. This move and the resize below are
        // why a view from siguiente() ends with the next call.
        m_datos.remove(0, m_pos);
        m_pos = 0;
        const qsizetype antes = m_datos.size();
        const qint64 pedidos = std::min(m_quedan, m_leidos == 0 ? qint64(4096) : kTrozo);
        m_datos.resize(antes + pedidos);
        const qint64 n = m_fichero.read(m_datos.data() + antes, pedidos);
        // The buffer was enlarged for the bytes asked for and is cut back here to those that came.
        // A failed read gives -1, and the max keeps that from eating into the partial line held
        // before it.
        m_datos.resize(antes + std::max<qint64>(n, 0));
        // leer() is called only while m_quedan is above zero, so an end of file here means that
        // the file is shorter than the stretch. That counts as a failure, not as the end of the
        // lines.
        if (n <= 0) {
            m_bien = false;
            return false;
        }
        m_quedan -= n;
        m_leidos += n;
        return true;
    }
    QFile& m_fichero;
    const qint64 m_desde;
    qint64 m_quedan;
    // Bytes read from the stretch so far, whether or not their lines were given. Zero selects the
    // small first piece, and posicion() subtracts from it what is still waiting in m_datos.
    qint64 m_leidos = 0;
    QByteArray m_datos;
    qsizetype m_pos = 0;
    bool m_bien = true;
};

}  // namespace

// The object exists only between its creation in booObtenerInternet and the clear at that method's
// end. The steps in between share it: each one finds the values the earlier ones left.
InstanciaObjeto& clsPresentacion::internet() {
    return *colInternet.item(INTERNET);
}

// Writes the values that do not change from one declaration to the next, so one call before the
// declarations is enough. The two steps run apart: when reading the person fails, the second still
// writes, with year 0 or empty texts for what was not read, and the result is false.
bool clsPresentacion::booDatosComunesXML() {
    bool bien = true;
    auto paso = [&](auto&& f) {
        if (!plat::trap(QStringLiteral("Datos Comunes XML"), f)) bien = false;
    };
    const objects::clsgestorObjetos& g = *clsGestorObjetos;
    const bool colectiva = colDeclaraciones.size() > 1;
    int32_t ejercicio = 0;
    QString nif, nombre;
    paso([&] {
        const QString obj = colectiva ? PRESENTADOR : DECLARANTE;
        // persona may refer into this local, so it has to live as long as the step does. With
        // several declarations it stays empty and persona is the presenter.
        const DatosObjetos declarante = colectiva ? DatosObjetos() : colDeclaraciones.front()->datosDeclarante();
        const InstanciaObjeto& persona = colectiva ? presentador() : *declarante.item(DECLARANTE);
        ejercicio = entero(g, obj, QStringLiteral("EJERCICIO"), persona);
        nif = texto(g, obj, QStringLiteral("NIF"), persona);
        nombre = texto(g, obj, QStringLiteral("NOMBRE"), persona);
    });
    paso([&] {
        InstanciaObjeto& i = internet();
        poner(g, INTERNET, QStringLiteral("XML_EJERCICIO"), ejercicio, i);
        poner(g, INTERNET, QStringLiteral("XML_NIF"), nif, i);
        poner(g, INTERNET, QStringLiteral("XML_NOMBRE"), nombre, i);
        poner(g, INTERNET, QStringLiteral("XML_IDENTIFICADOR"),
              colectiva ? QStringLiteral("AURKEZLEA / PRESENTADOR") : QStringLiteral("AITORTZAILEA / DECLARANTE"), i);
        poner(g, INTERNET, QStringLiteral("DESCTIPODECL_INTER"),
              colectiva ? QStringLiteral("Taldekakoa / Colectiva") : QStringLiteral("Banakoa / Individual"), i);
        poner(g, INTERNET, QStringLiteral("VERSION"),
              print_support::FuncionesBasicas::strVersionAplicacion(clsGestorParametros, common::kTextoEjercicio), i);
    });
    return bien;
}

// Fills the INTERNET object for one person, the presenter or one declarant, and completes the
// person's own PROVINCIA in p_colDatos. The same object serves the next person, so a field that is
// skipped when it has nothing to say would keep the previous person's value.
bool clsPresentacion::booCalculosXML(bool p_booPresentador, DatosObjetos& p_colDatos) {
    bool bien = true;
    auto paso = [&](auto&& f) {
        if (!plat::trap(QStringLiteral("Cálculos XML"), f)) bien = false;
    };
    const objects::clsgestorObjetos& g = *clsGestorObjetos;
    const QString obj = p_booPresentador ? PRESENTADOR : DECLARANTE;
    const QString puerta = p_booPresentador ? QStringLiteral("PUERTA") : QStringLiteral("MANO");
    const bool colectiva = colDeclaraciones.size() > 1;
    paso([&] {
        InstanciaObjeto& persona = *p_colDatos.item(obj);
        InstanciaObjeto& i = internet();
        // Each part is trimmed before joining, and the outer limpio takes off the separating space
        // when SIGLAS or VIA is empty.
        poner(g, INTERNET, QStringLiteral("XML_DOMI_DECL"),
              limpio(limpio(texto(g, obj, QStringLiteral("SIGLAS"), persona)) + QLatin1Char(' ') +
                     limpio(texto(g, obj, QStringLiteral("VIA"), persona))),
              i);
        const int32_t numero = entero(g, obj, QStringLiteral("NUMERO"), persona);
        const QString letra = texto(g, obj, QStringLiteral("LETRA"), persona);
        // A number of 0 means there is none. Number 12 with letter "B" gives "12 B", number 0 with
        // "B" gives "B", and 0 with a blank letter leaves the text empty.
        QString portal;
        if (numero != 0 || !limpio(letra).isEmpty())
            portal = limpio((numero == 0 ? QString() : QString::number(numero)) + QLatin1Char(' ') + letra);
        poner(g, INTERNET, QStringLiteral("XML_PORTAL"), portal, i);
        QStringList resto;
        // Only the parts with text are joined, so a missing one leaves no double space: "1", blank
        // and "DR" give "1 DR". The last part has another name in each object, PUERTA for the
        // presenter and MANO for a declarant.
        for (const QString& p : {QStringLiteral("ESCALERA"), QStringLiteral("PISO"), puerta}) {
            const QString t = limpio(texto(g, obj, p, persona));
            if (!t.isEmpty()) resto << t;
        }
        poner(g, INTERNET, QStringLiteral("XML_ELEMS_DOMI_DECL"), resto.join(QLatin1Char(' ')), i);
        const int32_t cp = entero(g, obj, QStringLiteral("CP"), persona);
        // The code is held as a number, which loses its leading zeros: 1234 is written as "01234",
        // while 0 is written as an empty text and not as "00000".
        poner(g, INTERNET, QStringLiteral("XML_CP"), cp == 0 ? QString() : plat::formatZeroPadded(cp, 5), i);
    });
    paso([&] {
        InstanciaObjeto& persona = *p_colDatos.item(obj);
        QString provincia;
        // The descriptions are looked up by a two-digit key, so code 1 is asked for as "01". A
        // code without a description leaves the person's PROVINCIA as it was.
        if (clsProvincias->booObtenerDescripcion(
                plat::formatZeroPadded(entero(g, obj, QStringLiteral("PROVINCIA_COD"), persona), 2), provincia))
            poner(g, obj, QStringLiteral("PROVINCIA"), provincia, persona);
    });
    paso([&] {
        InstanciaObjeto& persona = *p_colDatos.item(obj);
        InstanciaObjeto& i = internet();
        // Exactly one of the three marks carries the X: the presenter's, the lone declaration's or
        // the one inside a collective filing. The other two are emptied on purpose, since the
        // object still holds the marks of the person before.
        if (p_booPresentador) {
            poner(g, INTERNET, QStringLiteral("XML_PRESIND"), QString(), i);
            poner(g, INTERNET, QStringLiteral("XML_PRESPRESENT"), X, i);
            poner(g, INTERNET, QStringLiteral("XML_PRESRET"), QString(), i);
        } else {
            poner(g, INTERNET, QStringLiteral("XML_PRESPRESENT"), QString(), i);
            poner(g, INTERNET, QStringLiteral("XML_PRESIND"), colectiva ? QString() : X, i);
            poner(g, INTERNET, QStringLiteral("XML_PRESRET"), colectiva ? X : QString(), i);
        }
        // The result is not looked at: a telephone that cannot be worked out is written empty and
        // does not stop the filing.
        booCalcularTelefono(p_colDatos, p_booPresentador);
        if (p_booPresentador) {
            poner(g, INTERNET, QStringLiteral("XML_TOTAL_DEC"), intNumeroDeclaracion(), i);
            poner(g, INTERNET, QStringLiteral("XML_TOTAL_DON"), entero(g, obj, QStringLiteral("TOT_DONANTES"), persona),
                  i);
        } else {
            const QString comp = texto(g, obj, QStringLiteral("COMPLEMENTARIA"), persona);
            const QString sust = texto(g, obj, QStringLiteral("SUSTITUTIVA"), persona);
            // Without a mark these fields hold one space, not an empty text. COMPLEMENTARIA "C"
            // counts only with SUSTITUTIVA blank, and "S" only with COMPLEMENTARIA blank, so when
            // both are filled neither mark is set.
            QString marcaComp = QStringLiteral(" "), marcaSust = QStringLiteral(" ");
            if (plat::upper(comp) == QLatin1String("C") && limpio(sust).isEmpty())
                marcaComp = X;
            else if (plat::upper(sust) == QLatin1String("S") && limpio(comp).isEmpty())
                marcaSust = X;
            poner(g, INTERNET, QStringLiteral("XML_COMPLEMENTARIA_DECL"), marcaComp, i);
            poner(g, INTERNET, QStringLiteral("XML_SUSTITUTIVA"), marcaSust, i);
            // The totals belong to the presenter's block, so a declaration writes zeros over them.
            // booImprimirHojaInternet puts the real figures back before the sheet is printed.
            poner(g, INTERNET, QStringLiteral("XML_TOTAL_DEC"), int32_t(0), i);
            poner(g, INTERNET, QStringLiteral("XML_TOTAL_DON"), int32_t(0), i);
        }
        const QString rep = texto(g, obj, QStringLiteral("NOM_REP"), persona);
        // The signature and the post are chosen together: a representative signs with CARGO_REP,
        // and otherwise the person signs with their own post. Testing the trimmed name keeps a
        // NOM_REP of spaces from counting as a representative.
        const bool conRep = !limpio(rep).isEmpty();
        const QString firma = conRep ? rep : texto(g, obj, QStringLiteral("NOMBRE"), persona);
        const QString cargo = texto(
            g, obj,
            conRep ? QStringLiteral("CARGO_REP") : (p_booPresentador ? QStringLiteral("CARGO_PRE") : QStringLiteral("CARGO_DEC")),
            persona);
        poner(g, INTERNET, QStringLiteral("XML_FIRMA"), firma, i);
        poner(g, INTERNET, QStringLiteral("XML_CARGO"), cargo, i);
        poner(g, INTERNET, QStringLiteral("XML_FIRMAD"), p_booPresentador ? QString() : X, i);
        poner(g, INTERNET, QStringLiteral("XML_FIRMAP"), p_booPresentador ? X : QString(), i);
    });
    return bien;
}

// The telephone is handed over only when the person is their own contact, which is decided by
// comparing the two names trimmed and in capitals. Two blank names are equal too. On a mismatch
// p_strTelefono is left untouched.
bool clsPresentacion::booEsPersonaContacto(const InstanciaObjeto& p_Persona, const QString& p_strObjeto,
                                           QString& p_strTelefono) {
    bool contacto = false;
    plat::quietly([&] {
        const objects::clsgestorObjetos& g = *clsGestorObjetos;
        const QString nombre = plat::upper(limpio(texto(g, p_strObjeto, QStringLiteral("NOMBRE"), p_Persona)));
        const QString persona = plat::upper(limpio(texto(g, p_strObjeto, QStringLiteral("NOM_CONTACTO"), p_Persona)));
        if (nombre != persona) return;
        const int32_t telefono = entero(g, p_strObjeto, QStringLiteral("TEL_CONTACTO"), p_Persona);
        p_strTelefono = telefono == 0 ? QString() : QString::number(telefono);
        // Set last, so a telephone that cannot be read leaves the answer at false.
        contacto = true;
    });
    return contacto;
}

bool clsPresentacion::booCalcularTelefono(DatosObjetos& p_colDatos, bool p_booPresentador) {
    QString telefono;
    const bool bien = plat::quietly([&] {
        const QString obj = p_booPresentador ? PRESENTADOR : DECLARANTE;
        if (!booEsPersonaContacto(*p_colDatos.item(obj), obj, telefono)) telefono.clear();
    });
    // Written even when it is empty, and outside the first step, so that a failed look-up does not
    // leave the previous person's telephone in the object.
    plat::quietly([&] { poner(*clsGestorObjetos, INTERNET, QStringLiteral("XML_TELEFONO"), telefono, internet()); });
    return bien;
}

bool clsPresentacion::booObtenerInternet(ColeccionErrores& p_colErrores) {
    // The filing is made from what the run kept on disk: all of it there, or
    // the temporary folder's fault told.
    if (!CerrarRegistros(strFicheroDisco) || !booApartadosEnDisco()) {
        AnotarFalloTemporal();
        return false;
    }
    // The object is made anew for each filing, so no value of an earlier one can reach this one.
    // The later steps all write into it through internet().
    bool bien = plat::trap(QStringLiteral("Obtener Internet"), [&] {
        colInternet.clear();
        return FEO::booAgregarObjeto(*clsGestorObjetos, INTERNET, colInternet);
    });
    const bool creado = bien;
    if (!booDatosInternet()) bien = false;
    // The file has to be complete before the sheet is printed, because the sheet shows the file's
    // date and size. A failure in the data stops both.
    if (bien && creado && !booGenerarFicheroInternet(p_colErrores)) bien = false;
    if (bien && creado && !booImprimirHojaInternet()) bien = false;
    colInternet.clear();
    return bien;
}

bool clsPresentacion::booDatosInternet() {
    const QString titulo = QStringLiteral("Datos Internet");
    bool bien = true;
    auto paso = [&](auto&& f) {
        if (!plat::trap(titulo, f)) bien = false;
    };
    const objects::clsgestorObjetos& g = *clsGestorObjetos;
    const int32_t n = intNumeroDeclaracion();
    // The share of the progress bar that each declaration moves, in whole percent: 3 declarations
    // give 33 each. No declarations gives 0 and avoids the division.
    const int32_t parte = n == 0 ? 0 : plat::roundToLong(100.0 / n);
    paso([&] {
        clsGestorProgreso->setCurProgreso(plat::Amount());
        ActualizarVentanaProgreso(QStringLiteral("900"), parte, QString(), QString());
    });
    if (!booDatosComunesXML()) bien = false;
    // The declarations' records, read back from where the run kept them
    // as the filing text is made.
    const auto guardados = std::make_shared<QFile>(strFicheroDisco);
    // A file that cannot be opened is only noted here. The error is raised inside each
    // declaration's own step, where it is reported and lowers the result.
    const bool legibles = CerrarRegistros(strFicheroDisco) && guardados->open(QIODevice::ReadOnly);
    if (n > 1) {
        ValoresMAC valores;
        auto registros = plat::newCollection<QString>();
        // The presenter's values must be written, and gathered into valores, before the loop below
        // overwrites the INTERNET object with the first declarant's.
        if (!booCalculosXML(true, objPresentador->colValores)) bien = false;
        if (bien) {
            paso([&] {
                g.booObtenerMAC_IMP(presentador(), PRESENTADOR, valores, true);
                g.booObtenerMAC_IMP(internet(), INTERNET, valores);
                g.booObtenerMAC_IMP(internet(), INTERNET, valores, true);
                // A copy is sealed and marked "I", so the presenter's kept record stays as it was.
                // booObtenerFicheroDisquette takes its own copy of it and marks that one "D". With
                // no record, value(0) gives an empty text.
                QString registro = objPresentador->colRegistros.value(0);
                bool asignado = clsProcesadorFicheros->booFTO_AsignarValor(registro, strSelloDigital,
                                                                           QStringLiteral("SELLO"), QString(), 0);
                asignado &= clsProcesadorFicheros->booFTO_AsignarValor(registro, QStringLiteral("I"),
                                                                       QStringLiteral("SOPORTE"), QString(), 0);
                registros->add(registro);
                clsGestorXML->AddDeclaracion(valores, registros, false);
                return asignado;
            });
        }
    }
    for (const auto& d : colDeclaraciones) {
        ValoresMAC valores;
        DatosObjetos datos;
        if (!plat::trap(QStringLiteral("Datos Internet"), [&] { datos = d->datosDeclarante(); }) ||
            !booCalculosXML(false, datos))
            bien = false;
        // bien gathers the failures of all the steps so far, so after the first one no further
        // declaration is added. The loop still goes through the rest, which calculates their
        // values, reports their faults and moves the progress bar.
        if (bien) {
            paso([&] {
                g.booObtenerMAC_IMP(presentador(), PRESENTADOR, valores);
                g.booObtenerMAC_IMP(*datos.item(DECLARANTE), DECLARANTE, valores);
                g.booObtenerMAC_IMP(*datos.item(DEC_182), DEC_182, valores);
                g.booObtenerMAC_IMP(internet(), INTERNET, valores);
                const Tramo& tramo = d->tramoDisco;
                LineasTramo lector(*guardados, tramo.desde, tramo.bytes);
                if (!legibles || !lector.bien())
                    throw plat::Error(
                        plat::localText("No se puede abrir el fichero '%1'", "Ezin da '%1' fitxategia ireki")
                            .arg(strFicheroDisco),
                                      plat::err::FileNotFound);
                // A declaration's stretch holds its record "1" first and then
                // its records "2", as they were kept: only the first line can
                // take the internet mark, and it is kept marked here. The
                // others stay in the file, and the filing text draws them
                // from it as it is made.
                bool asignado = true;
                bool conPrimera = false;
                QByteArray primera;
                QByteArrayView linea;
                // False here can mean an empty stretch as well as a failed read. The check of
                // lector.bien() further down tells them apart, and an empty stretch goes on
                // without a first line.
                if (lector.siguiente(linea)) {
                    conPrimera = true;
                    QString texto = plat::decode(linea.data(), linea.size(), plat::CodePage::Windows1252);
                    FormatosLinea formatos(*clsProcesadorFicheros);
                    // The format found for the line gives the record type directly when it knows
                    // where the type is. Otherwise the type is extracted by its field name,
                    // TIPO_REG.
                    const FormatosLinea::Formato* f = formatos.formato(texto);
                    const QString tipo = f && f->tipoRegistro >= 0
                                             ? FormatosLinea::strTipo(*f, texto)
                                             : clsProcesadorFicheros->strFTO_ExtraerCampo(
                                                   texto, QStringLiteral("TIPO_REG"), QString(), 0);
                    if (tipo == QLatin1String("1")) {
                        asignado = clsProcesadorFicheros->booFTO_AsignarValor(
                            texto, QStringLiteral("I"), QStringLiteral("SOPORTE"), QString(), 0);
                        primera = plat::encode(texto);
                    } else {
                        // The view points into the reader's buffer, which ends with the reader, so
                        // the bytes are copied out for the source that is drawn later.
                        primera = linea.toByteArray();
                    }
                }
                if (!lector.bien())
                    throw plat::Error(
                        plat::localText("No se puede leer el fichero '%1'", "Ezin da '%1' fitxategia irakurri")
                            .arg(strFicheroDisco),
                                      plat::err::DeviceIO);
                if (!asignado) return false;
                // The rest starts right after the first line given. For a stretch of 5000 bytes at
                // 1000 whose first line takes 252 bytes with its CR and LF, desde is 1252 and
                // bytes is 4748. With no first line nothing is left, and bytes is 0.
                const qint64 desde = lector.posicion();
                const qint64 bytes = tramo.desde + tramo.bytes - desde;
                const QString ruta = strFicheroDisco;
                // What is handed over is a maker of sources, not the text: each call starts a new
                // reader at the second line. It holds the shared pointer to the file, which
                // therefore stays open after this method returns. All the sources share that
                // file's position, so one has to be finished before the next is drawn.
                clsGestorXML->AddDeclaracion(
                    valores,
                    [guardados, ruta, conPrimera, primera, desde,
                     bytes]() -> packaging::clsGestor_XML::FuenteBytes {
                        const auto ilegible = [ruta] {
                            return plat::Error(plat::localText("No se puede leer el fichero '%1'",
                                                               "Ezin da '%1' fitxategia irakurri")
                                                   .arg(ruta),
                                               plat::err::DeviceIO);
                        };
                        auto lineas = std::make_shared<LineasTramo>(*guardados, desde, bytes);
                        if (!lineas->bien()) throw ilegible();
                        // Without a first line it counts as already given, so the source starts
                        // straight at the reader.
                        bool dada = !conPrimera;
                        return [lineas, primera, dada, ilegible](QByteArrayView& p_linea) mutable {
                            if (!dada) {
                                dada = true;
                                p_linea = primera;
                                return true;
                            }
                            if (lineas->siguiente(p_linea)) return true;
                            // The error keeps a stretch that broke off from passing for one that
                            // ended, which would file a declaration with records missing.
                            if (!lineas->bien()) throw ilegible();
                            return false;
                        };
                    },
                    false);
                return asignado;
            });
        }
        paso([&] {
            clsGestorProgreso->setCurProgreso(clsGestorProgreso->curProgreso() + plat::Amount::fromUnits(parte));
            ActualizarVentanaProgreso(QStringLiteral("910"), parte, QString(), QString());
        });
    }
    return bien;
}

// Both ways of failing end in false: a fault inside the step, and a refusal by the archive, which
// is also added to p_colErrores. The header's values come from the first declaration, also in a
// collective filing.
bool clsPresentacion::booGenerarFicheroInternet(ColeccionErrores& p_colErrores) {
    bool generado = false;
    const bool sinFallos = plat::trap(QStringLiteral("Generar Fichero Internet"), [&] {
        const objects::clsgestorObjetos& g = *clsGestorObjetos;
        const DatosObjetos datos = colDeclaraciones.front()->datosDeclarante();
        const InstanciaObjeto& declarante = *datos.item(DECLARANTE);
        recordformat::Valores cabecera;
        // The declarant's records carry the origin stamped by this run, which the data file may leave blank.
        QString origen = texto(g, DECLARANTE, QStringLiteral("ORIGEN_FIC"), declarante);
        if (limpio(origen).isEmpty())
            origen = texto(g, QStringLiteral("OTROS"), QStringLiteral("ORIGEN_FICHERO"), *colOtros.item(QStringLiteral("OTROS")));
        cabecera.add(plat::Value(origen), QStringLiteral("K_122"));
        cabecera.add(plat::Value(entero(g, DECLARANTE, QStringLiteral("EJERCICIO"), declarante)), QStringLiteral("K_102"));
        const QString fichero = limpio(clsGestorParametros->strParametro(QStringLiteral("F_INTERNET")));
        generado = clsGestorXML->booGenerarFichero(fichero, cabecera, false);
        if (!generado) {
            const QString e = clsGestorXML->strCodigoError;
            // E1 gives message 090, E2 gives 920 and anything else, an empty code included, gives
            // 930.
            const QString codigo = e == QLatin1String("E1")   ? QStringLiteral("090")
                                   : e == QLatin1String("E2") ? QStringLiteral("920")
                                                              : QStringLiteral("930");
            // The archive's own reason, shown in its box, goes into the error file too.
            ColeccionarErrorPresentacion(codigo, QStringLiteral("GRV"), p_colErrores, clsGestorXML->strMotivoError);
        }
    });
    return sinFallos && generado;
}

// Describes the file just written, so it needs that file on the disk under F_INTERNET and the
// INTERNET object as the earlier steps left it.
bool clsPresentacion::booImprimirHojaInternet() {
    const QString titulo = QStringLiteral("Imprimir Hoja Internet");
    bool bien = true;
    auto paso = [&](auto&& f) {
        if (!plat::trap(titulo, f)) bien = false;
    };
    const objects::clsgestorObjetos& g = *clsGestorObjetos;
    ValoresMAC valores;
    paso([&] {
        const bool colectiva = colDeclaraciones.size() > 1;
        // A collective filing has its donor total in the presenter, a lone one in its own DEC_182.
        // The declarant's data are a temporary here, which lives long enough because the figure is
        // read within the same expression.
        const int32_t donantes =
            colectiva ? entero(g, PRESENTADOR, QStringLiteral("TOT_DONANTES"), presentador())
                      : entero(g, DEC_182, QStringLiteral("TOT_DON"),
                               *colDeclaraciones.front()->datosDeclarante().item(DEC_182));
        InstanciaObjeto& i = internet();
        const QString fichero = clsGestorParametros->strParametro(QStringLiteral("F_INTERNET"));
        // These two fields are at zero since the last declarant went through booCalculosXML, so
        // they are written again with the figures of the whole filing.
        poner(g, INTERNET, QStringLiteral("XML_TOTAL_DEC"), intNumeroDeclaracion(), i);
        poner(g, INTERNET, QStringLiteral("XML_TOTAL_DON"), donantes, i);
        poner(g, INTERNET, QStringLiteral("XML_FIC_NOM"), fichero, i);
        // The path is shortened to the length its field allows, which is asked of the object's
        // definition. The full path goes apart, into XML_FIC_NOM.
        poner(g, INTERNET, QStringLiteral("XML_NOM_FIC_AJUSTADO"),
              print_support::FuncConversionYColecciones::strAcortarRuta(fichero,
                                                         g.lngNumero(INTERNET, QStringLiteral("XML_NOM_FIC_AJUSTADO"))),
              i);
        const QFileInfo info(limpio(fichero));
        poner(g, INTERNET, QStringLiteral("XML_FIC_FECHA"), info.lastModified().toString(QStringLiteral("dd/MM/yyyy")),
              i);
        QString tamano = plat::formatFixed(static_cast<double>(info.size()), 0, true);
        // The number comes with commas between the thousands, and these are exchanged for the
        // application's separator: with a point, 1,234,567 is shown as 1.234.567.
        tamano.replace(QLatin1Char(','), common::FuncConversionYColecciones::strSeparadorMiles());
        poner(g, INTERNET, QStringLiteral("XML_FIC_TAM"), tamano, i);
        g.booObtenerMAC_IMP(i, INTERNET, valores);
    });
    // Cancelling skips the sheet but is no failure in itself: the result is whatever the steps
    // before gave, and the filing file stays.
    if (clsGestorProgreso->booCancelado()) return bien;
    if (!booImprimir(valores, QStringLiteral("18204"), strMensaje(QStringLiteral("970")))) bien = false;
    // The document is closed even when its page failed. A failure that the printer only gives at
    // the close is noted for the error file.
    if (!clsProcesadorImpresion->FinalizarDocumento()) {
        bien = false;
        AnotarFalloDocumento();
    }
    return bien;
}

}  // namespace declaration_print
