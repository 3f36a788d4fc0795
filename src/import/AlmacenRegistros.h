#pragma once
// The accepted records of a validation run, kept for the import run without
// holding them all in memory: each record goes to a temporary file as it is
// stored and comes back from it in the same order. Only the records that
// others may name as their parent (those of the entities that are some
// entity's parent: the declarants, not the donors) stay in memory as well,
// so that a record's parents are found at once in both runs. The instance
// the importer built from a record, when it gave one, is kept beside it.
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QTemporaryFile>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "import/clsEntidad.h"

class QDataStream;

namespace import {

class AlmacenRegistros {
  public:
    // p_colPadres: the names of the entities whose records are parents.
    explicit AlmacenRegistros(QSet<QString> p_colPadres = {});
    ~AlmacenRegistros();
    AlmacenRegistros(const AlmacenRegistros&) = delete;
    AlmacenRegistros& operator=(const AlmacenRegistros&) = delete;

    int count() const { return m_lngCuenta; }
    bool contains(const QString& p_strClave) const;
    // Appends the record; throws the collection's "key in use" fault for a
    // key already stored, and a file fault when the record cannot be kept.
    void add(const clsDatoImp& p_Dato);
    // A record kept in memory under the key (a parent's), or null.
    clsDatoImpPtr padre(const QString& p_strClave) const;

    // The records in the order they were stored; one reader at a time.
    class Lector {
      public:
        ~Lector();
        Lector(Lector&&) noexcept;
        Lector(const Lector&) = delete;
        Lector& operator=(const Lector&) = delete;
        Lector& operator=(Lector&&) = delete;
        // The next record; null after the last. Throws when the file fails.
        clsDatoImpPtr siguiente();

      private:
        friend class AlmacenRegistros;
        explicit Lector(const AlmacenRegistros& p_Almacen);
        const AlmacenRegistros* m_Almacen;
        std::unique_ptr<QFile> m_Fichero;
        std::unique_ptr<QDataStream> m_Flujo;
        int m_lngLeidos = 0;
    };
    Lector leer() const;

  private:
    // The number of a key made as the runs make them ("K_" and a number
    // without leading zeros), or -1.
    static int64_t numeroClave(const QString& p_strClave);
    int32_t formaDe(const objects::ValoresMAC& p_Valores);
    int32_t formaDe(const objects::InstanciaObjeto& p_Instancia);

    QSet<QString> m_colPadres;
    std::unique_ptr<QTemporaryFile> m_Fichero;
    std::unique_ptr<QDataStream> m_Flujo;
    int m_lngCuenta = 0;
    // Keys in use: the run's own by their number, any other by its fold.
    std::vector<bool> m_colNumeros;
    QSet<QString> m_colOtras;
    QHash<QString, clsDatoImpPtr> m_colPadresGuardados;  // by folded key
    // The keys of each kind of record once (the values follow by position).
    std::vector<objects::ValoresMAC> m_colFormas;
    std::unordered_map<const void*, int32_t> m_colFormaDe;
    // The same for the instances kept with the records.
    std::vector<objects::InstanciaObjeto> m_colFormasInstancia;
    std::unordered_map<const void*, int32_t> m_colFormaInstanciaDe;
};

}  // namespace import
