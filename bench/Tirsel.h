#pragma once
// What the benchmarks of the declaration print program share: record lines
// made by the record format engine, valid identification numbers, a program
// folder of their own, and a run of the staged program in it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <utility>
#include <vector>

#include "recordformat/clsProcesadorFicheros.h"
#include "validators/clsValNIF.h"

namespace bench {

// The body with the first control character the validator accepts.
inline QString nifValido(const QString& cuerpo) {
    for (QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
        validators::clsValNIF v;
        v.setStrValor(cuerpo + c);
        if (v.booVal_Correcto()) return cuerpo + c;
    }
    return cuerpo;
}

using Campos = std::vector<std::pair<const char*, QString>>;

// Lines of the data file's formats, fields left out at their defaults.
class Generador {
  public:
    explicit Generador(const QString& formatos) { m_p.booFormatos_Cargar(formatos); }
    QString linea(const char* formato, const Campos& campos) {
        const QString f = QString::fromLatin1(formato);
        QString l = m_p.strGenerarRegistroValDefecto(f);
        for (const auto& [nombre, valor] : campos)
            m_p.booFTO_AsignarValor(l, valor, QString::fromLatin1(nombre), QString(), 0, f);
        return l;
    }

  private:
    recordformat::clsProcesadorFicheros m_p;
};

inline void copiarCarpeta(const QString& origen, const QString& destino) {
    QDir().mkpath(destino);
    for (const QFileInfo& f : QDir(origen).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), destino + QLatin1Char('/') + f.fileName());
}

// One run of the program `programa` in the program folder `carpeta`, printing
// to its PDF printer; false when it did not end well.
inline bool ejecutarTirsel(const QString& programa, const QString& carpeta, const QString& parametros) {
    QProcess p;
    auto entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("TESSAL_PROGRAM_FOLDER"), carpeta);
    entorno.insert(QStringLiteral("TESSAL_PDF_FOLDER"), carpeta + QStringLiteral("/PDF"));
    entorno.insert(QStringLiteral("TESSAL_DEFAULT_PRINTER"), QStringLiteral("PDF"));
    entorno.insert(QStringLiteral("TESSAL_WINDOWS_FOLDER"), carpeta + QStringLiteral("/win"));
    p.setProcessEnvironment(entorno);
    p.start(programa, {parametros});
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace bench
