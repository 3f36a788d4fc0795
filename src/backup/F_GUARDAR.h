#pragma once
// The folder and name of a new backup archive: a drive list, a folder list
// and a name box; the name always gets the extension ".OZK".
#include "backup/DialogoArchivo.h"

class QLineEdit;

namespace backup {

class F_GUARDAR : public DialogoArchivo {
    Q_OBJECT

  public:
    explicit F_GUARDAR(QWidget* parent = nullptr);

    QString strArchivoDefecto;
    // The chosen folder and name with its extension replaced by ".OZK".
    QString strArchivoEscogido() const;

    QLineEdit* txtArchivo;

  private:
    void Form_Load() override;
    void Aceptar() override;
    void txtArchivo_Change();
};

}  // namespace backup
