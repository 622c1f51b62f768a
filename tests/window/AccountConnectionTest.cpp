// The window's connection: a server that wants a password gets a login,
// and the password goes nowhere but into the connection.
#include "AccountConnection.h"
#include "Error.h"
#include "FixtureDatabase.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

const QString server = QStringLiteral("postgresql://kim@127.0.0.1:5432/acct");
// The messages libpq and the server gave in a trial against a server with
// password authentication.
const QString noPassword = QStringLiteral(
    "database alias \"Account\" (postgresql://kim@127.0.0.1:5432/acct), opening: QPSQL: Unable to "
    "connect: connection to server at \"127.0.0.1\", port 5432 failed: fe_sendauth: no password "
    "supplied");
const QString wrongPassword = QStringLiteral(
    "database alias \"Account\" (postgresql://kim:***@127.0.0.1:5432/acct), opening: QPSQL: "
    "Unable to connect: connection to server at \"127.0.0.1\", port 5432 failed: FATAL: password "
    "authentication failed for user \"kim\"");
const QString refused = QStringLiteral(
    "database alias \"Account\" (postgresql://kim@127.0.0.1:5432/acct), opening: QPSQL: Unable to "
    "connect: connection to server at \"127.0.0.1\", port 5432 failed: Connection refused");

// The error a connection raises for each of those messages.
Error databaseError(const QString& message) {
    return Error::database(message,
                           message == refused ? Error::Cause::Other : Error::Cause::Authentication);
}

} // namespace

class AccountConnectionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FixtureDatabase> m_db;

