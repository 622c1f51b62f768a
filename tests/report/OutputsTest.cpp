// The text exports of a statement: amount formats, csv, json, txt, and the
// file that is only ever replaced by a whole one.
#include "AmountFormat.h"
#include "CsvWriter.h"
#include "JsonWriter.h"
#include "OutputFile.h"
#include "TextTableWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

StatementTable sampleTable() {
    return {
        QStringLiteral("incstmt"),
        QStringLiteral("손익 계산서"),
        QStringLiteral("2026"),
        QStringLiteral("07"),
        1,
        QStringLiteral("부산지점/부산"),
        {{QStringLiteral("40200000000"), QStringLiteral("Ⅰ. 매출액"), 0, 1234567.0},
         {QStringLiteral("40201001000"), QStringLiteral("상품매출"), 1500.0, std::nullopt},
         {QStringLiteral("40201002000"), QStringLiteral("매출, \"환입\""), -300.0, 0.0},
         {QStringLiteral("40601000000"), QStringLiteral("Ⅲ. 매출총이익"), std::nullopt, 1234.5}}};
}

} // namespace

class OutputsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void amountFormats_data() {
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("plain");
        QTest::newRow("null") << QVariant() << ""
                              << "";
        QTest::newRow("zero") << QVariant(0.0) << ""
                              << "0";
        QTest::newRow("thousands") << QVariant(1234567.0) << "1,234,567"
                                   << "1234567";
        QTest::newRow("negative") << QVariant(-300.0) << "-300"
                                  << "-300";
        QTest::newRow("negative thousands") << QVariant(-1234.0) << "-1,234"
                                            << "-1234";
        QTest::newRow("fraction rounds") << QVariant(1234.5) << "1,235"
                                         << "1234.5";
        QTest::newRow("negative half") << QVariant(-0.5) << "-1"
                                       << "-0.5";
        QTest::newRow("below half") << QVariant(0.4) << ""
                                    << "0.4";
        QTest::newRow("binary noise") << QVariant(0.1 + 0.2) << ""
                                      << "0.3";
        QTest::newRow("large") << QVariant(987654321012.0) << "987,654,321,012"
                               << "987654321012";
    }
    void amountFormats() {
        QFETCH(QVariant, amount);
        const std::optional<double> value =
            amount.isValid() ? std::optional<double>(amount.toDouble()) : std::nullopt;
        QTEST(AmountFormat::display(value), "display");
        QTEST(AmountFormat::plain(value), "plain");
    }

    void csvFollowsTheContract() {
        const QString csv = QString::fromUtf8(CsvWriter::write(sampleTable()));
        QCOMPARE(csv, QStringLiteral("AC_CODE,AC_NAME_GITA,CROO,CR01\r\n"
                                     "40200000000,Ⅰ. 매출액,0,1234567\r\n"
                                     "40201001000,상품매출,1500,\r\n"
                                     "40201002000,\"매출, \"\"환입\"\"\",-300,0\r\n"
                                     "40601000000,Ⅲ. 매출총이익,,1234.5\r\n"));
    }

    void jsonKeepsNullApartFromZero() {
        const QJsonObject doc = QJsonDocument::fromJson(JsonWriter::write(sampleTable())).object();
        QCOMPARE(doc.value("program").toString(), QStringLiteral("incstmt"));
        QCOMPARE(doc.value("title").toString(), QStringLiteral("손익 계산서"));
        QCOMPARE(doc.value("period").toObject().value("from").toString(),
                 QStringLiteral("2026-01"));
        QCOMPARE(doc.value("period").toObject().value("to").toString(), QStringLiteral("2026-07"));
        QCOMPARE(doc.value("branch").toObject().value("index").toInt(), 1);
        QCOMPARE(doc.value("branch").toObject().value("text").toString(),
                 QStringLiteral("부산지점/부산"));
        const QJsonArray rows = doc.value("rows").toArray();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0].toObject().value("heading").toBool(), true);
        QCOMPARE(rows[1].toObject().value("heading").toBool(), false);
        QCOMPARE(rows[1].toObject().value("subtotal").toDouble(), 1500.0);
        QVERIFY(rows[1].toObject().value("total").isNull());
        QCOMPARE(rows[2].toObject().value("total").toDouble(), 0.0);
        QVERIFY(!rows[2].toObject().value("total").isNull());
        QCOMPARE(rows[3].toObject().value("total").toDouble(), 1234.5);
        QCOMPARE(rows[2].toObject().value("name").toString(), QStringLiteral("매출, \"환입\""));
    }

    void textAlignsWideCharacters() {
        QCOMPARE(TextTableWriter::displayWidth(QStringLiteral("매출액 A")), 8);
        const QStringList lines =
            QString::fromUtf8(TextTableWriter::write(sampleTable())).split(u'\n');
        // Title, rule, column heads, rule, four rows, rule, final newline.
        QCOMPARE(lines.size(), 10);
        QVERIFY(lines[0].contains(QStringLiteral("손익 계산서")));
        QVERIFY(lines[0].contains(QStringLiteral("2026년 07월 현재")));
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
        QVERIFY(!lines[7].contains(QStringLiteral("1,234.5")));
        QVERIFY(lines[7].endsWith(QStringLiteral("1,235")));
    }

    void fileIsReplacedOnlyByAWholeOne() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statement.csv"));
        OutputFile::write(path, "first");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("first"));
        file.close();
        // A folder that does not exist: the write fails and says where.
        const QString missing = dir.filePath(QStringLiteral("no/such/folder/x.csv"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, OutputFile::write(missing, "second"));
        // A read-only folder: the old file stays whole.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        bool threw = false;
        try {
            OutputFile::write(path, "second");
        } catch (const std::runtime_error&) {
            threw = true;
        }
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Root may write anyway; then the file holds the whole new text.
        QCOMPARE(file.readAll(), threw ? QByteArray("first") : QByteArray("second"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("statement.csv")});
    }
};

QTEST_GUILESS_MAIN(OutputsTest)
#include "OutputsTest.moc"
