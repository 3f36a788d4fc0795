// The print programs' windows as a user sees them, in both languages, with
// realistic content: captions fit, the bar stays in its box, the drive
// choice shows its pictures, and a screenshot of each is kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/Ini.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "print_support/FuncModuloImpresion.h"
#include "print_support/clsFicherosSalida.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorParametros.h"
#include "print_support/clsGestorProgreso.h"
#include "print_support/frmCargarParametros.h"
#include "print_support/frmProgreso.h"
#include "print_support/frmSeleccionarUnidad.h"
#include "support/Look.h"
#include "support/TestSupport.h"

using namespace print_support;
using plat::Amount;

namespace {

// Builds the parameter dialog from a configuration file, then checks a button copied from its
// pattern and a remembered value. The program folder is a setting that outlives the test, so it is
// pointed at a temporary folder first and reset at the end.
TEST(AspectoImpresion, ParameterDialogShowsItsFileButtons) {
    tessal_test::TempFolder dir;
    plat::paths::setProgramFolder(dir.path());
    plat::ScopedRecordingMessages cajas;
    clsGestorParametros g;
    ASSERT_TRUE(g.booCargar_FicConfiguracion(tessal_test::fixture(u"print_support/PAR_ENTRADA.TXT"_qs)));
    // The values entered last time, a long path among them.
    const QString ruta = u"/home/usuario/Tessal/MODIMP/DECLARACION_182_2004.TXT"_qs;
    // Has to be written before the dialog is built, since the value is expected back in entry 1
    // without any further loading.
    plat::ini::writeString(plat::paths::join(dir.path(), u"~FicPar.ini"_qs), u"Parametros"_qs,
                           u"FICHERODATOS"_qs, ruta);
    frmCargarParametros d;
    // The collection counts from 1, and each item is added under the key it had.
    for (int i = 1; i <= g.colConfiguracion().count(); ++i)
        d.colPlantillaForm.add(g.colConfiguracion().item(i), g.colConfiguracion().keyAt(i));
    ASSERT_TRUE(d.booCrearControles());
    ASSERT_NE(d.cmdEscogerFichero(2), nullptr);
    // A copy takes its pattern's caption, font and size.
    EXPECT_EQ(d.cmdEscogerFichero(2)->text(), u"..."_qs);
    EXPECT_EQ(d.cmdEscogerFichero(2)->size(), d.cmdEscogerFichero(0)->size());
    EXPECT_EQ(d.cmdEscogerFichero(2)->font(), d.cmdEscogerFichero(0)->font());
    EXPECT_EQ(d.txtEntradaParametro(1)->text(), ruta);
    // QLineEdit moves the cursor to the end when its text is set, which would scroll a long path
    // to its last part.
    EXPECT_EQ(d.txtEntradaParametro(1)->cursorPosition(), 0) << "a long path shows from its start";
    d.show();
    tessal_test::expectCaptionsFit(&d, u"C"_qs);
    tessal_test::saveScreenshot(&d, u"frmCargarParametros_C"_qs);
    d.close();
    plat::paths::setProgramFolder(QString());
}

TEST(AspectoImpresion, ProgressBarStaysInItsBoxAndItsPercentageReads) {
    plat::ScopedRecordingMessages cajas;
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        clsGestorProgreso g;
        g.setStrIdioma(idioma);
        g.setStrTituloProceso(u"Tirsel - Modelo 182"_qs);
        g.setStrProcesoEnCurso(QString::fromUtf8(
            "Imprimiendo la declaración de 95123456B ASOCIACIÓN CULTURAL AMIGOS DE LA MÚSICA"));
        g.setStrProcesoGeneral(QString::fromUtf8("Declarante 1 de 3"));
        g.Mostrar();
        const frmProgreso& f = g.ventana();
        // One window goes through these values in turn. The low ones lie close together because
        // there the bar can be narrower than its number; 99 and 100 try the full end.
        for (int v : {1, 3, 5, 6, 50, 99, 100}) {
            g.setCurProgreso(Amount::fromUnits(v));
            const QRect caja = f.fraEtiqueta->contentsRect();
            const QRect barra = f.barProgreso->rectBarra();
            const QRect porcentaje = f.barProgreso->rectPorcentaje();
            EXPECT_TRUE(caja.contains(barra)) << v << "%: the bar leaves its box";
            EXPECT_TRUE(caja.contains(porcentaje)) << v << "%";
            // The percentage is never drawn across the bar's end, where the
            // bar would show above and below it.
            const bool encima = porcentaje.right() <= barra.right() && porcentaje.left() >= barra.left();
            // QRect::right() is the last column inside the rectangle, hence the strict comparison.
            // With a bar at 0..9, a number at 2..8 is on it, one at 10..18 is beside it, and one
            // at 4..12 is neither and fails.
            const bool alLado = porcentaje.left() > barra.right();
            EXPECT_TRUE(encima || alLado) << v << "%: " << porcentaje.left() << ".." << porcentaje.right()
                                          << " over a bar " << barra.left() << ".." << barra.right();
            // Read as a label of its place and font would show it.
            QLabel rotulo(f.barProgreso->strPorcentaje());
            rotulo.setObjectName(u"barProgreso"_qs);
            rotulo.setFont(f.barProgreso->font());
            rotulo.setGeometry(porcentaje);
            tessal_test::CaptionFault falta;
            // falta is read only in the message, which the macro builds only when the check fails.
            EXPECT_FALSE(tessal_test::captionFault(&rotulo, &falta))
                << v << "%: " << tessal_test::describe(falta, u"FRMPROGRESO"_qs, idioma).toStdString();
            // Three pictures for each language, with names such as frmProgreso_C_50.
            if (v == 3 || v == 50 || v == 100)
                tessal_test::saveScreenshot(const_cast<frmProgreso*>(&f),
                                            u"frmProgreso_%1_%2"_qs.arg(idioma).arg(v));
        }
        tessal_test::expectCaptionsFit(&f, idioma);
    }
}

