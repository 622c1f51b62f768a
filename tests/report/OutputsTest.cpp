// The text exports of a statement (csv, json, txt) and the output file
// that is only ever replaced by a whole one.
#include "DetailNotes.h"
#include "Error.h"
#include "OutputFile.h"
#include "SheetWriter.h"
#include "StatementSheet.h"
#include "TextSheetWriters.h"
#include "TextTableWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

// The registry as the executable has it: the text formats alone.
const SheetWriters& textWriters() {
    static const SheetWriters registry = [] {
        SheetWriters w;
        addTextWriters(w);
        return w;
    }();
    return registry;
}

const StatementDescriptor& sampleStatement() {
    static const StatementDescriptor descriptor = [] {
        StatementDescriptor d;
        d.program = QStringLiteral("incstmt");
        d.nameLabel = QStringLiteral("계     정     과     목");
        d.subtotalLabel = QStringLiteral("당기분   소  계");
        d.totalLabel = QStringLiteral("당기분   누  계");
        d.nameDisplayWidth = 40;
        d.amountDisplayWidth = 20;
        d.report.title = QStringLiteral("손익 계산서");
        return d;
    }();
    return descriptor;
}

StatementTable sampleTable() {
    StatementTable table;
    table.statement = &sampleStatement();
    table.branchIndex = 1;
    table.branchText = QStringLiteral("부산지점/부산");
    // clang-format off
    table.addPeriod(Period::parse(QStringLiteral("2026"), QStringLiteral("7")), {
        {QStringLiteral("40200000000"), QStringLiteral("Ⅰ. 매출액"),      Amount(0),  Amount(1234567)},
        {QStringLiteral("40201001000"), QStringLiteral("상품매출"),        Amount(1500), std::nullopt},
        {QStringLiteral("40201002000"), QStringLiteral("매출, \"환입\""),  Amount(-300), Amount(0)},
        {QStringLiteral("40601000000"), QStringLiteral("Ⅲ. 매출총이익"),  std::nullopt, Amount::parse("1234.50")},
        {QStringLiteral("40701001000"), QStringLiteral("큰 금액"),         Amount::parse("999999999999999.99"), std::nullopt},
    });
    // clang-format on
    return table;
}

// The sample with last year's lines: a line of each year only, one of both.
StatementTable comparativeTable() {
    StatementTable table = sampleTable();
    // clang-format off
    table.addPeriod(table.period().previousYear(), {
        {QStringLiteral("40200000000"), QStringLiteral("Ⅰ. 매출액"),  Amount(0), Amount(900)},
        {QStringLiteral("40201001500"), QStringLiteral("지난해만"),   Amount(400), std::nullopt},
        {QStringLiteral("40601000000"), QStringLiteral("Ⅲ. 매출총이익"), std::nullopt, std::nullopt},
    });
    // clang-format on
    return table;
}

// An account line's journal lines, and the accounts under a heading line.
LineDetail accountDetail() {
    LineDetail d;
    d.statement = sampleTable();
    d.line = d.statement.rows()[1]; // 상품매출, 1500
    d.side = BalanceSide::Credit;
    d.entries = {{"2026", "02", "00001", "17", "1", Amount(0), Amount(1000)},
                 {"2026", "05", "00001", "", "1", std::nullopt, Amount(500)},
                 {"2026", "06", "00001", "3,1", "=1", Amount(20), Amount(0)}};
    d.sums = JournalSums::of(d.entries);
    d.reconciliation = Reconciliation::of(d.line, d.sums);
    d.links = {QStringLiteral("연결 코드: 예")};
    return d;
}

