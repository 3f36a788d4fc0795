/*
 * Gives the tests fakes for the interfaces through which the shell reaches its other windows; what
 * reaches them becomes lines of text in a Registro that the test owns. The fakes keep only a
 * reference to that Registro, so it must outlive them. Values the shell leaves in public fields,
 * such as strIdioma or strBDLectura, are read at the moment of the call, so a line shows what had
 * been assigned by then and not what is set later. Through durante a test can look at the program
 * in the middle of such a call.
 */
#pragma once
// Stand-ins for the windows and libraries of the subsystems above the shell,
// each noting what the main window handed it in one shared log, so a test
// reads the calls in their order.
#include <QDialog>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "objects/clsgestorObjetos.h"
#include "screens/Proveedores.h"
#include "shell/Mdi.h"
#include "shell/VarGlobal.h"

namespace shell_test {

struct Registro {
    QStringList llamadas;
    // Run inside a library call, to look at the program's state then.
    std::function<void()> durante;
    // The line is added before durante runs, so the callback finds its own call last in llamadas.
    // An anotar made from inside durante would run it again.
    void anotar(const QString& s) {
        llamadas << s;
        if (durante) durante();
    }
};

// A null instance gives an empty text, so the log then reads "nif=" with nothing after it.
inline QString nifDe(const QString& objeto, const objects::InstanciaObjetoPtr& i) {
    QString nif;
    if (i) shell::gobjGestorObjetos->RecuperarValor(objeto, QStringLiteral("NIF"), nif, *i);
    return nif;
}

class PresentadorPrueba : public shell::IPresentador {
  public:
    explicit PresentadorPrueba(Registro& r) : m_r(r) {}
    // Replaces whatever the caller passed with a new, unloaded instance, and leaves no line in the
    // log.
    bool booBAS_MEM(objects::InstanciaObjetoPtr& p) override {
        p = std::make_shared<objects::InstanciaObjeto>();
        return shell::gobjGestorObjetos->booCrearObjeto(QStringLiteral("PRESENTADOR"), *p);
    }
    void MostrarVentana(const QString& idioma, const objects::InstanciaObjetoPtr&) override {
        m_r.anotar(QStringLiteral("F_PRESENTADOR ") + idioma);
    }

  private:
    Registro& m_r;
};

class ListaDeclarantesPrueba : public QWidget, public shell::IListaDeclarantes {
  public:
    explicit ListaDeclarantesPrueba(Registro& r) : m_r(r) { setObjectName(QStringLiteral("F_DECLARANTE_LISTA")); }
    QWidget* Ventana() override {
        // The three values go into one arg() call, so a percent sign inside a value is not taken
        // for a marker.
        m_r.anotar(QStringLiteral("F_DECLARANTE_LISTA %1 nif=%2 seleccionar=%3")
                       .arg(strIdioma, nifDe(QStringLiteral("DECLARANTE"), Datos.item(QStringLiteral("DECLARANTE"))),
                            booSeleccionar ? QStringLiteral("si") : QStringLiteral("no")));
        return this;
    }

  private:
    Registro& m_r;
};

class ListaDonantesPrueba : public QWidget, public shell::IListaDonantes {
  public:
    explicit ListaDonantesPrueba(Registro& r) : m_r(r) { setObjectName(QStringLiteral("F_DONANTE_LISTA")); }
    QWidget* Ventana() override {
        // Only the keys of Datos are logged, joined by commas, not the instances under them.
        m_r.anotar(QStringLiteral("F_DONANTE_LISTA %1 %2").arg(strIdioma).arg(Datos.keys().join(QLatin1Char(','))));
        return this;
    }

  private:
    Registro& m_r;
};

// The query window: active until `cerrar` is called from inside the wait.
class ConsultasPrueba : public shell::IConsultas {
  public:
    explicit ConsultasPrueba(Registro& r) : m_r(r) {}
    // Counts its own calls down from 2: the first two log "esperando" and return true, the third
    // returns false and ends the wait.
    bool booActivo() const override {
        if (m_vueltas-- <= 0) return false;
        m_r.anotar(QStringLiteral("esperando"));
        return true;
    }
    void Mostrar() override {
        m_r.anotar(QStringLiteral("F_CONSULTAS %1 %2 %3 %4")
                       .arg(strIdioma, booDesarrollo ? QStringLiteral("desarrollo") : QStringLiteral("normal"),
                            strBDLectura, strBDEscritura));
    }

  private:
    Registro& m_r;
    // Mutable because booActivo is const in the interface and still has to count.
    mutable int m_vueltas = 2;
};

class VisorPrueba : public shell::IVisor {
  public:
    // The test picks the answer of booInicializar here, to take the shell down either path.
    VisorPrueba(Registro& r, bool inicializa) : m_r(r), m_inicializa(inicializa) {}
    bool booInicializar() override {
        m_r.anotar(QStringLiteral("Visor %1 %2 %3 %4 %5 %6 %7")
                       .arg(strFicheroConfiguracion, strIdioma, QString::number(lngTamaño), strBDL,
                            strFicFormatoEntrada, strMascaraFicDisquete, strMascaraFicInternet));
        return m_inicializa;
    }
    void Mostrar() override { m_r.anotar(QStringLiteral("Visor.Mostrar")); }

  private:
    Registro& m_r;
    bool m_inicializa;
};

class DocumentoPrueba : public shell::IDocumentoAnexo {
  public:
    DocumentoPrueba(Registro& r, const QString& nombre) : m_r(r), m_nombre(nombre) {}
    void Mostrar(const QString& idioma, const QString& modelo, bool pruebas) override {
        QStringList conceptos;
        // Two concepts A and B are logged as "conceptos=A|B"; an empty collection leaves nothing
        // after the equals sign.
        for (const QString& c : colConceptos) conceptos << c;
        m_r.anotar(QStringLiteral("%1 %2 %3 pruebas=%4 conceptos=%5 organo=%6")
                       .arg(m_nombre, idioma, modelo, pruebas ? QStringLiteral("si") : QStringLiteral("no"),
                            conceptos.join(QLatin1Char('|')), strOrgano));
    }

  private:
    Registro& m_r;
    QString m_nombre;
};

}  // namespace shell_test
