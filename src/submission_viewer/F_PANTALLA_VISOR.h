#pragma once
// The viewer window: the records of one submission file as a tree, hung
// under the last record of their parent type; buttons to choose and load a
// file, show the selected record's fields, print every record and leave.
#include <QHash>
#include <QIcon>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "recordformat/Valores.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTemporaryDir;
class QTreeWidget;
class QTreeWidgetItem;

namespace submission_viewer {

class clsVisor;

class F_PANTALLA_VISOR : public QWidget {
    Q_OBJECT

  public:
    // The open dialog: (window, start folder, filter "text|mask|text|mask",
    // entry preselected from 1) → the chosen path, empty when cancelled.
    // Tests put a script in its place.
    using ElegirFichero = std::function<QString(QWidget*, const QString&, const QString&, int)>;
    static void setElegirFichero(ElegirFichero p_Elegir);

    // Buttons of the array cmd.
    static constexpr int kBuscar = 0, kMostrar = 1, kImprimir = 2, kSalir = 3;

    explicit F_PANTALLA_VISOR(QWidget* parent = nullptr);
    ~F_PANTALLA_VISOR() override;

    clsVisor* objVisor = nullptr;
    // True until the window is unloaded.
    bool booActivo = true;

    // Print width of a field: an amount gets room for its separators.
    static int32_t lngLongitudCampo(const QString& p_strTipo, int32_t p_lngLongitud);
    // One printout line of a record from its field values and the field
    // definitions of its type; without values, the type's header line.
    QString strComponerRegistro(const recordformat::Valores* p_Valores, const recordformat::Valores& p_Definiciones);
    // The same line, with the position after each field's blank in p_Limites: where a printed line that is
    // wider than the sheet may be carried on.
    QString strComponerRegistro(const recordformat::Valores* p_Valores, const recordformat::Valores& p_Definiciones,
                                QList<qsizetype>& p_Limites);
    // The record of a line of the filing text: from its first tag to its
    // closing tag, the last "<" of the line.
    static QString strRegistroXML(const QString& p_strLinea);

    void cmd_Click(int p_intIndice);
    // Loads a file into the tree with the window's controls disabled.
    void CargaProtegida(const QString& p_strRuta);

    QTreeWidget* Arbol() const { return m_Arbol; }
    QLabel* lblFichero() const { return m_lblFichero; }
    QPushButton* cmd(int i) const { return m_cmd[static_cast<size_t>(i)]; }
    QLabel* Lbl(int i) const { return m_Lbl[static_cast<size_t>(i)]; }
    bool booFicheroInternet() const { return m_booFicheroInternet; }
    QString strFicheroExtraido() const { return m_strFicheroExtraido; }
    QString strCarpetaZip() const { return m_strCarpetaZip; }
    bool booCargando() const { return m_booCargando; }
    // Position in the file (from 1) of a node's record.
    static qint64 lngPosicion(const QTreeWidgetItem* p_Nodo);
    static QString strClave(const QTreeWidgetItem* p_Nodo);

  protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    QString mensaje(const QString& p_strCodigo) const;
    void Form_Load();
    void Form_Activate();
    QString strBuscarArchivo(const QString& p_strActual);
    void CargarArbol(const QString& p_strRuta);
    void ClearArbol();
    void BorrarFicheroExtraido();
    QString strFicheroALeer() const;
    // The record a line of the file in view holds; empty when it holds none.
    QString strRegistroLinea(const QString& p_strLinea) const;
    void MostrarRegistro(const QString& p_strFichero);
    void Imprimir(const QString& p_strFichero);
    QString strFormateoValor(const recordformat::Valores& p_Definicion, int32_t p_lngAncho);
    QString strCelda(const recordformat::Valores& p_Definicion, const QString& p_strValor, int32_t p_lngAncho);

    QGroupBox* m_Fra;
    QTreeWidget* m_Arbol;
    QLabel* m_lblFichero;
    QWidget* m_fraBotones;
    std::array<QPushButton*, 4> m_cmd{};
    std::array<QLabel*, 4> m_Lbl{};

    bool m_booFicheroInternet = false;
    QString m_strFicheroExtraido;
    // A private folder per archive; every extracted member goes with it.
    std::unique_ptr<QTemporaryDir> m_CarpetaZip;
    QString m_strCarpetaZip;
    bool m_booCargando = false;
    bool m_booActivado = false;
    bool m_booCargada = false;
    QHash<QString, QTreeWidgetItem*> m_Nodos;
    QIcon m_Imagen;

    struct Diseno {
        QSize ventana, fra, arbol;
        int topFichero = 0, leftBotones = 0, altoBotones = 0;
    } m_Diseno;
};

}  // namespace submission_viewer
