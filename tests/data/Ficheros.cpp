#include "Ficheros.h"

#include "platform/NumberText.h"
#include "support/TestSupport.h"

namespace datos_test {

QString tirsel(const QString& fichero) {
    return tessal_test::stage(QStringLiteral("MODIMP/_PRN/") + fichero);
}

QString certel(const QString& fichero) {
    return tessal_test::stage(QStringLiteral("MDON/_PRN/") + fichero);
}

QList<int32_t> contadoresRepetidos(const QString& tag) {
    QList<int32_t> r;
    for (const QString& parte : plat::upper(plat::trimBlanks(tag)).split(QLatin1Char(','))) {
        const QString p = plat::trimBlanks(parte);
        if (p.size() > 1 && p.startsWith(QLatin1Char('C'))) r << p.mid(1).toInt();
    }
    return r;
}

objects::ValoresMAC valoresFichero(const objects::clsgestorObjetos& g, const ObjetosRegistro& objetos,
                                   const QStringList& convertir) {
    objects::ValoresMAC mac;
    for (const auto& [nombre, inst] : objetos) g.booObtenerMAC_FIC(*inst, nombre, mac, false);
    auto clave = [](int32_t c) { return QStringLiteral("K_") + QString::number(c); };
    for (const auto& [nombre, inst] : objetos) {
        if (!convertir.contains(nombre)) continue;
        objects::ListaPropiedades props;
        g.ObtenerListaPropiedades(nombre, props);
        for (const QString& p : props) {
            const int32_t c = g.lngContador(nombre, p);
            if (c != 0 && g.strTag(nombre, p).contains(QStringLiteral("IMP")) && mac.contains(clave(c)))
                mac.item(clave(c)).remove(QLatin1Char('.'));
        }
    }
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

std::vector<const recordformat::ClsCampo*> campos(const recordformat::clsProcesadorFicheros& p,
                                                  const QString& formato) {
    std::vector<const recordformat::ClsCampo*> r;
    for (const auto& e : p.colFormatos().item(formato)->colCampos())
        if (auto c = std::dynamic_pointer_cast<recordformat::ClsCampo>(e)) r.push_back(c.get());
    return r;
}

}  // namespace datos_test
