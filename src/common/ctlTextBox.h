#pragma once
// The input field of the data-entry windows: one borderless text box that
// filters what the user types (or pastes) by the field's format, highlights
// itself while it has the focus, shortens over-long numbers when the user
// leaves it, and carries a code beside its visible text.
//
// It shows no message of its own: every member passes over its own faults.
// Members are also properties under their own names, so code that reaches
// controls by member name can use QObject::setProperty / property.
#include <QClipboard>
#include <QString>
#include <QWidget>
#include <cstdint>

class QLineEdit;

namespace common {

class ctlTextBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool booTabStop READ booTabStop WRITE setBooTabStop)
    Q_PROPERTY(QString strCaracteresAceptados READ strCaracteresAceptados)
    Q_PROPERTY(QString strCodigo READ strCodigo WRITE setStrCodigo)
    Q_PROPERTY(int lngCodigo READ lngCodigo)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(int lngMaxLength READ lngMaxLength WRITE setLngMaxLength)
    Q_PROPERTY(QString strToolTipText READ strToolTipText WRITE setStrToolTipText)
    Q_PROPERTY(int intAlineacion READ intAlineacion WRITE setIntAlineacion)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(int lngBackColor READ lngBackColor WRITE setLngBackColor)
    Q_PROPERTY(bool booSigno READ booSigno WRITE setBooSigno)
    Q_PROPERTY(QString strFormato READ strFormato WRITE setStrFormato)
    Q_PROPERTY(bool booMayusculas READ booMayusculas WRITE setBooMayusculas)
    Q_PROPERTY(QString strValorGotFocus MEMBER strValorGotFocus)
    Q_PROPERTY(int lngNumeroMaximoDigitos MEMBER lngNumeroMaximoDigitos)
    Q_PROPERTY(int lngDecimales MEMBER lngDecimales)
    Q_PROPERTY(bool booCualquierCaracter MEMBER booCualquierCaracter)
    Q_PROPERTY(bool booAlfabeticos MEMBER booAlfabeticos)
    Q_PROPERTY(bool booDigitos MEMBER booDigitos)
    Q_PROPERTY(bool booEspacios MEMBER booEspacios)
    Q_PROPERTY(QString strOtrosCaracteres MEMBER strOtrosCaracteres)
    Q_PROPERTY(QString strProhibidos MEMBER strProhibidos)

  public:
    // Windows colour values (red in the low byte, blue in the third).
    static constexpr int32_t ColorAzul = 0xFF0000;
    static constexpr int32_t ColorBlanco = 0xFFFFFF;
    static constexpr int32_t ColorNegro = 0;

    explicit ctlTextBox(QWidget* parent = nullptr);
    ~ctlTextBox() override;

    bool booTabStop() const;
    void setBooTabStop(bool v);

    // The characters the current settings accept; empty lets every one pass.
    QString strCaracteresAceptados() const;

    // Puts the focus on the box and runs its gained-focus behaviour.
    void Enfocar();

    QString strCodigo() const { return m_strCodigo; }
    void setStrCodigo(const QString& v);  // stored trimmed and upper-cased
    // The leading number of the code, halves to even; 0 when there is none.
    int32_t lngCodigo() const;

    QString Text() const;  // trimmed
    void setText(const QString& v);

    int32_t lngMaxLength() const { return m_lngMaxLength; }
    void setLngMaxLength(int32_t v);
    QString strToolTipText() const;
    void setStrToolTipText(const QString& v);
    // 0 left, 1 right, 2 centred.
    int intAlineacion() const { return m_intAlineacion; }
    void setIntAlineacion(int v);

    // Enabling or disabling also makes the background white.
    bool Enabled() const;
    void setEnabled(bool v);
    int32_t lngBackColor() const;
    void setLngBackColor(int32_t v);

    bool booSigno() const { return m_booSigno; }
    void setBooSigno(bool v) { m_booSigno = v; }
    // "TEXTO", "NUMERO", "IMPORTE", "CODIGO", "FECHA" or "HORA"; anything else
    // is "TEXTO".
    QString strFormato() const { return m_strFormato; }
    void setStrFormato(const QString& v);
    bool booMayusculas() const { return m_booMayusculas; }
    void setBooMayusculas(bool v) { m_booMayusculas = v; }

    // Read and written directly by the windows and the screen manager.
    QString strValorGotFocus;
    int32_t lngNumeroMaximoDigitos = 0;
    int32_t lngDecimales = 0;
    bool booCualquierCaracter = true;
    bool booAlfabeticos = false;
    bool booDigitos = false;
    bool booEspacios = false;
    QString strOtrosCaracteres;
    QString strProhibidos;

  signals:
    // Every change of the text: typed, pasted, set by code or shortened.
    void Change();
    // The user left the box (its own leaving behaviour has run).
    void LostFocus();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    class Caja;
    friend class Caja;

    // The keystroke filter; `tecleado` false for text that arrives in a block
    // (paste, input method), where control characters are never inserted.
    bool filtrar(QChar& c, bool tecleado) const;
    void insertarFiltrado(const QString& texto);
    void pegar(QClipboard::Mode modo);
    void alRecibirFoco();
    void alPerderFoco();
    void ponerColores(int32_t fondo, int32_t texto);

    Caja* m_caja;
    QString m_strFormato = QStringLiteral("TEXTO");
    bool m_booSigno = false;
    bool m_booMayusculas = false;
    QString m_strCodigo;
    int32_t m_lngMaxLength = 0;
    int m_intAlineacion = 0;
    // The gained-focus behaviour ran and the box has not been left since.
    bool m_booEnfocada = false;
};

}  // namespace common
