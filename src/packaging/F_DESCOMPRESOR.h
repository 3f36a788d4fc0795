#pragma once
// The hidden window that lists and extracts the members of a zip archive.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

#include "platform/Collection.h"

namespace packaging {

class F_DESCOMPRESOR : public QWidget {
    Q_OBJECT
  public:
    explicit F_DESCOMPRESOR(QWidget* parent = nullptr);

    QString strArchivoZip;
    QString strCarpetaDestino;
    QString strPassword;
    QString strMensaje;
    int32_t lngFiles = 0;

    // Fills p_colFiles with the member names in archive order and extracts
    // every member; an archive without members gives true.
    bool booDescomprimir(plat::Collection<QString>& p_colFiles);
    void Descargar();

  private:
    int32_t lngNumeroArchivos();
    bool booInformacionArchivo(int32_t index);

    QStringList m_miembros;
    QString m_nombreActual;
};

}  // namespace packaging
