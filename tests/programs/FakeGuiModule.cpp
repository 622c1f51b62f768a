// Libraries that stand where the module of the window, pdf and xlsx
// belongs and are not it, which a program must refuse in one line: one
// without the module's entry points, one that has them from another build
// (JAEMU_FAKE_MODULE_OF_ANOTHER_BUILD), whose program must never run.
#include <QtGlobal>

#include <cstdlib>

#ifdef JAEMU_FAKE_MODULE_OF_ANOTHER_BUILD
extern "C" Q_DECL_EXPORT const char* jaemu_gui_module_build() {
    return "0.0.0/1/0";
}
extern "C" Q_DECL_EXPORT int jaemu_gui_module_run(int, char*[], const void*) {
    std::abort();
}
#else
extern "C" Q_DECL_EXPORT int jaemu_something_else() {
    return 0;
}
#endif
