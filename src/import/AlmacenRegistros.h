#pragma once
// The accepted records of a validation run, kept for the import run without
// holding them all in memory: each record goes to a temporary file as it is
// stored and comes back from it in the same order. Only the records that
// others may name as their parent (those of the entities that are some
// entity's parent: the declarants, not the donors) stay in memory as well,
// so that a record's parents are found at once in both runs. The instance
// the importer built from a record, when it gave one, is kept beside it.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "import/clsEntidad.h"

namespace import {

namespace detail {
// The records' file as written and read: values in the machine's own form,
// the file living only as long as the run that wrote it.
class Escritura {
  public:
    void octeto(uint8_t v) { *sitio(1) = char(v); }
    void entero(int32_t v) { crudo(&v, sizeof v); }
    void largo(int64_t v) { crudo(&v, sizeof v); }
    void real(double v) { crudo(&v, sizeof v); }
    // -1 for the null text: a null and an empty text come back as they went.
    void texto(const QString& v);
    void crudo(const void* p_Datos, qsizetype p_lngBytes) {
        std::memcpy(sitio(p_lngBytes), p_Datos, size_t(p_lngBytes));
    }
    // What is written so far, and forgetting it (its room stays).
    const char* datos() const { return m_Buffer.data(); }
    qsizetype size() const { return m_lngUsados; }
    bool isEmpty() const { return m_lngUsados == 0; }
    void vaciar() { m_lngUsados = 0; }

  private:
    // Room for that many bytes at the end; a record's values are many and small.
    char* sitio(qsizetype p_lngBytes) {
        if (m_lngUsados + p_lngBytes > qsizetype(m_Buffer.size()))
            m_Buffer.resize(std::max<size_t>(2 * m_Buffer.size(), size_t(m_lngUsados + p_lngBytes) + 4096));
        char* d = m_Buffer.data() + m_lngUsados;
        m_lngUsados += p_lngBytes;
        return d;
    }
    std::vector<char> m_Buffer;
    qsizetype m_lngUsados = 0;
};
class Lectura {
  public:
    explicit Lectura(QIODevice* p_Fichero) : m_Fichero(p_Fichero) {}
    // False once the file ran out or failed: what follows reads as zero.
    bool correcta() const { return m_booCorrecta; }
    // Whether it was the file running out.
    bool agotada() const { return m_booAgotada; }
    uint8_t octeto() { return leer<uint8_t>(); }
    int32_t entero() { return leer<int32_t>(); }
    int64_t largo() { return leer<int64_t>(); }
    double real() { return leer<double>(); }
    QString texto();
    // The same, answering `p_Previo` itself when it holds those very
    // characters: records of one kind repeat most of their texts.
    QString texto(const QString& p_Previo);
    QByteArray crudo(qsizetype p_lngBytes);

  private:
    template <class T>
    T leer() {
        T v{};
        if (pedir(sizeof v)) {
            std::memcpy(&v, m_Buffer.constData() + m_lngPosicion, sizeof v);
            m_lngPosicion += qsizetype(sizeof v);
        }
        return v;
    }
    // Whether that many bytes are there to be read, reading on as needed.
    bool pedir(qsizetype p_lngBytes);
    QIODevice* m_Fichero;
    QByteArray m_Buffer;
    qsizetype m_lngPosicion = 0;
    bool m_booCorrecta = true;
    bool m_booAgotada = false;
};
}  // namespace detail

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
        std::unique_ptr<detail::Lectura> m_Flujo;
        int m_lngLeidos = 0;
        // The last record read of each kind, whose texts the next may share.
        std::vector<clsDatoImpPtr> m_colPrevios;
        clsDatoImpPtr m_Previo;
    };
    // What is still pending goes to the file first (a file fault when it cannot).
    Lector leer() const;

  private:
    void volcar() const;
    // The number of a key made as the runs make them ("K_" and a number
    // without leading zeros), or -1.
    static int64_t numeroClave(const QString& p_strClave);
    int32_t formaDe(const objects::ValoresMAC& p_Valores);
    int32_t formaDe(const objects::InstanciaObjeto& p_Instancia);

    QSet<QString> m_colPadres;
    std::unique_ptr<QTemporaryFile> m_Fichero;
    // What is written to the file a large piece at a time.
    mutable detail::Escritura m_Pendiente;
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
