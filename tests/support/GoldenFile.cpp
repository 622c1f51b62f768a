/*
 * Compares a text byte for byte with a stored file and turns the first difference into a test
 * failure. One environment variable switches the same call from comparing to rewriting the file.
 */
#include "GoldenFile.h"

#include <QFile>
#include <QList>
#include <QtTest>

namespace {

// Just the exact value "1" counts; unset or "true" still compares.
bool updating() {
    return qEnvironmentVariable("JAEMU_UPDATE_GOLDEN") == QLatin1String("1");
}

// Where two texts part, as a failure message: the line number and both
// lines, or which text ends first.
QString firstDifference(const QByteArray& expected, const QByteArray& actual) {
    const QList<QByteArray> want = expected.split('\n');
    const QList<QByteArray> got = actual.split('\n');
    for (qsizetype i = 0; i < qMax(want.size(), got.size()); ++i) {
        if (i < want.size() && i < got.size() && want[i] == got[i])
            continue;
        const auto line = [i](const QList<QByteArray>& lines) {
            return i < lines.size() ? u'"' + QString::fromUtf8(lines[i]) + u'"'
                                    : QStringLiteral("(end of text)");
        };
        return QStringLiteral("line %1 differs\n  golden: %2\n  actual: %3")
            .arg(i + 1)
            .arg(line(want), line(got));
    }
    return {};
}

} // namespace

void compareWithGolden(const QString& path, const QByteArray& actual) {
    QFile file(path);
    if (updating()) {
        // A failed check returns from this function only; the calling test function goes on after
        // it.
        QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(actual) == actual.size(),
                 qPrintable(path + QStringLiteral(": ") + file.errorString()));
        qInfo("JAEMU_UPDATE_GOLDEN=1: rewrote %s", qPrintable(path));
        return;
    }
    QVERIFY2(file.open(QIODevice::ReadOnly),
             qPrintable(path + QStringLiteral(": ") + file.errorString() +
                        QStringLiteral(" (JAEMU_UPDATE_GOLDEN=1 writes it)")));
    const QByteArray expected = file.readAll();
    if (expected != actual)
        QFAIL(qPrintable(path + QStringLiteral(": ") + firstDifference(expected, actual) +
                         QStringLiteral("\n(review the change, then JAEMU_UPDATE_GOLDEN=1 "
                                        "rewrites the file)")));
}
