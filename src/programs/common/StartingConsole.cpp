#include "StartingConsole.h"

#include <QtGlobal>

#ifdef Q_OS_WIN

#include <cstdio>
#include <io.h>
#include <windows.h>

namespace {

// A GUI executable starts with no standard handles unless its caller gave
// it some (a redirection to a file or a pipe).
bool isGiven(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Points the C stream, its descriptor (which the output code writes to)
// and the system's standard handle at the attached console.
void reopenOnConsole(FILE* stream, int descriptor, DWORD which) {
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0)
        return;
    if (_fileno(stream) != descriptor)
        _dup2(_fileno(stream), descriptor);
    SetStdHandle(which, reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)));
}

} // namespace

void useStartingConsole() {
    const bool outputGiven = isGiven(STD_OUTPUT_HANDLE);
    const bool errorGiven = isGiven(STD_ERROR_HANDLE);
    if ((!outputGiven || !errorGiven) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!outputGiven)
            reopenOnConsole(stdout, 1, STD_OUTPUT_HANDLE);
        if (!errorGiven)
            reopenOnConsole(stderr, 2, STD_ERROR_HANDLE);
    }
    // Every text we write is UTF-8; a console in a legacy code page would
    // show the Korean names as mojibake.
    SetConsoleOutputCP(CP_UTF8);
}

#else

void useStartingConsole() {}

#endif
