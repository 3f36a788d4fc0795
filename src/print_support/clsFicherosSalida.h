#pragma once
// Diskette output: copies the diskette submission file onto its
// destination, in numbered volumes when it is larger than a diskette holds.
// A destination is a folder; destinations named "A:" or "B:" are diskette
// drives and get a prompt for each new disk.
#include <QString>
#include <cstdint>

namespace print_support {

class clsGestorMensajes;
class clsGestorProgreso;

class clsFicherosSalida {
  public:
    static constexpr int64_t TamañoDisco = 1400000;
    static constexpr int LongitudRegistro = 250;

    clsGestorMensajes* m_GestorMensajes = nullptr;
    clsGestorProgreso* m_GestorProgreso = nullptr;
    QString strFicheroDisco;
    QString strFicheroSalida;
    int16_t intFicheroDisco = 0;
    QString strIdioma = QStringLiteral("C");
    bool BooAceptar = false;
    // Why the copy stopped when a volume could not be written and the user
    // gave up: the text of its message (full, drive not ready, path not
    // found, not writable) and the destination. Empty otherwise.
    QString strFalloEscritura;

    // Copies strFicheroDisco to p_strUnidad (empty: the user chooses) and
    // answers in p_intTotalDiscos the number of volumes written. False when
    // the source is missing or the copy failed or was cancelled; the source
    // is deleted only after a complete copy.
    bool booMostrar(int16_t& p_intTotalDiscos, const QString& p_strUnidad);

  private:
    bool booGenerarFicheros(const QString& p_strDestino, int32_t p_intDiscos, int64_t p_lngTamaño);
    bool booNuevoDisco(const QString& p_strDestino);
    QString strMensaje(const QString& p_strCodigo) const;

    int16_t m_intVolumenes = 0;
};

}  // namespace print_support
