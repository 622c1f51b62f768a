// The floor that a command-line export's start is measured against: a
// program with Qt Core and Qt Sql only that opens a SQLite database, runs
// one query and prints its rows, as bench/startup runs it.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: startup_reference SQLITE-FILE QUERY\n";
        return 2;
    }
    int status = 0;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        database.setDatabaseName(arguments.at(1));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QTextStream out(stdout);
        if (!database.open()) {
            QTextStream(stderr) << database.lastError().text() << '\n';
            return 1;
        }
        QSqlQuery query(database);
        if (!query.exec(arguments.at(2))) {
            QTextStream(stderr) << query.lastError().text() << '\n';
            status = 1;
        }
        while (query.next()) {
            const int columns = query.record().count();
            for (int i = 0; i < columns; ++i)
                out << (i ? "\t" : "") << query.value(i).toString();
            out << '\n';
        }
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    return status;
}
