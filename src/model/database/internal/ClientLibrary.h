// The database client libraries whose functions the connection calls
// beside Qt's drivers (cancelling a query, the busy wait, notices).
#pragma once

#include <QtGlobal>

namespace ClientLibrary {

enum class Library { Odbc, PostgreSQL, SQLite };

// The function NAME of the client library, loaded by the name the system
// gives it; null where the library or the function is not there.
QFunctionPointer resolve(Library library, const char* name);

template <class Function> Function function(Library library, const char* name) {
    return reinterpret_cast<Function>(resolve(library, name));
}

} // namespace ClientLibrary
