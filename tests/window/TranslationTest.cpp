// The Korean translation against the sources: every message finished and
// translated, its placeholders kept, and (where Qt's lupdate is installed)
// no message of the sources missing from it or left in it after the source
// changed. A message without its Korean would show English in a Korean box.
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // of the translation: "unfinished", "vanished", "obsolete" or empty
    qint64 line = 0;
};

QList<Message> readTs(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = Message{context, {}, {}, {}, xml.lineNumber()};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1, line %2: %3")
                     .arg(path)
                     .arg(xml.lineNumber())
                     .arg(xml.errorString());
    return messages;
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression number(QStringLiteral("%(\\d+)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : number.globalMatch(text))
        found << match.captured(0);
    found.sort();
    found.removeDuplicates();
    return found;
}

// The English words of a message: options (--format), names of the
// schema and keys (TEST_AC_CODE, first_fiscal_year) and placeholders stay
// as they are in any language.
QString prose(const QString& source) {
    static const QRegularExpression kept(
        QStringLiteral("--[a-z-]+|\\b\\w*(_|[A-Z]{2})\\w*\\b|%\\d+"));
    return QString(source).remove(kept);
}

QString key(const Message& m) {
    return m.context + QStringLiteral(" | ") + m.source;
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyMessageIsTranslated() {
        QString error;
        const QList<Message> messages = readTs(QStringLiteral(JAEMU_KOREAN_TS), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        static const QRegularExpression englishWord(QStringLiteral("[A-Za-z]{3,}"));
        static const QRegularExpression hangul(QStringLiteral("[\\x{AC00}-\\x{D7A3}]"));
        QStringList faults;
        QSet<QString> seen;
        for (const Message& m : messages) {
            const QString where = QStringLiteral("line %1, %2").arg(m.line).arg(key(m));
            if (!m.type.isEmpty())
                faults << where + QStringLiteral(": ") + m.type;
            else if (m.translation.trimmed().isEmpty())
                faults << where + QStringLiteral(": no translation");
            else if (prose(m.source).contains(englishWord) && !m.translation.contains(hangul))
                faults << where + QStringLiteral(": still English");
            else if (placeholders(m.source) != placeholders(m.translation))
                faults << where + QStringLiteral(": placeholders %1 in the translation, %2 in "
                                                 "the source")
                                      .arg(placeholders(m.translation).join(u' '),
                                           placeholders(m.source).join(u' '));
            if (seen.contains(key(m)))
                faults << where + QStringLiteral(": given twice");
            seen.insert(key(m));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // lupdate reads the sources as the translators' tools do: tr() in the
    // window's classes, translated() and QCoreApplication::translate()
    // everywhere.
    void theTranslationHoldsEveryMessageOfTheSources() {
        const QString lupdate = QStringLiteral(JAEMU_LUPDATE);
        if (lupdate.isEmpty())
            QSKIP("Qt's lupdate is not installed (Debian: qt6-l10n-tools)");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString found = dir.filePath(QStringLiteral("found.ts"));
        const QString root = QStringLiteral(JAEMU_SOURCE_DIR);
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                            QStringLiteral("-locations"), QStringLiteral("none"),
                            QStringLiteral("-tr-function-alias"),
                            QStringLiteral("translate+=translated"), QStringLiteral("-extensions"),
                            QStringLiteral("cpp,h"), root + QStringLiteral("/src"),
                            root + QStringLiteral("/tools"), QStringLiteral("-ts"), found});
        QVERIFY(run.waitForFinished(120000));
        const QString said = QString::fromUtf8(run.readAll());
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(said));
        // lupdate warns of a tr() it cannot place (no Q_OBJECT) and of a
        // text that is not a literal: those would never be translated.
        QVERIFY2(!said.contains(QLatin1String("lacks Q_OBJECT")) &&
                     !said.contains(QLatin1String("Cannot invoke")),
                 qPrintable(said));
        QString error;
        const QList<Message> sources = readTs(found, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QList<Message> kept = readTs(QStringLiteral(JAEMU_KOREAN_TS), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QSet<QString> inSources, inTranslation;
        for (const Message& m : sources)
            inSources.insert(key(m));
        for (const Message& m : kept)
            inTranslation.insert(key(m));
        QStringList missing = (inSources - inTranslation).values();
        QStringList stale = (inTranslation - inSources).values();
        missing.sort();
        stale.sort();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("not in the translation:\n") + missing.join(u'\n')));
        QVERIFY2(stale.isEmpty(),
                 qPrintable(QStringLiteral("no longer in the sources:\n") + stale.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TranslationTest)
#include "TranslationTest.moc"
