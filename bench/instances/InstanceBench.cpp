// Object instances filled the way the submission run fills its donors: an
// instance made with its defaults, then each of its 20 properties written
// through the object manager, from the texts of a row read through the SQL
// connection or from values already typed, against a plain struct filled
// from the same texts or values.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Bench.h"
#include "objects/Valores.h"
#include "objects/clsgestorObjetos.h"
#include "common/FuncConversionYColecciones.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "common/IAlmacenDatos.h"
#include "storage/clsGestorConexSQL.h"

namespace {

// Donors made per timed run. The loops pick their source row with d % kDistintos, so the thousand
// prepared rows are gone through 100 times: donor 1,000 takes row 0 again and donor 99,999 takes
// row 999. Preparing the rows stays outside the timed bodies.
constexpr int kDonantes = 100000;
constexpr int kDistintos = 1000;
constexpr int kRuns = 5;

// The pointers refer to string literals, which live as long as the program, so nothing here owns
// or frees them.
struct Propiedad {
    const char* nombre;
    const char* tipo;
    const char* tipoDato;
};

// A donor's shape: ten texts, four whole numbers, four amounts, two flags.
const Propiedad kPropiedades[] = {
    {"NIF", "STR", "TEXTO"},         {"NOMBRE", "STR", "TEXTO"},     {"PROVINCIA", "STR", "TEXTO"},
    {"MUNICIPIO", "STR", "TEXTO"},   {"CP", "STR", "TEXTO"},         {"SIGLAS", "STR", "TEXTO"},
    {"LETRA", "STR", "TEXTO"},       {"NATURALEZA", "STR", "TEXTO"}, {"NIF_INTERNO", "STR", "TEXTO"},
    {"VIA", "STR", "TEXTO"},         {"COD_DON", "LNG", "ENTERO"},   {"COD_PRO", "LNG", "CODIGO"},
    {"EJERCICIO", "LNG", "ENTERO"},  {"NUMERO", "LNG", "ENTERO"},    {"DON_DIN", "CUR", "IMPORTE"},
    {"DON_ESP_IMP", "CUR", "IMPORTE"}, {"POR_DED", "CUR", "PORCENTAJE"}, {"SALDO", "CUR", "IMPORTE"},
    {"DON_ESP", "BOO", "LOGICO"},    {"REVOCACION", "BOO", "LOGICO"},
};
// Follows the table's length, but the loops below also rely on its order through fixed offsets:
// texts at 0 to 9, whole numbers at 10 to 13, amounts at 14 to 17, flags at 18 and 19. A property
// added to the table alone would raise kNum while filas still held 20 values, and f[i] would run
// past the end. The table, Donante and those loops have to change together.
constexpr int kNum = sizeof(kPropiedades) / sizeof(kPropiedades[0]);

// The dictionary rows of one object, and a connection of its 20 properties
// to the columns of one table, answered as the database storage would.
class Diccionario : public storage::IAlmacenDatos {
  public:
    // The reply is chosen by how many columns are asked for: seven gives the connection rows, one
    // gives the object's name, and other counts get the 22-column property rows. Conditions and
    // ordering are not looked at, so a loader that changes its column list may land in a different
    // branch.
    bool booRecuperarDatos(const storage::ListaTextos& p_Campos, const storage::ListaTextos&,
                           const storage::CondicionesDatos&, const storage::ListaTextos&,
                           storage::FilasDatos& p_Datos) override {
        p_Datos.clear();
        if (p_Campos.count() == 7) {
            for (int i = 0; i < kNum; ++i) {
                const Propiedad& p = kPropiedades[i];
                auto f = std::make_shared<storage::FilaDatos>();
                // Seven texts, as many as the columns asked for. The column name is the position
                // padded to two digits, so i = 3 gives C03 and i = 12 gives C12. The first text is
                // the name main passes as conexion, the fifth is the one it passes as objeto, and
                // the last is the same text as tipoColumna.
                for (const QString& x : {QStringLiteral("DONANTES"), QStringLiteral("DONANTES"),
                                         QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("N"),
                                         QStringLiteral("DONANTE"), QString::fromLatin1(p.nombre),
                                         QStringLiteral("TXT")})
                    f->add(x);
                p_Datos.add(f);
            }
            return true;
        }
        if (p_Campos.count() == 1) {
            auto f = std::make_shared<storage::FilaDatos>();
            f->add(QStringLiteral("DONANTE"));
            p_Datos.add(f);
            return true;
        }
        for (int i = 0; i < kNum; ++i) {
            const Propiedad& p = kPropiedades[i];
            const QString tipo = QString::fromLatin1(p.tipo);
            QStringList t;
            // The list is grown to its 22 columns first because the assignments by index below
            // need an element already there. Columns that are not assigned, such as 9, 11 and 12,
            // stay as empty texts and keep the later ones in place.
            for (int c = 0; c < 22; ++c) t << QString();
            t[0] = QStringLiteral("DONANTE");
            t[1] = QString::number(i + 1);
            t[2] = QString::fromLatin1(p.nombre);
            t[3] = t[4] = t[2];
            t[5] = tipo;
            t[6] = QStringLiteral("N");
            // Texts and flags leave this column empty, while whole numbers and amounts get 0.
            // NOMBRE, for instance, gets an empty text and SALDO a 0.
            t[7] = tipo == QLatin1String("STR") || tipo == QLatin1String("BOO") ? QString() : QStringLiteral("0");
            t[8] = QStringLiteral("10");
            // A different number for each property, running from 301 for NIF to 320 for
            // REVOCACION.
            t[10] = QString::number(301 + i);
            t[13] = QString::fromLatin1(p.tipoDato);
            t[14] = QStringLiteral("2");
            t[16] = t[18] = QStringLiteral("10");
            t[19] = QStringLiteral("N");
            t[20] = QStringLiteral("0");
            auto f = std::make_shared<storage::FilaDatos>();
            for (const QString& x : t) f->add(x);
            p_Datos.add(f);
        }
        return true;
    }
    // Reports failure and leaves the caller's rows as they were, so this storage answers through
    // booRecuperarDatos alone.
    bool booRecuperarDatosSQL(const QString&, storage::FilasDatos&, bool) override { return false; }
};

// The array sizes repeat the 10, 4, 4 and 2 split of kPropiedades. An element's index is the
// property's position less the start of its group: SALDO, at 17, is importes[3].
struct Donante {
    QString textos[10];
    int32_t numeros[4] = {};
    plat::Amount importes[4];
    bool marcas[2] = {};
};

}  // namespace

