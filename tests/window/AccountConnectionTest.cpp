// The window's connection: a server that wants a password gets a login,
// and the password goes nowhere but into the connection.
#include "AccountConnection.h"
#include "Error.h"
#include "FixtureDatabase.h"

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
        QTest::newRow("password asked and given")
            << server << QStringList{noPassword} << 1 << 1 << true;
        QTest::newRow("wrong, then right")
            << server << QStringList{noPassword, wrongPassword} << 2 << 2 << true;
        QTest::newRow("cancelled") << server << QStringList{noPassword} << 0 << 1 << false;
        QTest::newRow("server down: no prompt")
            << server << QStringList{refused} << 1 << 0 << false;
        QTest::newRow("not a server: no prompt")
            << QStringLiteral("sqlite:/nowhere.db") << QStringList{noPassword} << 1 << 0 << false;
    }
    void loginAndRetry() {
        QFETCH(QString, url);
        QFETCH(QStringList, failures);
        QFETCH(int, logins);
        QFETCH(int, prompts);
        QFETCH(bool, opens);
        QStringList asked;
        std::vector<DatabaseUrl> attempts;
        AccountConnection account(
            url,
            [&](const QString& where,
                const QString& user) -> std::optional<AccountConnection::Login> {
                asked << where + u' ' + user;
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
            QCOMPARE(error.message(), failures.last());
            QVERIFY(!account.isOpen());
        }
        QCOMPARE(asked.size(), prompts);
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
