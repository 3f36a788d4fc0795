#pragma once
// The system as a user runs it. A freshly staged program folder is copied
// into a temporary folder, with a network folder and a Windows folder beside
// it; the main program starts in this process from that copy, as its main()
// starts it, with its windows offscreen and its message boxes recorded and
// answered from a script; the print programs of the copy run as the
// processes they are. Every output is read back with tools of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>

#include "support/ConMensajes.h"
#include "support/TestSupport.h"

namespace shell {
class Mdi;
}

namespace road {

// Valid identification numbers of the road's people.
inline const QString kNifPresentador = QStringLiteral("B12345674");
inline const QString kNifMuseo = QStringLiteral("G76543214");
inline const QString kNifCoro = QStringLiteral("G23456783");
inline const QString kNifNuevoCoro = QStringLiteral("G87654323");
inline const QString kNifRepresentante = QStringLiteral("12345678Z");

// Runs `accion` once on the next widget of class V that is visible and was
// not handed to an earlier action: a window that comes up while the code
// that opened it waits for it. Deleting the answer calls the wait off.
QPointer<QTimer> cuandoAparezca(const std::function<bool(QWidget*)>& p_Prueba,
                                const std::function<void(QWidget*)>& p_Accion);
template <class V>
QPointer<QTimer> cuando(std::function<void(V&)> p_Accion) {
    return cuandoAparezca([](QWidget* w) { return qobject_cast<V*>(w) != nullptr; },
                   [p_Accion](QWidget* w) { p_Accion(*qobject_cast<V*>(w)); });
}

// Another process of the system on the same folders: the staged main
// program of the copy, offscreen, its message boxes logged to its standard
// error.
class OtroProceso {
  public:
    OtroProceso(const QString& p_strPrograma, const QString& p_strCarpeta, const QString& p_strWindows);
    ~OtroProceso();
    // True while it runs.
    bool enMarcha() const { return m_p.state() == QProcess::Running; }
    // Waits until it ends; its exit status, or -1 when it did not end in time.
    int esperarFin(int p_intMs = 30000);
    // Ends it as a crash does: no clean-up of any kind.
    void matar();
    // What it logged.
    QString registro();
    // Whether it holds that very file open: the file of that path, not one
    // of the same name in another folder.
    bool tieneAbierto(const QString& p_strRuta) const;
    // Waits until it holds that file open; false when it ended or the time ran out.
    bool esperarAbierto(const QString& p_strRuta, int p_intMs = 30000) const;

  private:
    QProcess m_p;
    QString m_strRegistro;
};

class Carretera : public tessal_test::ConMensajes {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The copy of the program folder, the network folder chosen at the first
    // start, the Windows folder and the PDF printer's folder.
    QString programa(const QString& p_strRelativa = QString()) const;
    QString red(const QString& p_strRelativa = QString()) const;
    QString windows() const { return m_windows.path(); }
    QString pdf() const { return m_pdf.path(); }
    // The folder that stands for the diskette drive: no run here can ask
    // for one, so the declaration print program is given it as its default.
    QString disquete() const { return m_disquete.path(); }

    // The main program starts as its main() starts it; its main window, or
    // null when the start failed.
    shell::Mdi* arrancar();
    // The user closes the main window: the program ends.
    void cerrar();
    shell::Mdi* mdi() const;
    // The user picks a menu entry; false when it is disabled.
    bool menu(const QString& p_strNombre, int p_intIndice = 0);

    // The rows of a query on a database file, read from outside the
    // program, each its columns joined by "|".
    QStringList filas(const QString& p_strBase, const QString& p_strSql) const;
    // The rows of a query as sqlite3 reads them, read-only, each its
    // columns joined by "|".
    QStringList sqlite(const QString& p_strBase, const QString& p_strSql) const;
    // Every row of the data tables of a data database as sqlite3 reads
    // them, each "TABLE|column|column...", in key order.
    QStringList volcadoSqlite(const QString& p_strBase) const;
    // The message of that group and number in the language.
    QString msg(const char* p_strGrupo, int p_intNumero, const QString& p_strIdioma = QStringLiteral("C")) const;
    // The PDF documents printed so far, in print order, and one's text.
    QStringList documentos() const;
    QString textoPdf(const QString& p_strFichero) const;

    // The titles of the start-up notice, one per time it was shown and closed.
    QStringList avisos;

  private:
    tessal_test::TempFolder m_programa, m_red, m_windows, m_pdf, m_disquete;
    QTimer m_escudo;
};

}  // namespace road