private Q_SLOTS:
    void initTestCase() { m_db = std::make_unique<FixtureDatabase>(QStringLiteral("sqlite")); }

    // The connection classifies what the server said (tested against a
    // live server in the connection tests); the window asks for a login
    // only on an authentication failure.
    void loginRefusals() {
        QVERIFY(AccountConnection::isLoginRefusal(databaseError(noPassword)));
        QVERIFY(AccountConnection::isLoginRefusal(databaseError(wrongPassword)));
        QVERIFY(!AccountConnection::isLoginRefusal(databaseError(refused)));
        QVERIFY(!AccountConnection::isLoginRefusal(Error::usage(noPassword)));
    }

    // What the server answers to each attempt, and what the user answers to
    // each login prompt: the connection opens, or the last refusal stands.
    void loginAndRetry_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("failures"); // one per attempt; then it opens
        QTest::addColumn<int>("logins");           // logins the user gives before cancelling
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("reasons"); // each prompt's: wanted or refused
        QTest::newRow("password asked and given")
            << server << QStringList{noPassword} << 1 << 1 << true << "wanted";
        QTest::newRow("wrong, then right") << server << QStringList{noPassword, wrongPassword} << 2
                                           << 2 << true << "wanted refused";
        QTest::newRow("password file's refused")
            << server << QStringList{wrongPassword} << 1 << 1 << true << "refused";
        QTest::newRow("cancelled")
            << server << QStringList{noPassword} << 0 << 1 << false << "wanted";
        QTest::newRow("server down: no prompt")
            << server << QStringList{refused} << 1 << 0 << false << "";
        QTest::newRow("not a server: no prompt")
            << QStringLiteral("sqlite:/nowhere.db") << QStringList{noPassword} << 1 << 0 << false
            << "";
    }
    void loginAndRetry() {
        QFETCH(QString, url);
        QFETCH(QStringList, failures);
        QFETCH(int, logins);
        QFETCH(int, prompts);
        QFETCH(bool, opens);
        QFETCH(QString, reasons);
        QStringList asked;
        QStringList why;
        std::vector<DatabaseUrl> attempts;
        AccountConnection account(
            url,
            [&](const QString& where, const QString& user,
                AccountConnection::LoginReason reason) -> std::optional<AccountConnection::Login> {
                asked << where + u' ' + user;
                why << (reason == AccountConnection::LoginReason::Refused ? "refused" : "wanted");
                if (asked.size() > logins)
                    return std::nullopt;
                return AccountConnection::Login{QStringLiteral("kim"),
                                                QStringLiteral("s3cret%1").arg(asked.size())};
            },
            [&](const DatabaseUrl& attempt, const QString&) {
                attempts.push_back(attempt);
                if (attempts.size() <= size_t(failures.size()))
                    throw databaseError(failures.at(qsizetype(attempts.size() - 1)));
                // The server let us in: any database serves as its connection.
                return std::make_unique<Connection>(DatabaseUrl::parse(m_db->url()),
                                                    QStringLiteral("test"));
            });
        try {
            account.get();
            QVERIFY(opens);
            QVERIFY(account.isOpen());
        } catch (const Error& error) {
            QVERIFY2(!opens, qPrintable(error.message()));
            // A cancelled login is the window's own message: no advice for
            // the command line in the window that asked.
            if (asked.size() > logins)
                QCOMPARE(error.message(),
                         QStringLiteral("the login to %1 was cancelled; press 실행 to give the "
                                        "user name and password again")
                             .arg(server));
            else
                QCOMPARE(error.message(), failures.last());
            QVERIFY(!account.isOpen());
        }
        QCOMPARE(asked.size(), prompts);
        QCOMPARE(why.join(u' '), reasons);
        // The prompt names the server without a password and offers its user.
        for (const QString& prompt : asked)
            QCOMPARE(prompt, server + QStringLiteral(" kim"));
        // Each attempt after a login carries it.
        for (std::size_t i = 1; i < attempts.size(); ++i) {
            QCOMPARE(attempts[i].user(), QStringLiteral("kim"));
            QCOMPARE(attempts[i].password(), QStringLiteral("s3cret%1").arg(i));
            QVERIFY(!attempts[i].redacted().contains(QStringLiteral("s3cret")));
        }
        QCOMPARE(attempts.front().password(), QString());
    }

    // Against the test server, directly and through psqlODBC: a user whose
    // password the alias leaves out gets the login; a wrong password brings
    // it back saying so; the right one opens the connection as that user.
    void loginOnAServer_data() {
        QTest::addColumn<QString>("backend");
        for (const QString& backend : serverBackends())
            QTest::newRow(qPrintable(backend)) << backend;
        if (!qEnvironmentVariableIsSet("JAEMU_TEST_POSTGRESQL"))
            QSKIP("no PostgreSQL test server (JAEMU_TEST_POSTGRESQL)");
    }
    void loginOnAServer() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend, QStringLiteral("login"));
        const QString secret = QStringLiteral("pa;ss}w'ord");
        {
            Connection admin(DatabaseUrl::parse(qEnvironmentVariable("JAEMU_TEST_POSTGRESQL")),
                             QStringLiteral("test"));
            admin.execute(QStringLiteral("DROP ROLE IF EXISTS jaemu_prompt"));
            admin.execute(QStringLiteral("CREATE ROLE jaemu_prompt LOGIN PASSWORD 'pa;ss}w''ord'"));
        }
        // The test database's URL with that user and no password.
        QString url = db.url();
        if (url.startsWith(QLatin1String("odbc:")))
            url.replace(QRegularExpression(QStringLiteral("UID=[^;]*")),
                        QStringLiteral("UID=jaemu_prompt"));
        else
            url.replace(QRegularExpression(QStringLiteral("//[^@/]*@")),
                        QStringLiteral("//jaemu_prompt@"));
        QStringList asked;
        std::vector<AccountConnection::LoginReason> reasons;
        AccountConnection account(
            url,
            [&](const QString& where, const QString& user,
                AccountConnection::LoginReason why) -> std::optional<AccountConnection::Login> {
                asked << where + QStringLiteral(" / ") + user;
                reasons.push_back(why);
                if (asked.size() == 1)
                    return AccountConnection::Login{user, QStringLiteral("wrong")};
                // A right password refused means the role is not what this
                // test made: give up rather than ask for ever.
                if (asked.size() > 2)
                    return std::nullopt;
                return AccountConnection::Login{user, secret};
            });
        try {
            QCOMPARE(
                account.get().select(QStringLiteral("SELECT current_user")).at(0).at(0).toString(),
                QStringLiteral("jaemu_prompt"));
        } catch (const Error& e) {
            QFAIL(qPrintable(e.message()));
        }
        if (asked.isEmpty())
            QSKIP("this server lets jaemu_prompt in without a password");
        QCOMPARE(asked.size(), 2);
        QCOMPARE(reasons, (std::vector{AccountConnection::LoginReason::PasswordWanted,
                                       AccountConnection::LoginReason::Refused}));
        for (const QString& prompt : asked) {
            QVERIFY2(prompt.endsWith(QStringLiteral(" / jaemu_prompt")), qPrintable(prompt));
            QVERIFY2(!prompt.contains(QStringLiteral("wrong")) && !prompt.contains(secret),
                     qPrintable(prompt));
        }
    }

    // Once open, the connection is kept; a broken one is given up.
    void keptUntilBroken() {
        int opened = 0;
        AccountConnection account(m_db->url(), {}, [&](const DatabaseUrl& url, const QString& s) {
            ++opened;
            return std::make_unique<Connection>(url, s);
        });
        Connection& first = account.get();
        QCOMPARE(&account.get(), &first);
        account.dropIfBroken();
        QVERIFY(account.isOpen());
        first.close();
        account.dropIfBroken();
        QVERIFY(!account.isOpen());
        account.get();
        QCOMPARE(opened, 2);
    }
};

QTEST_GUILESS_MAIN(AccountConnectionTest)
#include "AccountConnectionTest.moc"
