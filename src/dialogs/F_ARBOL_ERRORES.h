#pragma once
// The window of an error tree: its groups and errors as a tree view, a list
// of the installed printers, a print button for a paged listing of the tree,
// and an exit button. It only reads the tree.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "dialogs/clsArbolErrores.h"

class QComboBox;
class QEventLoop;
class QGroupBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace dialogs {

class clsGesMSG;

class F_ARBOL_ERRORES : public QWidget {
    Q_OBJECT

  public:
    // Most groups the window shows, and most nodes the listing prints.
    static constexpr int kMaximoGrupos = 1000;
    static constexpr int kMaximoNodos = 5000;
    static constexpr int kLineasPorPagina = 78;
    static constexpr int kAnchoCorte = 110;

    explicit F_ARBOL_ERRORES(QWidget* parent = nullptr);
    ~F_ARBOL_ERRORES() override;

    const clsGesMSG* objGestorMensajes = nullptr;
    std::shared_ptr<GruposErrores> colErrores;
    int32_t lngTamaLetraListado = 8;
    void setStrModelo(const QString& v) { m_strModelo = v; }

    // Loads the window, shows it application-modal and returns once it is closed.
    void MostrarModal();
    // Loading on its own (MostrarModal runs it first).
    void Form_Load();

    // The print button: the listing on the printer chosen in the list.
    void cmdImprimir_Click();
    // The listing lines of the loaded tree, as the print button prints them.
    QStringList ConstruirListado() const;

    QTreeWidget* Arbol() const { return m_Arbol; }
    QComboBox* cboImpresoras() const { return m_cboImpresoras; }
    QPushButton* cmdImprimir() const { return m_cmdImprimir; }
    QPushButton* cmdSalir() const { return m_cmdSalir; }
    QGroupBox* Fra() const { return m_Fra; }

    // Where a long line is cut, and the pieces of a text at a width.
    static int32_t lngCalcularPosicionCorte(const QString& p_strTexto, int32_t p_lngAncho);
    static void SepararEnTrozos(const QString& p_strTexto, int32_t p_lngAncho, QStringList& p_colTrozos);

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    QString texto(const QString& codigo) const;
    void CargarComboImpresoras();
    void AjustarAnchoArbol();
    void SeleccionarImpresora();
    void ImprimirCabeceras(const QString& p_strFecha, const QString& p_strHora, const QString& p_strTitulo,
                           int p_intPagina, int p_intPaginas, const QString& p_strModelo);
    void RecordarDisposicion();
    void Form_Resize();
    void Form_Unload();

    QString m_strModelo;
    bool m_booCargandoArbol = false;
    QGroupBox* m_Fra;
    QTreeWidget* m_Arbol;
    QComboBox* m_cboImpresoras;
    QPushButton* m_cmdImprimir;
    QPushButton* m_cmdSalir;
    // The nodes in the order they were added.
    std::vector<QTreeWidgetItem*> m_nodos;
    bool m_booCerrada = false;
    QEventLoop* m_bucle = nullptr;

    struct Disposicion {
        bool recordada = false;
        int32_t ancho = 0, alto = 0;
        int32_t arbolAncho = 0, arbolAlto = 0;
        int32_t fraAncho = 0, fraAlto = 0;
        int32_t salirLeft = 0, salirTop = 0;
        int32_t imprimirLeft = 0, imprimirTop = 0;
        int32_t impresorasTop = 0, impresorasAncho = 0;
    } m_disp;
};

}  // namespace dialogs
