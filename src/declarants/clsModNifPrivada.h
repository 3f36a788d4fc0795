#pragma once
// This program's set-up of the identification-number change: the role
// tables PRESENTADOR, DECLARANTE and DONANTE over the person table PERSONAS
// of the data database, the program's rules for a new number and the
// dialog. One object serves one change.
#include <QString>
#include <memory>

namespace declarants {

class F_NIF;

class clsModNifPrivada {
  public:
    clsModNifPrivada();
    ~clsModNifPrivada();
    clsModNifPrivada(const clsModNifPrivada&) = delete;
    clsModNifPrivada& operator=(const clsModNifPrivada&) = delete;

    std::unique_ptr<F_NIF> frmNif;
    QString strIdioma() const;

    // The rules of the object for a new number: a declarant is an entity,
    // no declarant holds it yet and it is no marker of a missing number; a
    // donor's is no marker either.
    bool booValidarNif(const QString& p_strObjeto, const QString& p_strNif, QString& p_strMensaje);
    bool booCargarMensajes();
    // Shows the dialog modally; returns when it has closed.
    void ModificarNif();
};

}  // namespace declarants
