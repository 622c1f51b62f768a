/*
 * Finds codes that occur more than once when trailing spaces are ignored, and words the result as
 * one message. The descriptions that find returns can go straight to sentence, which shortens a
 * long list.
 */
#include "DuplicateCodes.h"
#include "MessageLanguage.h"

#include "Error.h"

#include <QMap>

namespace {

// A long list is cut: the message stays one readable line.
constexpr int namedAtMost = 5;

} // namespace

// Only spaces at the end are dropped: leading spaces, tabs and case still tell codes apart, and a
// code of spaces alone becomes empty.
QString DuplicateCodes::comparedForm(const QString& code) {
    qsizetype end = code.size();
    while (end > 0 && code.at(end - 1) == u' ')
        --end;
    return code.left(end);
}

QStringList DuplicateCodes::find(const QStringList& codes) {
    // QMap iterates by key, so this list keeps the order of first appearance.
    QStringList order;
    QMap<QString, QStringList> spellings;
    for (const QString& code : codes) {
        const QString key = comparedForm(code);
        if (!spellings.contains(key))
            order << key;
        spellings[key] << code;
    }
    QStringList found;
    for (const QString& key : order) {
        const QStringList& written = spellings.value(key);
        if (written.size() < 2)
            continue;
        QString text = QStringLiteral("%1 %2 times").arg(quotedInput(key)).arg(written.size());
        QStringList distinct = written;
        distinct.removeDuplicates();
        // "X" and "X " count as 2 times with both spellings listed; "X" twice gives the count
        // alone.
        if (distinct.size() > 1) {
            QStringList quoted;
            for (const QString& spelling : distinct)
                quoted << quotedInput(spelling);
            text += QStringLiteral(" (%1)").arg(quoted.join(QStringLiteral(", ")));
        }
        found << text;
    }
    return found;
}

QString DuplicateCodes::sentence(const QString& table, const QString& kind,
                                 const QStringList& duplicates, const QString& consequence) {
    if (duplicates.isEmpty())
        return {};
    QString list = duplicates.mid(0, namedAtMost).join(QStringLiteral(", "));
    // Seven duplicates show the first five, then "and 2 more".
    if (duplicates.size() > namedAtMost)
        list += QStringLiteral(" and %1 more").arg(duplicates.size() - namedAtMost);
    return translated("DuplicateCodes",
                      "%1 holds the %2 codes %3 (codes compare without trailing blanks): "
                      "%4; give each row a code of its own")
        .arg(table, kind, list, consequence);
}
