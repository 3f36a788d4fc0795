// The files the declaration print program writes, diskette volumes and the
// internet filing archive, in the viewer: one node per record, each field of
// a record in the grid, and lines the program never writes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>

#include "Entorno.h"
#include "Tirsel.h"
#include "platform/TextFile.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "screens/clsFlexGrid.h"
#include "submission_viewer/F_DatoFormat.h"
#include "submission_viewer/F_PANTALLA_VISOR.h"
#include "submission_viewer/clsVisor.h"
#include "support/ConMensajes.h"
#include "support/Look.h"

using namespace tirsel_test;
using submission_viewer::F_DatoFormat;
using visor_test::arbol;

namespace {

// The tree of the fixtures' collective presentation.
const QStringList kArbolColectiva = {
    u"K_1 Presentador: ASESORIA FISCAL NORTE SL"_qs,   u"  K_2 Declarante: ASOCIACION AMIGOS DEL MONTE"_qs,
    u"    K_3 Donante: GARCIA LOPEZ ANA"_qs,          u"    K_4 Donante: GARCIA LOPEZ ANA"_qs,
    u"  K_5 Declarante: ASOCIACION AMIGOS DEL MONTE"_qs, u"    K_6 Donante: GARCIA LOPEZ ANA"_qs};

class TirselVisor : public tessal_test::ConMensajes {
  protected:
    // The diskette volume of a run over the presentation (one volume).
    QString disquete(const Presentacion& p) { return disquete(c, p); }
    static QString disquete(Carpeta& c, const Presentacion& p) {
        const Ejecucion e = ejecutar(
            c, c.escribirParametros(c.escribirDatos(c.lineas(p)), {{u"COPIASINTERESADO"_qs, u"0"_qs}}));
        EXPECT_EQ(e.estado, 0) << e.codigos().join(u' ').toStdString();
        const QStringList v = volumenes(c);
        EXPECT_EQ(v.size(), 1);
        return v.value(0);
    }
    QString internet(const Presentacion& p) { return internet(c, p); }
    static QString internet(Carpeta& c, const Presentacion& p) {
        const QString archivo = c.ruta(u"PRESENTACION.182"_qs);
        const Ejecucion e =
            ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(p)), {{u"FICHEROINTERNET"_qs, archivo}}));
        EXPECT_EQ(e.estado, 0) << e.codigos().join(u' ').toStdString();
        return archivo;
    }
    Carpeta c;
    visor_test::Entorno entorno;
};

// Every node's record, read back through the field window, holds the line's
// fields: description, the length cut and the text, as the format places them.
void comprobarCampos(submission_viewer::F_PANTALLA_VISOR& w, const QStringList& lineas,
                     recordformat::clsProcesadorFicheros& formatos) {
    ASSERT_EQ(w.Arbol()->topLevelItemCount() > 0, true);
    int i = 0;
    for (const QString& linea : lineas) {
        const QString clave = u"K_"_qs + QString::number(++i);
        SCOPED_TRACE(clave.toStdString());
        recordformat::Valores campos;
        formatos.ObtenerDatosFormato(formatos.strFormato(linea), campos);
        ASSERT_GT(campos.count(), 0);
        const bool abierta = visor_test::mostrar(w, clave, [&](F_DatoFormat& f) {
            const screens::clsFlexGrid& g = *f.GridValorCampo();
            ASSERT_EQ(g.Rows() - 1, campos.count());
            int total = 0;
            for (int r = 1; r < g.Rows(); ++r) {
                const recordformat::Valores& d = recordformat::coleccionDe(campos.item(r));
                const int desde = recordformat::textoValor(d.item(3)).toInt();
                const int largo = recordformat::textoValor(d.item(5)).toInt();
                total += largo;
                EXPECT_EQ(g.TextMatrix(r, 0), recordformat::textoValor(d.item(9)));
                EXPECT_EQ(g.TextMatrix(r, 2), linea.mid(desde - 1, largo));
                EXPECT_EQ(g.TextMatrix(r, 1), QString::number(linea.mid(desde - 1, largo).size()));
            }
            EXPECT_EQ(total, linea.size());
            EXPECT_TRUE(f.lblLongitud()->text().endsWith(u" "_qs + QString::number(total) + u" Caracteres."_qs));
            // The format's own field names, the longest included, shown whole.
            tessal_test::expectCaptionsFit(&f, u"C"_qs);
            tessal_test::saveScreenshot(&f, u"F_DatoFormat_"_qs + clave);
        });
        EXPECT_TRUE(abierta);
    }
}

