// What a program's executable and the module of the window, the printed
// report and the workbook agree on: two C functions found by name, and the
// build they both come from, since the statement's descriptor crosses
// between them as it is laid out in memory.
#pragma once

#include "StatementDescriptor.h"

#include <QByteArray>

namespace GuiModuleInterface {
// The module's build: the version, this interface's number (raised when a
// function below changes) and the descriptor's size, so that a module of
// another build is refused before anything crosses.
inline QByteArray buildIdentity() {
    return QByteArrayLiteral(JAEMU_VERSION "/1/") +
           QByteArray::number(qulonglong(sizeof(StatementDescriptor)));
}

inline constexpr char buildSymbol[] = "jaemu_gui_module_build";
using BuildFunction = const char* (*)();

// Runs the whole program in the module: the command line is read again
// there; returns the exit status.
inline constexpr char runSymbol[] = "jaemu_gui_module_run";
using RunFunction = int (*)(int argc, char* argv[], const StatementDescriptor* statement);
} // namespace GuiModuleInterface
