// The keyed collection against the standard containers it stands in for:
// keyed adds and lookups against std::unordered_map, and a queue drained from
// the front against std::deque.
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "Bench.h"
#include "platform/Collection.h"

namespace {

constexpr int kRuns = 5;

}  // namespace

// An item count may be given (a smaller one to time a slow build).
int main(int argc, char** argv) {
    const int kItems = argc > 1 ? std::atoi(argv[1]) : 100000;
    // Keys as the engines use them: short, ASCII, upper case ("K_103", "NIF").
    std::vector<QString> claves;
    std::vector<std::string> clavesStd;
    for (int i = 0; i < kItems; ++i) {
        claves.push_back(QStringLiteral("K_") + QString::number(i));
        clavesStd.push_back("K_" + std::to_string(i));
    }
    // Looked up in another order than added, and in another letter case.
    std::vector<int> orden(kItems);
    for (int i = 0; i < kItems; ++i) orden[i] = i;
    std::shuffle(orden.begin(), orden.end(), std::mt19937(7));
    std::vector<QString> busqueda;
    std::vector<std::string> busquedaStd;
    for (int i : orden) {
        busqueda.push_back(claves[i].toLower());
        busquedaStd.push_back(clavesStd[i]);
    }

    long long total = 0;
    const double coleccion = bench::medianSeconds(kRuns, [&] {
        plat::Collection<int> c;
        for (int i = 0; i < kItems; ++i) c.add(i, claves[i]);
        for (const QString& k : busqueda) total += *c.find(k);
    });
    const double mapa = bench::medianSeconds(kRuns, [&] {
        std::unordered_map<std::string, int> m;
        for (int i = 0; i < kItems; ++i) m.emplace(clavesStd[i], i);
        for (const std::string& k : busquedaStd) total += m.find(k)->second;
    });
    bench::report("keyed collection: 100,000 adds and lookups by key", coleccion,
                  "std::unordered_map<std::string,int>, the same adds and finds", mapa, 5);

    // Drained the way the listings drain their rows: take the first, remove it.
    const double vaciado = bench::medianSeconds(kRuns, [&] {
        plat::Collection<int> c;
        for (int i = 0; i < kItems; ++i) c.add(i, claves[i]);
        while (!c.isEmpty()) {
            total += c.item(1);
            c.remove(1);
        }
    });
    const double cola = bench::medianSeconds(kRuns, [&] {
        std::deque<std::pair<std::string, int>> d;
        std::unordered_map<std::string, int> m;
        for (int i = 0; i < kItems; ++i) {
            d.emplace_back(clavesStd[i], i);
            m.emplace(clavesStd[i], i);
        }
        while (!d.empty()) {
            total += d.front().second;
            m.erase(d.front().first);
            d.pop_front();
        }
    });
    bench::report("keyed collection: 100,000 keyed adds, then drained from the front", vaciado,
                  "std::deque + std::unordered_map, the same adds, pop_front and erase", cola, 5);

    bench::note("keyed collection checksum " + std::to_string(total % 1000));
    return 0;
}
