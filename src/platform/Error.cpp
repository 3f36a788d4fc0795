#include "platform/Error.h"

namespace plat::err {

QString description(int number) {
    switch (number) {
        case 0:
            return QString();
        case 5:
            return QStringLiteral("Invalid procedure call or argument");
        case 6:
            return QStringLiteral("Overflow");
        case 7:
            return QStringLiteral("Out of memory");
        case 9:
            return QStringLiteral("Subscript out of range");
        case 13:
            return QStringLiteral("Type mismatch");
        case 52:
            return QStringLiteral("Bad file name or number");
        case 53:
            return QStringLiteral("File not found");
        case 57:
            return QStringLiteral("Device I/O error");
        case 58:
            return QStringLiteral("File already exists");
        case 61:
            return QStringLiteral("Disk full");
        case 62:
            return QStringLiteral("Input past end of file");
        case 63:
            return QStringLiteral("Bad record number");
        case 70:
            return QStringLiteral("Permission denied");
        case 75:
            return QStringLiteral("Path/File access error");
        case 76:
            return QStringLiteral("Path not found");
        case 91:
            return QStringLiteral("Variable de objeto no establecida");
        default:
            return QStringLiteral("Application-defined or object-defined error");
    }
}

Error objectNotSet(const QString& what) {
    const QString text = description(ObjectNotSet);
    return Error(what.isEmpty() ? text : text + QStringLiteral(" (") + what + QLatin1Char(')'), ObjectNotSet);
}

}  // namespace plat::err
