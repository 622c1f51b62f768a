// The company header's sources: the [Company] section of the alias file,
// read as strictly as the rest of the file (each odd file one clear line
// naming the file and line), and the fiscal period's number.
#include "AccountAlias.h"
#include "Error.h"
#include "Period.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray account = "[Account]\nurl = sqlite:/tmp/a.db\n";

} // namespace

// The rows of aliasFileCompanySection_data() each become a real file that is read back through
// AccountAlias::readFile(); the other two tests build CompanyHeader values in memory and touch no
// file. Qt Test pairs a test with its table by the _data suffix and runs it once per row.
class CompanyHeaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What a file gives, or the line that refuses it: "" for a file read.
    void aliasFileCompanySection_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        // Zero can stand for "none" because a year 0000 is itself refused, in the row "year zero".
        QTest::addColumn<int>("firstFiscalYear"); // 0: none
        // Joined straight onto the file's path, so each non-empty text starts with its own comma
        // or space.
        QTest::addColumn<QString>("refusal");     // what the message says after the file
        // 100 characters of three UTF-8 bytes each, 300 bytes in all: a limit counted in bytes
        // would refuse the row that must pass.
        const QByteArray longName = QString(CompanyHeader::longestName, QChar(0xc7ac)).toUtf8();
        QTest::newRow("no [Company]") << account << "" << 0 << "";
        QTest::newRow("name and year")
            << account + "[Company]\nname = 주식회사 재무\nfirst_fiscal_year = 2022\n"
            << "주식회사 재무" << 2022 << "";
        QTest::newRow("before [Account], keys in any case, quoted")
            << "[company]\nNAME = \"(주) 재무\"\nFirst_Fiscal_Year=\"2022\"\n" + account
            << "(주) 재무" << 2022 << "";
        QTest::newRow("name only") << account + "[Company]\nname = 재무\n"
                                   << "재무" << 0 << "";
        QTest::newRow("year only") << account + "[Company]\nfirst_fiscal_year = 1999\n"
                                   << "" << 1999 << "";
        QTest::newRow("a name of the longest length")
            << account + "[Company]\nname = " + longName + "\n"
            << QString::fromUtf8(longName) << 0 << "";
        QTest::newRow("empty section") << account + "[Company]\n"
                                       << "" << 0 << "";
        QTest::newRow("section twice")
            << account + "[Company]\nname = 재무\n[Company]\nfirst_fiscal_year = 2022\n"
            << "" << 0 << ", line 5: a second [Company] section; give it once";
        QTest::newRow("name twice") << account + "[Company]\nname = 재무\nname = 재무2\n"
                                    << "" << 0 << ", line 5: [Company] has a second name";
        // Keys match in any case, so the second spelling is the same key; the message repeats it
        // as the file writes it.
        QTest::newRow("year twice")
            << account + "[Company]\nfirst_fiscal_year = 2022\nFIRST_FISCAL_YEAR = 2023\n"
            << "" << 0 << ", line 5: [Company] has a second FIRST_FISCAL_YEAR";
        QTest::newRow("unknown key")
            << account + "[Company]\nnmae = 재무\n"
            << "" << 0
            << ", line 4: [Company] has no key \"nmae\"; its keys are name and first_fiscal_year";
        QTest::newRow("control character in the name")
            << account + "[Company]\nname = 재\x01무\n"
            << "" << 0 << ", line 4: the company name holds a control character";
        QTest::newRow("tab in the name")
            << account + "[Company]\nname = 재\t무\n"
            << "" << 0 << ", line 4: the company name holds a control character";
        QTest::newRow("escape in the name")
            << account + "[Company]\nname = \x1b]0;x\x07\n"
            << "" << 0 << ", line 4: the company name holds a control character";
        // One character over: with the longest-name row above, this pins the limit from both
        // sides.
        QTest::newRow("name too long")
            << account + "[Company]\nname = " + longName + "x\n"
            << "" << 0 << ", line 4: the company name is longer than 100 characters";
        QTest::newRow("empty name") << account + "[Company]\nname =\n"
                                    << "" << 0 << ", line 4: the company name is empty";
        // Quotes come off before the check for emptiness, so two quoted blanks are no name.
        QTest::newRow("blank quoted name") << account + "[Company]\nname = \"  \"\n"
                                           << "" << 0 << ", line 4: the company name is empty";
        QTest::newRow("year of two digits")
            << account + "[Company]\nfirst_fiscal_year = 22\n"
            << "" << 0 << ", line 4: first_fiscal_year \"22\" is not a year of four digits";
        QTest::newRow("year not a number")
            << account + "[Company]\nfirst_fiscal_year = 20x2\n"
            << "" << 0 << ", line 4: first_fiscal_year \"20x2\" is not a year of four digits";
        QTest::newRow("year with a fraction")
            << account + "[Company]\nfirst_fiscal_year = 2022.5\n"
            << "" << 0 << ", line 4: first_fiscal_year \"2022.5\" is not a year of four digits";
        // Four digits, so the form is right and the wording is the shorter "is not a year", which
        // the empty value shares.
        QTest::newRow("year zero")
            << account + "[Company]\nfirst_fiscal_year = 0000\n"
            << "" << 0 << ", line 4: first_fiscal_year \"0000\" is not a year";
        QTest::newRow("empty year") << account + "[Company]\nfirst_fiscal_year =\n"
                                    << "" << 0 << ", line 4: first_fiscal_year \"\" is not a year";
        // The section does not stand in for the alias.
        QTest::newRow("[Company] without [Account]") << QByteArray("[Company]\nname = 재무\n") << ""
                                                     << 0 << " has no url in section [Account]";
    }
    void aliasFileCompanySection() {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(int, firstFiscalYear);
        QFETCH(QString, refusal);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("aliases.ini"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The byte count and the close() matter: QFile buffers, and the reader opens the file by
        // its path, so unflushed content could be missed.
        QCOMPARE(out.write(content), content.size());
        out.close();
        try {
            const AccountAlias::FileContent read = AccountAlias::readFile(file);
            // Reached only when readFile() returned; a row that expects a refusal fails here and
            // prints the one it waited for.
            QVERIFY2(refusal.isEmpty(),
                     qPrintable(QStringLiteral("read, not refused: ") + refusal));
            QCOMPARE(read.url, QStringLiteral("sqlite:/tmp/a.db"));
            QCOMPARE(read.company.name, name);
            QCOMPARE(read.company.firstFiscalYear.value_or(0), firstFiscalYear);
            if (firstFiscalYear) {
                // Where the year was given, for the message that refuses it.
                QVERIFY2(read.company.firstFiscalYearSource.startsWith(
                             QStringLiteral("alias file %1, line ").arg(file)),
                         qPrintable(read.company.firstFiscalYearSource));
            }
        } catch (const Error& e) {
            QVERIFY2(!refusal.isEmpty(), qPrintable(e.message()));
            QCOMPARE(e.kind(), Error::Kind::Input);
            QVERIFY2(e.message().startsWith(QStringLiteral("alias file ") + file + refusal),
                     qPrintable(e.message()));
            QVERIFY(!e.message().contains(u'\n'));
            // The escape row feeds this byte in; a message that echoed the name would send it on
            // to the terminal.
            QVERIFY(!e.message().contains(QChar(0x1b)));
        }
    }

    void periodNumberCountsFromTheFirstFiscalYear() {
        CompanyHeader company;
        QCOMPARE(company.periodNumber(2026), std::nullopt);
        company.firstFiscalYear = 2022;
        company.firstFiscalYearSource = QStringLiteral("--first-fiscal-year");
        QCOMPARE(company.periodNumber(2022), 1);
        QCOMPARE(company.periodNumber(2026), 5);
        // One year early would count as 2021 - 2022 + 1 = 0; the answer is no number instead of 0.
        QCOMPARE(company.periodNumber(2021), std::nullopt);
        // Passes by not throwing: the first fiscal year itself is allowed, and an Error here would
        // end the test as failed.
        company.checkYear(Period::parse(QStringLiteral("2022"), QStringLiteral("1")));
        try {
            company.checkYear(Period::parse(QStringLiteral("2021"), QStringLiteral("12")));
            QFAIL("a year before the first fiscal year was taken");
        } catch (const Error& e) {
            QCOMPARE(e.kind(), Error::Kind::Usage);
            QCOMPARE(e.message(), QStringLiteral("--first-fiscal-year: the first fiscal year 2022 "
                                                 "is after the statement's year 2021"));
        }
    }

    // The command line's values over the file's, each on its own.
    void optionsOverrideTheFile() {
        const CompanyHeader file{QStringLiteral("파일"), 2020,
                                 QStringLiteral("alias file f, line 3")};
        const CompanyHeader nameOnly{QStringLiteral("옵션"), std::nullopt, {}};
        const CompanyHeader yearOnly{{}, 2021, QStringLiteral("--first-fiscal-year")};
        QCOMPARE(file.overriddenBy({}), file);
        QCOMPARE(
            file.overriddenBy(nameOnly),
            (CompanyHeader{QStringLiteral("옵션"), 2020, QStringLiteral("alias file f, line 3")}));
        // Year and source move as a pair; a year from the option with the file's source would make
        // checkYear() blame the wrong place.
        QCOMPARE(
            file.overriddenBy(yearOnly),
            (CompanyHeader{QStringLiteral("파일"), 2021, QStringLiteral("--first-fiscal-year")}));
        QVERIFY(CompanyHeader().overriddenBy({}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(CompanyHeaderTest)
#include "CompanyHeaderTest.moc"
