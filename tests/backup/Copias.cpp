/*
 * Builds the data the backup tests work on and answers the modal windows their calls open. Trabajo
 * fills its own data database when constructed and hands out managers already pointed at it, while
 * archivo lays out archive bytes directly with the library's own line formatters. Guion works from
 * a timer, so its steps can run while the test's own code is held up by a modal window.
 */
#include "Copias.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "backup/ArchivoCopia.h"
#include "backup/F_ELEGIR.h"
#include "backup/F_GUARDAR.h"
#include "backup/F_INFORME_CS.h"
#include "backup/ListasArchivos.h"
#include "platform/Codec.h"
#include "platform/dcl/Dcl.h"
#include "platform/jet/Jet.h"

namespace backup_test {

namespace A = backup::ArchivoCopia;

// ASSERT_TRUE needs a void function: a failed copy returns from here before the database is
// opened. QFile::copy won't overwrite, hence the remove first, and it carries over the template's
// permissions, so a read-only template would give a database that refuses the inserts below.
void crearDatos(const QString& p_strRuta) {
    QFile::remove(p_strRuta);
    ASSERT_TRUE(QFile::copy(tessal_test::stage(QStringLiteral("BDV.mdb")), p_strRuta));
    QFile(p_strRuta).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    auto db = plat::jet::Database::open(p_strRuta, false, false);
    // G11111111 gets two donors, giving 1500.5 and 250, while G22222222 is a declarant with none.
    // B12345674 is both the presenter and a donor.
    for (const char* sql : {
             "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_DES) VALUES ('B12345674', 'ASOCIACION AMIGOS', "
             "'ORVELDA')",
             "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', 'B12345674')",
             "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_DES) VALUES ('G11111111', 'FUNDACION UNO', 'ORVELDA')",
             "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_DES) VALUES ('G22222222', 'FUNDACION DOS', 'MADRID')",
             "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'DONANTE PRIMERO')",
             "INSERT INTO DECLARANTE (NIF, REG_FISCAL) VALUES ('G11111111', 1)",
             "INSERT INTO DECLARANTE (NIF, REG_FISCAL) VALUES ('G22222222', 2)",
             "INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, CLAVE, DON_DIN) VALUES (1, 'G11111111', "
             "'12345678Z', 'A', 1500.5)",
             "INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, CLAVE, DON_DIN) VALUES (2, 'G11111111', "
             "'B12345674', 'A', 250)",
         })
        db->execute(QString::fromUtf8(sql));
}

QStringList volcado(const QString& p_strBaseDatos) {
    QStringList filas;
    auto db = plat::jet::Database::open(p_strBaseDatos, false, true);
    QStringList tablas = db->tableNames();
    // Sorting keeps the order in which tableNames lists the tables from showing up as a difference
    // between two dumps.
    tablas.sort(Qt::CaseInsensitive);
    for (const QString& t : tablas) {
        const auto s = db->openSnapshot(QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" ORDER BY 1"));
        for (int r = 0; r < s.recordCount(); ++r) {
            QStringList campos;
            for (int c = 0; c < s.fieldCount(); ++c) campos << s.at(r, c).toText();
            filas << t + QStringLiteral(": ") + campos.join(u'|');
        }
    }
    return filas;
}

Trabajo::Trabajo() {
    crearDatos(datos());
}

std::unique_ptr<backup::clsGestorCopiaSeguridad> Trabajo::gestor(bool p_booConConsultas) {
    auto g = std::make_unique<backup::clsGestorCopiaSeguridad>();
    g->strIdioma = QStringLiteral("C");
    g->strClave = kClave;
    g->strModelo = QStringLiteral("182");
    g->intEjercicio = 2004;
    g->strRuta = ruta();
    g->strBDLectura = referencia();
    g->strFIni = ini();
    if (p_booConConsultas) {
        g->colConsultas.add(QStringLiteral("RESUMEN_DECLARANTES"));
        g->colConsultas.add(QStringLiteral("RESUMEN_PRESENTADOR"));
    }
    return g;
}

