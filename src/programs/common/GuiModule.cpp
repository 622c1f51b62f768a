#include "GuiModule.h"
#include "MessageLanguage.h"

#include "Error.h"
#include "GuiModuleInterface.h"
#include "ModuleFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <vector>
#include <windows.h>
#endif

namespace {

// The running executable, as the system knows it: a symbolic link to the
// program resolves to the program itself, so the module is found beside
// the real installation.
QString executableFile() {
#if defined(Q_OS_WIN)
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size())
            return QString::fromWCharArray(buffer.data(), int(length));
        buffer.resize(buffer.size() * 2);
    }
#elif defined(Q_OS_LINUX)
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
#else
    return {};
#endif
}

const QString moduleDescription = QStringLiteral("the module of the window, pdf and xlsx");

} // namespace

QString GuiModule::path() {
    const QString executable = executableFile();
    if (executable.isEmpty() || QFileInfo(executable).isRelative())
        return {};
    // JAEMU_GUI_MODULE_PATH: relative to the executable's folder, set by
    // the build from the install layout.
    return QDir::cleanPath(QFileInfo(executable).absolutePath() + u'/' +
                           QStringLiteral(JAEMU_GUI_MODULE_PATH));
}

const GuiModuleEntries& GuiModule::load() {
    const QString file = path();
    if (file.isEmpty())
        throw Error::input(translated("GuiModule",
                                      "cannot find the program's own file, beside which %1 "
                                      "is installed")
                               .arg(moduleDescription));
    if (!QFileInfo::exists(file))
        throw Error::input(translated("GuiModule", "%1 (%2) is missing; install the program again")
                               .arg(moduleDescription, quotedInput(file)));
    // The module stays loaded to the end of the process (ModuleFile does
    // not unload it when the object goes), as its entries and what they
    // make live to the end.
    ModuleFile library(file, moduleDescription);
    library.load();
    const auto entry =
        reinterpret_cast<GuiModuleEntryFunction>(library.resolve(GuiModuleInterface::entrySymbol));
    const GuiModuleEntries* entries = entry ? entry() : nullptr;
    if (!entries || entries->magic != GuiModuleInterface::magic)
        throw Error::input(translated("GuiModule", "%1 is not %2; install the program again")
                               .arg(quotedInput(file), moduleDescription));
    const QString expected = QStringLiteral(JAEMU_VERSION "/%1").arg(GuiModuleInterface::version);
    const QString found = QStringLiteral("%1/%2")
                              .arg(QString::fromUtf8(entries->build ? entries->build : ""))
                              .arg(entries->version);
    if (found != expected)
        throw Error::input(
            translated("GuiModule", "%1 (%2) is of build %3, not of this program's %4; "
                                    "install the program again")
                .arg(moduleDescription, quotedInput(file), quotedInput(found), expected));
    return *entries;
}
