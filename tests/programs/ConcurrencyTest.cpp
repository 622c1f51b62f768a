// The programs side by side on one database, per engine: runs at the same
// time give the statements of runs alone; a run killed while it reads, or
// whose server connection is cut, leaves nothing behind, and the next run
// is right.
#include "DemoCompany.h"
#include "FixtureDatabase.h"
#include "ProgramRun.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

namespace {

const char* const programs[] = {INCSTMT_PATH, BALSTMT_PATH, MFGSTMT_PATH};

QStringList statementArguments(const QString& url) {
    return {QStringLiteral("--database"), url,       QStringLiteral("--year"),
            QStringLiteral("2026"),       "--month", QStringLiteral("3"),
            QStringLiteral("--format"),   "csv"};
}

// A small demo company: enough lines that every statement has rows.
void fillCompany(FixtureDatabase& db) {
    DemoOptions demo;
    demo.seed = 7;
    demo.entries = 2000;
    demo.fromYear = 2025;
    demo.today = QDate(2026, 3, 31);
    DemoCompany(demo).write(db.connection());
}

// What each program prints when it runs alone.
QStringList referenceOutputs(const QString& url) {
    QStringList outputs;
    for (const char* program : programs) {
        const ProgramRun r = runProgram(QLatin1String(program), statementArguments(url));
        if (r.exitCode != 0)
            qFatal("reference run failed: %s", qPrintable(r.err));
        outputs << r.out;
    }
    return outputs;
}

// TEST_AC_CODE outside a command: no heading row, balance types "99",
// links the filler.
int rowsNotAtRest(FixtureDatabase& db) {
    return db.count(QStringLiteral(
        "SERIAL_NO IS NULL OR JAN_CHECK <> '99' OR THE_CODE <> '123456789012' OR CODE_MOVECODE "
        "<> '123456789012' OR CODE_TWOMOVE <> '123456789012' OR CODE_THREEMOVE <> "
        "'123456789012'"));
}

std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("ACCOUNT_DB"));
    process->setProcessEnvironment(env);
    process->start(program, arguments);
    process->waitForStarted();
    return process;
}

// Whether some client holds the lock a command takes (the write lock of the
// SQLite file, the lock on TEST_AC_CODE on PostgreSQL), asked without
// waiting.
class LockProbe {
public:
    LockProbe(const QString& backend, const QString& url) : m_sqlite(backend == "sqlite") {
        if (m_sqlite) {
            m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
            m_db.setDatabaseName(url.mid(7));
            m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            m_db.open();
        } else {
            // pg_class names the tables of the database it is asked in.
            m_admin =
                std::make_unique<Connection>(DatabaseUrl::parse(url), QStringLiteral("probe"));
        }
    }
    ~LockProbe() {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    }

    // `mode`: the PostgreSQL lock mode to look for.
    bool held(const QString& mode = QStringLiteral("ShareRowExclusiveLock")) {
        if (m_sqlite) {
            QSqlQuery begin(m_db);
            if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
                return true;
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
            return false;
        }
        return m_admin
                   ->select(QStringLiteral(
                                "SELECT COUNT(*) FROM pg_locks l JOIN pg_class c ON c.oid = "
                                "l.relation WHERE c.relname = 'test_ac_code' AND l.granted AND "
                                "l.mode = :mode AND l.database = (SELECT oid FROM pg_database "
                                "WHERE datname = current_database())"),
                            {{QStringLiteral("mode"), mode}})
                   .at(0)
                   .at(0)
                   .toInt() > 0;
    }

    // Whether a run is inside its transaction, reading the account master:
    // on PostgreSQL its share lock on TEST_AC_CODE; a SQLite reader shows
    // nothing to another connection, so there the run is taken to be
    // reading once `started` milliseconds have passed.
    bool reading(const QElapsedTimer& sinceStart, int started) {
        if (m_sqlite)
            return sinceStart.elapsed() >= started;
        return held(QStringLiteral("AccessShareLock"));
    }

    Connection& admin() { return *m_admin; }

private:
    bool m_sqlite;
    QSqlDatabase m_db;
    std::unique_ptr<Connection> m_admin;
};

// Polls `condition` every few milliseconds while `process` runs; true when
// it held before the process ended (at most 30 s).
template <typename Condition> bool whileRunning(QProcess& process, Condition condition) {
    QElapsedTimer timer;
    timer.start();
    while (process.state() == QProcess::Running && timer.elapsed() < 30000) {
        if (condition())
            return true;
        process.waitForFinished(3);
    }
    return false;
}

