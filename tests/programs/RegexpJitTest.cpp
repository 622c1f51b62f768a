// Qt's regular expressions run without PCRE2's JIT on Windows (it crashed
// under Wine), unless the user asked for it; elsewhere nothing is set.
#include "RegexpJit.h"

#include <QRegularExpression>
#include <QtTest>

class RegexpJitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theJitIsOffOnWindowsOnly_data() {
        QTest::addColumn<QByteArray>("given"); // empty: unset
        QTest::addColumn<QByteArray>("expected");
#ifdef Q_OS_WIN
        QTest::newRow("unset") << QByteArray() << QByteArray("0");
#else
        QTest::newRow("unset") << QByteArray() << QByteArray();
#endif
        QTest::newRow("the user's choice") << QByteArray("1") << QByteArray("1");
    }
    void theJitIsOffOnWindowsOnly() {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, expected);
        if (given.isEmpty())
            qunsetenv("QT_ENABLE_REGEXP_JIT");
        else
            qputenv("QT_ENABLE_REGEXP_JIT", given);
        avoidRegexpJitOnWindows();
        QCOMPARE(qgetenv("QT_ENABLE_REGEXP_JIT"), expected);
        QCOMPARE(qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"), !expected.isEmpty());
    }

    // The expressions Qt compiles first, run as the program runs them
    // once the variable is set: many matches of one pattern, where the JIT
    // would compile it.
    void matchingWorksWithTheSetting() {
        qunsetenv("QT_ENABLE_REGEXP_JIT");
        avoidRegexpJitOnWindows();
        const QRegularExpression code(QStringLiteral("^(\\d{3})(\\d{2})(\\d{3})(\\d{3})$"));
        for (int i = 0; i < 2000; ++i) {
            const QString text = QStringLiteral("%1").arg(40201001000LL + i, 11, 10, QChar(u'0'));
            const QRegularExpressionMatch match = code.match(text);
            QVERIFY(match.hasMatch());
            QCOMPARE(match.captured(1), QStringLiteral("402"));
        }
    }
};

QTEST_GUILESS_MAIN(RegexpJitTest)
#include "RegexpJitTest.moc"
