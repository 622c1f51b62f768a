// The comparative statement, the whole company and the journal lines
// behind a line, on the command line as a user runs it, on every engine:
// usage errors, and every output read back (the comparative report's PDF
// through pdftotext, its workbook through its XML).
#include "Amount.h"
#include "FixtureDatabase.h"
#include "PdfText.h"
#include "ProgramRun.h"
#include "XlsxContent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// For the runs whose output is read from the result's out and err. A test that sends standard
// output elsewhere calls runProgram itself with its options.
ProgramRun incstmt(const QStringList& arguments) {
    return runProgram(QStringLiteral(INCSTMT_PATH), arguments);
}

// The period runs from January to the month given, so June means the year to date: salaries of 400
// in January and 250 in June come out as 650.
const QStringList june{"--year", "2026", "--month", "6"};

// Sales in both years, in this year only and in last year only, salaries
// on two branches, and a line after June that no statement shows.
void addCompany(FixtureDatabase& db) {
    // Tests choose a branch by its place in this list: --branch 0 finds the entries booked under
    // 00000, and --branch 1 the 700 booked under 00001. Changing the order changes what those
    // tests sum.
    db.addBranches({QStringLiteral("본사/서울"), QStringLiteral("부산지점/부산"),
                    QStringLiteral("대구지점/대구")});
    db.addAccounts({{QStringLiteral("40201001000"), QStringLiteral("상품매출")},
                    {QStringLiteral("40201007000"), QStringLiteral("제품매출")},
                    {QStringLiteral("40201013000"), QStringLiteral("용역매출")},
                    {QStringLiteral("40701001000"), QStringLiteral("급여")}});
    // One journal line of the fixture. The amounts are whole numbers with one side zero, and year,
    // month and branch are texts with their leading zeros, as the entry stores them.
    struct Line {
        const char* code;
        // The debit ends up in the column CR_AMT and the credit in DR_AMT, as the csv of --detail
        // shows. Mind this when reading a column name in an expected message.
        int debit, credit;
        const char *year, *month, *branch;
    };
    // clang-format off
    const Line lines[] = {
        {"40201001000", 0, 1500, "2026", "02", "00000"}, {"40201001000", 0, 700, "2026", "03", "00001"},
        {"40201001000", 0,  900, "2025", "04", "00000"}, {"40201007000", 0, 2500, "2026", "05", "00000"},
        {"40201013000", 0, 3300, "2025", "01", "00000"}, {"40701001000", 400, 0, "2026", "01", "00000"},
        {"40701001000", 250,   0, "2026", "06", "00000"}, {"40701001000", 90, 0, "2026", "06", "00002"},
        {"40701001000", 600,   0, "2025", "02", "00000"}, {"40701001000", 77, 0, "2026", "07", "00000"},
    };
    // clang-format on
    int number = 1;
    // The entries get the numbers 1 to 10 in the order listed. Tests that add a line of their own
    // use 99 or start at 1001, so a number in a message points to one entry.
    for (const Line& l : lines)
        db.addEntry({QLatin1String(l.code), l.debit, l.credit, QStringLiteral("1"),
                     QLatin1String(l.year), QLatin1String(l.month), QLatin1String(l.branch),
                     number++});
}

// An amount as the printed report shows it. A line that has no amounts in a year prints nothing
// there, so null gives an empty text and not a zero.
QString shown(const QJsonValue& amount) {
    return amount.isNull() || amount.isUndefined() ? QString()
                                                   : Amount(amount.toDouble()).displayText();
}

// An amount as csv and the workbook hold it, empty under the same rule. Both checks are needed: a
// null "previous" turns into an empty object through toObject(), and the values asked of that
// object are undefined, not null.
QString plain(const QJsonValue& amount) {
    return amount.isNull() || amount.isUndefined() ? QString()
                                                   : Amount(amount.toDouble()).plainText();
}

} // namespace

// Keeps one filled company for each backend and runs the program against it as a separate process.
// The tests only read these shared databases, because their expected sums (1500, 2200, 650, 740)
// depend on the exact entries of addCompany. A test that needs a broken or a very long journal
// builds a database of its own under another name.
class ViewsCommandLineTest : public QObject {
    Q_OBJECT

    std::map<QString, std::unique_ptr<FixtureDatabase>> m_companies;
    // Shared by the tests, so the workbooks and reports carry the backend in their names. Tests
    // that look for leftovers compare the directory's list before and after their own run and do
    // not expect it to be empty.
    QTemporaryDir m_dir;

