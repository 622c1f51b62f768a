// The module's two entry points: the whole statement program, with its
// window, printed report and workbook, for the executables that load it.
#include "GuiModuleInterface.h"
#include "StatementProgram.h"

#include <QtGlobal>
#include <type_traits>

extern "C" Q_DECL_EXPORT const char* jaemu_gui_module_build() {
    static const QByteArray identity = GuiModuleInterface::buildIdentity();
    return identity.constData();
}

extern "C" Q_DECL_EXPORT int jaemu_gui_module_run(int argc, char* argv[],
                                                  const StatementDescriptor* statement) {
    return runStatementProgram(argc, argv, *statement);
}

static_assert(std::is_same_v<decltype(&jaemu_gui_module_build), GuiModuleInterface::BuildFunction>);
static_assert(std::is_same_v<decltype(&jaemu_gui_module_run), GuiModuleInterface::RunFunction>);
