#pragma once
// The choice of an existing backup archive: drive, folder and file lists, a
// filter box (the caller's filters, then every file), and the warning that
// the data in the program will be replaced before the choice is accepted.
#include <memory>

#include "backup/DialogoArchivo.h"
#include "platform/Collection.h"

class QComboBox;

namespace backup {

class ListaArchivos;

class F_ELEGIR : public DialogoArchivo {
    Q_OBJECT

  public:
    explicit F_ELEGIR(QWidget* parent = nullptr);

    // The chosen folder and file joined; empty after a cancel.
    QString strArchivoEscogido() const;
    // A filter: file pattern, Castilian and Basque descriptions.
    void AddExtension(const QString& p_strWildCard, const QString& p_strDes_Cas, const QString& p_StrDes_Eus);

    ListaArchivos* Archivo;
    QComboBox* cboExtension;

  private:
    using Filtro = plat::Collection<QString>;  // "EXT", "CAS", "EUS"
    void Form_Load() override;
    void Aceptar() override;
    void cboExtension_Click();

    plat::Collection<std::shared_ptr<Filtro>> m_colFiltros;
};

}  // namespace backup