// booMostrar opens a modal window and returns only once it is closed, so the checks on the window
// are queued beforehand and run from its event loop. What they find is kept in locals and compared
// after the call.
TEST(AspectoImpresion, DriveChoiceInBothLanguages) {
    tessal_test::TempFolder dir;
    plat::ScopedRecordingMessages cajas;
    clsGestorMensajes mensajes;
    mensajes.setStrFicheroMensajes(tessal_test::fixture(u"print_support/MENSAJES.TXT"_qs));
    ASSERT_TRUE(mensajes.booCargarTabla());
    clsGestorProgreso progreso;
    const struct {
        const char* idioma;
        const char* etiqueta;
    } casos[] = {{"C", "1.44 MB Diskette 1/2"}, {"E", "1.44 MB-ko disketea 1/2"}};
    for (const auto& c : casos) {
        const QString idioma = QString::fromLatin1(c.idioma);
        clsFicherosSalida salida;
        salida.m_GestorMensajes = &mensajes;
        salida.m_GestorProgreso = &progreso;
        salida.strFicheroSalida = u"DO2004"_qs;
        salida.strIdioma = idioma;
        // 1,500,000 bytes are more than one diskette takes, so the caption has to end in 1/2.
        salida.strFicheroDisco = dir.write(u"disco.tmp"_qs, QByteArray(1500000, 'x'));
        QString etiqueta;
        int iconos = 0;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmSeleccionarUnidad*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            etiqueta = d->lblTotalDiscos->text();
            // The pictures share one object name and are told apart by their indice property. A
            // label counts only if it has an image and is not hidden within the window, so an
            // empty or hidden one leaves the total short of 2.
            for (int i : {1, 2})
                for (QLabel* l : d->findChildren<QLabel*>(u"imgIcono"_qs))
                    if (l->property("indice").toInt() == i && !l->pixmap().isNull() && l->isVisibleTo(d))
                        ++iconos;
            tessal_test::expectCaptionsFit(d, idioma);
            tessal_test::saveScreenshot(d, u"frmSeleccionarUnidad_"_qs + idioma);
            // Comes last, because it closes the window and lets booMostrar return.
            d->cmdCancelar->click();
        });
        int16_t discos = 0;
        // The empty destination is what brings up the choice. Cancelling that choice still returns
        // true, so the result alone does not tell that a copy was made.
        EXPECT_TRUE(salida.booMostrar(discos, QString()));
        EXPECT_EQ(etiqueta.toStdString(), c.etiqueta);
        EXPECT_EQ(iconos, 2) << "the window's two pictures";
    }
}

}  // namespace
