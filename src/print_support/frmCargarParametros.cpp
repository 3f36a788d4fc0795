#include "print_support/frmCargarParametros.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <type_traits>

#include "platform/FileDialogs.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"

namespace print_support {

namespace cp = campo_parametro;

namespace {

constexpr double AnchoVentana = 10035;
// The least height that keeps both buttons inside the window: with one or
// two rows the designed formula would put "Aceptar" above the top edge.
constexpr double AltoMinimo = 2200;

template <class T>
T* crear(QWidget* padre, const QString& nombre, int indice) {
    T* c = new T(padre);
    c->setObjectName(nombre);
    c->setProperty("indice", indice);
    return c;
}

}  // namespace

frmCargarParametros::frmCargarParametros(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Cargar Parámetros"));
    setObjectName(QStringLiteral("frmCargarParametros"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    strFicheroINI = plat::paths::join(plat::paths::programFolder(), QStringLiteral("~FicPar.ini"));

    m_lbl.push_back(crear<QLabel>(this, QStringLiteral("lblEntradaTexto"), 0));
    situar(m_lbl[0], 180, 240, 3075, 255);
    m_txt.push_back(crear<QLineEdit>(this, QStringLiteral("txtEntradaParametro"), 0));
    situar(m_txt[0], 3360, 180, 4515, 315);
    m_cmd.push_back(crear<QPushButton>(this, QStringLiteral("cmdEscogerFichero"), 0));
    m_cmd[0]->setText(QStringLiteral("..."));
    situar(m_cmd[0], 7980, 180, 435, 315);
    m_cbo.push_back(crear<QComboBox>(this, QStringLiteral("cboLista"), 0));
    m_cbo[0]->setEditable(true);
    situar(m_cbo[0], 3360, 660, 4515, 315);

    m_cmdAceptar = crear<QPushButton>(this, QStringLiteral("cmdAceptar"), -1);
    m_cmdAceptar->setText(QStringLiteral("Aceptar"));
    m_cmdAceptar->setDefault(true);
    situar(m_cmdAceptar, 8640, 1320, 1215, 375);
    m_cmdCancelar = crear<QPushButton>(this, QStringLiteral("cmdCancelar"), -1);
    m_cmdCancelar->setText(QStringLiteral("Cancelar"));
    situar(m_cmdCancelar, 8640, 1740, 1215, 375);
    connect(m_cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    setFixedSize(pixels(AnchoVentana), pixels(AltoMinimo));
    elegirFichero = [this] {
        return plat::chooseFileToOpen(this, QStringLiteral("Seleccione un Archivo"), QString(),
                                      plat::fileDialogFilters(QStringLiteral("*.*")));
    };
}

template <class T>
T* frmCargarParametros::elemento(std::vector<T*>& v, int i) {
    // A new member of a control array is a copy of its pattern: place, size,
    // font and caption.
    T* c = crear<T>(this, v[0]->objectName(), i);
    c->setGeometry(v[0]->geometry());
    c->setFont(v[0]->font());
    if constexpr (std::is_same_v<T, QLabel>) {
        c->setText(v[0]->text());
        c->setAlignment(v[0]->alignment());
    } else if constexpr (std::is_same_v<T, QPushButton>) {
        c->setText(v[0]->text());
    } else if constexpr (std::is_same_v<T, QComboBox>) {
        c->setEditable(v[0]->isEditable());
    }
    if (static_cast<int>(v.size()) <= i) v.resize(i + 1, nullptr);
    v[i] = c;
    return c;
}

bool frmCargarParametros::booCrearControles() {
    try {
        m_lbl[0]->hide();
        m_txt[0]->hide();
        m_cmd[0]->hide();
        m_cbo[0]->hide();
        int16_t top = 200;
        int16_t tab = 0;
        int16_t indice = 1;
        QWidget* anterior = nullptr;
        auto orden = [&](QWidget* w) {
            if (anterior) setTabOrder(anterior, w);
            anterior = w;
        };
        auto suma = [](int16_t a, int b) {
            const int r = a + b;
            if (r > INT16_MAX) throw plat::err::fault(plat::err::Overflow);
            return static_cast<int16_t>(r);
        };
        for (const LineaConfiguracionParametroPtr& linea : colPlantillaForm) {
            const QString entrada = linea->item(cp::Entrada);
            if (entrada != QStringLiteral("TXT") && entrada != QStringLiteral("SFC") &&
                entrada != QStringLiteral("PRI"))
                continue;
            const QString nombre = linea->item(cp::Nombre);
            const QString valor =
                strLeerINI(strFicheroINI, linea->item(cp::Seccion), linea->item(cp::Clave), QString());
            QLabel* lbl = elemento(m_lbl, indice);
            lbl->setText(linea->item(cp::Clave) + QLatin1Char(':'));
            lbl->setProperty("tag", nombre);
            lbl->move(lbl->x(), pixels(top + 50));
            lbl->show();
            QWidget* control = nullptr;
            if (entrada == QStringLiteral("PRI")) {
                QComboBox* cbo = elemento(m_cbo, indice);
                for (const QString& impresora : plat::installedPrinters())
                    cbo->addItem(plat::printerCaption(impresora), impresora);
                const int elegida = cbo->findData(plat::findPrinter(valor));
                if (elegida >= 0)
                    cbo->setCurrentIndex(elegida);
                else
                    cbo->setEditText(valor);
                control = cbo;
            } else {
                QLineEdit* txt = elemento(m_txt, indice);
                txt->setText(valor);
                // A long path shows from its start, as typed.
                txt->setCursorPosition(0);
                control = txt;
            }
            control->setProperty("tag", nombre);
            control->move(control->x(), pixels(top));
            control->show();
            orden(control);
            if (entrada == QStringLiteral("SFC")) {
                QPushButton* cmd = elemento(m_cmd, indice);
                cmd->setProperty("tag", nombre);
                cmd->move(cmd->x(), pixels(top));
                cmd->show();
                orden(cmd);
                const int i = indice;
                connect(cmd, &QPushButton::clicked, this, [this, i] { cmdEscogerFichero_Click(i); });
            }
            tab = suma(tab, entrada == QStringLiteral("SFC") ? 3 : 2);
            indice = suma(indice, 1);
            top = suma(top, 500);
        }
        orden(m_cmdAceptar);
        orden(m_cmdCancelar);
        const int16_t filas = suma(indice, -1);
        const double alto = std::max<double>(suma(suma(0, filas * 500), 700), AltoMinimo);
        setFixedSize(pixels(AnchoVentana), pixels(alto));
        m_cmdAceptar->move(m_cmdAceptar->x(), pixels(alto - 1450));
        m_cmdCancelar->move(m_cmdCancelar->x(), pixels(alto - 1000));
        if (const QScreen* pantalla = screen()) move(pantalla->geometry().center() - rect().center());
        return true;
    } catch (const std::exception& e) {
        plat::msgBox(plat::faultText(e), plat::mb::OkCancel, QStringLiteral("booCrearControles"));
        return false;
    }
}

void frmCargarParametros::cmdAceptar_Click() {
    booAceptar = true;
    const bool escrito = plat::trap(QStringLiteral("Aceptar"), [&] {
        auto escribir = [&](QWidget* control, const QString& texto) {
            if (!control || control->isHidden()) return;
            const LineaConfiguracionParametroPtr* linea =
                colPlantillaForm.find(control->property("tag").toString());
            if (!linea) return;
            booEscribirINI(strFicheroINI, (*linea)->item(cp::Seccion), (*linea)->item(cp::Clave), texto);
        };
        for (size_t i = 1; i < m_txt.size(); ++i)
            if (m_txt[i]) escribir(m_txt[i], m_txt[i]->text());
        for (size_t i = 1; i < m_cbo.size(); ++i)
            if (m_cbo[i]) {
                // A listed printer is kept by its device name, a typed one as typed.
                const QComboBox* c = m_cbo[i];
                const bool listada = c->currentIndex() >= 0 && c->currentText() == c->itemText(c->currentIndex());
                escribir(m_cbo[i], listada ? c->itemData(c->currentIndex()).toString() : c->currentText());
            }
    });
    if (!escrito) {
        booAceptar = false;
        return;
    }
    accept();
}

void frmCargarParametros::cmdCancelar_Click() {
    booAceptar = false;
    reject();
}

void frmCargarParametros::cmdEscogerFichero_Click(int p_intIndice) {
    const QString fichero = elegirFichero ? elegirFichero() : QString();
    if (fichero.isEmpty()) return;
    if (QLineEdit* txt = txtEntradaParametro(p_intIndice)) txt->setText(fichero);
}

}  // namespace print_support
