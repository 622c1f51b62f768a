// The client libraries' functions that cancel a query and wait on a lock
// are found under the name the system gives each library; where one is
// missing, a cancel request is silently ignored.
#include "ClientLibrary.h"

#include <QtTest>

using ClientLibrary::Library;
Q_DECLARE_METATYPE(Library)

class ClientLibraryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theConnectionsFunctionsAreFound_data() {
        QTest::addColumn<Library>("library");
        QTest::addColumn<QByteArray>("function");
        // SQLCancelHandle is left out: ODBC 3.8's, which the connection
        // calls only where the driver manager has it (Wine's has not).
        // clang-format off
        QTest::newRow("PQgetCancel")          << Library::PostgreSQL << QByteArray("PQgetCancel");
        QTest::newRow("PQcancel")             << Library::PostgreSQL << QByteArray("PQcancel");
        QTest::newRow("PQfreeCancel")         << Library::PostgreSQL << QByteArray("PQfreeCancel");
        QTest::newRow("PQsetNoticeProcessor") << Library::PostgreSQL << QByteArray("PQsetNoticeProcessor");
        QTest::newRow("sqlite3_interrupt")    << Library::SQLite     << QByteArray("sqlite3_interrupt");
        QTest::newRow("sqlite3_busy_handler") << Library::SQLite     << QByteArray("sqlite3_busy_handler");
        QTest::newRow("sqlite3_sleep")        << Library::SQLite     << QByteArray("sqlite3_sleep");
        QTest::newRow("SQLCancel")            << Library::Odbc       << QByteArray("SQLCancel");
        // clang-format on
    }
    void theConnectionsFunctionsAreFound() {
        QFETCH(Library, library);
        QFETCH(QByteArray, function);
        QVERIFY(ClientLibrary::resolve(library, function.constData()) != nullptr);
    }

    void anUnknownFunctionIsNull() {
        QVERIFY(ClientLibrary::resolve(Library::SQLite, "sqlite3_no_such_function") == nullptr);
    }
};

QTEST_GUILESS_MAIN(ClientLibraryTest)
#include "ClientLibraryTest.moc"
