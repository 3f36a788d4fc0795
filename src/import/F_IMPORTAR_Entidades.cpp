// Step 1's result panels: one per entity, stacked, with its counters and a
// grid of its accepted lines, and the "Otros" row under them; and the record
// store of the accepted lines.
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <cmath>

#include "dialogs/Controles.h"
#include "import/F_IMPORTAR.h"
#include "import/clsGesImportacion.h"
#include "platform/Trap.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "screens/clsFlexGrid.h"

namespace import {

namespace {

using dialogs::geometria;

// Counts data rows, since Rows() also includes title row 0. Both AgregarFilaGrid versions stop
// once Rows() exceeds 500, that is, at 501 rows or 500 lines shown; later lines simply get no
// preview row.
constexpr int kFilasGrid = 500;
// Key of the "Otros" row in the control maps. Entity panels take keys 0 to n-1, so those must stay
// below this one; the cleanup in CargarDatosImportar skips it.
constexpr int kIndiceOtros = 99;

// Items count from 1. The code below reads 5 for the width, 6 for the data type, 8 for the field
// to extract, 9 for the column title and 13 for the attributes.
QString texto(const recordformat::Valores& p_Campo, int p_intItem) {
    return recordformat::textoValor(p_Campo(p_intItem));
}

}  // namespace

// Makes the control of one series for panel p_intIndice by copying parent, font or frame, left,
// width and height from the control at index 0; only the top and the caption come from the caller.
// The copy takes the height the model has now, so the model must be resized before its copies are
// made. A name outside the seven known ones creates nothing.
void F_IMPORTAR::CargarControl(const QString& p_strNombre, int p_intIndice, int32_t p_lngTop,
                               const QString& p_strCaption) {
    plat::quietly([&] {
        QWidget* nuevo = nullptr;
        auto copiarEtiqueta = [&](std::map<int, QLabel*>& p_Serie) {
            QLabel* modelo = p_Serie.at(0);
            auto* l = new QLabel(modelo->parentWidget());
            l->setFont(modelo->font());
            l->setAlignment(modelo->alignment());
            dialogs::nombrar(l, modelo->objectName(), p_intIndice);
            const dialogs::RectTwips r = geometria(modelo);
            dialogs::colocar(l, r.left, p_lngTop, r.width, r.height);
            l->setText(p_strCaption);
            // A new index yields a null pointer here, which delete accepts; an index already in
            // use has its old control replaced.
            delete p_Serie[p_intIndice];
            p_Serie[p_intIndice] = l;
            nuevo = l;
        };
        if (p_strNombre == QLatin1String("lblEntidad")) copiarEtiqueta(lblEntidad);
        else if (p_strNombre == QLatin1String("lblProcesados")) copiarEtiqueta(lblProcesados);
        else if (p_strNombre == QLatin1String("lblCorrectos")) copiarEtiqueta(lblCorrectos);
        else if (p_strNombre == QLatin1String("lblErroneos")) copiarEtiqueta(lblErroneos);
        else if (p_strNombre == QLatin1String("lblRechazados")) copiarEtiqueta(lblRechazados);
        else if (p_strNombre == QLatin1String("shaRectangulo")) {
            QFrame* modelo = shaRectangulo.at(0);
            auto* f = new QFrame(modelo->parentWidget());
            f->setFrameShape(modelo->frameShape());
            dialogs::nombrar(f, modelo->objectName(), p_intIndice);
            const dialogs::RectTwips r = geometria(modelo);
            dialogs::colocar(f, r.left, p_lngTop, r.width, r.height);
            delete shaRectangulo[p_intIndice];
            shaRectangulo[p_intIndice] = f;
            nuevo = f;
        } else if (p_strNombre == QLatin1String("GrdEntidad")) {
            screens::clsFlexGrid* modelo = GrdEntidad.at(0);
            auto* g = new screens::clsFlexGrid(modelo->parentWidget());
            g->setFont(modelo->font());
            dialogs::nombrar(g, modelo->objectName(), p_intIndice);
            const dialogs::RectTwips r = geometria(modelo);
            dialogs::colocar(g, r.left, p_lngTop, r.width, r.height);
            g->setCols(modelo->Cols());
            // The title row plus one blank row, which AgregarFilaGrid drops when the first line
            // arrives.
            g->setRows(2);
            delete GrdEntidad[p_intIndice];
            GrdEntidad[p_intIndice] = g;
            nuevo = g;
        }
        // Qt keeps a child added to an already visible parent hidden until it is shown explicitly.
        if (nuevo) nuevo->show();
    });
}

// Rebuilds the panels of step 1 for the entities of the current import. The order matters: panel 0
// goes back to its base size, is stretched to share the free height, the old copies are deleted,
// and only then are the new ones cloned from it and stacked.
void F_IMPORTAR::CargarDatosImportar() {
    const QString titulo = QStringLiteral("Cargar Datos Importar");
    auto paso = [&](const std::function<void()>& f) { plat::trap(titulo, f); };
    const int n = objGesImportacion ? objGesImportacion->colEntidades.count() : 0;

    // Starting again from the base heights keeps the stretch below from adding up when the window
    // is loaded more than once.
    paso([&] {
        dialogs::setHeight(GrdEntidad.at(0), lngAltoGrid);
        dialogs::setHeight(shaRectangulo.at(0), lngAltoRectangulo);
    });
    // Moves the "Otros" row as one piece: its frame to the given top, its two labels 50 twips
    // lower.
    auto otrosBajo = [&](int32_t p_lngTop) {
        dialogs::setTop(shaRectangulo.at(kIndiceOtros), p_lngTop);
        dialogs::setTop(lblEntidad.at(kIndiceOtros), p_lngTop + 50);
        dialogs::setTop(lblRechazados.at(kIndiceOtros), geometria(lblEntidad.at(kIndiceOtros)).top);
    };
    paso([&] {
        const dialogs::RectTwips r = geometria(shaRectangulo.at(0));
        otrosBajo(r.top + r.height + 30);
    });
    // Shares the free height among the n panels. With a frame 6000 high, panel 0 at top 600 and
    // 1000 high, an "Otros" row 300 high and 3 entities: 6000 - 600 - 330 - 60 = 5010, then 5010 /
    // 3 - 30 = 1640, so panel, grid and "Otros" row all gain 640. Leaving early when n is below 1
    // avoids a division by zero.
    paso([&] {
        if (n < 1) return;
        int64_t d = geometria(Fra[1]).height - geometria(shaRectangulo.at(0)).top -
                    (geometria(shaRectangulo.at(kIndiceOtros)).height + 30) - 60;
        if (d <= 0) return;
        d = std::lround(static_cast<double>(d) / n - 30);
        d = d - geometria(shaRectangulo.at(0)).height;
        // Panels only grow. When there are too many entities to fit, they keep the base height.
        if (d < 1) return;
        dialogs::setHeight(shaRectangulo.at(0), geometria(shaRectangulo.at(0)).height + static_cast<int32_t>(d));
        dialogs::setHeight(GrdEntidad.at(0), geometria(GrdEntidad.at(0)).height + static_cast<int32_t>(d));
        otrosBajo(geometria(shaRectangulo.at(kIndiceOtros)).top + static_cast<int32_t>(d));
    });
    paso([&] {
        dialogs::setLeft(lblRechazados.at(kIndiceOtros), geometria(lblRechazados.at(0)).left);
        ponerContador(lblRechazados.at(kIndiceOtros), 0);
        // The keys are gathered first because erasing entries from the map while looping over it
        // would invalidate the loop's iterator.
        std::vector<int> viejos;
        for (const auto& [indice, etiqueta] : lblEntidad)
            if (indice != 0 && indice != kIndiceOtros) viejos.push_back(indice);
        for (int i : viejos) {
            for (auto* serie : {&lblEntidad, &lblProcesados, &lblCorrectos, &lblErroneos, &lblRechazados}) {
                if (auto it = serie->find(i); it != serie->end()) {
                    // Both tables are keyed by label pointer, so the entries must go before the
                    // label is deleted; otherwise they would hold a dangling key that a new label
                    // could reuse.
                    m_colContadores.remove(it->second);
                    m_colPendientes.remove(it->second);
                    delete it->second;
                    serie->erase(it);
                }
            }
            if (auto it = shaRectangulo.find(i); it != shaRectangulo.end()) {
                delete it->second;
                shaRectangulo.erase(it);
            }
            if (auto it = GrdEntidad.find(i); it != GrdEntidad.end()) {
                delete it->second;
                GrdEntidad.erase(it);
            }
        }
    });
    for (int i = 0; i < n; ++i) {
        paso([&] {
            const clsEntidad& entidad = *objGesImportacion->colEntidades(i + 1);
            // Distance from one panel to the next: with a panel 1640 high, each starts 1670 below
            // the one before.
            const int32_t p = geometria(shaRectangulo.at(0)).height + 30;
            if (i == 0) {
                lblEntidad.at(0)->setText(entidad.strDescripcionPlural);
                for (auto* serie : {&lblProcesados, &lblCorrectos, &lblErroneos, &lblRechazados})
                    ponerContador(serie->at(0), 0);
            } else {
                // Each copy is placed from its predecessor, so the panels must be built in
                // ascending order.
                CargarControl(u"lblEntidad"_qs, i, geometria(lblEntidad.at(i - 1)).top + p,
                              entidad.strDescripcionPlural);
                const int32_t top = geometria(lblEntidad.at(i)).top;
                CargarControl(u"lblProcesados"_qs, i, top, u"0"_qs);
                CargarControl(u"lblCorrectos"_qs, i, top, u"0"_qs);
                CargarControl(u"lblErroneos"_qs, i, top, u"0"_qs);
                CargarControl(u"lblRechazados"_qs, i, top, u"0"_qs);
                // CargarControl only writes the caption; this also enters the new labels among the
                // counters kept as numbers.
                for (auto* serie : {&lblProcesados, &lblCorrectos, &lblErroneos, &lblRechazados})
                    ponerContador(serie->at(i), 0);
                CargarControl(u"shaRectangulo"_qs, i, geometria(shaRectangulo.at(i - 1)).top + p, QString());
                // CargarControl shows whatever it creates, so the frame is hidden again here. Its
                // position still serves as the base for the next frame.
                shaRectangulo.at(i)->hide();
                CargarControl(u"GrdEntidad"_qs, i, geometria(GrdEntidad.at(i - 1)).top + p, QString());
                // Each panel after the first pushes the "Otros" row down by one step, so it ends
                // under the last panel.
                otrosBajo(geometria(shaRectangulo.at(kIndiceOtros)).top + p);
            }
            ConfigurarGrid(GrdEntidad.at(i), entidad);
        });
    }
}

bool F_IMPORTAR::booCampoMostrable(const recordformat::Valores& p_colCampo) const {
    // Starts as false, so a description whose item 13 cannot be read counts as not shown.
    bool mostrable = false;
    plat::quietly([&] {
        const QString atributos = texto(p_colCampo, 13);
        mostrable = atributos != QLatin1String("IMPORTACION_OCULTO") && atributos != QLatin1String("FILLER");
    });
    return mostrable;
}

// Empties the grid and sets its titles, widths and alignment from the chosen format's fields for
// the entity's record type. Column c shows field c + 1.
void F_IMPORTAR::ConfigurarGrid(screens::clsFlexGrid* p_Grid, const clsEntidad& p_Entidad) {
    const QString titulo = QStringLiteral("Configurar Grid");
    // Leaves the title row and one blank row, the state AgregarFilaGrid expects before the first
    // line.
    plat::trap(titulo, [&] {
        while (p_Grid->Rows() > 2) p_Grid->RemoveItem(1);
        for (int c = 0; c < p_Grid->Cols(); ++c) p_Grid->setTextMatrix(1, c, QString());
    });
    recordformat::Valores campos;
    // With no format chosen the list stays empty, and every column below gets width 0.
    plat::trap(titulo, [&] {
        if (clsFtoImportacion* f = formatoElegido())
            f->objZavEzaheros->ObtenerDatosFormato(p_Entidad.strTipoRegistro, campos);
    });
    const double anchoX = QFontMetricsF(font()).horizontalAdvance(QLatin1Char('X')) * dialogs::TwipsPorPixel;
    for (int c = 0; c < p_Grid->Cols(); ++c) {
        plat::trap(titulo, [&] {
            const int f = c + 1;
            // A hidden field keeps its column at width 0 instead of losing it, because the preview
            // rows carry a cell for every field and would otherwise shift. The count is tested
            // first so that surplus columns never read past the list.
            if (f > campos.count() || !booCampoMostrable(recordformat::coleccionDe(campos(f)))) {
                p_Grid->setColWidth(c, 0);
                return;
            }
            const recordformat::Valores& campo = recordformat::coleccionDe(campos(f));
            const QString descripcion = texto(campo, 9);
            p_Grid->setTextMatrix(0, c, descripcion);
            int32_t ancho = 0;
            if (!descripcion.isEmpty()) {
                // Field length times the width of an "X" in twips, at least 500. With an X of 120,
                // length 9 gives 1080, while length 2 gives 240 and is raised to 500. A length
                // that is not a number converts to 0 and also ends at 500; an untitled field stays
                // at 0.
                ancho = static_cast<int32_t>(std::lround(texto(campo, 5).trimmed().toDouble() * anchoX));
                if (ancho < 500) ancho = 500;
            }
            p_Grid->setColWidth(c, ancho);
            // A column is never narrower than its title: the grid scrolls instead.
            if (ancho > 0) {
                const int32_t anchoTitulo = p_Grid->horizontalHeader()->sectionSizeHint(c) * dialogs::TwipsPorPixel;
                if (anchoTitulo > ancho) p_Grid->setColWidth(c, anchoTitulo);
            }
            p_Grid->setColAlignment(c, texto(campo, 6).trimmed().toUpper() == QLatin1String("NUM") ? 7 : 1);
        });
    }
}

// Builds the preview row by extracting each field by name. p_strFormato picks the list of fields,
// while p_strFormatoCampos is handed on to the extraction.
void F_IMPORTAR::AgregarFilaGrid(const QString& p_strLinea, const QString& p_strFormato, screens::clsFlexGrid* p_Grid,
                                 const QString& p_strFormatoCampos) {
    plat::trap(QStringLiteral("Configurar Grid"), [&] {
        if (p_Grid->Rows() > kFilasGrid) return;
        recordformat::Valores campos;
        clsFtoImportacion* f = formatoElegido();
        if (f) f->objZavEzaheros->ObtenerDatosFormato(p_strFormato, campos);
        QString fila;
        // Without a chosen format the list is empty, so the loop body, which uses f, does not run.
        for (const plat::Value& v : campos) {
            const recordformat::Valores& campo = recordformat::coleccionDe(v);
            fila += f->objZavEzaheros->strFTO_ExtraerCampo(p_strLinea, texto(campo, 8), QString(), 0, p_strFormatoCampos);
            fila += QLatin1Char('\t');
        }
        p_Grid->AddItem(fila);
        // A blank first cell in row 1 marks the placeholder row. It goes only after the new row is
        // in: 2 rows become 3, then 2 again.
        if (p_Grid->TextMatrix(1, 0).trimmed().isEmpty() && p_Grid->Rows() > 2) p_Grid->RemoveItem(1);
    });
}

// Same preview row, but cut by the run's plan instead of by field name.
void F_IMPORTAR::AgregarFilaGrid(PlanValidacion& p_Plan, PlanValidacion::Formato& p_Formato,
                                 const QString& p_strLinea, screens::clsFlexGrid* p_Grid) {
    plat::trap(QStringLiteral("Configurar Grid"), [&] {
        if (p_Grid->Rows() > kFilasGrid) return;
        const QString fila = p_Plan.strFilaVista(p_Formato, p_strLinea);
        // A null string, as opposed to an empty one, means the plan gave no row. The by-name
        // version then adds it, so this one must return without adding a second.
        if (fila.isNull()) {
            AgregarFilaGrid(p_strLinea, p_Formato.nombre, p_Grid, p_Formato.nombre);
            return;
        }
        p_Grid->AddItem(fila);
        if (p_Grid->TextMatrix(1, 0).trimmed().isEmpty() && p_Grid->Rows() > 2) p_Grid->RemoveItem(1);
    });
}

// Files one record in colDatos with its own key, its parent's key and the entity's name. The store
// is not created here, so it must exist before the first call.
void F_IMPORTAR::AlmacenarDato(const std::shared_ptr<objects::ValoresMAC>& p_Valores, const clsEntidad& p_Entidad,
                               const QString& p_strClave, const QString& p_strClavePadre, bool p_booConHallazgos,
                               objects::InstanciaObjetoPtr p_Instancia) {
    plat::trap(QStringLiteral("Almacenar Dato"), [&] {
        clsDatoImp dato;
        dato.colMac = p_Valores;
        dato.strClave = p_strClave;
        dato.strClavePadre = p_strClavePadre;
        dato.strEntidad = p_Entidad.strNombre;
        dato.booConHallazgos = p_booConHallazgos;
        dato.instancia = std::move(p_Instancia);
        colDatos->add(dato);
    });
}

}  // namespace import
