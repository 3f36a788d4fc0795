#pragma once
#include "platform/Messages.h"

namespace plat {

// Message boxes as Qt dialogs, for the programs that have windows.
class QtMessageService : public MessageService {
public:
    int show(const QString& text, int style, const QString& title) override;
    QString input(const QString& prompt, const QString& title, const QString& initial, bool* accepted) override;
};

// The message service of a program, once its QApplication exists: Qt dialogs
// on a screen, the log where nobody can answer (the offscreen and minimal
// platforms of windowless runs).
void useProgramMessageService();

}  // namespace plat
