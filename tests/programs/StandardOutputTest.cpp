// What a program writes to standard output is, byte for byte, what it
// writes to a file with --output: a redirected standard output must not
// turn csv's "\r\n" into "\r\r\n" or txt's "\n" into "\r\n" (the C runtime's
// text mode on Windows).
#include "FixtureDatabase.h"
#include "ProgramRun.h"

#include <QTemporaryDir>
#include <QtTest>

// Runs the programs against one SQLite fixture with standard output redirected into a file, then
// again with --output, and compares the two files byte for byte. initTestCase fills the database
// once and the data rows share its url, so they differ only in program and arguments. Both sides
// are read back from disk as raw bytes, since text decoded on the way could hide a changed line
// end. The branch list takes another path: it runs once, is checked for carriage returns and ends
// there.
class StandardOutputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FixtureDatabase> m_db;
    QTemporaryDir m_dir;

    static QByteArray contentOf(const QString& path) {
        QFile file(path);
        // A file that cannot be opened reads as empty. The test therefore checks that the first
        // content is not empty before it compares, or two missing files would count as equal.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_db = std::make_unique<FixtureDatabase>(QStringLiteral("sqlite"));
        m_db->addBranches({QStringLiteral("본사/서울"), QStringLiteral("부산지점/부산")});
        m_db->addAccounts({{QStringLiteral("40201001000"), QStringLiteral("상품매출")}});
        m_db->addEntries({{QStringLiteral("40201001000"), {}, 1500}});
    }

    void standardOutputHoldsTheFileBytes_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        const QStringList month{"--year", "2026", "--month", "1", "--format"};
        QTest::newRow("incstmt csv") << INCSTMT_PATH << month + QStringList{"csv"};
        QTest::newRow("incstmt txt") << INCSTMT_PATH << month + QStringList{"txt"};
        QTest::newRow("balstmt json") << BALSTMT_PATH << month + QStringList{"json"};
        QTest::newRow("incstmt branches") << INCSTMT_PATH << QStringList{"--list-branches"};
    }
    void standardOutputHoldsTheFileBytes() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        // The row's tag names its files, with dashes for blanks: "incstmt csv" writes
        // incstmt-csv.out and incstmt-csv.file, so no row reads what another row wrote.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        const QStringList common = QStringList{"--database", m_db->url()} + arguments;

        ProgramRunOptions redirected;
        redirected.standardOutputFile = m_dir.filePath(tag + QStringLiteral(".out"));
        const ProgramRun toOutput = runProgram(program, common, redirected);
        QVERIFY2(toOutput.exitCode == 0, qPrintable(toOutput.err));
        const QByteArray standardOutput = contentOf(redirected.standardOutputFile);
        QVERIFY(!standardOutput.isEmpty());
        QVERIFY2(!standardOutput.contains("\r\r\n"), standardOutput.constData());

        if (arguments.contains(QStringLiteral("--list-branches"))) {
            // No --output here: the lines end as on Linux.
            QVERIFY2(!standardOutput.contains('\r'), standardOutput.constData());
            return;
        }
        const QString file = m_dir.filePath(tag + QStringLiteral(".file"));
        const ProgramRun toFile = runProgram(program, common + QStringList{"--output", file});
        QVERIFY2(toFile.exitCode == 0, qPrintable(toFile.err));
        QCOMPARE(standardOutput, contentOf(file));
    }
};

QTEST_GUILESS_MAIN(StandardOutputTest)
#include "StandardOutputTest.moc"
