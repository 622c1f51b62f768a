/*
 * Makes failure texts fit for one line and ends a program with the matching exit status. The text
 * functions share one escaping routine, which either folds line breaks into blanks or spells them
 * out. An Error folds its text when built; the runner catches it, prints it and returns its
 * status. Warnings and Qt's diagnostics go out through the same printing function.
 */
#include "Error.h"

#include <QtGlobal>
#include <cstdio>

namespace {

QString escaped(const QString& text, bool foldLines) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Folding is tested first, so the named escapes below are reached only when line breaks
        // are to stay visible.
        if (foldLines && (u == u'\n' || u == u'\r' || u == u'\t')) {
            out += u' ';
        } else if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0)) {
            switch (u) {
            case u'\n':
                out += QStringLiteral("\\n");
                break;
            case u'\r':
                out += QStringLiteral("\\r");
                break;
            case u'\t':
                out += QStringLiteral("\\t");
                break;
            default:
                out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
            }
        } else if (u == 0x2028 || u == 0x2029) {
            out += foldLines ? QStringLiteral(" ") : QStringLiteral("\\u%1").arg(int(u), 4, 16);
        } else if (c.category() == QChar::Other_Format) {
            // Shown, they would turn the rest of the line around (U+202E)
            // or hide in it (U+200B).
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

// Folding text that is already folded changes nothing, since the escapes are plain characters. The
// UTF-8 copy is kept as a member so that the pointer from what() lives as long as the Error.
Error::Error(Kind kind, QString message, Cause cause)
    : m_kind(kind), m_cause(cause), m_message(oneLine(message)), m_utf8(m_message.toUtf8()) {}

int Error::exitStatus() const {
    return m_kind == Kind::Usage ? 2 : 1;
}

QString quotedInput(const QString& text) {
    // A message is one line that a person reads: an input of 10 kB is
    // shown by its ends and its length, which tell it apart as well.
    constexpr qsizetype longestShown = 80;
    if (text.size() <= longestShown)
        return u'"' + escaped(text, false) + u'"';
    // Head, ellipsis and tail make 80 UTF-16 units, counted before escaping, so the cut cannot
    // split an escape sequence.
    qsizetype headLength = 60;
    qsizetype tailLength = 19;
    // A cut between the halves of a surrogate pair would leave a broken character; the stray half
    // is dropped at either end.
    if (text.at(headLength - 1).isHighSurrogate())
        --headLength;
    if (text.at(text.size() - tailLength).isLowSurrogate())
        --tailLength;
    return u'"' + escaped(text.left(headLength), false) + QChar(0x2026) +
           escaped(text.right(tailLength), false) + u'"' +
           QStringLiteral(" (%1 characters)").arg(text.size());
}

QString escapedControls(const QString& text) {
    return escaped(text, false);
}

QString oneLine(const QString& text) {
    // simplified() trims the ends and closes up runs of blanks, so "a\r\nb" becomes "a  b" and
    // then "a b".
    return escaped(text, true).simplified();
}

namespace {
void printError(const QString& program, const QString& message) {
    const QByteArray line = (program + QStringLiteral(": ") + message + u'\n').toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}
} // namespace

void reportWarning(const QString& program, const QString& message) {
    printError(program, QStringLiteral("warning: ") + oneLine(message));
}

void silenceQtDiagnostics() {
    // An unset or non-numeric variable reads as 0, which leaves the filter on.
    if (qEnvironmentVariableIntValue("JAEMU_QT_MESSAGES") > 0)
        return;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        // Debug, info and warning messages are dropped; critical and fatal ones still print, as
        // one line under "qt".
        if (type != QtCriticalMsg && type != QtFatalMsg)
            return;
        printError(QStringLiteral("qt"), oneLine(text));
    });
}

int runReportingErrors(const QString& program, const std::function<int()>& body) {
    try {
        return body();
    } catch (const Error& e) {
        // Error must be caught before its base std::exception, or a usage error would end with
        // status 1 instead of 2.
        printError(program, e.message());
        return e.exitStatus();
    } catch (const std::exception& e) {
        printError(program, oneLine(QString::fromUtf8(e.what())));
        return 1;
    }
}