LineDetail headingDetail() {
    LineDetail d;
    d.statement = sampleTable();
    d.line = d.statement.rows()[0];
    d.accounts = accountsUnderHeading(d.statement.rows(), d.line.code);
    return d;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class OutputsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void csvFollowsTheContract() {
        const QString csv =
            QString::fromUtf8(textWriters().write(OutputFormat::Csv, sampleTable()));
        QCOMPARE(csv, QStringLiteral("AC_CODE,AC_NAME_GITA,CROO,CR01\r\n"
                                     "40200000000,Ⅰ. 매출액,0,1234567\r\n"
                                     "40201001000,상품매출,1500,\r\n"
                                     "40201002000,\"매출, \"\"환입\"\"\",-300,0\r\n"
                                     "40601000000,Ⅲ. 매출총이익,,1234.5\r\n"
                                     "40701001000,큰 금액,999999999999999.99,\r\n"));
    }

    void jsonKeepsNullApartFromZeroAndEveryDigit() {
        const QByteArray json = textWriters().write(OutputFormat::Json, sampleTable());
        QJsonParseError error;
        const QJsonObject doc = QJsonDocument::fromJson(json, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(doc.value("program").toString(), QStringLiteral("incstmt"));
        QCOMPARE(doc.value("title").toString(), QStringLiteral("손익 계산서"));
        QCOMPARE(doc.value("period").toObject().value("from").toString(),
                 QStringLiteral("2026-01"));
        QCOMPARE(doc.value("period").toObject().value("to").toString(), QStringLiteral("2026-07"));
        QCOMPARE(doc.value("branch").toObject().value("index").toInt(), 1);
        QCOMPARE(doc.value("branch").toObject().value("text").toString(),
                 QStringLiteral("부산지점/부산"));
        const QJsonArray rows = doc.value("rows").toArray();
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0].toObject().value("heading").toBool(), true);
        QCOMPARE(rows[1].toObject().value("heading").toBool(), false);
        QCOMPARE(rows[1].toObject().value("subtotal").toDouble(), 1500.0);
        QVERIFY(rows[1].toObject().value("total").isNull());
        QCOMPARE(rows[2].toObject().value("total").toDouble(), 0.0);
        QVERIFY(!rows[2].toObject().value("total").isNull());
        QCOMPARE(rows[3].toObject().value("total").toDouble(), 1234.5);
        QCOMPARE(rows[2].toObject().value("name").toString(), QStringLiteral("매출, \"환입\""));
        // A JSON reader that keeps decimals gets every digit the database held.
        QVERIFY2(json.contains("\"subtotal\": 999999999999999.99,"), json.constData());
    }

    void textUsesTheFieldLabelsAndAlignsWideCharacters() {
        QCOMPARE(TextTableWriter::displayWidth(QStringLiteral("매출액 A")), 8);
        const QStringList lines =
            QString::fromUtf8(textWriters().write(OutputFormat::Txt, sampleTable())).split(u'\n');
        // Title, rule, column heads, rule, five rows, rule, final newline.
        QCOMPARE(lines.size(), 11);
        QVERIFY(lines[0].contains(QStringLiteral("손익 계산서")));
        QVERIFY(lines[0].contains(QStringLiteral("2026년 07월 현재")));
        QVERIFY(lines[2].contains(QStringLiteral("계     정     과     목")));
        QVERIFY(lines[2].contains(QStringLiteral("당기분   소  계")));
        QVERIFY(lines[2].contains(QStringLiteral("당기분   누  계")));
        const QString heading = lines[4], item = lines[5];
        QVERIFY(heading.startsWith(QStringLiteral("* Ⅰ. 매출액")));
        QVERIFY(heading.endsWith(QStringLiteral("1,234,567")));
        QVERIFY(item.startsWith(QStringLiteral("    상품매출")));
        // The subtotal column ends at the same terminal column on every line.
        const int itemEnd =
            TextTableWriter::displayWidth(item.left(item.indexOf(QStringLiteral("1,500")) + 5));
        const QString returns = lines[6];
        const int returnsEnd = TextTableWriter::displayWidth(
            returns.left(returns.indexOf(QStringLiteral("-300")) + 4));
        QCOMPARE(itemEnd, returnsEnd);
        QVERIFY(lines[7].endsWith(QStringLiteral("1,235")));
        QVERIFY(lines[8].contains(QStringLiteral("1,000,000,000,000,000")));
    }

    void textEscapesControlCharacters() {
        StatementTable table = sampleTable();
        table.lines[1].name = QStringLiteral("상품\x1b]0;pwned\x07매출\n다음");
        const QString text = QString::fromUtf8(textWriters().write(OutputFormat::Txt, table));
        QVERIFY(!text.contains(QChar(0x1b)));
        QVERIFY(!text.contains(QChar(0x07)));
        QVERIFY(text.contains(QStringLiteral("상품\\x1b]0;pwned\\x07매출\\n다음")));
        QCOMPARE(text.count(u'\n'), 10);
    }

    // The comparative statement: last year's two columns after this year's,
    // empty where that year has no such line.
    void comparativeCsvAndJson() {
        const QString csv =
            QString::fromUtf8(textWriters().write(OutputFormat::Csv, comparativeTable()));
        QCOMPARE(csv, QStringLiteral("AC_CODE,AC_NAME_GITA,CROO,CR01,CROO_PREV,CR01_PREV\r\n"
                                     "40200000000,Ⅰ. 매출액,0,1234567,0,900\r\n"
                                     "40201001000,상품매출,1500,,,\r\n"
                                     "40201001500,지난해만,,,400,\r\n"
                                     "40201002000,\"매출, \"\"환입\"\"\",-300,0,,\r\n"
                                     "40601000000,Ⅲ. 매출총이익,,1234.5,,\r\n"
                                     "40701001000,큰 금액,999999999999999.99,,,\r\n"));

        const QJsonObject doc =
            QJsonDocument::fromJson(textWriters().write(OutputFormat::Json, comparativeTable()))
                .object();
        QCOMPARE(doc.value("previousPeriod").toObject().value("to").toString(),
                 QStringLiteral("2025-07"));
        const QJsonArray rows = doc.value("rows").toArray();
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows[0].toObject().value("previous").toObject().value("total").toDouble(), 900.0);
        QVERIFY(rows[1].toObject().value("previous").isNull());
        QCOMPARE(rows[2].toObject().value("code").toString(), QStringLiteral("40201001500"));
        QVERIFY(rows[2].toObject().value("subtotal").isNull());
        QCOMPARE(rows[2].toObject().value("previous").toObject().value("subtotal").toDouble(),
                 400.0);
        // A NULL of last year is not an absent line.
        QVERIFY(rows[4].toObject().value("previous").isObject());
        QVERIFY(rows[4].toObject().value("previous").toObject().value("total").isNull());
    }

    void comparativeTextHasBothYearsUnderTheirHeadings() {
        const QStringList lines =
            QString::fromUtf8(textWriters().write(OutputFormat::Txt, comparativeTable()))
                .split(u'\n');
        // Title, rule, years, column heads, rule, six lines, rule, final newline.
        QCOMPARE(lines.size(), 13);
        const QString years = lines[2];
        const int current = TextTableWriter::displayWidth(
            years.left(years.indexOf(QStringLiteral("당기 2026년 07월"))));
        const int previous = TextTableWriter::displayWidth(
            years.left(years.indexOf(QStringLiteral("전기 2025년 07월"))));
        QVERIFY(current > 0 && previous > current);
        QVERIFY(lines[3].contains(QStringLiteral("전기분   소  계")));
        // The previous year's total of the sales line ends where its title does.
        const QString titles = lines[3], sales = lines[5];
        QCOMPARE(TextTableWriter::displayWidth(sales), TextTableWriter::displayWidth(titles));
        QVERIFY(sales.endsWith(QStringLiteral("900")));
        QVERIFY(lines[7].startsWith(QStringLiteral("    지난해만")));
        QVERIFY(lines[7].endsWith(QStringLiteral("400")));
        // ... and its subtotal under last year's subtotal title.
        const QString previousSubtotal = QStringLiteral("전기분   소  계");
        QCOMPARE(TextTableWriter::displayWidth(lines[7]),
                 TextTableWriter::displayWidth(
                     titles.left(titles.indexOf(previousSubtotal) + previousSubtotal.size())));
    }

    // Any number of periods: one pair of amount columns each, in the
    // table's order; the previous year is named so wherever it stands, any
    // other period by its year and month.
    void morePeriodsAreMorePairsOfColumns() {
        const Period march = Period::parse(QStringLiteral("2026"), QStringLiteral("3"));
        StatementTable table = comparativeTable();
        table.addPeriod(
            march,
            {{QStringLiteral("40201001000"), QStringLiteral("상품매출"), Amount(700), Amount(800)},
             {QStringLiteral("40201003000"), QStringLiteral("삼월만"), std::nullopt, Amount(9)}});
        const QString csv = QString::fromUtf8(textWriters().write(OutputFormat::Csv, table));
        QCOMPARE(csv, QStringLiteral("AC_CODE,AC_NAME_GITA,CROO,CR01,CROO_PREV,CR01_PREV,"
                                     "CROO_202603,CR01_202603\r\n"
                                     "40200000000,Ⅰ. 매출액,0,1234567,0,900,,\r\n"
                                     "40201001000,상품매출,1500,,,,700,800\r\n"
                                     "40201001500,지난해만,,,400,,,\r\n"
                                     "40201002000,\"매출, \"\"환입\"\"\",-300,0,,,,\r\n"
                                     "40201003000,삼월만,,,,,,9\r\n"
                                     "40601000000,Ⅲ. 매출총이익,,1234.5,,,,\r\n"
                                     "40701001000,큰 금액,999999999999999.99,,,,,\r\n"));
        const StatementSheet sheet = statementSheet(table);
        QCOMPARE(sheet.periodHeadings,
                 (QStringList{"당기 2026년 07월", "전기 2025년 07월", "2026년 03월"}));
        QCOMPARE(sheet.rows[4].inPeriod, (std::vector<bool>{false, false, true}));
        QCOMPARE(sheet.previousPeriod, std::optional<Period>(table.period().previousYear()));
        // The terminal's table: each period's heading over its own columns.
        const QString years =
            QString::fromUtf8(textWriters().write(OutputFormat::Txt, table)).split(u'\n')[2];
        const qsizetype current = years.indexOf(QStringLiteral("당기 2026년 07월"));
        const qsizetype previous = years.indexOf(QStringLiteral("전기 2025년 07월"));
        QVERIFY2(current > 0 && previous > current &&
                     years.indexOf(QStringLiteral("2026년 03월")) > previous,
                 qPrintable(years));

        StatementTable reordered = sampleTable();
        reordered.addPeriod(march, {});
        reordered.addPeriod(reordered.period().previousYear(), {});
        const StatementSheet second = statementSheet(reordered);
        QCOMPARE(second.periodHeadings,
                 (QStringList{"당기 2026년 07월", "2026년 03월", "전기 2025년 07월"}));
        QStringList fields;
        for (const SheetColumn& column : second.columns)
            fields << column.field + u'/' + QString::number(column.period) + u'/' +
                          column.heading.simplified();
        QCOMPARE(fields, (QStringList{"AC_CODE/0/AC_CODE", "AC_NAME_GITA/0/계 정 과 목",
                                      "CROO/0/당기분 소 계", "CR01/0/당기분 누 계",
                                      "CROO_202603/1/당기분 소 계", "CR01_202603/1/당기분 누 계",
                                      "CROO_PREV/2/전기분 소 계", "CR01_PREV/2/전기분 누 계"}));
    }

    // How an amount is made of a line's own sums, as the list says it, and
    // the sentence of a line that reconciles with both of its amounts.
    void sumRelationsInWords() {
        using Sum = SumRelation::Sum;
        const std::vector<std::pair<SumRelation, QString>> cases{
            {{Sum::Debits, false}, QStringLiteral("차변 합계")},
            {{Sum::Debits, true}, QStringLiteral("−(차변 합계)")},
            {{Sum::Credits, false}, QStringLiteral("대변 합계")},
            {{Sum::Credits, true}, QStringLiteral("−(대변 합계)")},
            {{Sum::Balance, false}, QStringLiteral("차변 − 대변")},
            {{Sum::Balance, true}, QStringLiteral("대변 − 차변")},
        };
        for (const auto& [relation, text] : cases)
            QCOMPARE(sumRelationText(relation), text);
        const StatementRow line{QStringLiteral("40201001000"), QStringLiteral("상품매출"),
                                Amount(0), Amount(-1500)};
        const Reconciliation r = Reconciliation::of(
            line, JournalSums::of({{"2026", "02", "00001", "17", "1", Amount(100), Amount(1600)}}));
        QCOMPARE(reconciliationText(r, line), QStringLiteral("맞음: 누계 -1,500 = 차변 − 대변."));
    }

    void wholeCompanyHasNoBranchIndex() {
        StatementTable table = sampleTable();
        table.wholeCompany = true;
        table.branchIndex = -1;
        table.branchText = QStringLiteral("전체");
        const QJsonObject branch =
            QJsonDocument::fromJson(textWriters().write(OutputFormat::Json, table))
                .object()
                .value("branch")
                .toObject();
        QVERIFY(branch.value("index").isNull());
        QCOMPARE(branch.value("text").toString(), QStringLiteral("전체"));
    }

    // The drill-down list: the ledger under the journal's own column names
    // in csv (each line with its balance, each month closed by its sums and
    // the sums to date, told apart by LEDGER_ROW), with the sums and the
    // reconciliation in json and txt.
    void detailOfAnAccountLine() {
        const LineDetail d = accountDetail();
        QCOMPARE(QString::fromUtf8(textWriters().writeDetail(OutputFormat::Csv, d)),
                 QStringLiteral("YEAR_CHAR,MONTH_CHAR,KUBUN_BON,JEN_NO,KUBUN_AMT,CR_AMT,DR_AMT,"
                                "BALANCE,LEDGER_ROW\r\n"
                                "2026,02,00001,17,1,0,1000,1000,\r\n"
                                "2026,02,,,,0,1000,,월계\r\n"
                                "2026,02,,,,0,1000,1000,누계\r\n"
                                "2026,05,00001,,1,,500,1000,\r\n"
                                "2026,05,,,,,500,,월계\r\n"
                                "2026,05,,,,0,1500,1000,누계\r\n"
                                "2026,06,00001,\"3,1\",'=1,20,0,980,\r\n"
                                "2026,06,,,,20,0,,월계\r\n"
                                "2026,06,,,,20,1500,980,누계\r\n"));

        const QJsonObject doc =
            QJsonDocument::fromJson(textWriters().writeDetail(OutputFormat::Json, d)).object();
        QCOMPARE(doc.value("line").toObject().value("code").toString(),
                 QStringLiteral("40201001000"));
        const QJsonArray entries = doc.value("entries").toArray();
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0].toObject().value("number").toInt(), 17);
        QVERIFY(entries[1].toObject().value("number").isNull());
        QCOMPARE(entries[2].toObject().value("number").toString(), QStringLiteral("3,1"));
        QVERIFY(entries[1].toObject().value("debit").isNull());
        QCOMPARE(entries[2].toObject().value("balance").toDouble(), 980.0);
        QVERIFY(entries[2].toObject().value("row").isNull());
        // The ledger's totals apart from the lines: 월계 and 누계 of each month.
        const QJsonArray totals = doc.value("totals").toArray();
        QCOMPARE(totals.size(), 6);
        QCOMPARE(totals[5].toObject().value("row").toString(), QStringLiteral("누계"));
        QCOMPARE(totals[5].toObject().value("month").toString(), QStringLiteral("06"));
        QCOMPARE(totals[5].toObject().value("credit").toDouble(), 1500.0);
        QCOMPARE(totals[5].toObject().value("balance").toDouble(), 980.0);
        QVERIFY(totals[4].toObject().value("balance").isNull());
        QCOMPARE(doc.value("sums").toObject().value("credit").toDouble(), 1500.0);
        QCOMPARE(doc.value("sums").toObject().value("debit").toDouble(), 20.0);
        // SUM(CR_AMT - DR_AMT) leaves out the line without a debit.
        QCOMPARE(doc.value("sums").toObject().value("balance").toDouble(), -980.0);
        QCOMPARE(doc.value("reconciliation").toObject().value("verdict").toString(),
                 QStringLiteral("reconciled"));
        QCOMPARE(doc.value("reconciliation").toObject().value("subtotal").toString(),
                 QStringLiteral("credits"));
        QCOMPARE(doc.value("notes").toArray().size(), 2);

        const QStringList text =
            QString::fromUtf8(textWriters().writeDetail(OutputFormat::Txt, d)).split(u'\n');
        QVERIFY(text[1].startsWith(QStringLiteral("40201001000  상품매출  소계 1,500")));
        QVERIFY(text.contains(QStringLiteral("맞음: 소계 1,500 = 대변 합계.")));
        const QString sums = text.filter(QStringLiteral("합계 3줄")).value(0);
        QVERIFY2(sums.endsWith(QStringLiteral("20  1,500")), qPrintable(sums));
        // A format that no binary part registered is refused by name, before
        // anything is written.
        try {
            textWriters().writeDetail(OutputFormat::Xlsx, d);
            QFAIL("xlsx written without its writer");
        } catch (const Error& e) {
            QCOMPARE(e.message(), QStringLiteral("format xlsx is not available in this build"));
        }
    }

    // A name wider than the statement's name field (40 columns here, a
    // Hangul syllable two, an indented line's two fewer) is cut there, with
    // an ellipsis that says so, and every line stays as wide as without it.
    void textCutsALongNameAtItsField_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("3,000 Hangul") << 1 << QString(3000, u'가') << QString(18, u'가') + u'…';
        QTest::newRow("Hangul that fills the field")
            << 1 << QString(19, u'가') << QString(19, u'가');
        QTest::newRow("3,000 letters") << 1 << QString(3000, u'x') << QString(37, u'x') + u'…';
        QTest::newRow("Hangul after letters") << 1 << QStringLiteral("ab") + QString(30, u'가')
                                              << QStringLiteral("ab") + QString(17, u'가') + u'…';
        QTest::newRow("heading line") << 0 << QString(3000, u'가') << QString(19, u'가') + u'…';
    }
    void textCutsALongNameAtItsField() {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const QStringList plain =
            QString::fromUtf8(textWriters().write(OutputFormat::Txt, sampleTable())).split(u'\n');
        StatementTable table = sampleTable();
        table.lines[size_t(row)].name = name;
        const QStringList lines =
            QString::fromUtf8(textWriters().write(OutputFormat::Txt, table)).split(u'\n');
        const QString line = lines[4 + row];
        QVERIFY2(line.startsWith((row == 0 ? QStringLiteral("* ") : QStringLiteral("    ")) +
                                 shown + u' '),
                 qPrintable(line));
        // 2 + the name field + 2 amounts as wide as the widest,
        // 1,000,000,000,000,000: the same as the table without the long name.
        for (const int rule : {1, 3, 9})
            QCOMPARE(TextTableWriter::displayWidth(lines[rule]), 2 + 40 + 2 * (2 + 21));
        QCOMPARE(TextTableWriter::displayWidth(lines[1]), TextTableWriter::displayWidth(plain[1]));
        // The amounts stand where they stood.
        QCOMPARE(TextTableWriter::displayWidth(line),
                 TextTableWriter::displayWidth(plain[4 + row]));
    }

    // A Korean terminal draws the Roman numerals of the headings (Ⅰ to Ⅻ)
    // two columns wide: under a Korean locale the txt counts them two, so
    // that a heading's amounts stand under the others; under any other
    // locale one, as before.
    void textCountsRomanNumeralsAsTheLocaleDraws_data() {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<bool>("wide");
        QTest::newRow("C") << QByteArray("C.UTF-8") << QByteArray() << false;
        QTest::newRow("English") << QByteArray() << QByteArray("en_US.UTF-8") << false;
        QTest::newRow("LANG Korean") << QByteArray() << QByteArray("ko_KR.UTF-8") << true;
        QTest::newRow("LC_ALL Korean") << QByteArray("ko_KR.UTF-8") << QByteArray("C") << true;
        QTest::newRow("LC_ALL over a Korean LANG")
            << QByteArray("C") << QByteArray("ko_KR.UTF-8") << false;
    }
    void textCountsRomanNumeralsAsTheLocaleDraws() {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lang);
        QFETCH(bool, wide);
        const QByteArray oldAll = qgetenv("LC_ALL"), oldType = qgetenv("LC_CTYPE"),
                         oldLang = qgetenv("LANG");
        const auto restore = qScopeGuard([&] {
            qputenv("LC_ALL", oldAll);
            qputenv("LC_CTYPE", oldType);
            qputenv("LANG", oldLang);
        });
        qputenv("LC_ALL", lcAll);
        qunsetenv("LC_CTYPE");
        qputenv("LANG", lang);
        QCOMPARE(TextTableWriter::localeAmbiguousWidth(),
                 wide ? TextTableWriter::AmbiguousWidth::Wide
                      : TextTableWriter::AmbiguousWidth::Narrow);
        const TextTableWriter::AmbiguousWidth drawn = TextTableWriter::localeAmbiguousWidth();
        QCOMPARE(TextTableWriter::displayWidth(QStringLiteral("Ⅰ. 매출액"), drawn), wide ? 10 : 9);
        QCOMPARE(TextTableWriter::displayWidth(QStringLiteral("Ⅻ"), drawn), wide ? 2 : 1);
        const QStringList lines =
            QString::fromUtf8(textWriters().write(OutputFormat::Txt, sampleTable())).split(u'\n');
        // The heading "Ⅰ. 매출액" ends its total where the rule ends, on the
        // terminal that draws it; so does "Ⅲ. 매출총이익".
        const int rule = TextTableWriter::displayWidth(lines[1], drawn);
        QCOMPARE(TextTableWriter::displayWidth(lines[4], drawn), rule);
        QCOMPARE(TextTableWriter::displayWidth(lines[7], drawn), rule);
    }

    // A kind or branch that the books hold as NULL is null in json, told
    // apart from a blank one.
    // The txt list is written as its lines are read, so its widths come
    // from a first pass over all of them: the widest number and amounts on
    // the last line still widen every line above it.
    void textDetailIsAsWideAsItsWidestLastLine() {
        LineDetail d = accountDetail();
        for (int i = 0; i < 200; ++i)
            d.entries.push_back(
                {"2026", "07", "00001", QString::number(i), "1", Amount(i), Amount(0)});
        d.entries.push_back(
            {"2026", "12", "00001", "123456789012", "1", Amount(987654321987LL), Amount(0)});
        d.sums = JournalSums::of(d.entries);
        const QStringList text =
            QString::fromUtf8(textWriters().writeDetail(OutputFormat::Txt, d)).split(u'\n');
        const qsizetype top = text.indexOf(QRegularExpression(QStringLiteral("^=+$")));
        const qsizetype titles = top + 1, under = top + 2;
        QVERIFY(top > 0 && text.at(under).startsWith(u'-'));
        const int width = TextTableWriter::displayWidth(text.at(top));
        // Every row ends where the label column begins, a journal line's
        // blank: the amounts and the balance are right-aligned to it.
        const qsizetype rows = qsizetype(d.entries.size()) + 2 * 5; // 월계 and 누계 of 5 months
        const qsizetype last = under + rows;
        const int labelled = TextTableWriter::displayWidth(text.at(last));
        QVERIFY2(text.at(last).endsWith(QStringLiteral("  누계")), qPrintable(text.at(last)));
        for (qsizetype i = under + 1; i <= last; ++i) {
            const bool total = text.at(i).endsWith(QStringLiteral("월계")) ||
                               text.at(i).endsWith(QStringLiteral("누계"));
            QVERIFY2(TextTableWriter::displayWidth(text.at(i)) == (total ? labelled : width - 6),
                     qPrintable(text.at(i)));
        }
        QVERIFY(text.at(last - 2).contains(QStringLiteral("987,654,321,987")));
        QVERIFY(text.at(titles).contains(QStringLiteral("전표번호")));
        QVERIFY(text.at(last + 2).startsWith(QStringLiteral("  합계 204줄 ")));
    }

    // What a streamed detail writes goes through the same writer as the
    // list in memory, piece by piece: both give the same bytes.
    void streamedDetailIsTheDetailInMemory_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("heading");
        for (const OutputFormat f : {OutputFormat::Txt, OutputFormat::Csv, OutputFormat::Json})
            for (const bool heading : {false, true})
                QTest::addRow("%s %s", qPrintable(outputFormatName(f)),
                              heading ? "heading line" : "account line")
                    << int(f) << heading;
    }
    void streamedDetailIsTheDetailInMemory() {
        QFETCH(int, format);
        QFETCH(bool, heading);
        const LineDetail d = heading ? headingDetail() : accountDetail();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("detail"));
        {
            OutputStream out(path);
            feedDetail(d, *textWriters().detailWriter(OutputFormat(format), out));
            // Nothing is in place before the commit.
            QVERIFY(!QFileInfo::exists(path));
            out.commit();
        }
        QCOMPARE(readFile(path), textWriters().writeDetail(OutputFormat(format), d));
    }

    // A stream that is not committed (a failure on the way) leaves the
    // file it would have replaced as it was, and no temporary beside it.
    void uncommittedStreamLeavesTheTargetAsItWas() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.csv"));
        OutputFile::write(path, "before");
        {
            OutputStream out(path);
            out.write(QByteArray(1 << 20, 'x')); // past one piece: some went to the disk
        }
        QCOMPARE(readFile(path), QByteArray("before"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.csv")});
    }

    void detailKeepsNullTextsApartFromBlankOnes() {
        LineDetail d = accountDetail();
        d.entries[0].branch = QString();
        d.entries[0].kind = QString();
        d.entries[1].branch = QStringLiteral("");
        d.entries[1].kind = QStringLiteral("");
        const QJsonArray entries =
            QJsonDocument::fromJson(textWriters().writeDetail(OutputFormat::Json, d))
                .object()
                .value("entries")
                .toArray();
        for (const char* key : {"branch", "kind"}) {
            QVERIFY2(entries[0].toObject().value(QLatin1String(key)).isNull(), key);
            QCOMPARE(entries[1].toObject().value(QLatin1String(key)).toString(QStringLiteral("?")),
                     QString());
            QCOMPARE(entries[2].toObject().value(QLatin1String(key)).type(), QJsonValue::String);
        }
    }

    void detailOfAHeadingLine() {
        const LineDetail d = headingDetail();
        QCOMPARE(QString::fromUtf8(textWriters().writeDetail(OutputFormat::Csv, d)),
                 QStringLiteral("AC_CODE,AC_NAME_GITA,CROO,CR01\r\n"
                                "40201001000,상품매출,1500,\r\n"
                                "40201002000,\"매출, \"\"환입\"\"\",-300,0\r\n"));
        const QJsonObject doc =
            QJsonDocument::fromJson(textWriters().writeDetail(OutputFormat::Json, d)).object();
        QCOMPARE(doc.value("accounts").toArray().size(), 2);
        QVERIFY(!doc.contains("entries"));
        const QString text = QString::fromUtf8(textWriters().writeDetail(OutputFormat::Txt, d));
        QVERIFY(text.contains(QStringLiteral("  40201002000  매출, \"환입\"")));
    }

    void fileIsReplacedOnlyByAWholeOne() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statement.csv"));
        OutputFile::write(path, "first");
        QCOMPARE(readFile(path), QByteArray("first"));
        OutputFile::write(path, "second");
        QCOMPARE(readFile(path), QByteArray("second"));

        // A folder that does not exist: the write fails and says where.
        const QString missing = dir.filePath(QStringLiteral("no/such/folder/x.csv"));
        try {
            OutputFile::write(missing, "x");
            QFAIL("wrote into a missing folder");
        } catch (const Error& e) {
            QCOMPARE(e.kind(), Error::Kind::Output);
            QVERIFY2(e.message().contains(missing), qPrintable(e.message()));
        }
        // A path that is a folder fails for root too, and the folder stays.
        const QString folder = dir.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY_THROWS_EXCEPTION(Error, OutputFile::write(folder, "x"));
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("statement.csv")});
    }

