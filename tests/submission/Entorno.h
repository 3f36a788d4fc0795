#pragma once
// A submission manager over copies of the staged reference and data
// databases, five stored declarants, a program INI and a Windows folder of
// its own, and a submission object that records what it is asked.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Paths.h"
#include "platform/jet/Jet.h"
#include "submission/IObjetoPresentacion.h"
#include "submission/clsVedIdesentacion.h"
#include "support/TestSupport.h"

namespace submission_test {

// One stored declarant: NIF, name, province code and name, last submission
// ("" none, "P", "I"), and the amounts of its donors.
struct Declarante {
    const char* nif;
    const char* nombre;
    int provincia;
    const char* desProvincia;
    const char* destino;
    std::vector<double> donativos;
};

// Listed by the initial order (name, then NIF): Asociación, Club, Cooperativa, Fundación, Orquesta.
inline const std::vector<Declarante>& declarantes() {
    static const std::vector<Declarante> d = {
        {"A12345674", "ASOCIACIÓN CULTURAL AMIGOS DE LA MÚSICA", 53, "ORVELDA", "", {1000, 234.5}},
        {"G87654321", "FUNDACIÓN O'HARA", 28, "MADRID", "P", {}},
        {"B11111111", "CLUB DEPORTIVO ZURALDE", 53, "ORVELDA", "I", {50}},
        {"Q22222222", "ORQUESTA DE SAN JUAN", 29, "MALAGA", "", {10, 20, 30}},
        {"F33333333", "COOPERATIVA ESKOLA", 53, "ORVELDA", "P", {99.99}},
    };
    return d;
}

class Entorno {
  public:
    explicit Entorno(bool conDeclarantes = true) {
        bdl = copia.file(QStringLiteral("TessalR04.mdb"));
        bd = copia.file(QStringLiteral("TessalW04.mdb"));
        ini = copia.file(QStringLiteral("Tessal_2004.ini"));
        plat::paths::setWindowsFolder(copia.path());
        if (conDeclarantes)
            for (const Declarante& d : declarantes()) agregar(d);
    }
    ~Entorno() { plat::paths::setWindowsFolder(QString()); }

    void agregar(const Declarante& d) {
        auto db = plat::jet::Database::open(bd, false, false);
        const QString nif = QString::fromUtf8(d.nif);
        db->execute(
            QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES (?1, ?2, ?3, ?4)"),
            {{u"1"_qs, nif},
             {u"2"_qs, QString::fromUtf8(d.nombre)},
             {u"3"_qs, int32_t(d.provincia)},
             {u"4"_qs, QString::fromUtf8(d.desProvincia)}});
        const QString destino = QString::fromUtf8(d.destino);
        db->execute(
            QStringLiteral("INSERT INTO DECLARANTE (NIF, DESTINO, FECHA, HORA) VALUES (?1, ?2, ?3, ?4)"),
            {{u"1"_qs, nif},
             {u"2"_qs, destino.isEmpty() ? plat::Value() : plat::Value(destino)},
             {u"3"_qs, destino.isEmpty() ? plat::Value() : plat::Value(u"10/01/2005"_qs)},
             {u"4"_qs, destino.isEmpty() ? plat::Value() : plat::Value(u"10:30:00"_qs)}});
        int n = 0;
        for (double importe : d.donativos) {
            const QString donante = nif.left(8) + QString::number(++n);
            db->execute(QStringLiteral("INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE) VALUES (?1, 'DONANTE')"),
                        {{u"1"_qs, donante}});
            db->execute(
                QStringLiteral("INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP, DON_DIN) "
                               "VALUES ((SELECT COALESCE(MAX(COD_DON), 0) + 1 FROM DONANTE), ?1, ?2, 0, ?3)"),
                {{u"1"_qs, nif}, {u"2"_qs, donante}, {u"3"_qs, importe}});
        }
    }

    // A manager set up as the main program's command sets it up.
    void configurar(submission::clsVedIdesentacion& g, const QString& idioma = u"C"_qs) const {
        g.strIdioma = idioma;
        g.strModelo = u"182"_qs;
        g.strBD = bd;
        g.strCaption = idioma == u"C"_qs ? u"Presentación de declaraciones"_qs : u"Aitorpenak aurkeztea"_qs;
        g.strConsulta = u"LST03"_qs;
        g.strFicConfiguracion = ini;
        g.booExclusivo = false;
    }

    tessal_test::StagedCopy copia;
    QString bdl;
    QString bd;
    QString ini;
};

// The NIF of every row, in order.
inline QStringList nifs(const submission::SeleccionDeclaraciones& filas) {
    QStringList out;
    for (const auto& f : filas) out << f->item(u"NIF"_qs);
    return out;
}

// A submission object that records its calls and answers as told.
class PresentacionGrabada : public submission::IObjetoPresentacion {
  public:
    struct Llamada {
        QString miembro;
        QString accion;
        QStringList nifs;
    };
    std::vector<Llamada> llamadas;
    bool booValida = true;
    QString strMensaje = u"No ha seleccionado ninguna declaración."_qs;
    bool booRealizada = true;
    bool booRecargar = false;
    // Runs inside booRealizarPresentacion (a run's own windows, a change of the data ...).
    std::function<void(submission::clsVedIdesentacion&)> durante;

    bool booValidarSeleccion(const submission::SeleccionDeclaraciones& s, const QString& accion,
                             plat::Collection<QString>& mensajes) override {
        llamadas.push_back({u"booValidarSeleccion"_qs, accion, nifs(s)});
        if (!booValida) mensajes.add(strMensaje);
        return booValida;
    }
    bool booRealizarPresentacion(const submission::SeleccionDeclaraciones& s, const QString& accion,
                                 bool& recargar, submission::clsVedIdesentacion& g) override {
        llamadas.push_back({u"booRealizarPresentacion"_qs, accion, nifs(s)});
        if (durante) durante(g);
        recargar = booRecargar;
        return booRealizada;
    }
};

// Deletes the windows the manager let go of.
inline void soltarVentanas() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace submission_test
