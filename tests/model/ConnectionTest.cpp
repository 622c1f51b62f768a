// One connection on every engine the tests have, PostgreSQL through ODBC
// included: the dialect it speaks, texts in and out unchanged, a bounded
// lock wait, a lost server, a refused login and a password given at run
// time, and libpq's URL options.
#include "BranchList.h"
#include "Error.h"
#include "FixtureDatabase.h"
#include "StatementRun.h"

#include <QtTest>

namespace {

bool isPostgres(const QString& backend) {
    return backend != QLatin1String("sqlite");
}

void serverRows() {
    QTest::addColumn<QString>("backend");
    for (const QString& backend : testBackends())
        if (isPostgres(backend))
            QTest::newRow(qPrintable(backend)) << backend;
    if (!qEnvironmentVariableIsSet("JAEMU_TEST_POSTGRESQL"))
        QSKIP("no PostgreSQL test server (JAEMU_TEST_POSTGRESQL)");
}

Connection adminConnection() {
    return Connection(DatabaseUrl::parse(qEnvironmentVariable("JAEMU_TEST_POSTGRESQL")),
                      QStringLiteral("JAEMU_TEST_POSTGRESQL"));
}

// `url` of the test database with another user and no password.
QString asUser(const QString& url, const QString& user) {
    if (url.startsWith(QLatin1String("odbc:"))) {
        QString text = url;
        text.replace(QRegularExpression(QStringLiteral("UID=[^;]*")),
                     QStringLiteral("UID=") + user);
        return text;
    }
    QString text = url;
    text.replace(QRegularExpression(QStringLiteral("//[^@/]*@")),
                 QStringLiteral("//") + user + u'@');
    return text;
}

StatementDescriptor probeStatement() {
    StatementDescriptor d;
    d.program = QStringLiteral("probe");
    d.branchSelects = QStringLiteral(
        "SELECT AC_CODE = '41600000000', CR00 = 0, CR01 = SUM(CR_AMT)\n"
        "FROM   ACCOUNT_JEN_AA\n"
        "WHERE  (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd) AND KUBUN_BON = "
        ":tbKubun_Bon\n");
    return d;
}

// Characters that a careless layer would lose or change: Hangul, quotes,
// SQL text, control characters, a character outside the BMP, and a name
// as long as the column takes (90).
const QStringList awkwardTexts = {
    QStringLiteral("상품매출"),
    QStringLiteral("O'Brien \"따옴표\" `tick`"),
    QStringLiteral("'; DROP TABLE TEST_AC_CODE; --"),
    QStringLiteral("줄\n바꿈\r\t탭 \x1b[31m색\x1b[0m \\ 역슬래시"),
    QStringLiteral("=SUM(A1) +1 -1 @x 😀"),
    QString(90, QChar(0xAC00)),
};

} // namespace

class ConnectionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Over ODBC the driver's server decides the dialect, not the scheme.
    void speaksTheServersDialect_data() { backendRows(); }
    void speaksTheServersDialect() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        const SqlDialect expected =
            backend == QLatin1String("sqlite") ? SqlDialect::SQLite : SqlDialect::PostgreSQL;
        QCOMPARE(db.connection().dialect(), expected);
        // The branch list concatenates texts: Transact-SQL's '+' on
        // PostgreSQL failed with "operator does not exist: text + unknown".
        db.addBranches({QStringLiteral("본사/서울")});
        QCOMPARE(db.select(BranchList::sql()).at(0).at(1).toString(), QStringLiteral("본사/서울"));
    }

    // Texts go in as parameters and come back byte for byte; NULL stays NULL.
    void textsComeBackUnchanged_data() { backendRows(); }
    void textsComeBackUnchanged() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        for (qsizetype i = 0; i < awkwardTexts.size(); ++i)
            db.addAccount({QStringLiteral("101010") + QString::number(i).rightJustified(2, u'0') +
                               QStringLiteral("000"),
                           awkwardTexts.at(i)});
        db.connection().execute(
            QStringLiteral("UPDATE TEST_AC_CODE SET AC_NAME = :none WHERE AC_CODE = :code"),
            {{QStringLiteral("none"), QVariant(QMetaType::fromType<QString>())},
             {QStringLiteral("code"), QStringLiteral("10101000000")}});
        const auto rows = db.select(QStringLiteral(
            "SELECT AC_CODE, AC_NAME_GITA, AC_NAME FROM TEST_AC_CODE ORDER BY AC_CODE"));
        QCOMPARE(qsizetype(rows.size()), awkwardTexts.size());
        for (qsizetype i = 0; i < awkwardTexts.size(); ++i) {
            QCOMPARE(rows[size_t(i)].at(1).toString().toUtf8(), awkwardTexts.at(i).toUtf8());
            QCOMPARE(rows[size_t(i)].at(2).isNull(), i == 0);
        }
    }

    // A client that holds the lock and hangs makes the others wait a
    // bounded time, then fail with a line that says why.
    void lockWaitIsBounded_data() { backendRows(); }
    void lockWaitIsBounded() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        auto held = TransactionGuard::lockingTable(db.connection(), QStringLiteral("TEST_AC_CODE"));
        Connection::Options impatient;
        impatient.lockTimeoutSeconds = 1;
        Connection other(DatabaseUrl::parse(db.url()), QStringLiteral("second client"), impatient);
        try {
            auto waiting = TransactionGuard::lockingTable(other, QStringLiteral("TEST_AC_CODE"));
            QFAIL("the lock was granted twice");
        } catch (const Error& e) {
            QCOMPARE(e.cause(), Error::Cause::LockTimeout);
            QVERIFY2(
                e.message().contains(QStringLiteral("another client holds the account tables")),
                qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("ACCOUNT_DB_LOCK_TIMEOUT")),
                     qPrintable(e.message()));
        }
        QVERIFY(!other.inTransaction());
    }

    // The server drops the connection in the middle of a command: one
    // error naming the step, and the next command, once the server takes
    // connections again, is right.
    void lostServerFailsOnceThenWorks_data() { serverRows(); }
    void lostServerFailsOnceThenWorks() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend, QStringLiteral("lost"));
        db.addBranches({QStringLiteral("본사/서울")});
        db.addAccount({QStringLiteral("10101001000"), QStringLiteral("현금")});
        db.addEntry({QStringLiteral("10101001000"), 700, 0});
        const StatementRows before = db.runStatement(probeStatement(), "2026", "12");
        const qint64 pid =
            db.select(QStringLiteral("SELECT pg_backend_pid()")).at(0).at(0).toLongLong();
        adminConnection().select(QStringLiteral("SELECT pg_terminate_backend(:pid)"),
                                 {{QStringLiteral("pid"), pid}});
        try {
            db.runStatement(probeStatement(), "2026", "12");
            QFAIL("ran on a terminated connection");
        } catch (const Error& e) {
            QCOMPARE(e.cause(), Error::Cause::ConnectionLost);
            QVERIFY2(
                e.message().contains(QStringLiteral("connection to the database server was lost")),
                qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("starting a transaction")) ||
                         e.message().contains(QStringLiteral("asking for one snapshot")),
                     qPrintable(e.message()));
        }
        QVERIFY(!db.connection().inTransaction());
        QCOMPARE(describeRows(db.runStatement(probeStatement(), "2026", "12")),
                 describeRows(before));
    }

    // A server that wants a password which was not given, or refuses the
    // one given, says so by Cause::Authentication; a user and password
    // given at run time open the connection, and no message shows them.
    void loginIsRefusedOrTakenAtRunTime_data() { serverRows(); }
    void loginIsRefusedOrTakenAtRunTime() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend, QStringLiteral("login"));
        const QString secret = QStringLiteral("s p;}'\\x{");
        {
            Connection admin = adminConnection();
            admin.execute(QStringLiteral("DROP ROLE IF EXISTS jaemu_login"));
            QString literal = secret;
            literal.replace(u'\'', QStringLiteral("''"));
            admin.execute(
                QStringLiteral("CREATE ROLE jaemu_login LOGIN PASSWORD '%1'").arg(literal));
        }
        const DatabaseUrl url = DatabaseUrl::parse(asUser(db.url(), QStringLiteral("jaemu_login")));
        try {
            Connection none(url, QStringLiteral("test"));
            QSKIP("this server lets jaemu_login in without a password");
        } catch (const Error& e) {
            QCOMPARE(e.cause(), Error::Cause::Authentication);
            QVERIFY(e.authenticationFailed());
            // What to do, not only what failed.
            const QString advice = backend == QLatin1String("postgresql")
                                       ? QStringLiteral("give the password in PGPASSWORD")
                                       : QStringLiteral("UID={...};PWD={...}");
            QVERIFY2(e.message().contains(advice), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("login")), qPrintable(e.message()));
        }
        const QString wrong = QStringLiteral("Wr0ng;pass}word");
        try {
            Connection refused(url, QStringLiteral("test"),
                               {Connection::Mode::ExistingDatabase,
                                Credentials{QStringLiteral("jaemu_login"), wrong},
                                0,
                                false,
                                {}});
            QFAIL("a wrong password was taken");
        } catch (const Error& e) {
            QVERIFY2(e.cause() == Error::Cause::Authentication, qPrintable(e.message()));
            QVERIFY2(!e.message().contains(QStringLiteral("Wr0ng")), qPrintable(e.message()));
        }
        Connection taken(url, QStringLiteral("test"),
                         {Connection::Mode::ExistingDatabase,
                          Credentials{QStringLiteral("jaemu_login"), secret},
                          0,
                          false,
                          {}});
        QCOMPARE(taken.dialect(), SqlDialect::PostgreSQL);
        QCOMPARE(taken.select(QStringLiteral("SELECT current_user")).at(0).at(0).toString(),
                 QStringLiteral("jaemu_login"));
        try {
            taken.select(QStringLiteral("SELECT * FROM no_such_table"));
            QFAIL("selected from a missing table");
        } catch (const Error& e) {
            QVERIFY2(!e.message().contains(QStringLiteral("s p;")), qPrintable(e.message()));
            QVERIFY2(!e.message().contains(QStringLiteral("}'\\x")), qPrintable(e.message()));
        }
    }

    // libpq's options in the URL reach libpq; none is dropped.
    void postgresUrlOptionsReachLibpq() {
        if (!testBackends().contains(QStringLiteral("postgresql")))
            QSKIP("no PostgreSQL test server (JAEMU_TEST_POSTGRESQL)");
        const QString base = testUrl(QStringLiteral("postgresql"));
        Connection named(
            DatabaseUrl::parse(base + QStringLiteral("?application_name=jaemu%20options"
                                                     "&connect_timeout=5")),
            QStringLiteral("test"));
        QCOMPARE(named.select(QStringLiteral("SELECT current_setting('application_name')"))
                     .at(0)
                     .at(0)
                     .toString(),
                 QStringLiteral("jaemu options"));
        // The test server speaks no SSL: a URL that requires it must fail,
        // not connect in plain text.
        try {
            Connection secure(DatabaseUrl::parse(base + QStringLiteral("?sslmode=require")),
                              QStringLiteral("test"));
            QFAIL("connected in plain text although the URL requires SSL");
        } catch (const Error& e) {
            QVERIFY2(e.message().contains(QStringLiteral("SSL")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("sslmode=require")),
                     qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(ConnectionTest)
#include "ConnectionTest.moc"
