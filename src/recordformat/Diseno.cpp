// The designer's side of the model: field data, editing, definition lines,
// grid rows, summaries, reports and record listings.
#include <functional>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "recordformat/Auxiliares.h"
#include "recordformat/Elementos.h"

namespace recordformat {

namespace {
// Key under which the designer's blank field is stored until it gets a name. AgregarCampoVacio and
// booBorrarCampo must agree on it, and it allows one blank field per format.
const QString kCampoVacio = QStringLiteral("CPO_KKK");

// Summaries and reports use this variant, while definition lines use rellenar. The two differ only
// in the last argument passed to strRellenarTexto.
QString ajustar(const QString& texto, int ancho) {
    return strRellenarTexto(ancho, texto, true);
}
QString rellenar(const QString& texto, int ancho) {
    return strRellenarTexto(ancho, texto, false);
}
}  // namespace

// ---- Field ----

void ClsCampo::ObtenerDatosCampo(int p_intNumero, int32_t p_lngFila, Valores& p_Datos) const {
    // The values are added without keys, so their order is the interface and a new one belongs at
    // the end. The end position is inclusive: a start of 11 and a real length of 5 give 15. In the
    // rows built by the format and its tables the format's name comes first, which moves each of
    // these values one place on.
    const int32_t inicio = lngPosicionInicial(p_lngFila);
    p_Datos.add(static_cast<int16_t>(p_intNumero));
    p_Datos.add(inicio);
    p_Datos.add(static_cast<int32_t>(inicio + lngLongRealCampo() - 1));
    p_Datos.add(intLongCampo);
    p_Datos.add(strTipoCampo);
    p_Datos.add(strValorDefecto());
    p_Datos.add(strNombreCampo);
    p_Datos.add(strCampoDescripcion);
    p_Datos.add(booObligatorio);
    p_Datos.add(booDefineTipo);
    p_Datos.add(intLongCampo);
    p_Datos.add(strTipoVisor);
}

// Splits strTipoVisor at the commas into upper-case, trimmed attributes, each stored under itself
// as key so that it can be looked up by name. For example, " filler, oculto,," gives FILLER and
// OCULTO, and the empty pieces are skipped.
void ClsCampo::ObtenerAtributosTipoVisor(Valores& p_colAtributos) const {
    const QStringList piezas = plat::upper(plat::trimBlanks(strTipoVisor)).split(QLatin1Char(','));
    for (const QString& pieza : piezas) {
        const QString atributo = plat::trimBlanks(pieza);
        if (atributo.isEmpty()) continue;
        try {
            p_colAtributos.add(atributo, atributo);
        } catch (const std::exception& e) {
            // The catch sits inside the loop, so a piece that cannot be added is reported and the
            // remaining ones are still collected.
            aviso(plat::faultText(e) + QLatin1Char('\n') + strNombreCampo + QLatin1Char('(') + strTipoVisor +
                      QLatin1Char('|') + atributo + QLatin1Char(')'),
                  QStringLiteral("Obtener Atributos Tipo Visor"));
        }
    }
}

bool ClsCampo::booTieneAtributo(const Valores& p_colAtributos, const QString& p_strAtributo) {
    return p_colAtributos.contains(p_strAtributo);
}

bool ClsCampo::booImportable() const {
    return plat::trap(QStringLiteral("booImportable"), [&] {
        Valores atributos;
        ObtenerAtributosTipoVisor(atributos);
        // Whole attributes are compared, not parts of the text, so a longer attribute that merely
        // contains OCULTO does not hide the field. A fault while collecting them also makes the
        // field not importable.
        for (const char16_t* oculto : {u"FILLER", u"OCULTO", u"IMPORTACION_OCULTO"})
            if (booTieneAtributo(atributos, QString::fromUtf16(oculto))) return false;
        return true;
    });
}

void ClsCampo::PropiedadesGrid(Valores& p_Lista) const {
    plat::trap(QStringLiteral("Propiedades Grid"), [&] {
        // One tab-separated row of eleven columns, whose order the grid has to share. A counter of
        // 0 appears as a dash, and a flag that is off becomes a blank so that its column is still
        // present.
        const QStringList columnas{lngContador == 0 ? QStringLiteral("-") : QString::number(lngContador),
                                   strNombreCampo,
                                   strTipoCampo,
                                   QString::number(intLongCampo),
                                   strCampoCiego,
                                   booDefineTipo ? QStringLiteral("S") : QStringLiteral(" "),
                                   strCampoDescripcion,
                                   booObligatorio ? QStringLiteral("S") : QStringLiteral(" "),
                                   strObjeto,
                                   strPropiedad,
                                   strTipoVisor};
        p_Lista.add(columnas.join(QLatin1Char('\t')));
    });
}

QString ClsCampo::strResumenPropiedades() const {
    QString linea;
    plat::trap(QStringLiteral("Resumen Propiedades"), [&] {
        // The requested widths, with the single blank, add up to 99 characters. The counter is
        // written twice, at the start and again after the length. If something throws, the result
        // stays null and ObtenerResumen still adds its indent as a line.
        linea = ajustar(QString::number(lngContador), 3) + ajustar(strNombreCampo, 18) +
                ajustar(strTipoCampo, 1) + QLatin1Char(' ') + ajustar(QString::number(intLongCampo), 2) +
                ajustar(QString::number(lngContador), 3) + ajustar(strCampoCiego, 6) +
                ajustar(strCampoDescripcion, 32) + ajustar(strObjeto, 15) + ajustar(strPropiedad, 18);
    });
    return linea;
}

void ClsCampo::ObtenerInforme(int32_t p_intFila, Valores& p_Datos, int p_intNumCampo) const {
    // Plain fields pass row 0 and table fields their row from 1 upwards, so one field gives a
    // different start for each row. The end is inclusive: start 21 with real length 8 is reported
    // as 28.
    const int32_t inicio = lngPosicionInicial(p_intFila);
    const QString blanco = QStringLiteral(" ");
    p_Datos.add(strAlinearNumero(p_intNumCampo, 5) + blanco + strAlinearNumero(inicio, 5) + blanco +
                strAlinearNumero(inicio + lngLongRealCampo() - 1, 5) + blanco +
                strAlinearNumero(intLongCampo, 5) + blanco + strAlinearNumero(lngContador, 5) + blanco +
                ajustar(strTipoCampo, 5) + ajustar(strValorDefecto(), 10) + ajustar(strNombreCampo, 40));
}

bool ClsCampo::booLstbox_Maestro(Valores& p_Datos, Valores& p_colLst, QString& p_strObjeto, int32_t) const {
    return plat::trap(QStringLiteral("Carga de Listbox"), [&] {
        if (strObjeto.isEmpty() || strPropiedad.isEmpty()) return true;
        // p_strObjeto carries the last heading from one field to the next. Fields of one object
        // that stand together share a heading, and returning to an earlier object prints its
        // heading again.
        if (strObjeto != p_strObjeto) {
            p_colLst.add(QStringLiteral(" "));
            p_colLst.add(QStringLiteral("    Objeto: ") + strObjeto);
            p_colLst.add(QStringLiteral(" "));
            p_strObjeto = strObjeto;
        }
        if (p_Datos.isEmpty()) {
            aviso(QStringLiteral("La colección está incompleta, faltan datos"),
                  QStringLiteral("Carga de Listbox"));
            return true;
        }
        // This is a reference into the caller's data, so the removal below changes p_Datos itself.
        // Anyone who needs the values afterwards must keep a copy before listing.
        Valores& objeto = coleccionDe(p_Datos.item(strObjeto));
        p_colLst.add(QStringLiteral("    Propiedad  ") + strPropiedad + QLatin1Char(' ') +
                     textoValor(objeto.item(strPropiedad)));
        // The value listed is the one consumed.
        objeto.remove(strPropiedad);
        return true;
    });
}

// Works in two stages: the properties are first gathered under their CPO_ keys and validated, and
// only a valid field reaches the definition line. A rejected field adds nothing to p_Datos.
bool ClsCampo::booFicheroFormato(const QString& p_strTipo, const QString& p_strSeparador,
                                 Valores& p_Datos) const {
    Valores propiedades;
    bool recogidas = plat::trap(QStringLiteral("Col Propiedades"), [&] {
        propiedades.add(lngContador == 0 ? QStringLiteral("-") : QString::number(lngContador),
                        QStringLiteral("CPO_CON"));
        propiedades.add(strNombreCampo, QStringLiteral("CPO_NOM"));
        propiedades.add(strTipoCampo, QStringLiteral("CPO_TIP"));
        propiedades.add(QString::number(intLongCampo), QStringLiteral("CPO_LON"));
        propiedades.add(strCampoCiego, QStringLiteral("CPO_CIE"));
        propiedades.add(booDefineTipo ? QStringLiteral("S") : QString(), QStringLiteral("CPO_DEF"));
        propiedades.add(strCampoDescripcion, QStringLiteral("CPO_DES"));
        // Validation receives an explicit N for an optional field, whereas the written line leaves
        // that item blank.
        propiedades.add(booObligatorio ? QStringLiteral("S") : QStringLiteral("N"),
                        QStringLiteral("CPO_OBL"));
        propiedades.add(strPropiedad, QStringLiteral("CPO_PRO"));
        propiedades.add(strObjeto, QStringLiteral("CPO_OBJ"));
    });
    if (!recogidas) return false;
    Valores errores;
    if (!booValidarCampo(propiedades, errores)) {
        if (errores.count() > 0) {
            // Only the first error is shown, although validation may have returned several. Each
            // entry is itself a collection with the keys CAMPO and MENSAJE.
            const Valores& primero = coleccionDe(errores.item(1));
            aviso(textoValor(primero.item(QStringLiteral("CAMPO"))) + QStringLiteral(" - ") +
                      textoValor(primero.item(QStringLiteral("MENSAJE"))),
                  QStringLiteral("Campo"));
        }
        return false;
    }
    return plat::trap(QStringLiteral("Cadena Formato"), [&] {
        const QString b = QStringLiteral(" ");
        // The order of these twelve items is the layout of a definition line, so an item added or
        // moved here shifts all that follow it.
        QStringList items{
            b + rellenar(p_strTipo, 5),
            lngContador == 0 ? QStringLiteral("  ") + rellenar(QStringLiteral("-"), 5)
                             : b + strAlinearNumero(lngContador, 5) + b,
            b + rellenar(strNombreCampo, 32),
            b + rellenar(strTipoCampo, 4),
            b + strAlinearNumero(intLongCampo, 5) + b,
            b + rellenar(strCampoCiego, 7),
            b + rellenar(booDefineTipo ? QStringLiteral("S") : QString(), 2),
            b + rellenar(strCampoDescripcion, 2) + b,
            b + rellenar(booObligatorio ? QStringLiteral("S") : b, 2),
            b + rellenar(strObjeto, 2) + b,
            b + rellenar(strPropiedad, 2),
            b + strTipoVisor,
        };
        // Items the engine does not read are written back as they came.
        if (!strItem13.isEmpty() || !strItem14.isEmpty()) items << b + strItem13 << b + strItem14;
        p_Datos.add(items.join(p_strSeparador));
        return true;
    });
}

// ---- Table ----

void clsTabla::ObtenerDatosTabla(Valores& p_Datos, int& p_intNumCampo, const QString& p_strRegistro) const {
    // Walks row by row, with all fields of a row before the next one. The number is shared with
    // the caller and keeps rising: a table of 2 rows and 3 fields entered at 4 numbers its entries
    // 5 to 10. It is raised before anything can throw, so a field that fails leaves a gap and does
    // not renumber the others.
    for (int32_t r = 1; r <= lngFilas; ++r) {
        for (const auto& c : m_campos) {
            plat::trap(QStringLiteral("Obtener Informe"), [&] {
                ++p_intNumCampo;
                auto d = nuevosValores();
                d->add(p_strRegistro);
                c->ObtenerDatosCampo(p_intNumCampo, r, *d);
                p_Datos.add(plat::Value(d));
            });
        }
    }
}

void clsTabla::ObtenerInforme(Valores& p_Datos, int& p_intNumCampo) const {
    for (int32_t r = 1; r <= lngFilas; ++r)
        for (const auto& c : m_campos)
            plat::trap(QStringLiteral("Obtener Informe"),
                       [&] { c->ObtenerInforme(r, p_Datos, ++p_intNumCampo); });
}

bool clsTabla::booLstbox_Maestro(Valores& p_Datos, Valores& p_colLst, QString& p_strObjeto) const {
    bool correcto = true;
    // Each row and field is tried even after a failure, so the list is as full as the data allows
    // while the result still reports the problem.
    for (int32_t r = 1; r <= lngFilas; ++r)
        for (const auto& c : m_campos)
            if (!c->booLstbox_Maestro(p_Datos, p_colLst, p_strObjeto, r)) correcto = false;
    return correcto;
}

// Writes a heading line marked TAB, with the number of rows and of fields, followed by one line
// per field whatever the number of rows. A field that fails stops the output, but the heading and
// earlier lines remain in p_Datos.
bool clsTabla::booFicheroFormato(const QString& p_strTipo, const QString& p_strSeparador,
                                 Valores& p_Datos) const {
    bool cabecera = plat::trap(QStringLiteral("Fichero Formato"), [&] {
        const QString b = QStringLiteral(" ");
        p_Datos.add(QStringList{b + rellenar(p_strTipo, 5), b + rellenar(QStringLiteral("TAB"), 4),
                                b + rellenar(m_strNombre, 32), b + strAlinearNumero(lngFilas, 3) + b,
                                b + strAlinearNumero(lngCampos(), 2)}
                        .join(p_strSeparador));
    });
    if (!cabecera) return false;
    for (const auto& c : m_campos)
        if (!c->booFicheroFormato(p_strTipo, p_strSeparador, p_Datos)) return false;
    return true;
}

// ---- Format ----

void ClsFormato::ObtenerDatosFormato(Valores& p_Datos) const {
    int numero = 0;
    for (const auto& e : m_campos) {
        // The trap is set for each element, so a fault in one loses only that element and the rest
        // are still listed. Numbering runs on through tables, because numero is passed to them by
        // reference.
        plat::trap(QStringLiteral("Obtener Informe"), [&] {
            if (auto c = e->campo()) {
                ++numero;
                auto d = nuevosValores();
                d->add(m_strNombre);
                c->ObtenerDatosCampo(numero, 0, *d);
                p_Datos.add(plat::Value(d));
            } else if (auto t = e->tabla()) {
                t->ObtenerDatosTabla(p_Datos, numero, m_strNombre);
            }
        });
    }
}

void ClsFormato::AgregarCampoVacio(const QString& p_strCampoPosterior) {
    ++intCamposVacios;
    // A blank field can only go in front of an existing one. An empty or unknown name gives
    // position 0 and is refused with the same message as a second blank field.
    const int posicion = p_strCampoPosterior.isEmpty() ? 0 : m_campos.indexOf(p_strCampoPosterior);
    if (m_campos.contains(kCampoVacio) || posicion == 0) {
        aviso(QStringLiteral("No puede insertar dos Campos vacíos a la vez"),
              QStringLiteral("Agregar Vacío"));
        return;
    }
    m_campos.insertBefore(posicion, std::make_shared<ClsCampo>(), kCampoVacio);
    // The insertion pushes back the elements behind it, so the start positions are worked out
    // again at once.
    booAgregar_LngIni_Campos();
}

bool ClsFormato::booBorrarCampo(const QString& p_strNombre) {
    // The blank field has no name of its own, so an empty name is taken to mean its reserved key
    // once a blank field has been requested.
    const QString clave = p_strNombre.isEmpty() && intCamposVacios > 0 ? kCampoVacio : p_strNombre;
    if (!m_campos.contains(clave)) {
        aviso(QStringLiteral("No existe ' ") + p_strNombre + QStringLiteral("' en la Colección de Formato"),
              QStringLiteral("Error del Campo"));
        return false;
    }
    m_campos.remove(clave);
    booAgregar_LngIni_Campos();
    return true;
}

// Changes a field in place if its name stays the same, and replaces it if the name is new, since
// the name is the key in the list. The new name and the old field are fetched first, inside the
// trap, so a failure there returns before anything is altered.
bool ClsFormato::booModificarCampo(const QString& p_strCampo, const Valores& p_Datos) {
    QString nombre;
    ClsCampo* campo = nullptr;
    bool encontrado = plat::trap(QStringLiteral("Modificar Campo"), [&] {
        nombre = plat::upper(plat::trimBlanks(textoValor(p_Datos.item(QStringLiteral("CPO_NOM")))));
        campo = m_campos.item(p_strCampo)->campo();
        if (!campo) throw plat::err::fault(plat::err::TypeMismatch);
    });
    if (!encontrado) return false;
    bool correcto = true;
    // Both names are trimmed and put in upper case before comparing, so " imp " and "IMP" count as
    // the same field.
    if (nombre == plat::upper(plat::trimBlanks(p_strCampo))) {
        campo->AsignarPropiedades(p_Datos, true);
    } else {
        // The old field marks the place, so it must still be there during the insertion. Renaming
        // B to D in A, B, C gives A, D, B, C and, after the removal, A, D, C. If the insertion
        // fails, B stays.
        correcto = booAgregarCampo(p_Datos, true, p_strCampo);
        if (correcto) m_campos.remove(p_strCampo);
    }
    booAgregar_LngIni_Campos();
    return correcto;
}

bool ClsFormato::booGridCampos(Valores& p_Lista) const {
    bool correcto = true;
    bool sinFallo = plat::trap(QStringLiteral("Grid Campos"), [&] {
        for (const auto& e : m_campos) {
            if (auto c = e->campo()) {
                c->PropiedadesGrid(p_Lista);
            } else {
                // A grid row describes a single field, so a table is reported and makes the result
                // false, while the fields around it are still listed.
                aviso(QStringLiteral("Esta intentando cargar una Tabla en un Grid Campos"),
                      QStringLiteral("Carga de Campos"));
                correcto = false;
            }
        }
    });
    return sinFallo && correcto;
}

void ClsFormato::ObtenerResumen(Valores& p_Lista) const {
    // Uses a plain catch instead of plat::trap, so a fault ends the summary without a result to
    // check and the lines already added remain. Table fields appear once each here, unlike in
    // ObtenerInforme, which repeats them for every row.
    try {
        p_Lista.add(lineaGuiones());
        p_Lista.add(QStringLiteral("    Formato: ") + m_strNombre);
        p_Lista.add(lineaGuiones());
        for (const auto& e : m_campos) {
            if (auto c = e->campo())
                p_Lista.add(QStringLiteral("    ") + c->strResumenPropiedades());
            else if (auto t = e->tabla())
                for (const auto& campo : t->colCampos())
                    p_Lista.add(QStringLiteral("    ") + campo->strResumenPropiedades());
        }
    } catch (const std::exception&) {
        // A summary is informative only.
    }
}

void ClsFormato::ObtenerInforme(Valores& p_Datos) const {
    plat::trap(QStringLiteral("Obtener Informe"), [&] {
        p_Datos.add(lineaGuiones());
        p_Datos.add(QStringLiteral("    Formato: ") + m_strNombre);
        p_Datos.add(lineaGuiones());
        // One count serves the whole report. Each row of a table takes new numbers, and the field
        // after the table continues from the last one.
        int numero = 0;
        for (const auto& e : m_campos) {
            if (auto c = e->campo())
                c->ObtenerInforme(0, p_Datos, ++numero);
            else if (auto t = e->tabla())
                t->ObtenerInforme(p_Datos, numero);
        }
        p_Datos.add(QString());
        p_Datos.add(QStringLiteral("    Formato: ") + m_strNombre +
                    QStringLiteral("  tiene longitud de Registro ") + QString::number(lnglongitud()));
    });
}

bool ClsFormato::booLstbox_Maestro_For(Valores& p_Datos, Valores& p_colLst) const {
    bool correcto = true;
    bool sinFallo = plat::trap(QStringLiteral("Listbox Maestro"), [&] {
        // The list is started afresh, so whatever the caller had in it is lost. The values listed
        // are also taken out of p_Datos.
        p_colLst.clear();
        p_colLst.add(lineaGuiones());
        p_colLst.add(QStringLiteral("    Formato: ") + m_strNombre);
        p_colLst.add(lineaGuiones());
        // Shared by fields and tables alike, so a table that continues the object of the field
        // before it does not print a second heading.
        QString ultimo;
        for (const auto& e : m_campos) {
            if (auto c = e->campo()) {
                if (!c->booLstbox_Maestro(p_Datos, p_colLst, ultimo)) correcto = false;
            } else if (auto t = e->tabla()) {
                if (!t->booLstbox_Maestro(p_Datos, p_colLst, ultimo)) correcto = false;
            }
        }
    });
    return sinFallo && correcto;
}

bool ClsFormato::booFicheroFormato(const QString& p_strSeparador, Valores& p_Datos) const {
    return plat::trap(QStringLiteral("Fichero Formato"), [&] {
        // A blank line comes first, setting this format apart from lines already in p_Datos. The
        // first element that fails stops the output and leaves the earlier lines there, so the
        // caller must check the result before using them.
        p_Datos.add(QStringLiteral(" "));
        for (const auto& e : m_campos) {
            if (auto c = e->campo()) {
                if (!c->booFicheroFormato(m_strNombre, p_strSeparador, p_Datos)) return false;
            } else if (auto t = e->tabla()) {
                if (!t->booFicheroFormato(m_strNombre, p_strSeparador, p_Datos)) return false;
            }
        }
        return true;
    });
}

}  // namespace recordformat
