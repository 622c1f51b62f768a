// Libraries that stand where the module of the window, pdf and xlsx
// belongs and are not it, which a program must refuse in one line: one
// without the module's entry point, one whose entries carry another magic
// number (JAEMU_FAKE_MODULE_OF_ANOTHER_KIND), and one of the next interface
// version (JAEMU_FAKE_MODULE_OF_ANOTHER_VERSION), whose functions must never
// be called.
#include "GuiModuleInterface.h"

#include <QtGlobal>

#if defined(JAEMU_FAKE_MODULE_OF_ANOTHER_KIND) || defined(JAEMU_FAKE_MODULE_OF_ANOTHER_VERSION)
namespace {
#ifdef JAEMU_FAKE_MODULE_OF_ANOTHER_KIND
constexpr std::uint32_t fakeMagic = GuiModuleInterface::magic ^ 0x01010101u;
constexpr std::uint32_t fakeVersion = GuiModuleInterface::version;
#else
constexpr std::uint32_t fakeMagic = GuiModuleInterface::magic;
constexpr std::uint32_t fakeVersion = GuiModuleInterface::version + 1;
#endif
const GuiModuleEntries entries = {fakeMagic, fakeVersion, JAEMU_VERSION, nullptr,
                                  nullptr,   nullptr,     nullptr};
} // namespace

extern "C" Q_DECL_EXPORT const GuiModuleEntries* jaemu_gui_module() {
    return &entries;
}
#else
extern "C" Q_DECL_EXPORT int jaemu_something_else() {
    return 0;
}
#endif
