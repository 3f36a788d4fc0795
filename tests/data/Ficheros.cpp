/*
 * Loads the print programs' dictionaries and record formats from the staged folders, and moves a
 * sample declaration between objects and text records. Impresoras::cargar has to succeed before
 * its dictionaries are used. On the way out, Declaracion fills the instances, registro picks those
 * a record needs, valoresFichero gathers their values under K_ keys and the format processor lays
 * them out as a line. cargarRegistro goes the other way, from a line to typed property values in
 * instances.
 */
#include "Ficheros.h"

#include "platform/NumberText.h"
#include "print_support/clsInterfazAlmac.h"
#include "support/TestSupport.h"

namespace datos_test {

QString tirsel(const QString& fichero) {
    return tessal_test::stage(QStringLiteral("MODIMP/_PRN/") + fichero);
}

QString certel(const QString& fichero) {
    return tessal_test::stage(QStringLiteral("MDON/_PRN/") + fichero);
}

// Joins the recorded messages as "title: text | title: text" for use in failure output; with none
// recorded the result is empty.
QString cajas(const plat::RecordingMessageService& r) {
    QStringList out;
    for (const auto& s : r.shown) out << s.title + QStringLiteral(": ") + s.text;
    return out.join(QStringLiteral(" | "));
}

// The storage object only has to live for the load; what is returned is the filled dictionary, or
// null when the load fails.
std::shared_ptr<objects::clsgestorObjetos> diccionario(const QString& objetos, const QString& propiedades) {
    print_support::clsInterfazAlmac almacen;
    almacen.setStrFicheroObjetos(objetos);
    almacen.setStrFicheroPropiedades(propiedades);
    auto g = std::make_shared<objects::clsgestorObjetos>();
    if (!g->booCargarGestorObjetos(almacen)) return nullptr;
    return g;
}

// Copies the dictionary's own list type into a QStringList, keeping its order, so that tests can
// use contains and loops on it.
QStringList propiedades(const objects::clsgestorObjetos& g, const QString& objeto) {
    objects::ListaPropiedades lista;
    g.ObtenerListaPropiedades(objeto, lista);
    QStringList r;
    for (const QString& p : lista) r << p;
    return r;
}

// Both dictionaries are always attempted. The formats load one after another and stop at the first
// failure, so after a false result some of the processors may not have been loaded.
bool Impresoras::cargar() {
    tirsel_ = diccionario(tirsel(QStringLiteral("OBJ_OBJ.TXT")), tirsel(QStringLiteral("OBJ_PRO.TXT")));
    certel_ = diccionario(certel(QStringLiteral("OBJ_OBJ_DON.TXT")), certel(QStringLiteral("OBJ_PRO_DON.TXT")));
    return tirsel_ && certel_ && entrada.booFormatos_Cargar(tirsel(QStringLiteral("F_ENT.TXT"))) &&
           entradaDon.booFormatos_Cargar(certel(QStringLiteral("F_ENT_DON.TXT"))) &&
           pdf.booFormatos_Cargar(tirsel(QStringLiteral("F_PDF.TXT")));
}

// Reads from a tag the further counters that repeat a property's value. "IMP,c12,C7" is put in
// upper case and split: IMP is passed over, C12 gives 12 and C7 gives 7. A lone C has no number
// and is passed over too.
QList<int32_t> contadoresRepetidos(const QString& tag) {
    QList<int32_t> r;
    for (const QString& parte : plat::upper(plat::trimBlanks(tag)).split(QLatin1Char(','))) {
        const QString p = plat::trimBlanks(parte);
        if (p.size() > 1 && p.startsWith(QLatin1Char('C'))) r << p.mid(1).toInt();
    }
    return r;
}

// Builds the values of one record in three passes: collect, take the points out of amounts, copy
// to repeated counters. The copies come last so that they carry the amount already without its
// point.
objects::ValoresMAC valoresFichero(const objects::clsgestorObjetos& g, const ObjetosRegistro& objetos,
                                   const QStringList& convertir) {
    objects::ValoresMAC mac;
    // All the objects write into the same collection, so one record can draw fields from several
    // of them.
    for (const auto& [nombre, inst] : objetos) g.booObtenerMAC_FIC(*inst, nombre, mac, false);
    auto clave = [](int32_t c) { return QStringLiteral("K_") + QString::number(c); };
    for (const auto& [nombre, inst] : objetos) {
        // Only the objects named in convertir lose their points; amounts of the others stay as
        // they were collected.
        if (!convertir.contains(nombre)) continue;
        objects::ListaPropiedades props;
        g.ObtenerListaPropiedades(nombre, props);
        for (const QString& p : props) {
            const int32_t c = g.lngContador(nombre, p);
            // The key is tested first because a property with a counter need not have left a
            // value. For a tag holding IMP, a value of 1234.50 becomes 123450.
            if (c != 0 && g.strTag(nombre, p).contains(QStringLiteral("IMP")) && mac.contains(clave(c)))
                mac.item(clave(c)).remove(QLatin1Char('.'));
        }
    }
    // With counter 5 and a tag of C12, the value under K_5 is added again under K_12. The source
    // key must already be present, as this pass does not test for it.
    for (const auto& [nombre, inst] : objetos) {
        objects::ListaPropiedades props;
        g.ObtenerListaPropiedades(nombre, props);
        for (const QString& p : props) {
            const int32_t c = g.lngContador(nombre, p);
            if (c == 0) continue;
            for (int32_t otro : contadoresRepetidos(g.strTag(nombre, p)))
                mac.add(mac.item(clave(c)), clave(otro));
        }
    }
    return mac;
}

// Gives the fields of one format in order, leaving out entries of other types. The pointers are
// not owning: they hold only while the processor keeps its formats. The format must exist, since
// the lookup result is used directly.
std::vector<const recordformat::ClsCampo*> campos(const recordformat::clsProcesadorFicheros& p,
                                                  const QString& formato) {
    std::vector<const recordformat::ClsCampo*> r;
    for (const auto& e : p.colFormatos().item(formato)->colCampos())
        if (auto c = std::dynamic_pointer_cast<recordformat::ClsCampo>(e)) r.push_back(c.get());
    return r;
}

// ---- A full declaration ----

Declaracion::Declaracion(const objects::clsgestorObjetos& g) {
    // The instances are created from the dictionary first, because the assignments below need an
    // object to write to.
    g.booCrearObjeto(u"PRESENTADOR"_qs, pre);
    g.booCrearObjeto(u"DECLARANTE"_qs, dec);
    g.booCrearObjeto(u"DONANTE"_qs, don);
    g.booCrearObjeto(u"OTROS"_qs, otros);
    g.booCrearObjeto(u"REG_DONANTE"_qs, reg);
    // Three short forms for assigning: s for text, n for whole numbers and a for amounts.
    auto s = [&](const char16_t* o, const char16_t* p, const QString& v, objects::InstanciaObjeto& i) {
        g.AsignarValor(QString::fromUtf16(o), QString::fromUtf16(p), plat::Value(v), i);
    };
    auto n = [&](const char16_t* o, const char16_t* p, int32_t v, objects::InstanciaObjeto& i) {
        g.AsignarValor(QString::fromUtf16(o), QString::fromUtf16(p), plat::Value(v), i);
    };
    // Amounts are parsed from decimal text rather than passed as floating point. The result is
    // dereferenced unchecked, so the literal must be a valid amount.
    auto a = [&](const char16_t* o, const char16_t* p, const char* v, objects::InstanciaObjeto& i) {
        g.AsignarValor(QString::fromUtf16(o), QString::fromUtf16(p),
                       plat::Value(*plat::Amount::parse(QString::fromLatin1(v))), i);
    };
    s(u"PRESENTADOR", u"NIF", u"B53000001"_qs, pre);
    // The literal has 41 characters and left(40) drops the final T, which leaves a name of exactly
    // 40.
    s(u"PRESENTADOR", u"NOMBRE", u"ASESORIA GESTORA DEL NORTE SOCIEDAD LIMIT"_qs.left(40), pre);
    s(u"PRESENTADOR", u"SIGLAS", u"AV"_qs, pre);
    s(u"PRESENTADOR", u"VIA", u"DE LOS FUEROS DE ORVELDIA"_qs, pre);
    n(u"PRESENTADOR", u"NUMERO", 12345, pre);
    s(u"PRESENTADOR", u"LETRA", u"B"_qs, pre);
    s(u"PRESENTADOR", u"ESCALERA", u"IZ"_qs, pre);
    s(u"PRESENTADOR", u"PISO", u"10"_qs, pre);
    s(u"PRESENTADOR", u"MANO", u"DR"_qs, pre);
    s(u"PRESENTADOR", u"CP", u"53001"_qs, pre);
    s(u"PRESENTADOR", u"MUNICIPIO", u"VILLAVIEJA DE ORVELDIA"_qs, pre);
    n(u"PRESENTADOR", u"PROVINCIA_COD", 53, pre);
    s(u"PRESENTADOR", u"PROVINCIA", u"ORVELDA"_qs, pre);
    s(u"PRESENTADOR", u"NOM_CONTACTO", u"ETXEBERRIA LARRAÑAGA MIREN"_qs, pre);
    s(u"PRESENTADOR", u"TEL_CONTACTO", u"945123456"_qs, pre);
    s(u"PRESENTADOR", u"NOMBRE_REP", u"GARCIA LOPEZ JUAN"_qs, pre);
    s(u"PRESENTADOR", u"CARGO_REP", u"ADMINISTRADOR"_qs, pre);

    s(u"DECLARANTE", u"NIF", u"G53000002"_qs, dec);
    s(u"DECLARANTE", u"NOMBRE", u"FUNDACION AMIGOS DEL MUSEO"_qs, dec);
    s(u"DECLARANTE", u"SIGLAS", u"CL"_qs, dec);
    s(u"DECLARANTE", u"VIA", u"MAYOR"_qs, dec);
    n(u"DECLARANTE", u"NUMERO", 7, dec);
    s(u"DECLARANTE", u"LETRA", u"A"_qs, dec);
    s(u"DECLARANTE", u"ESCALERA", u"2"_qs, dec);
    s(u"DECLARANTE", u"PISO", u"3"_qs, dec);
    s(u"DECLARANTE", u"MANO", u"C"_qs, dec);
    // The postcode is given as text; as a number, 01001 would lose its leading zero.
    s(u"DECLARANTE", u"CP", u"01001"_qs, dec);
    s(u"DECLARANTE", u"MUNICIPIO", u"ZURALDE-ARBELDI"_qs, dec);
    n(u"DECLARANTE", u"PROVINCIA_COD", 1, dec);
    // The accented letter here, like the Ñ in the presenter's contact, lies outside ASCII, so the
    // sample also exercises text encoding.
    s(u"DECLARANTE", u"PROVINCIA", u"ÁLAVA"_qs, dec);
    s(u"DECLARANTE", u"NOM_CONTACTO", u"RUIZ PEREZ ANA"_qs, dec);
    s(u"DECLARANTE", u"TEL_CONTACTO", u"945000111"_qs, dec);
    s(u"DECLARANTE", u"NOMBRE_REP", u"MARTIN SANZ LUIS"_qs, dec);
    s(u"DECLARANTE", u"CARGO_REP", u"PATRONO"_qs, dec);

    s(u"DONANTE", u"NIF", u"12345678Z"_qs, don);
    s(u"DONANTE", u"NOMBRE", u"ZUBIRI ARANA PEDRO"_qs, don);
    s(u"DONANTE", u"PROVINCIA", u"BIZKAIA"_qs, don);
    n(u"DONANTE", u"COD_PRO", 48, don);
    s(u"DONANTE", u"NATURALEZA", u"F"_qs, don);
    s(u"DONANTE", u"CLAVE", u"A"_qs, don);
    a(u"DONANTE", u"DON_DIN", "1234.5", don);
    s(u"DONANTE", u"DON_ESP", u"X"_qs, don);
    s(u"DONANTE", u"REVOCACION", u"X"_qs, don);
    n(u"DONANTE", u"EJERCICIO_REV", 2003, don);
    a(u"DONANTE", u"POR_DED", "25", don);

    // Repeats the NIF and name given to DONANTE above; record 2 draws on both instances, so the
    // two should stay equal.
    s(u"REG_DONANTE", u"NIF_DON", u"12345678Z"_qs, reg);
    s(u"REG_DONANTE", u"NOMBRE", u"ZUBIRI ARANA PEDRO"_qs, reg);

    s(u"OTROS", u"FIRMA_LOC", u"VILLAVIEJA"_qs, otros);
    s(u"OTROS", u"FIRMA_DIA", u"5"_qs, otros);
    s(u"OTROS", u"FIRMA_MES", u"septiembre"_qs, otros);
    s(u"OTROS", u"FIRMA_ANO", u"2005"_qs, otros);
    s(u"OTROS", u"REF_6", u"B53000001"_qs, otros);
    s(u"OTROS", u"REF_8", u"G53000002"_qs, otros);
    s(u"OTROS", u"COMPLEMENTARIA", u"C"_qs, otros);
    a(u"OTROS", u"IMP_TOT_DON_DIN", "987654321.12", otros);
    // Nine digits still fit the 32-bit integer that n takes, whose limit is 2147483647.
    n(u"OTROS", u"TOT_DON", 123456789, otros);
    n(u"OTROS", u"TOT_DECLARANTES", 2, otros);
    n(u"OTROS", u"TOT_DONANTES", 40, otros);
}

// Returns the instances a record type draws on and the names of those whose amounts lose their
// point. The pointers lead into this Declaracion, which must outlive the result.
std::pair<ObjetosRegistro, QStringList> Declaracion::registro(const QString& tipo) const {
    if (tipo == u"0"_qs || tipo == u"6"_qs) return {{{u"PRESENTADOR"_qs, &pre}, {u"OTROS"_qs, &otros}}, {}};
    if (tipo == u"1"_qs || tipo == u"8"_qs)
        return {{{u"DECLARANTE"_qs, &dec}, {u"OTROS"_qs, &otros}}, {u"OTROS"_qs}};
    // Reached by any type other than 0, 6, 1 and 8, so an unknown type is treated as a donor
    // record.
    return {{{u"DECLARANTE"_qs, &dec},
             {u"DONANTE"_qs, &don},
             {u"OTROS"_qs, &otros},
             {u"REG_DONANTE"_qs, &reg}},
            {u"DECLARANTE"_qs, u"DONANTE"_qs, u"OTROS"_qs}};
}

// Makes one line for each of the five record types. The map sorts by type, so going through it
// yields 0, 1, 2, 6, 8 and not the order in which the loop builds them.
std::map<QString, QString> registrosDeclaracion(const objects::clsgestorObjetos& g,
                                                recordformat::clsProcesadorFicheros& entrada,
                                                const Declaracion& d) {
    std::map<QString, QString> r;
    for (const QString& tipo : {QStringLiteral("0"), QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("8"),
                                QStringLiteral("2")}) {
        auto [objetos, convertir] = d.registro(tipo);
        r[tipo] = entrada.strMAC_FTO(tipo, valoresFichero(g, objetos, convertir));
    }
    return r;
}

// Each row of the split line names an object, a property and a value. Values are trimmed,
// converted to the property's memory type and assigned.
void cargarRegistro(const objects::clsgestorObjetos& g, recordformat::clsProcesadorFicheros& p,
                    const QString& linea, objects::DatosObjetos& datos) {
    recordformat::Valores filas;
    p.booFTO_MAP(linea, filas);
    for (const plat::Value& v : filas) {
        const recordformat::Valores& fila = recordformat::coleccionDe(v);
        const QString objeto = fila.item(QStringLiteral("OBJETO")).str();
        const QString propiedad = fila.item(QStringLiteral("PROPIEDAD")).str();
        const QString texto = plat::trimBlanks(fila.item(QStringLiteral("VALOR")).str());
        // An instance is created the first time its object is named; later rows, and later calls
        // with the same datos, add to it.
        if (!datos.contains(objeto)) {
            auto inst = std::make_shared<objects::InstanciaObjeto>();
            g.booCrearObjeto(objeto, *inst);
            datos.add(inst, objeto);
        }
        const QString tipo = g.strTipoMemoria(objeto, propiedad);
        // The text itself is the default, kept for any memory type not handled below, such as STR.
        plat::Value valor(texto);
        if (tipo == QLatin1String("CUR")) {
            // A blank amount field is read as 0, so it never reaches the parser as empty text.
            valor = plat::Value(plat::Amount::parse(texto.isEmpty() ? QStringLiteral("0") : texto).value());
        } else if (tipo == QLatin1String("LNG")) {
            valor = plat::Value(plat::roundToLong(plat::leadingNumber(texto)));
        } else if (tipo == QLatin1String("BOO")) {
            // S or X in either case means true; anything else, a blank included, means false.
            valor = plat::Value(plat::upper(texto) == QLatin1String("S") || plat::upper(texto) == QLatin1String("X"));
        }
        g.AsignarValor(objeto, propiedad, valor, *datos.item(objeto));
    }
}

}  // namespace datos_test
