#pragma once
// The main window of the program: a multiple-document window whose menu
// reaches every feature. It owns no data of its own; each command checks its
// preconditions, makes the window or component that does the work (through
// the providers of Proveedores.h), hands it the language and the paths it
// needs, waits where the work is modeless, and releases it. Closing it
// releases the global managers.
//
// Every menu entry is a QAction named as its menu ("MnuRet" with an index
// property for the members of that array); the captions come from screen
// "MDI" of the screen tables in the current language.
#include <QMainWindow>
#include <QString>
#include <functional>

#include "objects/InstanciaObjeto.h"

class QAction;
class QMdiArea;
class QMenu;

namespace shell {

class Mdi : public QMainWindow {
    Q_OBJECT

  public:
    explicit Mdi(QWidget* parent = nullptr);
    ~Mdi() override;

    // The program's main window while there is one.
    static Mdi* principal();

    QString strIdioma() const { return m_strIdioma; }
    // "E" when the value, trimmed and upper-cased, is "E"; "C" otherwise.
    void setStrIdioma(const QString& p_strIdioma);
    bool booAvisoMostrado() const { return m_booAvisoMostrado; }
    // True while the window waits, disabled, for another component's window.
    bool booOcupado() const { return m_booOcupado; }

    // Opens the declarant list, positioned on that declarant when asked.
    void ListaDeclarantes(const objects::InstanciaObjetoPtr& p_objDeclarante, bool p_booSeleccionar);
    // Opens the donor list of the declarant.
    void ListaDonantes(const objects::InstanciaObjetoPtr& p_Retenedor, const objects::InstanciaObjetoPtr& p_Donante);

    QMdiArea* AreaMdi() const { return m_Area; }
    // The menu entry of that name and index (-1: no index); null when none.
    QAction* Menu(const QString& p_strNombre, int p_intIndice = 0) const;

    // Enables each menu entry whose providers are all there, and disables
    // the rest.
    void ActualizarComandos();
    // Runs the work while the window is disabled and busy, then enables it,
    // gives it the focus and, when asked, maximises it.
    void EsperarComponente(const std::function<void()>& p_Trabajo, bool p_booMaximizar = true);

    // The menu commands.
    void MnuRet_Click(int p_intIndice);
    void mnuConsultaDeclarados_Click();
    void MnuHacerCopia_Click();
    void MnuRecuperarCopia_Click();
    void MnuImportacion_Click();
    void mnuIdCas_Click();
    void mnuIdEus_Click();
    void MnuVisor_Click();
    void mnuImpresion_Click();
    void MnuPresentador_Click();
    void mnuContestacion_Click();
    void mnuRecurso_Click();
    void mnuAyInd_Click();
    void mnuAyCons_Click();

    // The start-up notice, the first time the window is activated.
    void Form_Activate();

  protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    QAction* accion(QMenu* p_Menu, const char* p_strNombre, int p_intIndice, const char* p_strCaption,
                    void (Mdi::*p_Manejador)());
    QMenu* submenu(QMenu* p_Padre, const char* p_strNombre, const char* p_strCaption);
    void Form_Load();
    void Rotular();
    void CambiarIdioma(const QString& p_strIdioma);
    void DocumentoAnexo(bool p_booRequerimiento);

    QMdiArea* m_Area;
    QString m_strIdioma = QStringLiteral("C");
    bool m_booAvisoMostrado = false;
    bool m_booOcupado = false;
    bool m_booCargada = false;
};

}  // namespace shell