QByteArray archivo(const QString& p_strClave, const std::vector<Miembro>& p_Miembros) {
    QByteArray cabecera =
        plat::encode(A::strLinea1(p_strClave, QStringLiteral("01/02/2005"), QStringLiteral("10:20:30"),
                                  static_cast<int64_t>(p_Miembros.size()))) +
        A::kFinLinea;
    QByteArray cuerpo;
    for (const Miembro& m : p_Miembros) {
        QByteArray comprimido = m.comprimido;
        if (comprimido.isEmpty())
            plat::dcl::implode(m.contenido, &comprimido, plat::dcl::Literals::Ascii, 4096);
        // A negative size stands for the true one; any other is written as given, while the body
        // still gets all the real bytes. With tamComp = 5 on a member of 300 compressed bytes, the
        // line says 5 and 300 are appended.
        cabecera += plat::encode(A::strLineaEntrada(m.subruta, m.nombre,
                                                    m.tamComp < 0 ? comprimido.size() : m.tamComp,
                                                    m.tamOrig < 0 ? m.contenido.size() : m.tamOrig)) +
                    A::kFinLinea;
        cuerpo += comprimido;
    }
    // The length field comes first but is known only once the last member line is in, so it's
    // overwritten here in place. It has to keep its width, or the fields after it would shift.
    cabecera.replace(0, A::kAnchoLongitudCabecera,
                     plat::encode(A::strCampo(QString::number(cabecera.size()), A::kAnchoLongitudCabecera)));
    return cabecera + cuerpo;
}

Guion::Guion() : m_Reloj(std::make_unique<QTimer>()) {
    m_Reloj->setInterval(10);
    QObject::connect(m_Reloj.get(), &QTimer::timeout, [this] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || m_Pasos.empty()) return;
        // A step stays at the front until it returns true, so it's tried again every 10 ms and the
        // later steps wait behind it, even if the open window is one they would accept.
        if (m_Pasos.front()(w)) {
            ventanas << w->objectName();
            m_Pasos.pop_front();
        }
    });
    m_Reloj->start();
}

Guion::~Guion() = default;

Guion::Paso aceptarGuardar(const QString& p_strCarpeta, const QString& p_strNombre) {
    // The step runs after this function has returned, so it captures copies. An empty argument
    // leaves what the dialog already proposes.
    return [=](QWidget* w) {
        auto* d = qobject_cast<backup::F_GUARDAR*>(w);
        if (!d) return false;
        if (!p_strCarpeta.isEmpty()) d->Carpeta->setPath(p_strCarpeta);
        if (!p_strNombre.isEmpty()) d->txtArchivo->setText(p_strNombre);
        d->cmd[0]->click();
        return true;
    };
}

Guion::Paso elegir(const QString& p_strArchivo) {
    return [=](QWidget* w) {
        auto* d = qobject_cast<backup::F_ELEGIR*>(w);
        if (!d) return false;
        const QFileInfo fi(p_strArchivo);
        d->Carpeta->setPath(fi.absolutePath());
        d->cboExtension->setCurrentIndex(d->cboExtension->count() - 1);
        const auto encontrados = d->Archivo->findItems(fi.fileName(), Qt::MatchExactly);
        // A file not listed yet counts as a window not ready: Guion calls the step again on the
        // next tick, and the folder and filter are set afresh.
        if (encontrados.isEmpty()) return false;
        d->Archivo->setCurrentItem(encontrados.front());
        // Setting the current item from code doesn't emit itemClicked, so the signal is sent by
        // hand, as a real click would do.
        emit d->Archivo->itemClicked(encontrados.front());
        d->cmd[0]->click();
        return true;
    };
}

Guion::Paso informe(bool p_booAceptar, QStringList* p_Filas) {
    // Only the pointer p_Filas is copied, so the caller's list must outlive the step. The rows are
    // read before the button is pressed, while the report is still open.
    return [=](QWidget* w) {
        auto* f = qobject_cast<backup::F_INFORME_CS*>(w);
        if (!f) return false;
        if (p_Filas) {
            p_Filas->clear();
            for (int i = 0; i < f->LtCS->topLevelItemCount(); ++i) {
                QStringList celdas;
                for (int c = 0; c < f->LtCS->columnCount(); ++c) celdas << f->LtCS->topLevelItem(i)->text(c);
                *p_Filas << celdas.join(u'|');
            }
        }
        f->Cmd[p_booAceptar ? 0 : 1]->click();
        return true;
    };
}

}  // namespace backup_test
