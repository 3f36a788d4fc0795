#pragma once
// Bilingual user texts by object (group code) and number. Two objects are
// held whole; the texts of any other come from the database one at a time
// and the last 500 are remembered.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/Collection.h"

namespace plat::jet {
class Database;
}

namespace catalogues {

class clsTablaMensajes {
public:
    QString strNombre;
    void Inicializar();
    bool booAgregarMensaje(int32_t p_lngIndice, const QString& p_strMensaje_CAS, const QString& p_strMensaje_EUS);
    QString strMensaje(int32_t p_lngIndice, const QString& p_strIdioma) const;
    int count() const { return m_entradas.count(); }

private:
    plat::Collection<QString> m_entradas;
};

class clsGestorMensajes {
public:
    static constexpr int kMaximoCache = 500;

    clsGestorMensajes();
    ~clsGestorMensajes();

    QString strCampoCas = QStringLiteral("TXT_CAS");
    QString strCampoEus = QStringLiteral("TXT_EUS");
    QString strCampoObjeto = QStringLiteral("OBJETO");
    QString strCampoCodigo = QStringLiteral("CODIGO");
    QString strTabla = QStringLiteral("MENSAJES");

    bool booInicializar(const QString& p_strBaseDatos, const QString& p_strTablaGlobal, const QString& p_strTablaLocal);
    bool booCargarTablaMensajes(const QString& p_strNombre);
    QString strMensaje(const QString& p_strObjeto, int32_t p_lngCodigo, const QString& p_strIdioma);
    QString strMensajeInmediato(const QString& p_strObjeto, int32_t p_lngCodigo, const QString& p_strIdioma);

    const clsTablaMensajes& tablaGlobal() const { return m_global; }
    const clsTablaMensajes& tablaLocal() const { return m_local; }
    const plat::Collection<QString>& CacheMensajes() const { return m_cache; }

private:
    bool booCargarTabla(clsTablaMensajes& tabla, const QString& nombre);
    void cerrar();

    std::shared_ptr<plat::jet::Database> m_db;
    clsTablaMensajes m_global;
    clsTablaMensajes m_local;
    plat::Collection<QString> m_cache;
};

// The code written with the pattern "000000" (a negative code keeps its sign).
QString strCodigoMensaje(int32_t codigo);

}  // namespace catalogues
