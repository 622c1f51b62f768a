// Database URLs, their redaction, and where the alias "Account" comes from.
#include "DatabaseUrl.h"
#include "AccountAlias.h"
#include "Error.h"

#include <QTemporaryDir>
#include <QtTest>

class DatabaseUrlTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsesTheThreeForms() {
        const DatabaseUrl sqlite = DatabaseUrl::parse(QStringLiteral("sqlite:/tmp/a b.db"));
        QCOMPARE(sqlite.engine(), DatabaseUrl::Engine::SQLite);
        QCOMPARE(sqlite.sqlitePath(), QStringLiteral("/tmp/a b.db"));
        QCOMPARE(sqlite.dialect(), SqlDialect::SQLite);

        const DatabaseUrl pg =
            DatabaseUrl::parse(QStringLiteral("postgresql://kim@db.local:5433/account"));
        QCOMPARE(pg.engine(), DatabaseUrl::Engine::PostgreSQL);
        QCOMPARE(pg.host(), QStringLiteral("db.local"));
        QCOMPARE(pg.port(), 5433);
        QCOMPARE(pg.user(), QStringLiteral("kim"));
        QCOMPARE(pg.databaseName(), QStringLiteral("account"));
        QCOMPARE(DatabaseUrl::parse(QStringLiteral("postgresql://h/d")).port(), -1);

        const DatabaseUrl odbc = DatabaseUrl::parse(QStringLiteral("odbc:DSN=acct;UID=sa"));
        QCOMPARE(odbc.dialect(), SqlDialect::TransactSQL);
        QCOMPARE(odbc.odbcConnectionString(), QStringLiteral("DSN=acct;UID=sa"));
    }

    void rejectsMalformedUrls_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("unknown scheme") << "mysql://h/d";
        QTest::newRow("no file") << "sqlite:";
        QTest::newRow("no database") << "postgresql://host";
        QTest::newRow("no host") << "postgresql:///db";
        QTest::newRow("empty odbc") << "odbc:  ";
        QTest::newRow("bare path") << "/tmp/account.db";
    }
    void rejectsMalformedUrls() {
        QFETCH(QString, url);
        QVERIFY_THROWS_EXCEPTION(Error, DatabaseUrl::parse(url));
    }

    void neverShowsAPassword_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        QTest::newRow("postgresql") << "postgresql://kim:s3cret@h:5432/d"
                                    << "postgresql://kim:***@h:5432/d";
        QTest::newRow("odbc PWD") << "odbc:DSN=a;UID=sa;PWD=s3cret;X=1"
                                  << "odbc:DSN=a;UID=sa;PWD=***;X=1";
        QTest::newRow("odbc braces") << "odbc:Driver={FreeTDS};Password={s3;cret}"
                                     << "odbc:Driver={FreeTDS};Password=***";
    }
    void neverShowsAPassword() {
        QFETCH(QString, url);
        QFETCH(QString, shown);
        QCOMPARE(DatabaseUrl::parse(url).redacted(), shown);
    }

    // Command line, then environment, then the user's file, then the system's
    // file (not writable here), then the embedded default.
    void aliasResolutionOrder() {
        QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        qputenv("XDG_DATA_HOME", (dir.path() + QStringLiteral("/data")).toUtf8());
        qunsetenv("ACCOUNT_DB");

        AliasResolution r = AccountAlias::resolve({});
        const bool systemFileSet = QFile::exists(AccountAlias::systemConfigFile());
        if (!systemFileSet) {
            QVERIFY(r.isEmbeddedDefault);
            QCOMPARE(r.url, QStringLiteral("sqlite:") + dir.path() +
                                QStringLiteral("/data/jaemu/account.db"));
        }

        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/jaemu")));
        QFile ini(dir.path() + QStringLiteral("/jaemu/aliases.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Account]\nurl=postgresql://h/fromfile\n");
        ini.close();
        r = AccountAlias::resolve({});
        QCOMPARE(r.url, QStringLiteral("postgresql://h/fromfile"));
        QCOMPARE(r.source, ini.fileName());

        qputenv("ACCOUNT_DB", "sqlite:/env.db");
        QCOMPARE(AccountAlias::resolve({}).url, QStringLiteral("sqlite:/env.db"));
        QCOMPARE(AccountAlias::resolve(QStringLiteral("sqlite:/cli.db")).url,
                 QStringLiteral("sqlite:/cli.db"));
        qunsetenv("ACCOUNT_DB");
    }
};

QTEST_GUILESS_MAIN(DatabaseUrlTest)
#include "DatabaseUrlTest.moc"