int main() {
    // Declared before the manager and kept until main ends, so that boxes raised while loading are
    // recorded as well. The exit status depends on this record.
    plat::ScopedRecordingMessages cajas;
    objects::clsgestorObjetos gestor;
    Diccionario diccionario;
    // The manager has to be loaded before objects can be created by name, so a failed load ends
    // the program with status 1 before anything is timed.
    if (!gestor.booCargarGestorObjetos(diccionario)) return 1;

    // The names are converted to QString once here. Doing it inside the timed loops would add the
    // cost of the conversion to that of the lookup by name.
    std::vector<QString> nombres;
    for (const Propiedad& p : kPropiedades) nombres.push_back(QString::fromLatin1(p.nombre));
    const QString objeto = QStringLiteral("DONANTE");
    const QString tipoColumna = QStringLiteral("TXT");

    // The values of a thousand donors, already in their memory types.
    std::vector<std::vector<plat::Value>> filas(kDistintos);
    // Values depend on d alone, so runs repeat exactly. Donor 6 has whole numbers 42 to 45,
    // amounts of 6 to 9 units and both flags true; donor 3 has only the second flag true. The
    // order of the emplace_back calls must match kPropiedades, since values are later paired with
    // names by index.
    for (int d = 0; d < kDistintos; ++d) {
        auto& f = filas[d];
        for (int i = 0; i < 10; ++i) f.emplace_back(QStringLiteral("Texto %1 del donante %2").arg(i).arg(d));
        for (int i = 0; i < 4; ++i) f.emplace_back(int32_t(d * 7 + i));
        for (int i = 0; i < 4; ++i) f.emplace_back(plat::Amount::fromUnits(d + i));
        f.emplace_back(d % 2 == 0);
        f.emplace_back(d % 3 == 0);
    }

    storage::clsGestorConexSQL conexiones;
    // The same dictionary object answers here with its seven-column rows, which tie C00 to C19 to
    // the 20 properties in table order.
    if (!conexiones.booCargarConexiones(diccionario)) return 1;
    const QString conexion = QStringLiteral("DONANTES");
    // The same donors as the texts of a read row.
    std::vector<storage::FilaDatos> textos(kDistintos);
    // Columns are added in the order of the connection rows. Flags become S or N, the form the
    // plain conversion further down compares with. Donor 3 therefore ends with N for DON_ESP and S
    // for REVOCACION.
    for (int d = 0; d < kDistintos; ++d) {
        const auto& f = filas[d];
        for (int i = 0; i < 10; ++i) textos[d].add(f[i].str());
        for (int i = 0; i < 4; ++i) textos[d].add(QString::number(f[10 + i].i32()));
        for (int i = 0; i < 4; ++i) textos[d].add(f[14 + i].amount().toString());
        for (int i = 0; i < 2; ++i) textos[d].add(f[18 + i].boolean() ? QStringLiteral("S") : QStringLiteral("N"));
    }

    long long total = 0;
    // A new instance is made for each donor, so the measure covers allocation, defaults and the
    // filling from the row. Adding the count to total gives the work a visible result, which keeps
    // the loop from being optimised away.
    const double desdeFilas = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kDonantes; ++d) {
            auto inst = std::make_shared<objects::InstanciaObjeto>();
            gestor.booCrearObjeto(objeto, *inst);
            objects::DatosObjetos datos;
            datos.add(inst, objeto);
            conexiones.booBAS_MEM(conexion, textos[d % kDistintos], datos, gestor);
            total += inst->count();
        }
    });
    // The limit: the same texts into a plain struct through the same
    // conversions of a read value (amounts, lengths, flags), so that what is
    // left is the instances' own cost.
    namespace conv = common::FuncConversionYColecciones;
    const double estructurasDesdeFilas = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kDonantes; ++d) {
            const storage::FilaDatos& f = textos[d % kDistintos];
            auto s = std::make_shared<Donante>();
            // Items of a row count from 1, unlike the vectors of values, so the groups start at 1,
            // 11, 15 and 19 here instead of 0, 10, 14 and 18. The 10 is the same length the
            // dictionary rows give for the properties.
            for (int i = 0; i < 10; ++i) s->textos[i] = conv::strStringBAS_MEM(f.item(1 + i), 10, tipoColumna);
            for (int i = 0; i < 4; ++i) s->numeros[i] = conv::lngLongBAS_MEM(f.item(11 + i), 10);
            for (int i = 0; i < 4; ++i) s->importes[i] = conv::curCurrencyBAS_MEM(f.item(15 + i), 10);
            for (int i = 0; i < 2; ++i) s->marcas[i] = conv::booBooleanBAS_MEM(f.item(19 + i));
            // Adding one bit of a filled field is cheap and makes the struct's contents count
            // towards the printed checksum.
            total += s->numeros[0] & 1;
        }
    });
    // And the plain conversions alone, to show what the conversions cost.
    const double estructurasSimples = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kDonantes; ++d) {
            const storage::FilaDatos& f = textos[d % kDistintos];
            auto s = std::make_shared<Donante>();
            // The generated texts are longer than ten characters, so the cut does take effect:
            // "Texto 3 del donante 42" becomes "Texto 3 de".
            for (int i = 0; i < 10; ++i) s->textos[i] = plat::trimBlanks(f.item(1 + i)).left(10);
            for (int i = 0; i < 4; ++i) s->numeros[i] = f.item(11 + i).toInt();
            // A text that does not parse as an amount gives a default Amount instead of stopping
            // the loop.
            for (int i = 0; i < 4; ++i) s->importes[i] = plat::Amount::parse(f.item(15 + i)).value_or(plat::Amount());
            for (int i = 0; i < 2; ++i) s->marcas[i] = f.item(19 + i) == QLatin1String("S");
            total += s->numeros[0] & 1;
        }
    });
    bench::report("object instances: 100,000 made and filled from rows of 20 texts (booBAS_MEM)", desdeFilas,
                  "a plain struct filled from the same texts by the same conversions", estructurasDesdeFilas, 5);
    // std::to_string writes six decimals and substr cuts without rounding, so 0.123456 is shown as
    // 0.1234.
    bench::note("object instances from rows: the same texts into a plain struct by plain conversions (toInt, "
                "Amount::parse): " + std::to_string(estructurasSimples).substr(0, 6) + " s");

    const double instancias = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kDonantes; ++d) {
            const auto& f = filas[d % kDistintos];
            auto inst = std::make_shared<objects::InstanciaObjeto>();
            gestor.booCrearObjeto(objeto, *inst);
            // Name and value are paired by position, which holds because nombres and filas both
            // follow the order of kPropiedades. The manager is given the object's name on each
            // write, so the cost of finding it is paid 20 times per donor.
            for (int i = 0; i < kNum; ++i) gestor.AsignarValor(objeto, nombres[i], f[i], *inst);
            total += inst->count();
        }
    });
    const double estructuras = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kDonantes; ++d) {
            const auto& f = filas[d % kDistintos];
            auto s = std::make_shared<Donante>();
            // Values are already in their memory types, so this side only copies them: no parsing,
            // trimming or cutting to length takes place.
            for (int i = 0; i < 10; ++i) s->textos[i] = f[i].str();
            for (int i = 0; i < 4; ++i) s->numeros[i] = f[10 + i].i32();
            for (int i = 0; i < 4; ++i) s->importes[i] = f[14 + i].amount();
            for (int i = 0; i < 2; ++i) s->marcas[i] = f[18 + i].boolean();
            total += s->numeros[0] & 1;
        }
    });
    // The manager's own share, shown beside the run's measure rather than
    // set against a goal: each write finds its object, its property and the
    // property's type by name.
    auto proporcion = [](double a, double b) { return std::to_string(a / b).substr(0, 4) + "x"; };
    // The ratio keeps four characters, again without rounding: 3.456789 is shown as 3.45x and
    // 12.345678 as 12.3x.
    bench::note("object instances: 100,000 made and filled with 20 typed values by name (AsignarValor): " +
                std::to_string(instancias).substr(0, 6) + " s, a plain struct of the same values " +
                std::to_string(estructuras).substr(0, 6) + " s, " + proporcion(instancias, estructuras));

    // Reading every property back by name, as the record and SQL writers do.
    auto inst = std::make_shared<objects::InstanciaObjeto>();
    // One instance, filled once before the clock starts, serves all the reads, so creation and
    // writing stay out of this measure.
    gestor.booCrearObjeto(objeto, *inst);
    for (int i = 0; i < kNum; ++i) gestor.AsignarValor(objeto, nombres[i], filas[0][i], *inst);
    const double lecturas = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kDonantes; ++d)
            for (int i = 0; i < kNum; ++i) {
                // The receiving value is first made as an empty one of the property's memory type,
                // so a read costs two lookups by name: one for the type and one for the value.
                plat::Value v = objects::detail::vacio(gestor.strTipoMemoria(objeto, nombres[i]));
                gestor.RecuperarValor(objeto, nombres[i], v, *inst);
                total += v.typeCode();
            }
    });
    // The map holds copies of the first donor's values, the same ones the instance was given. The
    // keys are also kept in nombresStd so that no std::string has to be built while timing.
    std::unordered_map<std::string, plat::Value> mapa;
    std::vector<std::string> nombresStd;
    for (int i = 0; i < kNum; ++i) {
        nombresStd.emplace_back(kPropiedades[i].nombre);
        mapa.emplace(nombresStd.back(), filas[0][i]);
    }
    const double lecturasMapa = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kDonantes; ++d)
            for (int i = 0; i < kNum; ++i) {
                // The result of find is used without comparing it with end() because the loop
                // above inserted every name in nombresStd. The value is copied out, to match the
                // read through the manager, which also ends with a value of its own.
                plat::Value v = mapa.find(nombresStd[i])->second;
                total += v.typeCode();
            }
    });
    bench::note("object instances: 100,000 x 20 typed reads by name (type, then value): " +
                std::to_string(lecturas).substr(0, 6) + " s, std::unordered_map<std::string,Value> finding and "
                "copying the same names " + std::to_string(lecturasMapa).substr(0, 6) + " s, " +
                proporcion(lecturas, lecturasMapa));

    // The file texts of every instance under its counters, as the record
    // builder takes them, against the same texts made from a struct by the
    // same conversions.
    std::vector<std::shared_ptr<objects::InstanciaObjeto>> llenas(kDistintos);
    std::vector<Donante> donantes(kDistintos);
    // Each row fills both an instance and a struct before timing, so the two sides of the next
    // comparisons start from the same values at the same index. These objects are also the source
    // for the INSERT measure, so the file text loops must leave them unchanged.
    for (int d = 0; d < kDistintos; ++d) {
        const auto& f = filas[d];
        llenas[d] = std::make_shared<objects::InstanciaObjeto>();
        gestor.booCrearObjeto(objeto, *llenas[d]);
        for (int i = 0; i < kNum; ++i) gestor.AsignarValor(objeto, nombres[i], f[i], *llenas[d]);
        Donante& s = donantes[d];
        for (int i = 0; i < 10; ++i) s.textos[i] = f[i].str();
        for (int i = 0; i < 4; ++i) s.numeros[i] = f[10 + i].i32();
        for (int i = 0; i < 4; ++i) s.importes[i] = f[14 + i].amount();
        for (int i = 0; i < 2; ++i) s.marcas[i] = f[18 + i].boolean();
    }
    const double textosFichero = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kDonantes; ++d) {
            // A new collection for each donor, so its allocation counts, as the vector of texts
            // does on the struct's side.
            objects::ValoresMAC mac;
            gestor.booObtenerMAC_FIC(*llenas[d % kDistintos], objeto, mac, false);
            total += mac.count();
        }
    });
    const double textosEstructura = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kDonantes; ++d) {
            const Donante& s = donantes[d % kDistintos];
            std::vector<QString> t;
            t.reserve(kNum);
            for (int i = 0; i < 10; ++i) t.push_back(plat::trimBlanks(s.textos[i]));
            for (int i = 0; i < 4; ++i) t.push_back(QString::number(s.numeros[i]));
            for (int i = 0; i < 4; ++i) t.push_back(conv::strCurrencyMEM_FIC(s.importes[i], 2));
            // A false flag still adds an empty text, so the vector holds 20 entries for any donor.
            for (int i = 0; i < 2; ++i) t.push_back(s.marcas[i] ? QStringLiteral("X") : QString());
            total += static_cast<long long>(t.size());
        }
    });
    bench::report("object instances: file texts of 100,000 by counter (booObtenerMAC_FIC)", textosFichero,
                  "the same texts from a plain struct by the same conversions", textosEstructura, 5);

    // The values of every instance for its connection's INSERT, as an import
    // writes them, against the same values from a struct by the same
    // conversion into fields.
    const double insercion = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kDonantes; ++d) {
            // The wrapper shares the filled instance through its pointer and is made anew for each
            // donor, so its small cost is part of the measure.
            objects::DatosObjetos datos;
            datos.add(llenas[d % kDistintos], objeto);
            std::vector<storage::SentenciaParametros> sentencias;
            conexiones.booGenerarINSERTParametros(conexion, datos, gestor, sentencias);
            total += static_cast<long long>(sentencias.size());
        }
    });
    const double camposEstructura = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kDonantes; ++d) {
            const Donante& s = donantes[d % kDistintos];
            std::vector<plat::jet::Field> v;
            v.reserve(kNum);
            // Takes a value to its database text and then to a field. An empty text becomes a
            // default Field instead of a text field of length zero, so the vector keeps its 20
            // positions.
            auto poner = [&](const plat::Value& x) {
                const QString t = conv::strValorMEM_BAS(x, 10);
                v.push_back(t.isEmpty() ? plat::jet::Field() : plat::jet::Field::text(t));
            };
            for (int i = 0; i < 10; ++i) poner(plat::Value(s.textos[i]));
            for (int i = 0; i < 4; ++i) poner(plat::Value(s.numeros[i]));
            for (int i = 0; i < 4; ++i) poner(plat::Value(s.importes[i]));
            for (int i = 0; i < 2; ++i) poner(plat::Value(s.marcas[i]));
            total += static_cast<long long>(v.size());
        }
    });
    bench::report("object instances: INSERT values of 100,000 (booGenerarINSERTParametros)", insercion,
                  "the same values from a plain struct by the same conversion", camposEstructura, 5);

    // The total gathers results from the timed loops of both sides. The data comes from fixed
    // formulas, so a checksum that changes between runs of the same program points to different
    // work being done.
    bench::note("object instances: " + std::to_string(cajas->shown.size()) + " boxes shown, checksum " +
                std::to_string(total % 1000));
    // Calls whose results are not tested above can still fail the benchmark here: one recorded box
    // is enough for status 1. The measured times do not affect the status.
    return cajas->shown.empty() ? 0 : 1;
}
