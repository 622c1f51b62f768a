#include "ClientLibrary.h"

#include <QLibrary>
#include <QList>
#include <QString>

namespace {

struct LibraryName {
    const char* name;
    int version; // the soname's major version; -1: none (Windows)
};

// The names the drivers' own client libraries go by. Qt's drivers are
// linked against these, so the library is already loaded and resolving
// only finds it again.
QList<LibraryName> namesOf(ClientLibrary::Library library) {
    using ClientLibrary::Library;
#ifdef Q_OS_WIN
    // Windows names them otherwise: the system's ODBC driver manager is
    // odbc32.dll ("odbc" would ask for an odbc.dll), libpq is libpq.dll,
    // and sqlite3 is sqlite3.dll as its own and vcpkg's builds name it or
    // libsqlite3-0.dll as MinGW builds do.
    switch (library) {
    case Library::Odbc:
        return {{"odbc32", -1}};
    case Library::PostgreSQL:
        return {{"libpq", -1}};
    case Library::SQLite:
        return {{"sqlite3", -1}, {"libsqlite3-0", -1}};
    }
#else
    switch (library) {
    case Library::Odbc:
        return {{"odbc", 2}};
    case Library::PostgreSQL:
        return {{"pq", 5}};
    case Library::SQLite:
        return {{"sqlite3", 0}};
    }
#endif
    return {};
}

} // namespace

QFunctionPointer ClientLibrary::resolve(Library library, const char* name) {
    for (const LibraryName& candidate : namesOf(library)) {
        const QString file = QString::fromLatin1(candidate.name);
        const QFunctionPointer function = candidate.version < 0
                                              ? QLibrary::resolve(file, name)
                                              : QLibrary::resolve(file, candidate.version, name);
        if (function)
            return function;
    }
    return nullptr;
}
