#include "platform/Trap.h"

namespace plat {

QString faultText(const std::exception& e) {
    if (auto p = dynamic_cast<const Error*>(&e)) return p->description();
    return QString::fromLocal8Bit(e.what());
}

void showFault(const QString& title, const QString& description) { msgBox(description, mb::Information, title); }

}  // namespace plat
