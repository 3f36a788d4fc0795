#pragma once
// What the backup tests share: a working folder holding a data database with
// a presenter, declarants and donors; archives made by hand, hostile ones
// included; the rows of a database as text to compare; and a script that
// answers the modal windows as they come up.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "backup/clsGestorCopiaSeguridad.h"
#include "support/TestSupport.h"

class QWidget;

namespace backup_test {

inline const QString kClave = QStringLiteral("COP_182_2004");

// A data database of the staged template with the rows the tests expect.
void crearDatos(const QString& p_strRuta);
// Every row of every table, one line each, in key order.
QStringList volcado(const QString& p_strBaseDatos);

class Trabajo {
  public:
    Trabajo();
    QString ruta(const QString& p_strRelativa = QString()) const {
        return p_strRelativa.isEmpty() ? m_carpeta.path() : m_carpeta.file(p_strRelativa);
    }
    QString datos() const { return ruta(QStringLiteral("TessalW04.mdb")); }
    QString referencia() { return m_escenario.file(QStringLiteral("TessalR04.mdb")); }
    QString ini() const { return m_otra.file(QStringLiteral("Tessal_2004.INI")); }
    QString fuera(const QString& p_strNombre) const { return m_otra.file(p_strNombre); }
    // A manager as the main window's commands make it.
    std::unique_ptr<backup::clsGestorCopiaSeguridad> gestor(bool p_booConConsultas = true);

  private:
    tessal_test::TempFolder m_carpeta;
    tessal_test::TempFolder m_otra;
    tessal_test::StagedCopy m_escenario;
};

// One member of a hand-made archive: what its line says and its bytes.
struct Miembro {
    QString subruta;
    QString nombre;
    QByteArray contenido;                  // imploded into the member
    qint64 tamComp = -1;                   // -1: the member's real length
    qint64 tamOrig = -1;                   // -1: the content's length
    QByteArray comprimido = QByteArray();  // given as is when not empty
};
QByteArray archivo(const QString& p_strClave, const std::vector<Miembro>& p_Miembros);

// Runs each step on the modal window that comes up next (a dialog, or the
// report), in order; a step answers false while that window is not there yet.
class Guion {
  public:
    using Paso = std::function<bool(QWidget* p_Ventana)>;
    Guion();
    ~Guion();
    void paso(Paso p_Paso) { m_Pasos.push_back(std::move(p_Paso)); }
    bool terminado() const { return m_Pasos.empty(); }
    QStringList ventanas;  // names of the windows the steps ran on

  private:
    std::deque<Paso> m_Pasos;
    std::unique_ptr<QTimer> m_Reloj;
};

// Steps for the library's windows.
Guion::Paso aceptarGuardar(const QString& p_strCarpeta = QString(), const QString& p_strNombre = QString());
Guion::Paso elegir(const QString& p_strArchivo);
Guion::Paso informe(bool p_booAceptar, QStringList* p_Filas = nullptr);

}  // namespace backup_test