#ifdef Q_OS_UNIX
    // The write of the content fails part-way, as on a full disk (here: past
    // the file size limit, which holds for root too): the old file stays
    // whole and no temporary file is left.
    void failedWriteKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keep.csv"));
        OutputFile::write(path, "complete old statement");
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString message;
        try {
            OutputFile::write(path, QByteArray(3000, 'x')); // fits
            OutputFile::write(path, QByteArray(8000, 'y')); // does not
        } catch (const Error& e) {
            message = e.message();
        }
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY2(message.contains(QStringLiteral("File too large")), qPrintable(message));
        QCOMPARE(readFile(path), QByteArray(3000, 'x'));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("keep.csv")});
    }

    // A pipe is written directly: renaming a file over it would take its
    // place (as would happen to a device such as /dev/null for root).
    void pipeIsWrittenDirectly() {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QByteArray received;
        std::thread reader([&] {
            QFile in(fifo);
            if (in.open(QIODevice::ReadOnly))
                received = in.readAll();
        });
        OutputFile::write(fifo, "through the pipe");
        reader.join();
        QCOMPARE(received, QByteArray("through the pipe"));
        QVERIFY(!QFileInfo(fifo).isFile());
    }

    void fullDeviceSaysSo() {
        // A full disk is played by Linux's /dev/full; other systems have none.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full on this system");
        try {
            OutputFile::write(QStringLiteral("/dev/full"), "x");
            QFAIL("wrote to /dev/full");
        } catch (const Error& e) {
            QVERIFY2(e.message().contains(QStringLiteral("No space left on device")),
                     qPrintable(e.message()));
        }
    }
#endif
};

QTEST_GUILESS_MAIN(OutputsTest)
#include "OutputsTest.moc"
