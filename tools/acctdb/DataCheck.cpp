#include "DataCheck.h"

#include "Connection.h"
#include "PreparationTables.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

QString rtrimmed(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

bool allDigits(const QString& text, qsizetype length) {
    if (text.size() != length)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString quoted(const QVariant& value) {
    return value.isNull() ? QStringLiteral("empty (NULL)") : u'"' + value.toString() + u'"';
}

// A code as the engines compare it: trailing blanks do not count.
QString quotedCode(const QVariant& value) {
    return value.isNull() ? quoted(value) : u'"' + rtrimmed(value.toString()) + u'"';
}

const QSet<QString>& headingCodes() {
    static const QSet<QString> codes = [] {
        QSet<QString> set;
        for (const HeadingAccount& h : headingAccounts())
            set.insert(rtrimmed(h.code));
        return set;
    }();
    return codes;
}

// Journal rows are checked per distinct value, so that a million broken
// lines make one line of the report, naming the first of them.
QString journalRows(const QVariant& firstNumber, qint64 count) {
    QString text = QStringLiteral("ACCOUNT_JEN_AA JEN_NO %1")
                       .arg(firstNumber.isNull() ? QStringLiteral("NULL") : firstNumber.toString());
    if (count > 1)
        text += QStringLiteral(" (and %1 more lines)").arg(count - 1);
    return text;
}

class Checker {
public:
    explicit Checker(Connection& connection) : m_connection(connection) {}

    DataCheckResult run() {
        checkAccounts();
        checkJournalCodes();
        checkJournalPeriodsAndBranches();
        return m_result;
    }

private:
    QString lengthFunction() const {
        return m_connection.dialect() == SqlDialect::TransactSQL ? QStringLiteral("LEN")
                                                                 : QStringLiteral("LENGTH");
    }

    void violation(const QString& line) { m_result.violations << line; }

    void checkAccounts() {
        const auto rows = m_connection.select(
            QStringLiteral(
                "SELECT AC_CODE, A_KUBUN, B_KUBUN, C_KUBUN, D_KUBUN, E_KUBUN, SERIAL_NO, "
                "JAN_CHECK, "
                "THE_CODE, CODE_MOVECODE, CODE_TWOMOVE, CODE_THREEMOVE FROM TEST_AC_CODE "
                "ORDER BY AC_CODE"),
            {}, QStringLiteral("reading TEST_AC_CODE"));
        QMap<QString, int> rowsPerCode;
        int headingRows = 0;
        int balanceTypes = 0;
        int links = 0;
        for (const QVariantList& row : rows) {
            const QString code = rtrimmed(row.at(0).toString());
            const QString name = QStringLiteral("TEST_AC_CODE %1")
                                     .arg(row.at(0).isNull() ? QStringLiteral("NULL") : code);
            ++rowsPerCode[code];
            const bool heading = headingCodes().contains(code);
            const bool permanent = !row.at(6).isNull();
            if (!allDigits(code, 11))
                violation(QStringLiteral("%1: the account code %2 is not 11 digits (only trailing "
                                         "blanks may follow them)")
                              .arg(name, quotedCode(row.at(0))));
            if (heading && permanent)
                violation(QStringLiteral(
                              "%1: a permanent account (it has a Serial_No) uses a heading code; "
                              "heading codes are reserved for the heading lines of the statements")
                              .arg(name));
            if (heading && !permanent)
                ++headingRows;
            if (!heading && !permanent)
                violation(
                    QStringLiteral(
                        "%1: Serial_No is empty; every permanent account needs one, or the reset "
                        "after a statement run deletes the account")
                        .arg(name));
            static const struct {
                const char* column;
                int from;
                int length;
            } slices[] = {{"A_KUBUN", 0, 1},
                          {"B_KUBUN", 1, 2},
                          {"C_KUBUN", 3, 2},
                          {"D_KUBUN", 5, 3},
                          {"E_KUBUN", 8, 3}};
            for (int s = 0; s < 5; ++s) {
                const QVariant& value = row.at(1 + s);
                const QString expected = code.mid(slices[s].from, slices[s].length);
                if (value.isNull() || rtrimmed(value.toString()) != expected)
                    violation(
                        QStringLiteral("%1: %2 is %3, not \"%5\" as in %4 of the code; the class "
                                       "columns must repeat the slices of the code")
                            .arg(name, QLatin1String(slices[s].column), quoted(value),
                                 slices[s].length == 1
                                     ? QStringLiteral("character %1").arg(slices[s].from + 1)
                                     : QStringLiteral("characters %1 to %2")
                                           .arg(slices[s].from + 1)
                                           .arg(slices[s].from + slices[s].length),
                                 expected));
            }
            if (rtrimmed(row.at(7).toString()) != QLatin1String("99"))
                ++balanceTypes;
            for (int c = 8; c < 12; ++c)
                if (rtrimmed(row.at(c).toString()) != linkFiller()) {
                    ++links;
                    break;
                }
        }
        for (auto it = rowsPerCode.cbegin(); it != rowsPerCode.cend(); ++it)
            if (it.value() > 1)
                violation(
                    QStringLiteral(
                        "TEST_AC_CODE %1: %2 rows have this account code (trailing blanks do not "
                        "make codes different); each code may have only one row")
                        .arg(it.key())
                        .arg(it.value()));
        if (headingRows > 0)
            m_result.warnings
                << QStringLiteral("TEST_AC_CODE is not at rest: %1 heading rows without Serial_No "
                                  "are left from a statement run; \"acctdb reset\" removes them")
                       .arg(headingRows);
        if (balanceTypes > 0)
            m_result.warnings
                << QStringLiteral(
                       "TEST_AC_CODE is not at rest: %1 rows have a JAN_CHECK other than "
                       "'99'; \"acctdb reset\" puts it back")
                       .arg(balanceTypes);
        if (links > 0)
            m_result.warnings
                << QStringLiteral(
                       "TEST_AC_CODE is not at rest: %1 rows have a link column other than "
                       "'%2'; \"acctdb reset\" puts them back")
                       .arg(links)
                       .arg(linkFiller());
    }

    void checkJournalCodes() {
        // Grouping by the length too keeps codes apart that an engine would
        // otherwise treat as equal only because of trailing blanks.
        const auto rows = m_connection.select(
            QStringLiteral("SELECT AC_JENCODE, COUNT(*), MIN(JEN_NO) FROM ACCOUNT_JEN_AA "
                           "GROUP BY AC_JENCODE, %1(AC_JENCODE) ORDER BY AC_JENCODE")
                .arg(lengthFunction()),
            {}, QStringLiteral("reading the account codes of ACCOUNT_JEN_AA"));
        for (const QVariantList& row : rows) {
            if (allDigits(rtrimmed(row.at(0).toString()), 11))
                continue;
            violation(
                QStringLiteral(
                    "%1: the account code AC_JENCODE %2 is not 11 digits (only trailing blanks "
                    "may follow them)")
                    .arg(journalRows(row.at(2), row.at(1).toLongLong()), quotedCode(row.at(0))));
        }
    }

    void checkJournalPeriodsAndBranches() {
        const int branches = m_connection
                                 .select(QStringLiteral("SELECT COUNT(*) FROM Kubun_Table"), {},
                                         QStringLiteral("counting the branches"))
                                 .at(0)
                                 .at(0)
                                 .toInt();
        const QString length = lengthFunction();
        const auto rows = m_connection.select(
            QStringLiteral(
                "SELECT YEAR_CHAR, MONTH_CHAR, KUBUN_BON, COUNT(*), MIN(JEN_NO), %1(YEAR_CHAR), "
                "%1(MONTH_CHAR), %1(KUBUN_BON) FROM ACCOUNT_JEN_AA GROUP BY YEAR_CHAR, MONTH_CHAR, "
                "KUBUN_BON, %1(YEAR_CHAR), %1(MONTH_CHAR), %1(KUBUN_BON) "
                "ORDER BY YEAR_CHAR, MONTH_CHAR, KUBUN_BON")
                .arg(length),
            {}, QStringLiteral("reading the periods and branches of ACCOUNT_JEN_AA"));
        static const QRegularExpression month(QStringLiteral("^(0[1-9]|1[0-2])$"));
        for (const QVariantList& row : rows) {
            const QString where = journalRows(row.at(4), row.at(3).toLongLong());
            // The stored text as the engine compares it: a blank-padded column
            // reports its length without the padding.
            auto stored = [&](int column, int lengthColumn) {
                return row.at(column).toString().left(row.at(lengthColumn).toInt());
            };
            const QString year = stored(0, 5);
            if (row.at(0).isNull() || !allDigits(year, 4))
                violation(
                    QStringLiteral("%1: YEAR_CHAR is %2; the year must be exactly four digits")
                        .arg(where, row.at(0).isNull() ? quoted(row.at(0)) : u'"' + year + u'"'));
            const QString monthText = stored(1, 6);
            if (row.at(1).isNull() || !month.match(monthText).hasMatch())
                violation(QStringLiteral(
                              "%1: MONTH_CHAR is %2; the month must be two characters from \"01\" "
                              "to \"12\", with a leading zero")
                              .arg(where, row.at(1).isNull() ? quoted(row.at(1))
                                                             : u'"' + monthText + u'"'));
            const QString branch = stored(2, 7);
            if (row.at(2).isNull() || !allDigits(branch, 5))
                violation(
                    QStringLiteral("%1: KUBUN_BON is %2; the branch must be five digits")
                        .arg(where, row.at(2).isNull() ? quoted(row.at(2)) : u'"' + branch + u'"'));
            else if (branch.toInt() >= branches)
                violation(QStringLiteral(
                              "%1: KUBUN_BON \"%2\" names no branch; Kubun_Table has %3 branches, "
                              "numbered from \"00000\" in Kubun_Code order")
                              .arg(where, branch)
                              .arg(branches));
        }
    }

    Connection& m_connection;
    DataCheckResult m_result;
};

} // namespace

DataCheckResult DataCheck::run(Connection& connection) {
    return Checker(connection).run();
}