TEST_F(TirselVisor, EveryRecordOfADisketteVolumeIsANodeWithItsFieldsInTheGrid) {
    auto v = entorno.visor();
    ASSERT_TRUE(v->booInicializar());
    auto w = visor_test::ventana(*v);
    const QString colectiva = disquete(tirsel_test::colectiva());
    visor_test::buscar(*w, colectiva);
    sinCajas();
    EXPECT_EQ(arbol(w->Arbol()), kArbolColectiva);
    QStringList lineas;
    ASSERT_TRUE(plat::readLines(colectiva, &lineas));
    comprobarCampos(*w, lineas, c.formatos());

    // Without a presenter the declarant is at the top.
    Carpeta otra;
    const QString individual = disquete(otra, tirsel_test::individual());
    visor_test::buscar(*w, individual);
    EXPECT_EQ(arbol(w->Arbol()), (QStringList{u"K_1 Declarante: ASOCIACION AMIGOS DEL MONTE"_qs,
                                             u"  K_2 Donante: GARCIA LOPEZ ANA"_qs}));
    sinCajas();
}

TEST_F(TirselVisor, TheInternetArchiveShowsTheRecordsOfItsFilingText) {
    auto v = entorno.visor();
    ASSERT_TRUE(v->booInicializar());
    auto w = visor_test::ventana(*v);
    visor_test::buscar(*w, internet(tirsel_test::colectiva()));
    sinCajas();
    ASSERT_TRUE(w->booFicheroInternet());
    // The presenter's and every declaration's records, as on the diskette.
    EXPECT_EQ(arbol(w->Arbol()), kArbolColectiva);
    QStringList texto, registros;
    ASSERT_TRUE(plat::readLines(w->strFicheroExtraido(), &texto));
    for (const QString& l : texto)
        if (l.startsWith(u"<SUBREG"_qs)) registros << submission_viewer::F_PANTALLA_VISOR::strRegistroXML(l);
    ASSERT_EQ(registros.size(), 6);
    comprobarCampos(*w, registros, c.formatos());
    sinCajas();
}

TEST_F(TirselVisor, LinesThatAreNoRecordOfTheFileMakeNoNode) {
    auto v = entorno.visor();
    ASSERT_TRUE(v->booInicializar());
    auto w = visor_test::ventana(*v);
    QStringList lineas;
    ASSERT_TRUE(plat::readLines(disquete(tirsel_test::individual()), &lineas));
    ASSERT_EQ(lineas.size(), 2);
    const QString donante = lineas[1];
    QString letras = donante;
    c.ponerCampo(letras, u"DON_DIN"_qs, u"00000000ABCDE"_qs);
    const QStringList fichero = {
        lineas[0],
        u"9182"_qs + donante.mid(4),         // a type that no format has
        donante.left(30),                     // cut before the donor's obligatory name
        letras,                               // letters in the amount
        donante.left(200),                    // cut in the trailing blanks
        donante + QString(20, u'X'),          // longer than the record
    };
    visor_test::buscar(*w, entorno.escribir(u"malas.txt"_qs, fichero));
    sinCajas();
    EXPECT_EQ(arbol(w->Arbol()), (QStringList{u"K_1 Declarante: ASOCIACION AMIGOS DEL MONTE"_qs,
                                             u"  K_2 Donante: GARCIA LOPEZ ANA"_qs,
                                             u"  K_3 Donante: GARCIA LOPEZ ANA"_qs}));
    // The short line's grid shows what it holds: the blanks cut short, the
    // record's defined length in the total.
    EXPECT_TRUE(visor_test::mostrar(*w, u"K_2"_qs, [](F_DatoFormat& f) {
        const screens::clsFlexGrid& g = *f.GridValorCampo();
        const int blancos = g.Rows() - 1;
        EXPECT_EQ(g.TextMatrix(blancos, 0), u"Blancos"_qs);
        EXPECT_EQ(g.TextMatrix(blancos, 1), u"97"_qs);
        EXPECT_TRUE(f.lblLongitud()->text().endsWith(u" 250 Caracteres."_qs));
    }));
    EXPECT_TRUE(visor_test::mostrar(*w, u"K_3"_qs, [&](F_DatoFormat& f) {
        const screens::clsFlexGrid& g = *f.GridValorCampo();
        EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 1), u"147"_qs);
        EXPECT_EQ(g.TextMatrix(5, 2), donante.mid(17, 9));  // the donor's NIF
    }));
    sinCajas();
}

}  // namespace