QString engineWithApplicationName(const QString& backend, const QString& url, const QString& name) {
    if (backend == QLatin1String("odbc-postgresql"))
        return url + QStringLiteral(";pqopt={application_name=%1}").arg(name);
    return url + QStringLiteral("?application_name=%1").arg(name);
}

} // namespace

class ConcurrencyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rounds of the three programs twice each at once, with acctdb reset
    // and check alongside: every statement equals the one run alone.
    void runsAtOnceEqualRunsAlone_data() { backendRows(); }
    void runsAtOnceEqualRunsAlone() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend, QStringLiteral("together"));
        fillCompany(db);
        const QStringList alone = referenceOutputs(db.url());
        int runs = 0;
        for (int round = 0; round < 2; ++round) {
            std::vector<std::pair<int, std::unique_ptr<QProcess>>> running;
            for (int copy = 0; copy < 2; ++copy)
                for (int p = 0; p < 3; ++p)
                    running.emplace_back(
                        p, start(QLatin1String(programs[p]), statementArguments(db.url())));
            const QStringList database{QStringLiteral("--database"), db.url()};
            auto reset = start(QStringLiteral(ACCTDB_PATH), database + QStringList{"reset"});
            auto check = start(QStringLiteral(ACCTDB_PATH), database + QStringList{"check"});
            for (auto& [p, process] : running) {
                QVERIFY(process->waitForFinished(60000));
                QVERIFY2(process->exitCode() == 0, process->readAllStandardError().constData());
                QVERIFY2(QString::fromUtf8(process->readAllStandardOutput()) == alone.at(p),
                         programs[p]);
                ++runs;
            }
            QVERIFY(reset->waitForFinished(60000));
            QCOMPARE(reset->exitCode(), 0);
            QVERIFY(check->waitForFinished(60000));
            // Its one line of what it checked, and no warning of a prepared form.
            const QByteArray said = check->readAllStandardError();
            QVERIFY2(said.startsWith("acctdb: checked ") && said.count('\n') == 1,
                     ("check saw the prepared form: " + said).constData());
        }
        QCOMPARE(runs, 12);
        QCOMPARE(rowsNotAtRest(db), 0);
    }

    // acctdb demo --replace drops and makes the three tables again while
    // statements run: each statement, started with the rewrite or while it
    // holds the tables, waits for it and then reads the new tables whole
    // (the same company, so the same statement as run alone), never a
    // deadlock, never an empty branch list; the rewrite itself succeeds.
    void rewritesWhileStatementsRunNeverDeadlock_data() { backendRows(); }
    void rewritesWhileStatementsRunNeverDeadlock() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend, QStringLiteral("rewrites"));
        const QStringList replace{QStringLiteral("--database"),
                                  db.url(),
                                  QStringLiteral("demo"),
                                  QStringLiteral("--replace"),
                                  QStringLiteral("--seed=7"),
                                  QStringLiteral("--entries=30000"),
                                  QStringLiteral("--from-year=2026")};
        const ProgramRun first = runProgram(QStringLiteral(ACCTDB_PATH), replace);
        QVERIFY2(first.exitCode == 0, qPrintable(first.err));
        const QStringList alone = referenceOutputs(db.url());
        LockProbe probe(backend, db.url());
        int runs = 0;
        int failures = 0;
        QStringList failed;
        for (int round = 0; round < 4; ++round) {
            auto rewrite = start(QStringLiteral(ACCTDB_PATH), replace);
            std::vector<std::pair<int, std::unique_ptr<QProcess>>> running;
            // Three with the rewrite's start, three while it holds the tables.
            for (int p = 0; p < 3; ++p)
                running.emplace_back(
                    p, start(QLatin1String(programs[p]), statementArguments(db.url())));
            whileRunning(*rewrite,
                         [&] { return probe.held(QStringLiteral("AccessExclusiveLock")); });
            for (int p = 0; p < 3; ++p)
                running.emplace_back(
                    p, start(QLatin1String(programs[p]), statementArguments(db.url())));
            QVERIFY(rewrite->waitForFinished(120000));
            const QByteArray rewriteErr = rewrite->readAllStandardError();
            QVERIFY2(rewrite->exitCode() == 0, rewriteErr.constData());
            for (auto& [p, process] : running) {
                QVERIFY(process->waitForFinished(120000));
                ++runs;
                const QString out = QString::fromUtf8(process->readAllStandardOutput());
                if (process->exitCode() != 0 || out != alone.at(p)) {
                    ++failures;
                    failed << QString::fromUtf8(process->readAllStandardError()).trimmed();
                }
            }
        }
        qInfo("%s: %d statements beside 4 rewrites, %d failed", qPrintable(backend), runs,
              failures);
        QVERIFY2(failures == 0, qPrintable(failed.join(u'\n')));
        QCOMPARE(runs, 24);
    }

    // A run killed (SIGKILL) while it reads, and an acctdb demo killed
    // while it rewrites the tables: the server or the file rolls their work
    // back, the account master is at rest and the next run of each program
    // equals the run before the kills.
    void killedRunsLeaveNothingBehind_data() { backendRows(); }
    void killedRunsLeaveNothingBehind() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend, QStringLiteral("killed"));
        fillCompany(db);
        const QStringList before = referenceOutputs(db.url());
        LockProbe probe(backend, db.url());
        int killedHoldingTheLock = 0;
        for (int k = 0; k < 6; ++k) {
            QElapsedTimer sinceStart;
            sinceStart.start();
            auto run = start(QLatin1String(programs[k % 3]), statementArguments(db.url()));
            if (whileRunning(*run, [&] { return probe.reading(sinceStart, 20 + 15 * k); })) {
                run->kill();
                ++killedHoldingTheLock;
            }
            run->waitForFinished(30000);
        }
        DemoOptions demo;
        auto rewrite = start(QStringLiteral(ACCTDB_PATH),
                             {QStringLiteral("--database"), db.url(), QStringLiteral("demo"),
                              QStringLiteral("--replace"), QStringLiteral("--seed=99"),
                              QStringLiteral("--entries=200000")});
        const bool demoKilled = whileRunning(
            *rewrite, [&] { return probe.held(QStringLiteral("AccessExclusiveLock")); });
        rewrite->kill();
        rewrite->waitForFinished(30000);
        qInfo("%s: %d of 6 runs killed while they read; demo killed mid-rewrite: %s",
              qPrintable(backend), killedHoldingTheLock, demoKilled ? "yes" : "no");
        QVERIFY(killedHoldingTheLock > 0);
        QVERIFY(demoKilled);
        QCOMPARE(rowsNotAtRest(db), 0);
        QCOMPARE(referenceOutputs(db.url()), before);
    }

    // The server drops a program's connection while the program waits for
    // a lock (another client rewrites the account master, as acctdb demo
    // does): one line naming the step, nothing else on standard error, and
    // the next run is right.
    void lostConnectionIsOneLineAndTheNextRunIsRight_data() {
        QTest::addColumn<QString>("backend");
        for (const QString& backend : serverBackends())
            QTest::newRow(qPrintable(backend)) << backend;
        if (!qEnvironmentVariableIsSet("JAEMU_TEST_POSTGRESQL"))
            QSKIP("no PostgreSQL test server (JAEMU_TEST_POSTGRESQL)");
    }
    void lostConnectionIsOneLineAndTheNextRunIsRight() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend, QStringLiteral("killed"));
        fillCompany(db);
        const QStringList before = referenceOutputs(db.url());
        LockProbe probe(backend, db.url());
        const QString name =
            QStringLiteral("jaemu_lost_") + QString::number(QCoreApplication::applicationPid());
        std::unique_ptr<QProcess> run;
        {
            auto held = TransactionGuard::withoutTableLock(db.connection());
            db.connection().execute(
                QStringLiteral("LOCK TABLE TEST_AC_CODE IN ACCESS EXCLUSIVE MODE"));
            run = start(QStringLiteral(INCSTMT_PATH),
                        statementArguments(engineWithApplicationName(backend, db.url(), name)));
            const auto waiting = [&] {
                return probe.admin()
                           .select(QStringLiteral("SELECT pg_terminate_backend(pid) FROM "
                                                  "pg_stat_activity WHERE application_name = "
                                                  ":name AND wait_event_type = 'Lock'"),
                                   {{QStringLiteral("name"), name}})
                           .size() > 0;
            };
            QVERIFY(whileRunning(*run, waiting));
            QVERIFY(run->waitForFinished(30000));
        }
        const QString err = QString::fromUtf8(run->readAllStandardError());
        QCOMPARE(run->exitCode(), 1);
        QCOMPARE(err.count(u'\n'), 1);
        QVERIFY2(err.contains(QStringLiteral("TEST_AC_CODE")), qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("connection to the database server was lost")),
                 qPrintable(err));
        QCOMPARE(rowsNotAtRest(db), 0);
        QCOMPARE(referenceOutputs(db.url()), before);
    }
};

QTEST_GUILESS_MAIN(ConcurrencyTest)
#include "ConcurrencyTest.moc"
