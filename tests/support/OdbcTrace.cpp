/*
 * Parses a driver manager trace into call records, then walks them in order to count texts, runs
 * and cursor settings and to describe each request for scrolling. Since the cursor is set up
 * before the text is known, a described problem waits under its statement handle until the next
 * text given to that handle completes it.
 */
#include "OdbcTrace.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// One call as the trace writes it: a head line
// "[ODBC][pid][time][SQLSetStmtAttr.c][265]" followed by "Entry:" (or
// "Exit:") and one "Name = value" line per argument.
struct TraceCall {
    QString pid;
    QString function; // the source file without ".c": SQLSetStmtAttr, SQLFetchScroll, ...
    bool entry = false;
    QHash<QString, QString> fields;
};

// A head line opens a new record and the lines after it fill that record until the next head.
// Lines before the first head belong to no call and are dropped.
QList<TraceCall> calls(const QString& trace) {
    static const QRegularExpression head(
        QStringLiteral(R"(^\[ODBC\]\[(\d+)\]\[[^\]]*\]\[([A-Za-z_]+)\.c\]\[\d+\])"));
    // The name stops at the first "=", so an SQL value may itself contain "=" and is still
    // captured whole.
    static const QRegularExpression field(QStringLiteral(R"(^\s+([A-Za-z ]+?)\s*=\s*(.*)$)"));
    QList<TraceCall> out;
    for (const QString& line : trace.split(u'\n')) {
        if (const QRegularExpressionMatch m = head.match(line); m.hasMatch()) {
            out.append({m.captured(1), m.captured(2), false, {}});
            continue;
        }
        if (out.isEmpty())
            continue;
        if (line.trimmed() == QLatin1String("Entry:")) {
            out.last().entry = true;
        } else if (const QRegularExpressionMatch m = field.match(line); m.hasMatch()) {
            // The first value of a name wins: a further line of an SQL text that happens to look
            // like "Name = value" cannot replace an argument already read.
            if (!out.last().fields.contains(m.captured(1)))
                out.last().fields.insert(m.captured(1), m.captured(2).trimmed());
        }
    }
    return out;
}

// A value as the trace prints it: "(nil)" and "0x0" for 0, "0x3", or "3".
bool isZero(const QString& value) {
    // A failed conversion also yields 0, so `ok` must be checked: a word that is no number counts
    // as not zero.
    bool ok = false;
    const qulonglong number = value.startsWith(QLatin1String("0x"))
                                  ? value.mid(2).toULongLong(&ok, 16)
                                  : value.toULongLong(&ok);
    return value == QLatin1String("(nil)") || (ok && number == 0);
}

// Decimal only: an empty value, as from a missing field, is not one, so the fetch checks report
// it.
bool isOne(const QString& value) {
    bool ok = false;
    return value.toInt(&ok) == 1 && ok;
}

// Matches the wide-character variant too, so "SQLPrepare" also finds SQLPrepareW.
bool isFunction(const TraceCall& call, const char* name) {
    const QString f = call.function;
    return f == QLatin1String(name) || f == QLatin1String(name) + u'W';
}

} // namespace

OdbcTraceSummary readOdbcTrace(const QString& trace) {
    OdbcTraceSummary summary;
    // Qt's driver sets the cursor type before it prepares or runs the
    // text: a problem is told with the next text of its handle.
    QHash<QString, qsizetype> awaitingText; // pid/handle -> index in scrolling
    for (const TraceCall& call : calls(trace)) {
        // The exit record repeats the call; counting it as well would double the totals.
        if (!call.entry)
            continue;
        // The process id is part of the key because two processes may use the same handle value.
        const QString handle = call.pid + u'/' + call.fields.value(QStringLiteral("Statement"));
        if (isFunction(call, "SQLPrepare") || isFunction(call, "SQLExecDirect")) {
            ++summary.textsGiven;
            const QString sql = call.fields.value(QStringLiteral("SQL"));
            // The text stands between "[" and "][length": for "[SELECT 1][length = 8]" `end` is 9,
            // and mid(1, 8) gives "SELECT 1". Without the marker everything after the first
            // character is taken.
            const qsizetype end = sql.indexOf(QLatin1String("][length"));
            // A text of several lines has only its first line here.
            const QString text = sql.mid(1, end > 0 ? end - 1 : -1).simplified().left(100);
            // take() removes the entry, so later texts on the same handle are not added to this
            // problem.
            if (awaitingText.contains(handle))
                summary.scrolling[awaitingText.take(handle)] += QStringLiteral(", for ") + text;
        }
        if (isFunction(call, "SQLExecDirect") || isFunction(call, "SQLExecute"))
            ++summary.statementsRun;
        QString problem;
        if (isFunction(call, "SQLSetStmtAttr") || isFunction(call, "SQLSetStmtOption")) {
            const QString attribute = call.fields.value(
                QStringLiteral("Attribute"), call.fields.value(QStringLiteral("Option")));
            const QString value = call.fields.value(QStringLiteral("Value"));
            if (attribute.endsWith(QLatin1String("CURSOR_TYPE"))) {
                ++summary.cursorTypesSet;
                // Zero is ODBC's forward-only cursor type; a value such as "0x3" is reported.
                if (!isZero(value))
                    problem = attribute + QStringLiteral(" = ") + value;
            } else if (attribute.endsWith(QLatin1String("CURSOR_SCROLLABLE")) && !isZero(value)) {
                problem = attribute + QStringLiteral(" = ") + value;
            }
        } else if (isFunction(call, "SQLSetScrollOptions") || isFunction(call, "SQLSetPos") ||
                   isFunction(call, "SQLBulkOperations")) {
            problem = call.function;
        } else if (isFunction(call, "SQLFetchScroll")) {
            // The field name is looked up in both spellings, the misspelt one first.
            QString orientation = call.fields.value(QStringLiteral("Fetch Orentation"));
            if (orientation.isEmpty())
                orientation = call.fields.value(QStringLiteral("Fetch Orientation"));
            // 1 is SQL_FETCH_NEXT, the one direction a forward-only cursor allows.
            if (!isOne(orientation))
                problem = QStringLiteral("SQLFetchScroll in direction ") + orientation;
        } else if (isFunction(call, "SQLExtendedFetch")) {
            const QString type = call.fields.value(QStringLiteral("Fetch Type"));
            if (!isOne(type))
                problem = QStringLiteral("SQLExtendedFetch of type ") + type;
        }
        if (problem.isEmpty())
            continue;
        problem = QStringLiteral("process %1, statement %2: %3")
                      .arg(call.pid, call.fields.value(QStringLiteral("Statement")), problem);
        summary.scrolling << problem;
        // Keeps the line's index, which stays valid as the list grows. A second problem on the
        // handle before its text replaces the first, so only the latest gets the text.
        awaitingText.insert(handle, summary.scrolling.size() - 1);
    }
    return summary;
}
