#pragma once
// The findings of a validation run as a tree of groups and errors: groups in
// one flat collection in order of addition, each knowing its parent's key and
// its children's keys, errors held by their group, under a limit of errors.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "platform/Collection.h"

namespace dialogs {

class clsGesMSG;

// One error: the message, the field (may be empty) and the value (may be empty).
using EntradaErrorArbol = plat::Collection<QString>;
using EntradaErrorArbolPtr = std::shared_ptr<EntradaErrorArbol>;
using ColeccionErrores = plat::Collection<EntradaErrorArbolPtr>;

class clsGrupoErrores;
using clsGrupoErroresPtr = std::shared_ptr<clsGrupoErrores>;
using GruposErrores = plat::Collection<clsGrupoErroresPtr>;

// A group is little more than its key, its parent's key and its text: a run
// may give every record a group, most of them without errors, so the errors'
// collection is made only when the first one comes, and the children are
// a plain list of their keys (the tree links each group once, and finds
// them by key only when pruning).
class clsGrupoErrores {
  public:
    QString strClave;
    QString strClavePadre;
    QString strDescripcion;
    bool booDesplegado = false;
    QString strTipoGrupo;

    // The children's keys, in the order they were linked.
    const QStringList& colHijos() const { return m_colHijos; }
    const plat::Collection<EntradaErrorArbolPtr>& colErrores() const;

    // 3 "INFORMATIVO", 2 "GRUPO", 1 "ERROR", 0 any other type.
    int16_t intImagen() const;
    void AgregarError(const QString& p_strMensaje, const QString& p_strCampo, const QString& p_strValor);
    // Links a child's key (the tree links each group once).
    void AgregarHijo(const QString& p_strClave);
    // The errors of this group and of every group below it.
    int32_t lngNumeroErrores(const GruposErrores& p_colErrores) const;
    void EliminarHijo(const QString& p_strClave);

  private:
    friend class clsArbolErrores;
    // Marks of a pruning pass: empty, and unlinked from its parent.
    bool m_booVacio = false;
    bool m_booDesenlazado = false;
    QStringList m_colHijos;
    std::unique_ptr<plat::Collection<EntradaErrorArbolPtr>> m_colErrores;
};

class clsArbolErrores {
  public:
    clsArbolErrores();

    int32_t lngNumErrores = 0;
    int32_t lngNumeroMaximoErrores = 500;
    std::shared_ptr<GruposErrores> colErrores;
    bool booDemasiadosErrores = false;

    void setStrModelo(const QString& v) { m_strModelo = v; }

    void Inicializar();
    void AgregarGrupo(const QString& p_strTexto, const QString& p_strClave, const QString& p_strClavePadre,
                      bool p_booDesplegado, const QString& p_strTipoGrupo);
    // Items shorter than three texts are completed in place with empty texts.
    void AgregarColeccionErrores(const QString& p_strClaveGrupo, ColeccionErrores& p_colErrores);
    // True also when the error was refused at the limit.
    bool booAgregarError(const QString& p_strClaveGrupo, const QString& p_strDescripcion,
                         const QString& p_strCampo, const QString& p_strValor);
    // Prunes (when asked) and shows the tree window; returns once it is closed.
    void MostrarVentana(const clsGesMSG& p_objGesMensajes, bool p_booEliminarNodosVacios);
    // Removes, pass after pass, the groups whose subtree holds no error.
    void EliminarNodosVacios(const clsGesMSG& p_objGesMensajes);

  private:
    QString m_strModelo;
};

}  // namespace dialogs
