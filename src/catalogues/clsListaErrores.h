#pragma once
// The findings of one validation run, checked against the error catalogue.
#include <QString>
#include <cstdint>
#include <memory>

#include "catalogues/clsGestorErrores.h"
#include "platform/Collection.h"

namespace catalogues {

// Field names that stand for the object as a whole.
inline const QString kCampoGeneral = QStringLiteral("$GENERAL");
inline const QString kCampoAviso = QStringLiteral("$AVISO");

class clsCampoRegError {
public:
    QString strNombre;
    int32_t lngNdx = 0;
    QString strValor;
};

class clsRegError {
public:
    int32_t lngCodigo = 0;
    QString strObjeto;
    int32_t lngObjetoNdx = 0;
    QString strTextoComplementario;
    std::shared_ptr<clsCampoRegError> objCampo = std::make_shared<clsCampoRegError>();
    std::shared_ptr<clsCampoRegError> objCampoAdicional = std::make_shared<clsCampoRegError>();

    // The user text of the finding in the language; p_strCampo receives the
    // field name when the finding names a real field.
    QString strMsgBox(const clsGestorErrores& p_objGestorErrores, const QString& p_strIdioma, QString& p_strCampo) const;
};

using RegErrorPtr = std::shared_ptr<clsRegError>;

class clsListaErrores {
public:
    clsListaErrores();

    plat::Collection<RegErrorPtr> colErrores;
    plat::Collection<QString> colIdentificadores;
    GestorErroresPtr objGestorErrores;

    // Every argument given: the texts come back normalised (trimmed,
    // upper-cased) in the caller's variables.
    bool booAgregarErrorRef(int32_t p_lngCodigo, QString& p_strObjeto, int32_t p_lngObjetoNdx, QString& p_strCampo,
                            QString& p_strCampoAdicional, int32_t p_lngNdxCampo, int32_t p_lngNdxCampoAdicional,
                            QString& p_strValorCampo, QString& p_strValorCampoAdicional,
                            QString& p_strTextoComplementario);
    bool booAgregarError(int32_t p_lngCodigo, const QString& p_strObjeto, int32_t p_lngObjetoNdx,
                         const QString& p_strCampo, const QString& p_strCampoAdicional = QString(),
                         int32_t p_lngNdxCampo = 0, int32_t p_lngNdxCampoAdicional = 0,
                         const QString& p_strValorCampo = QString(), const QString& p_strValorCampoAdicional = QString(),
                         const QString& p_strTextoComplementario = QString());

    // The first grave finding in the catalogue's order of objects, fields and
    // errors; none (after telling the user) when the list holds no grave one.
    RegErrorPtr objPrimerError();
    // The lowest-ordered finding of the first object and field when that
    // object and field carry a warning; none otherwise.
    RegErrorPtr objPrimerAviso();

private:
    RegErrorPtr objCrearRegError(int32_t codigo, const QString& objeto, int32_t objetoNdx, const QString& campo,
                                 int32_t ndxCampo, const QString& valor, const QString& campoAdicional,
                                 int32_t ndxAdicional, const QString& valorAdicional, const QString& complementario);
};

using ListaErroresPtr = std::shared_ptr<clsListaErrores>;

// A small list of key and value texts.
class clsIdentificacion {
public:
    bool booAgregarClave(QString& p_strCampo, QString& p_strValorCampo);
    QString strValorClave(QString& p_strCampo) const;

private:
    plat::Collection<QString> m_claves;
};

}  // namespace catalogues