    // at() throws for a backend that initTestCase did not fill. The tests that name sqlite
    // outright therefore rely on testBackends() listing it.
    QStringList database(const QString& backend) const {
        return {QStringLiteral("--database"), m_companies.at(backend)->url()};
    }

private Q_SLOTS:
    // Qt Test calls this once before the first test function, so the companies are ready for the
    // rows that follow. The map owns the databases and keeps them until the test object is
    // destroyed.
    void initTestCase() {
        for (const QString& backend : testBackends()) {
            auto db = std::make_unique<FixtureDatabase>(backend, QStringLiteral("views"));
            addCompany(*db);
            m_companies[backend] = std::move(db);
        }
    }

    // The rows mix three kinds of mistake: a value malformed in itself, options that exclude each
    // other, and a code that is well formed but no line of the statement asked for. The message
    // column holds a piece of the text, enough to tell which check answered.
    void usageErrorsExitWithTwo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("compare what")        << QStringList{"--compare", "last-year", "--format", "csv"} << "use previous-year";
        // Ten digits is one short. The next row has eleven characters with a letter at the end, so
        // a check of the length alone would let it through.
        QTest::newRow("code of ten digits")  << QStringList{"--detail", "4070100100"} << "not a line code of 11 digits";
        QTest::newRow("code with a letter")  << QStringList{"--detail", "4070100100x"} << "not a line code of 11 digits";
        QTest::newRow("code not a line")     << june + QStringList{"--detail", "40799999000"} << "\"40799999000\" is not a line of the 손익 계산서";
        // The only entry of 40201007000 is in May 2026. It is a line of the 2026 statement and
        // none of 2025's, so whether a code is accepted depends on the period and not just on the
        // account's existence.
        QTest::newRow("line of another year")<< QStringList{"--year", "2025", "--month", "6", "--detail", "40201007000"} << "is not a line";
        QTest::newRow("detail and compare")  << QStringList{"--detail", "40701001000", "--compare", "previous-year"} << "not go with --compare";
        QTest::newRow("detail as pdf")       << QStringList{"--detail", "40701001000", "--format", "pdf", "--output", "x.pdf"} << "not pdf";
        QTest::newRow("detail as branches")  << QStringList{"--detail", "40701001000", "--list-branches"} << "--detail goes with";
        QTest::newRow("all the branches listed") << QStringList{"--branch", "all", "--list-branches"} << "--branch all goes with";
        QTest::newRow("compare the branches") << QStringList{"--compare", "previous-year", "--list-branches"} << "--compare goes with";
        QTest::newRow("branch neither index nor all") << QStringList{"--branch", "alle", "--format", "csv"} << "not an index";
        QTest::newRow("columns what")        << QStringList{"--columns", "week", "--format", "csv"} << "use month";
        QTest::newRow("columns and compare") << QStringList{"--columns", "month", "--compare", "previous-year", "--format", "csv"} << "does not go with --compare";
        QTest::newRow("columns and detail")  << QStringList{"--columns", "month", "--detail", "40701001000"} << "not with --detail";
        QTest::newRow("columns and branches") << QStringList{"--columns", "month", "--list-branches"} << "--columns month goes with";
        // The lower end of the range: the year before 0001 would be 0000, so the comparison is
        // refused and no period is made up for it.
        QTest::newRow("year without one before") << QStringList{"--year", "0001", "--compare", "previous-year", "--format", "csv"} << "year \"0001\" has no previous year";
        // clang-format on
    }
    void usageErrorsExitWithTwo() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const ProgramRun r = incstmt(database(QStringLiteral("sqlite")) + arguments);
        // Exit 2 is kept for wrong usage. Failures while reading or writing end with 1, as the
        // --detail tests below expect, so a script can tell the two apart.
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // One newline means one line of message, with no usage text after it. The empty standard
        // output below keeps a script from taking the error for a statement.
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(r.out.isEmpty());
    }

    // Both years in every format: csv and json carry them as data, txt,
    // the workbook and the printed report under the years' headings; a
    // line of one year only is empty in the other year's columns.
    void comparativeInEveryFormat_data() { backendRows(); }
    // The rows of the json are the reference. A few of their figures are checked against the
    // fixture by hand, and then csv, workbook and report are compared with those rows, so an error
    // common to all formats can only show in the hand-checked figures.
    void comparativeInEveryFormat() {
        QFETCH(QString, backend);
        const QStringList compare =
            database(backend) + june + QStringList{"--compare", "previous-year", "--format"};
        const ProgramRun json = incstmt(compare + QStringList{"json"});
        QVERIFY2(json.exitCode == 0, qPrintable(json.err));
        const QJsonObject doc = QJsonDocument::fromJson(json.out.toUtf8()).object();
        // The previous period ends in the same month one year earlier: June 2026 is set beside
        // June 2025, not beside the whole of 2025.
        QCOMPARE(doc.value("previousPeriod").toObject().value("to").toString(),
                 QStringLiteral("2025-06"));
        const QJsonArray rows = doc.value("rows").toArray();
        std::map<QString, QJsonObject> byCode;
        for (const QJsonValue& row : rows)
            byCode[row.toObject().value("code").toString()] = row.toObject();
        // isNull() is false for a key that is absent, so this and the next check also require json
        // to write an explicit null. 40201007000 has only the 2500 of 2026, and 40201013000 only
        // the 3300 of 2025.
        QVERIFY(byCode.at("40201007000").value("previous").isNull());
        QVERIFY(byCode.at("40201013000").value("subtotal").isNull());
        QCOMPARE(byCode.at("40201013000").value("previous").toObject().value("subtotal").toDouble(),
                 3300.0);
        // 400 of January plus 250 of June. The 90 of June is booked on branch 00002 and the 77
        // falls in July, so neither belongs to this sum; the 600 of February 2025 is the other
        // year's.
        QCOMPARE(byCode.at("40701001000").value("subtotal").toDouble(), 650.0);
        QCOMPARE(byCode.at("40701001000").value("previous").toObject().value("subtotal").toDouble(),
                 600.0);

        const ProgramRun csv = incstmt(compare + QStringList{"csv"});
        // The expected csv is rebuilt from the json with plain commas and no quoting, which works
        // as long as no name in the rows holds a comma or a quote. The whole output is compared,
        // so the order of the rows and the "\r\n" after the last one count too.
        QStringList expected{QStringLiteral("AC_CODE,AC_NAME_GITA,CROO,CR01,CROO_PREV,CR01_PREV")};
        for (const QJsonValue& value : rows) {
            const QJsonObject row = value.toObject();
            const QJsonObject previous = row.value("previous").toObject();
            expected << QStringList{row.value("code").toString(),
                                    row.value("name").toString(),
                                    plain(row.value("subtotal")),
                                    plain(row.value("total")),
                                    plain(previous.value("subtotal")),
                                    plain(previous.value("total"))}
                            .join(u',');
        }
        QCOMPARE(csv.out, expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

        const ProgramRun txt = incstmt(compare + QStringList{"txt"});
        QVERIFY(txt.out.contains(QStringLiteral("당기 2026년 06월")));
        QVERIFY(txt.out.contains(QStringLiteral("전기 2025년 06월")));

        const QString workbook = m_dir.filePath(backend + QStringLiteral(".xlsx"));
        QCOMPARE(incstmt(compare + QStringList{"xlsx", "--output", workbook}).exitCode, 0);
        const XlsxContent sheet(workbook);
        QVERIFY2(sheet.error().isEmpty(), qPrintable(sheet.error()));
        // Each year's heading stands over the first of its two amount columns: C and D are this
        // year's subtotal and total, E and F last year's.
        QCOMPARE(sheet.cell("C4").value, QStringLiteral("당기 2026년 06월"));
        QCOMPARE(sheet.cell("E4").value, QStringLiteral("전기 2025년 06월"));
        QStringList codes;
        for (const QJsonValue& row : rows)
            codes << row.toObject().value("code").toString();
        // From row 6 down the sheet must give json's codes in json's order. The loop below depends
        // on it: it takes rows[i] to stand in sheet row 6 + i, so the first line is read from C6
        // to F6.
        QCOMPARE(sheet.column("A", 6), codes);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonObject row = rows[i].toObject();
            const QJsonObject previous = row.value("previous").toObject();
            const QString r = QString::number(6 + i);
            QCOMPARE(sheet.cell(QStringLiteral("C") + r).value, plain(row.value("subtotal")));
            QCOMPARE(sheet.cell(QStringLiteral("D") + r).value, plain(row.value("total")));
            QCOMPARE(sheet.cell(QStringLiteral("E") + r).value, plain(previous.value("subtotal")));
            QCOMPARE(sheet.cell(QStringLiteral("F") + r).value, plain(previous.value("total")));
        }

        const QString report = m_dir.filePath(backend + QStringLiteral(".pdf"));
        QCOMPARE(incstmt(compare + QStringList{"pdf", "--output", report}).exitCode, 0);
        const QSizeF page = pdfPageSize(report);
        // A4 on its side is about 841.9 by 595.3 points. The bounds leave room for rounding, while
        // an upright page, about 595 wide, fails at the first of them.
        QVERIFY2(page.width() > 840 && page.width() < 843 && page.height() > 594 &&
                     page.height() < 597,
                 qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
        const QStringList pages = pdfPageTexts(report);
        QCOMPARE(pages.size(), 1);
        // How many blanks stand between the columns depends on the page's layout, so they are
        // taken out here and out of the lines sought below. Only the characters and their order
        // are compared.
        const QString text = withoutBlanks(pages.first());
        QVERIFY(text.contains(QStringLiteral("당기2026년06월")));
        QVERIFY(text.contains(QStringLiteral("전기2025년06월")));
        // Every line, as printed from left to right: its name and the
        // amounts of both years, the empty ones printing nothing.
        qsizetype at = 0;
        for (const QJsonValue& value : rows) {
            const QJsonObject row = value.toObject();
            const QJsonObject previous = row.value("previous").toObject();
            const QString line =
                withoutBlanks(row.value("name").toString() + shown(row.value("subtotal")) +
                              shown(row.value("total")) + shown(previous.value("subtotal")) +
                              shown(previous.value("total")));
            // The search goes on from the end of the line found before. The lines must therefore
            // be printed in json's order, and one printed line cannot answer for two rows that
            // happen to have the same text.
            const qsizetype found = text.indexOf(line, at);
            QVERIFY2(found >= 0, qPrintable(line + u'\n' + pages.first()));
            at = found + line.size();
        }
    }

    // The statement by months: January to June side by side, each month's
    // own sums (a line in one month only is empty in the others), the year
    // to date last; the same figures in csv, json and the workbook, which
    // is landscape like the report.
    void monthColumnsInEveryFormat_data() { backendRows(); }
    // Checks the same figures through each format on its own, not against one reference: amounts
    // worked out from the fixture are looked for in csv, json and the report, and the workbook is
    // checked for its headings and its page.
    void monthColumnsInEveryFormat() {
        QFETCH(QString, backend);
        const QStringList months =
            database(backend) + june + QStringList{"--columns", "month", "--format"};
        const ProgramRun csv = incstmt(months + QStringList{"csv"});
        QVERIFY2(csv.exitCode == 0, qPrintable(csv.err));
        QStringList lines = csv.out.split(QStringLiteral("\r\n"));
        // Seven amount columns: the six months, then the period to date under the heading
        // 202601-202606.
        QCOMPARE(lines.first(), QStringLiteral("AC_CODE,AC_NAME_GITA,202601,202602,202603,202604,"
                                               "202605,202606,202601-202606"));
        // Drops the code and the name and returns the seven amounts as one text. For 40201001000,
        // ",1500,,,,,1500" reads as nothing in January, 1500 in February, nothing from March to
        // June, and 1500 to date. The comma after the code makes the match cover the whole field,
        // and a code that is not found gives an empty text, which fails the comparison.
        const auto line = [&lines](const QString& code) {
            for (const QString& l : lines)
                if (l.startsWith(code + u','))
                    return l.section(u',', 2);
            return QString();
        };
        // Branch 0 alone: the 700 of March is the other branch's, the 77 of
        // July after the period.
        QCOMPARE(line(QStringLiteral("40201001000")), QStringLiteral(",1500,,,,,1500"));
        QCOMPARE(line(QStringLiteral("40201007000")), QStringLiteral(",,,,2500,,2500"));
        QCOMPARE(line(QStringLiteral("40701001000")), QStringLiteral("400,,,,,250,650"));

        const ProgramRun json = incstmt(months + QStringList{"json"});
        QVERIFY2(json.exitCode == 0, qPrintable(json.err));
        const QJsonObject doc = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(doc.value("periods").toArray().size(), 7);
        for (const QJsonValue& row : doc.value("rows").toArray())
            if (row["code"].toString() == u"40701001000") {
                const QJsonArray periods = row["periods"].toArray();
                // The months take the places 0 to 5 and the period to date place 6. For the
                // salaries that is 400 at 0 for January and, with June's 250 added, 650 at 6.
                QCOMPARE(periods.size(), 7);
                QCOMPARE(periods[0]["amount"].toDouble(), 400.0);
                QCOMPARE(periods[6]["amount"].toDouble(), 650.0);
            }

        const QString workbook = m_dir.filePath(backend + QStringLiteral("-months.xlsx"));
        QCOMPARE(incstmt(months + QStringList{"xlsx", "--output", workbook}).exitCode, 0);
        const XlsxContent sheet(workbook);
        QVERIFY2(sheet.error().isEmpty(), qPrintable(sheet.error()));
        QCOMPARE(sheet.cell("C4").value, QStringLiteral("2026년 01월"));
        // Two columns come before the amounts, so January is in C and the seventh amount column,
        // the sum to date, in I.
        QCOMPARE(sheet.cell("I4").value, QStringLiteral("01월~06월 누계"));
        QString error;
        // The orientation is an attribute in the sheet's own XML and not the value of a cell, so
        // that part of the workbook is read directly.
        const QByteArray first =
            XlsxContent::part(workbook, QStringLiteral("xl/worksheets/sheet1.xml"), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(XlsxContent::attributes(first, QStringLiteral("pageSetup"))
                     .value(QStringLiteral("orientation")),
                 QStringLiteral("landscape"));

        const QString report = m_dir.filePath(backend + QStringLiteral("-months.pdf"));
        QCOMPARE(incstmt(months + QStringList{"pdf", "--output", report}).exitCode, 0);
        const QSizeF page = pdfPageSize(report);
        // One bound on each side is enough to tell the page's direction: upright A4 is only about
        // 595 points wide.
        QVERIFY2(page.width() > 840 && page.height() < 597,
                 qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
        const QString text = withoutBlanks(pdfPageTexts(report).join(QString()));
        // January's 400, June's 250 and the 650 to date stand next to each other because the four
        // months between print nothing. A zero printed in an empty month would break the run of
        // digits.
        QVERIFY2(text.contains(QStringLiteral("급여400250650")), qPrintable(text));
    }

    // The whole company: the branch filter left out, titled 전체; a plain
    // sales line is the sum of the branches' lines.
    void wholeCompany_data() { backendRows(); }
    void wholeCompany() {
        QFETCH(QString, backend);
        const QStringList all = database(backend) + june + QStringList{"--branch", "all"};
        const ProgramRun json = incstmt(all + QStringList{"--format", "json"});
        QVERIFY2(json.exitCode == 0, qPrintable(json.err));
        const QJsonObject branch =
            QJsonDocument::fromJson(json.out.toUtf8()).object().value("branch").toObject();
        // This asks for an explicit null, since a missing key would be undefined and fail. A
        // reader of the json can so tell the whole company from branch 0.
        QVERIFY(branch.value("index").isNull());
        QCOMPARE(branch.value("text").toString(), QStringLiteral("전체"));
        // Runs the program anew for each selection and returns the third field, CROO, of the plain
        // sales line. Without that line the result is empty and cannot equal an expected amount.
        const auto salesOf = [&](const QStringList& arguments) {
            for (const QString& line : incstmt(arguments + QStringList{"--format", "csv"})
                                           .out.split(QStringLiteral("\r\n")))
                if (line.startsWith(QLatin1String("40201001000,")))
                    return line.section(u',', 2, 2);
            return QString();
        };
        // 1500 booked on branch 00000 in February plus 700 on branch 00001 in March. The two runs
        // below show the parts one by one, so a sum that counted a branch twice would not pass.
        QCOMPARE(salesOf(all), QStringLiteral("2200"));
        QCOMPARE(salesOf(database(backend) + june + QStringList{"--branch", "0"}),
                 QStringLiteral("1500"));
        QCOMPARE(salesOf(database(backend) + june + QStringList{"--branch", "1"}),
                 QStringLiteral("700"));
        const ProgramRun txt = incstmt(all + QStringList{"--format", "txt"});
        // Only the first line of the txt is looked at: the title must end with the branch's text
        // after two blanks.
        QVERIFY(txt.out.section(u'\n', 0, 0).endsWith(QStringLiteral("  전체")));

        // Printing the SQL takes no --database, so the text can be checked without a server of
        // that dialect.
        const ProgramRun sql = incstmt({"--print-sql", "--branch", "all", "--dialect", "tsql"});
        QCOMPARE(sql.exitCode, 0);
        // For the whole company the branch parameter must be gone from the text, not filled with a
        // value that matches everything. The parameter for the period's end must stay, which shows
        // that the rest of the filter was not dropped with it.
        QVERIFY(!sql.out.contains(QStringLiteral("tbKubun_Bon")));
        QVERIFY(sql.out.contains(QStringLiteral(":tbEnd")));
        // The counterpart: without --branch all the condition is there, so its absence above comes
        // from the option.
        QVERIFY(incstmt({"--print-sql"}).out.contains(QStringLiteral("KUBUN_BON = :tbKubun_Bon")));
    }

    // --detail in every format: the salaries' own journal lines of the
    // period and branch, their sums, and that they make the line.
    // A period or branch without journal lines gives a statement of zeros:
    // written as asked, with a note on standard error.
    void statementWithoutAmountsIsNoted_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("noted");
        QTest::newRow("june") << june << false;
        QTest::newRow("a year without lines")
            << QStringList{"--year", "2030", "--month", "12"} << true;
        // Branch 1 has nothing in June itself, but its 700 of March falls within the period from
        // January, so the statement holds an amount and no note is due.
        QTest::newRow("a branch without lines in june")
            << june + QStringList{"--branch", "1"} << false;
        // The only entry of branch 2 is the 90 of June, which lies after a period that ends in
        // January.
        QTest::newRow("a branch without lines in january")
            << QStringList{"--year", "2026", "--month", "1", "--branch", "2"} << true;
        // Branch 2 has no entry in January of either year, so the comparison is noted as well.
        QTest::newRow("with last year's lines beside")
            << QStringList{"--year",   "2026", "--month",   "1",
                           "--branch", "2",    "--compare", "previous-year"}
            << true;
    }
    void statementWithoutAmountsIsNoted() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, noted);
        const ProgramRun r = incstmt(database(QStringLiteral("sqlite")) + arguments +
                                     QStringList{"--format", "csv"});
        QCOMPARE(r.exitCode, 0);
        // Only the start is compared, because the row with --compare puts the columns of the
        // previous year after CR01.
        QVERIFY(r.out.startsWith(QStringLiteral("AC_CODE,AC_NAME_GITA,CROO,CR01")));
        QCOMPARE(r.err.contains(QStringLiteral("holds no amount")), noted);
        // The count holds in both directions: one line when the note is due, and nothing at all on
        // standard error when it is not.
        QCOMPARE(r.err.count(u'\n'), noted ? 1 : 0);
    }

    // SQLite keeps a text in an amount column and sums it as 0: the list of
    // journal lines cannot show it, and says which line of which table.
    void journalLineWithATextAmount() {
        // A database of its own: the entry added here would make --detail fail for the shared
        // company as well.
        FixtureDatabase db(QStringLiteral("sqlite"), QStringLiteral("text_amount"));
        addCompany(db);
        // The text takes the debit's place, so it lands in CR_AMT, the column the message has to
        // name. The number 99 belongs to no other entry.
        db.addEntry({QStringLiteral("40701001000"), QStringLiteral("=2+2"), 0, QStringLiteral("1"),
                     QStringLiteral("2026"), QStringLiteral("03"), QStringLiteral("00000"), 99});
        const QStringList arguments{"--database", db.url(), "--year", "2026", "--month", "6"};
        const ProgramRun statement = incstmt(arguments + QStringList{"--format", "csv"});
        // The statement goes through where the list does not, because the engine does the adding:
        // 400 + 0 + 250. Only reading the amounts one by one meets the text.
        QCOMPARE(statement.exitCode, 0);
        const ProgramRun detail = incstmt(arguments + QStringList{"--detail", "40701001000"});
        QCOMPARE(detail.exitCode, 1);
        QCOMPARE(detail.err.count(u'\n'), 1);
        // The parts are looked for one by one, which leaves the wording between them free.
        // Together they lead a user to the entry: table and number, month, column, the value as
        // stored, and the account being listed.
        for (const char* part : {"ACCOUNT_JEN_AA JEN_NO 99", "2026-03", "CR_AMT", "\"=2+2\"",
                                 "journal lines of account 40701001000"})
            QVERIFY2(detail.err.contains(QLatin1String(part)), qPrintable(detail.err));
    }

    // --detail writes as it reads: a write that fails on the way is one
    // line and exit 1, and a file it would replace stays as it was, with
    // no temporary left beside it.
    void detailThatCannotBeWritten_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("standardOutput");
        QTest::addColumn<QString>("message");
        // Opening this device succeeds and writing to it fails with ENOSPC, so the error comes up
        // in the middle of the program's work and not when it opens its output.
        const QString full = QStringLiteral("/dev/full"); // Linux's full disk
        const QString kept = m_dir.filePath(QStringLiteral("kept.csv"));
        QTest::newRow("csv to a full disk")
            << QStringList{"--format", "csv", "--output", full} << QString() << "No space left";
        QTest::newRow("xlsx to a full disk")
            << QStringList{"--format", "xlsx", "--output", full} << QString() << "No space left";
        // Without --output the text goes to standard output, which the options connect to the full
        // device. The other rows leave standardOutput empty and name the device in their
        // arguments.
        QTest::newRow("txt to a full standard output")
            << QStringList{"--format", "txt"} << full << "No space left";
    }
    void detailThatCannotBeWritten() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, standardOutput);
        QFETCH(QString, message);
        // The rows exist on every system, so the test skips itself where the device is missing, as
        // on Windows.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full on this system");
        const QString kept = m_dir.filePath(QStringLiteral("kept.csv"));
        {
            QFile file(kept);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("before") == 6);
        }
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
        ProgramRunOptions options;
        options.standardOutputFile = standardOutput;
        // The income statement has no line 40701001000 in January: only
        // lines with journal lines are shown... the line of June is.
        const QString code = arguments.contains(QStringLiteral("1"))
                                 ? QStringLiteral("40201013000")
                                 : QStringLiteral("40701001000");
        const ProgramRun r = runProgram(QStringLiteral(INCSTMT_PATH),
                                        database(QStringLiteral("sqlite")) + june +
                                            QStringList{"--detail", "40701001000"} + arguments,
                                        options);
        // Exit 1, not 2: the arguments were right and the failure came at run time.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("before"));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    }

    // A line that cannot be read fails the list after the lines before it
    // were written: the file it would replace stays as it was.
    void detailFailingOnTheWayKeepsTheFile_data() {
        QTest::addColumn<QString>("format");
        for (const char* format : {"csv", "json", "txt", "xlsx"})
            QTest::newRow(format) << QString::fromLatin1(format);
    }
    void detailFailingOnTheWayKeepsTheFile() {
        QFETCH(QString, format);
        // The format is part of the name, so each row builds a database of its own and adds the
        // bad entry to it once.
        FixtureDatabase db(QStringLiteral("sqlite"), QStringLiteral("failing_") + format);
        addCompany(db);
        // After the line of January, before the line of June.
        db.addEntry({QStringLiteral("40701001000"), QStringLiteral("=2+2"), 0, QStringLiteral("1"),
                     QStringLiteral("2026"), QStringLiteral("03"), QStringLiteral("00000"), 99});
        const QString kept = m_dir.filePath(QStringLiteral("kept.") + format);
        {
            // The block closes the file, which flushes the six bytes of "before" to disk, before
            // the program starts and the directory is listed.
            QFile file(kept);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("before") == 6);
        }
        // Taken after the kept file exists. One name more after the run would be a temporary left
        // behind, and one name fewer the kept file lost.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
        const ProgramRun r =
            incstmt({"--database", db.url(), "--year", "2026", "--month", "6", "--detail",
                     "40701001000", "--format", format, "--output", kept});
        QCOMPARE(r.exitCode, 1);
        // The message names the entry, which shows that the run failed at reading the journal and
        // not at opening or writing the output.
        QVERIFY2(r.err.contains(QStringLiteral("JEN_NO 99")), qPrintable(r.err));
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("before"));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    }

    // A reader that stops early (head, a pager closed) stops the program:
    // it does not go on reading the journal into a pipe nobody reads, and
    // does not end as if it had written everything.
    void detailIntoAPipeClosedEarly() {
        // Its own database, because 30000 more lines would change the shared company's sums. They
        // get the numbers 1001 to 31000, clear of the entries from addCompany.
        FixtureDatabase db(QStringLiteral("sqlite"), QStringLiteral("closed_pipe"));
        addCompany(db);
        // Far more than a pipe holds: the program is still writing when
        // the reader goes.
        db.connection().execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
            "INSERT INTO ACCOUNT_JEN_AA (JEN_NO, AC_JENCODE, CR_AMT, DR_AMT, KUBUN_AMT, "
            "KUBUN_BON, YEAR_CHAR, MONTH_CHAR) SELECT 1000 + i, '40701001000', i, 0, '1', "
            "'00000', '2026', '03' FROM n"));
        // head takes the first bytes and goes; bash says how the program
        // ended.
        QProcess shell;
        // The script sends the program's standard error to the relative name err, so the shell has
        // to run in m_dir, where errFile looks for it.
        shell.setWorkingDirectory(m_dir.path());
        // After the script, bash -c takes the next argument as $0 and the rest as $@, so the
        // program's path and arguments need no quoting inside the script. PIPESTATUS[0] is the
        // exit status of the program; $? would give that of head, the last in the pipe. PIPESTATUS
        // belongs to bash, so a plain sh would not do.
        shell.start(QStringLiteral("bash"),
                    {"-c", "\"$0\" \"$@\" 2>err | head -c 100 >/dev/null; echo ${PIPESTATUS[0]}",
                     QStringLiteral(INCSTMT_PATH), "--database", db.url(), "--year", "2026",
                     "--month", "6", "--detail", "40701001000", "--format", "csv"});
        // Waits a minute at most, so a program that hangs once its reader has gone fails here and
        // does not hold up the whole run.
        QVERIFY(shell.waitForFinished(60000));
        // A text that is no number becomes 0, which the check below refuses, as it refuses a
        // program that ended as if all had been written.
        const int status = shell.readAllStandardOutput().trimmed().toInt();
        QFile errFile(m_dir.filePath(QStringLiteral("err")));
        QVERIFY(errFile.open(QIODevice::ReadOnly));
        const QString err = QString::fromLocal8Bit(errFile.readAll());
        // Killed by SIGPIPE (128 + 13) as any Unix tool is, or, where the
        // signal is ignored, the write's failure reported in one line.
        QVERIFY2(status == 141 || (status == 1 && err.contains(QStringLiteral("Broken pipe")) &&
                                   err.count(u'\n') == 1),
                 qPrintable(QStringLiteral("exit %1: %2").arg(status).arg(err)));
    }

    void journalLinesOfALine_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("debits");
        for (const QString& backend : testBackends()) {
            // Branch 0 has two salary lines up to June, 400 and 250, which make 650. The whole
            // company adds the 90 of branch 00002: three lines and 740. The 77 of July stays out
            // of both.
            QTest::addRow("%s head office", qPrintable(backend)) << backend << "0" << 2 << 650.0;
            QTest::addRow("%s whole company", qPrintable(backend))
                << backend << "all" << 3 << 740.0;
        }
    }
    // Takes the entries from json, checks their number and sums against the row, and then requires
    // csv, txt and the workbook to tell the same. The last step asks for a heading line, whose
    // answer is a list of accounts.
    void journalLinesOfALine() {
        QFETCH(QString, backend);
        QFETCH(QString, branch);
        QFETCH(int, lines);
        QFETCH(double, debits);
        const QStringList detail =
            database(backend) + june + QStringList{"--branch", branch, "--detail", "40701001000"};
        const ProgramRun json = incstmt(detail + QStringList{"--format", "json"});
        QVERIFY2(json.exitCode == 0, qPrintable(json.err));
        const QJsonObject doc = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(doc.value("entries").toArray().size(), lines);
        // One figure seen from three sides: the sum of the journal lines, the amount of the
        // statement's own line, and the program's verdict on whether the two agree.
        QCOMPARE(doc.value("sums").toObject().value("debit").toDouble(), debits);
        QCOMPARE(doc.value("line").toObject().value("subtotal").toDouble(), debits);
        QCOMPARE(doc.value("reconciliation").toObject().value("verdict").toString(),
                 QStringLiteral("reconciled"));

        // The csv's journal lines (an empty LEDGER_ROW) are json's entries;
        // its last row the sums to date, 누계.
        const ProgramRun csv = incstmt(detail + QStringList{"--format", "csv"});
        QStringList expected{QStringLiteral(
            "YEAR_CHAR,MONTH_CHAR,KUBUN_BON,JEN_NO,KUBUN_AMT,CR_AMT,DR_AMT,BALANCE,LEDGER_ROW")};
        for (const QJsonValue& value : doc.value("entries").toArray()) {
            const QJsonObject e = value.toObject();
            expected << QStringList{e.value("year").toString(),
                                    e.value("month").toString(),
                                    e.value("branch").toString(),
                                    plain(e.value("number")),
                                    e.value("kind").toString(),
                                    plain(e.value("debit")),
                                    plain(e.value("credit")),
                                    plain(e.value("balance")),
                                    QString()}
                            .join(u',');
        }
        // Empty parts are skipped because the "\r\n" at the end would leave one, and last() below
        // has to be the row of the sums.
        QStringList csvLines = csv.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // arg() writes 650.0 as 650, so for branch 0 the last row starts with "2026,06,,,,650,"
        // (branch, number and kind are empty in a sum) and ends with ",650,누계".
        QVERIFY2(csvLines.last().startsWith(QStringLiteral("2026,06,,,,%1,").arg(debits)) &&
                     csvLines.last().endsWith(QStringLiteral(",%1,누계").arg(debits)),
                 qPrintable(csvLines.last()));
        // A line that ends in a comma has an empty LEDGER_ROW and is a journal line. The heading
        // and the labelled rows of sums go, which is why the last row had to be checked before
        // this step.
        csvLines.removeIf([](const QString& line) { return !line.endsWith(u','); });
        // mid(1) leaves out the expected heading, since the filter has just removed it from the
        // program's lines. The next check looks at the heading by itself.
        QCOMPARE(csvLines, expected.mid(1));
        QVERIFY(csv.out.startsWith(expected.first() + QStringLiteral("\r\n")));

        const ProgramRun txt = incstmt(detail); // txt without --format
        QCOMPARE(txt.exitCode, 0);
        QVERIFY2(
            txt.out.contains(
                QStringLiteral("맞음: 소계 %1 = 차변 합계.").arg(Amount(debits).displayText())),
            qPrintable(txt.out));
        QVERIFY(txt.out.contains(QStringLiteral("합계 %1줄").arg(lines)));

        // Branch and backend are both in the name, so the two rows of one backend do not write to
        // the same workbook.
        const QString workbook = m_dir.filePath(backend + branch + QStringLiteral("-detail.xlsx"));
        QCOMPARE(incstmt(detail + QStringList{"--format", "xlsx", "--output", workbook}).exitCode,
                 0);
        const XlsxContent sheet(workbook);
        QCOMPARE(sheet.cell("A4").value, QStringLiteral("40701001000"));

        // A heading line lists the account lines under it.
        const ProgramRun heading =
            incstmt(database(backend) + june +
                    QStringList{"--branch", branch, "--detail", "40200000000", "--format", "json"});
        QCOMPARE(heading.exitCode, 0);
        QStringList accounts;
        for (const QJsonValue& value :
             QJsonDocument::fromJson(heading.out.toUtf8()).object().value("accounts").toArray())
            accounts << value.toObject().value("code").toString();
        // 40201013000 is under this heading too, but its only entry is of January 2025, so the
        // 2026 list leaves it out. Both selections give the same two accounts, since branch 0 has
        // entries in each.
        QCOMPARE(accounts, (QStringList{"40201001000", "40201007000"}));
    }
};

// Starts a QCoreApplication and no graphical one, so the test runs without a display; the programs
// it checks are processes of their own.
QTEST_GUILESS_MAIN(ViewsCommandLineTest)
#include "ViewsCommandLineTest.moc"
