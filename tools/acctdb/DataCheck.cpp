/*
 * Runs a series of SELECT queries over the account master, the journal and the branch table, and
 * gathers what it finds as violations, warnings and row counts in one result. DataCheck::run makes
 * a Checker for the call; its checks append to the shared result one after another, and none stops
 * at a finding, so one run reports everything. The query texts come from functions that take the
 * SQL dialect where the engines differ. The checks read the rows by position, so a query and its
 * reader must change together. statementTexts lists the same queries with labels, without running
 * them.
 */
#include "DataCheck.h"
#include "MessageLanguage.h"

#include "Amount.h"
#include "BranchList.h"
#include "CodeColumns.h"
#include "Connection.h"
#include "Error.h"
#include "PreparationTables.h"
#include "Schema.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

// Selects the rows ungrouped, so that a code held twice comes back twice and checkBranchCodes can
// see it.
QString branchCodesQuery() {
    return QStringLiteral("SELECT Kubun_Code FROM Kubun_Table ORDER BY Kubun_Code");
}

// Strips only the space character, so a trailing tab or line break stays and later fails the digit
// test. "101  " gives "101"; a text of blanks gives an empty one.
QString rtrimmed(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

// Accepts only the ASCII digits: QChar::isDigit would also let through the digits of other
// scripts. The length is compared first, so an empty text fails for every length used here.
bool allDigits(const QString& text, qsizetype length) {
    if (text.size() != length)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// NULL is written without quotes, so that the report tells a missing value from an empty text,
// which shows as "".
QString quoted(const QVariant& value) {
    return value.isNull() ? QStringLiteral("empty (NULL)") : u'"' + value.toString() + u'"';
}

// A code as the engines compare it: trailing blanks do not count.
QString quotedCode(const QVariant& value) {
    // NULL has to be caught before trimming: its toString() is empty and would be reported as the
    // text "".
    return value.isNull() ? quoted(value) : u'"' + rtrimmed(value.toString()) + u'"';
}

// Built on the first call and kept for the rest of the program. The codes are trimmed because
// callers look up trimmed codes; an untrimmed entry would not be found.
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
    // MIN(JEN_NO) skips NULLs, so firstNumber is NULL only when no line of the group has a number.
    QString text = QStringLiteral("ACCOUNT_JEN_AA JEN_NO %1")
                       .arg(firstNumber.isNull() ? QStringLiteral("NULL") : firstNumber.toString());
    // The count includes the line already named: 5 lines give "(and 4 more lines)", and a single
    // line gets no suffix.
    if (count > 1)
        text += QStringLiteral(" (and %1 more lines)").arg(count - 1);
    return text;
}

// Holds the state of one run. The checks add to m_result and do not clear it, so a second run() on
// the same object would repeat every finding and add the journal lines again.
class Checker {
public:
    // The connection is kept by reference and must outlive the checker. adviceLines is the journal
    // size above which the covering index is advised.
    Checker(Connection& connection, qint64 adviceLines)
        : m_connection(connection), m_adviceLines(adviceLines) {}

    // The order here is the order of the lines in the report. No check uses what an earlier one
    // found, so they can be rearranged without changing the findings themselves.
    DataCheckResult run() {
        for (const CodeColumns::Problem& problem : CodeColumns::find(m_connection))
            violation(problem.sentence());
        checkAccounts();
        checkBranchCodes();
        checkJournalCodes();
        checkJournalPeriodsAndBranches();
        checkAmounts();
        adviseCoveringIndex();
        advisePeriodIndex();
        return m_result;
    }

private:
    void violation(const QString& line) { m_result.violations << line; }

    // Reads every account row once, reporting faults of single rows at once and counting what can
    // only be judged over the whole table. Positions in a row follow accountsQuery: 0 is the code,
    // 1 to 5 the class columns, 6 SERIAL_NO, 7 JAN_CHECK and 8 to 11 the link columns.
    void checkAccounts() {
        const auto rows = m_connection.select(
            DataCheck::accountsQuery(), {},
            QStringLiteral(QT_TRANSLATE_NOOP("Connection", "reading TEST_AC_CODE")));
        m_result.accounts = rows.size();
        // Keyed by the trimmed code, so codes that differ only in trailing blanks meet in one
        // entry; NULL and blank codes share the empty key. The map is sorted, so duplicates are
        // reported in code order.
        QMap<QString, int> rowsPerCode;
        int headingRows = 0;
        int balanceTypes = 0;
        int links = 0;
        for (const QVariantList& row : rows) {
            const QString code = rtrimmed(row.at(0).toString());
            const QString name = QStringLiteral("TEST_AC_CODE %1")
                                     .arg(row.at(0).isNull() ? QStringLiteral("NULL") : code);
            ++rowsPerCode[code];
            // Together with the next flag this gives four cases: a heading code with a Serial_No
            // and an ordinary code without one are violations, a heading code without one is a
            // leftover that is only counted, and an ordinary code with one is the normal account.
            const bool heading = headingCodes().contains(code);
            const bool permanent = !row.at(6).isNull();
            if (!allDigits(code, 11))
                violation(translated("DataCheck",
                                     "%1: the account code %2 is not 11 digits (only trailing "
                                     "blanks may follow them)")
                              .arg(name, quotedCode(row.at(0))));
            if (heading && permanent)
                violation(
                    translated("DataCheck",
                               "%1: a permanent account (it has a Serial_No) uses a heading code; "
                               "heading codes are reserved for the heading lines of the statements")
                        .arg(name));
            // Counted rather than reported as a violation, because a reset removes such rows; they
            // end in a single warning after the loop.
            if (heading && !permanent)
                ++headingRows;
            if (!heading && !permanent)
                violation(
                    translated("DataCheck",
                               "%1: Serial_No is empty; the attribute reset keeps this row (it "
                               "deletes rows without Serial_No only on heading codes), but older "
                               "clients delete every row without one: give the account its "
                               "Serial_No")
                        .arg(name));
            // Offsets count from 0, and the five slices cover the 11 digits without gap or overlap
            // (1+2+2+3+3). The code 12345678901 splits into "1", "23", "45", "678" and "901". The
            // order must match columns 1 to 5 of accountsQuery, since the loop pairs them by
            // index.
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
                // mid() past the end gives a shorter or empty text instead of failing, so a code
                // that is too short is still compared: "123" expects "1", "23" and then three
                // empty slices.
                const QString expected = code.mid(slices[s].from, slices[s].length);
                // NULL is tested by itself because it trims to an empty text and would otherwise
                // pass where the expected slice is empty. The message counts characters from 1:
                // B_KUBUN, with offset 1 and length 2, reads "characters 2 to 3". All values go
                // into one arg() call, so a percent sign in stored data is not taken for a place
                // marker.
                if (value.isNull() || rtrimmed(value.toString()) != expected)
                    violation(translated("DataCheck",
                                         "%1: %2 is %3, not \"%5\" as in %4 of the code; the class "
                                         "columns must repeat the slices of the code")
                                  .arg(name, QLatin1String(slices[s].column), quoted(value),
                                       slices[s].length == 1
                                           ? QStringLiteral("character %1").arg(slices[s].from + 1)
                                           : QStringLiteral("characters %1 to %2")
                                                 .arg(slices[s].from + 1)
                                                 .arg(slices[s].from + slices[s].length),
                                       expected));
            }
            // A NULL trims to an empty text, so it counts as different from "99" too.
            if (rtrimmed(row.at(7).toString()) != QLatin1String("99"))
                ++balanceTypes;
            for (int c = 8; c < 12; ++c)
                if (rtrimmed(row.at(c).toString()) != linkFiller()) {
                    // The total is of rows, not of columns: the break leaves after the first
                    // differing link, so a row with three changed links adds 1.
                    ++links;
                    break;
                }
        }
        // Has to wait until all rows are read, when the counts are final. A code on three rows
        // gives one violation naming the 3, not one for each row.
        for (auto it = rowsPerCode.cbegin(); it != rowsPerCode.cend(); ++it)
            if (it.value() > 1)
                violation(
                    translated(
                        "DataCheck",
                        "TEST_AC_CODE %1: %2 rows have this account code (trailing blanks do not "
                        "make codes different); each code may have only one row")
                        .arg(it.key())
                        .arg(it.value()));
        // These last three conditions are states that a reset puts right, so each becomes one
        // warning with a count and leaves the violations alone.
        if (headingRows > 0)
            m_result.warnings
                << translated("DataCheck",
                              "TEST_AC_CODE is not at rest: %1 heading rows without Serial_No "
                              "are left from an old client's statement run; \"acctdb "
                              "reset\" removes them")
                       .arg(headingRows);
        if (balanceTypes > 0)
            m_result.warnings
                << translated("DataCheck",
                              "TEST_AC_CODE is not at rest: %1 rows have a JAN_CHECK other than "
                              "'99'; \"acctdb reset\" puts it back")
                       .arg(balanceTypes);
        if (links > 0)
            m_result.warnings
                << translated("DataCheck",
                              "TEST_AC_CODE is not at rest: %1 rows have a link column other than "
                              "'%2'; \"acctdb reset\" puts them back")
                       .arg(links)
                       .arg(linkFiller());
    }

    // Advice only: the statements are right without the index, and a
    // statement never makes one on a user's database.
    void adviseCoveringIndex() {
        // coveringIndexQuery reads sqlite_master, a table that only SQLite has, so on other
        // engines the query would fail.
        if (m_connection.dialect() != SqlDialect::SQLite)
            return;
        // COUNT(*) without GROUP BY returns exactly one row even for an empty journal, so taking
        // the first value of the first row is in range.
        const qint64 lines = m_connection
                                 .select(DataCheck::journalLinesQuery(), {},
                                         QStringLiteral(QT_TRANSLATE_NOOP(
                                             "Connection", "counting the lines of ACCOUNT_JEN_AA")))
                                 .at(0)
                                 .at(0)
                                 .toLongLong();
        // The limit itself gives no advice: with a limit of 1000, a journal of 1000 lines returns
        // here and one of 1001 goes on. Small journals are also spared the second query.
        if (lines <= m_adviceLines)
            return;
        // The query compares the bound name with UPPER(name), so the constant in Schema has to be
        // in upper case; otherwise an existing index would not be found and the advice would
        // appear on every run.
        const qint64 found =
            m_connection
                .select(DataCheck::coveringIndexQuery(),
                        {{QStringLiteral("name"), QLatin1String(Schema::journalCoveringIndexName)}},
                        QStringLiteral(QT_TRANSLATE_NOOP("Connection",
                                                         "looking for the covering journal index")))
                .at(0)
                .at(0)
                .toLongLong();
        if (found == 0)
            m_result.warnings << translated(
                                     "DataCheck",
                                     "advice: ACCOUNT_JEN_AA has %1 lines and no index that "
                                     "carries the columns the statements read; they read the "
                                     "journal about twice as fast with: %2")
                                     .arg(lines)
                                     .arg(Schema::journalCoveringIndex());
    }

    // Advice only, as above: without it a statement reads the period by
    // account or the whole journal. A database made before the computed
    // column PERIOD_CHAR went has its indexes over that column instead.
    void advisePeriodIndex() {
        // Runs on every dialect and whatever the journal's size. The query judges an index by its
        // leading columns and not by its name, so one made by hand under another name also
        // silences the advice.
        const qint64 found =
            m_connection
                .select(DataCheck::periodIndexQuery(m_connection.dialect()), {},
                        QStringLiteral(QT_TRANSLATE_NOOP("Connection",
                                                         "looking for the journal's period index")))
                .at(0)
                .at(0)
                .toLongLong();
        if (found == 0)
            m_result.warnings << translated(
                                     "DataCheck",
                                     "advice: ACCOUNT_JEN_AA has no index that begins with "
                                     "KUBUN_BON, YEAR_CHAR, MONTH_CHAR, AC_JENCODE, which serves "
                                     "the statements' read of a period on every engine: %1")
                                     .arg(Schema::journalPeriodIndex());
    }

    // Works in two passes over grouped codes: the first finds malformed codes, the second
    // well-formed ones that no account carries.
    void checkJournalCodes() {
        const auto rows =
            m_connection.select(DataCheck::journalCodesQuery(m_connection.dialect()), {},
                                QStringLiteral(QT_TRANSLATE_NOOP(
                                    "Connection", "reading the account codes of ACCOUNT_JEN_AA")));
        for (const QVariantList& row : rows) {
            // A NULL code becomes an empty text here, fails the length test and is reported as
            // NULL by quotedCode.
            if (allDigits(rtrimmed(row.at(0).toString()), 11))
                continue;
            violation(
                translated(
                    "DataCheck",
                    "%1: the account code AC_JENCODE %2 is not 11 digits (only trailing blanks "
                    "may follow them)")
                    .arg(journalRows(row.at(2), row.at(1).toLongLong()), quotedCode(row.at(0))));
        }
        // Lines posted to a code without an account row are joined to
        // nothing and vanish from every statement, unless the code is one
        // that a run links to another line or inserts as a heading.
        QSet<QString> reached = headingCodes();
        // Works on a copy, so the shared set of heading codes stays as it is. The linked codes are
        // trimmed for the same reason as the headings: the lookup below uses trimmed text.
        for (const LinkedAccount& link : linkedAccounts())
            reached << rtrimmed(link.moveCode) << rtrimmed(link.twoMove);
        const auto orphans = m_connection.select(
            DataCheck::journalWithoutAccountQuery(), {},
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Connection", "looking for journal lines whose code has no account")));
        for (const QVariantList& row : orphans) {
            const QString code = rtrimmed(row.at(0).toString());
            // Malformed codes were reported in the first pass; skipping them keeps each to one
            // violation. NULL codes come back from this query as well, since NULL equals no
            // account code, and they drop out here because their text is empty.
            if (!allDigits(code, 11) || reached.contains(code))
                continue;
            violation(translated("DataCheck",
                                 "%1: the account code AC_JENCODE \"%2\" has no row in "
                                 "TEST_AC_CODE, so every statement leaves these lines out "
                                 "(their CR_AMT sum to %3, their DR_AMT to %4)")
                          .arg(journalRows(row.at(2), row.at(1).toLongLong()), code,
                               sumText(row.at(3)), sumText(row.at(4))));
        }
    }

    // SUM gives NULL, not 0, when every amount in the group is NULL, so that case gets its own
    // words instead of passing for a sum of zero.
    static QString sumText(const QVariant& value) {
        const OptionalAmount amount = Amount::fromSql(value);
        return amount ? amount->plainText() : QStringLiteral("nothing (NULL)");
    }

    // Amounts that the sums of the statements cannot count: NULL (a
    // difference CR_AMT - DR_AMT with a NULL side is NULL and is skipped)
    // and, on SQLite, texts that are not numbers (summed as 0).
    void checkAmounts() {
        // The two names are literals because a column name cannot be bound as a parameter; the
        // query functions put it into the SQL text.
        for (const char* column : {"CR_AMT", "DR_AMT"}) {
            const QString name = QLatin1String(column);
            const auto nulls =
                m_connection.select(DataCheck::nullAmountsQuery(name), {},
                                    QStringLiteral("looking for empty amounts in ") + name);
            // The count has to be tested as well as the row: without GROUP BY the query returns a
            // row with count 0 and a NULL number when nothing matches.
            if (!nulls.empty() && nulls.front().at(0).toLongLong() > 0)
                violation(
                    translated("DataCheck",
                               "%1: %2 is empty (NULL); a statement leaves the line out "
                               "of every sum of CR_AMT - DR_AMT, so its other side "
                               "vanishes too: write 0 for no amount")
                        .arg(journalRows(nulls.front().at(1), nulls.front().at(0).toLongLong()),
                             name));
            // textAmountsQuery calls typeof(), which is SQLite's own function; SQLite can keep a
            // text in a column declared as numeric.
            if (m_connection.dialect() != SqlDialect::SQLite)
                continue;
            const auto texts = m_connection.select(
                DataCheck::textAmountsQuery(name), {},
                QStringLiteral("looking for amounts stored as text in ") + name);
            // One violation for each distinct text, so the same wrong entry on many lines is named
            // once with its count.
            for (const QVariantList& row : texts)
                violation(translated("DataCheck",
                                     "%1: %2 holds the text %3, which the statements sum as "
                                     "0; amounts must be numbers")
                              .arg(journalRows(row.at(2), row.at(1).toLongLong()), name,
                                   quotedInput(row.at(0).toString())));
        }
    }

    // Every statement refuses a branch code held twice; the check names it
    // with the rest.
    void checkBranchCodes() {
        // The codes are passed on as stored, without trimming; how two codes compare is left to
        // BranchList. An empty answer from it means that no code is held twice.
        QStringList codes;
        for (const QVariantList& row : m_connection.select(
                 branchCodesQuery(), {},
                 QStringLiteral(QT_TRANSLATE_NOOP("Connection", "reading the branch codes"))))
            codes << row.at(0).toString();
        if (const QString problem = BranchList::duplicates(codes); !problem.isEmpty())
            violation(problem);
    }

    // Checks each distinct combination of year, month and branch once. A combination can give up
    // to three violations, one for each column, because the three tests do not exclude one
    // another.
    void checkJournalPeriodsAndBranches() {
        const int branches =
            m_connection
                .select(DataCheck::branchCountQuery(), {},
                        QStringLiteral(QT_TRANSLATE_NOOP("Connection", "counting the branches")))
                .at(0)
                .at(0)
                .toInt();
        m_result.branches = branches;
        const auto rows = m_connection.select(
            DataCheck::periodsQuery(m_connection.dialect()), {},
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Connection", "reading the periods and branches of ACCOUNT_JEN_AA")));
        // Each journal line falls in exactly one group, those with NULL columns included, so the
        // group counts add up to the whole journal without another query.
        for (const QVariantList& row : rows)
            m_result.journalLines += row.at(3).toLongLong();
        // Allows "01" to "12" and nothing looser: "1", "00" and "13" all fail.
        static const QRegularExpression month(QStringLiteral("^(0[1-9]|1[0-2])$"));
        for (const QVariantList& row : rows) {
            const QString where = journalRows(row.at(4), row.at(3).toLongLong());
            // The stored text as the engine compares it: a blank-padded column
            // reports its length without the padding.
            auto stored = [&](int column, int lengthColumn) {
                // "2024  " from a padded column with a reported length of 4 becomes "2024". Where
                // the engine counts the trailing blank, "2024 " has length 5, keeps it and fails
                // the four-digit test. A NULL length converts to 0 and gives an empty text.
                return row.at(column).toString().left(row.at(lengthColumn).toInt());
            };
            const QString year = stored(0, 5);
            // NULL is tested apart from the digits so that the message can say NULL; the cut text
            // alone would show as "".
            if (row.at(0).isNull() || !allDigits(year, 4))
                violation(
                    translated("DataCheck",
                               "%1: YEAR_CHAR is %2; the year must be exactly four digits")
                        .arg(where, row.at(0).isNull() ? quoted(row.at(0)) : u'"' + year + u'"'));
            const QString monthText = stored(1, 6);
            if (row.at(1).isNull() || !month.match(monthText).hasMatch())
                violation(
                    translated("DataCheck",
                               "%1: MONTH_CHAR is %2; the month must be two characters from \"01\" "
                               "to \"12\", with a leading zero")
                        .arg(where,
                             row.at(1).isNull() ? quoted(row.at(1)) : u'"' + monthText + u'"'));
            const QString branch = stored(2, 7);
            // The range is tested only after the five-digit test passes, so toInt() cannot fail or
            // overflow (at most 99999). Numbers start at 0: with 3 branches "00002" is the last
            // good one and "00003" is reported.
            if (row.at(2).isNull() || !allDigits(branch, 5))
                violation(
                    translated("DataCheck", "%1: KUBUN_BON is %2; the branch must be five digits")
                        .arg(where, row.at(2).isNull() ? quoted(row.at(2)) : u'"' + branch + u'"'));
            else if (branch.toInt() >= branches)
                violation(
                    translated("DataCheck",
                               "%1: KUBUN_BON \"%2\" names no branch; Kubun_Table has %3 branches, "
                               "numbered from \"00000\" in Kubun_Code order")
                        .arg(where, branch)
                        .arg(branches));
        }
    }

    Connection& m_connection;
    // Read only by adviseCoveringIndex; the period index is advised without regard to size.
    qint64 m_adviceLines;
    DataCheckResult m_result;
};

} // namespace

// A fresh Checker for each call keeps the findings of one run out of the next.
DataCheckResult DataCheck::run(Connection& connection, qint64 adviceLines) {
    return Checker(connection, adviceLines).run();
}

QString DataCheck::journalLinesQuery() {
    return QStringLiteral("SELECT COUNT(*) FROM ACCOUNT_JEN_AA");
}

// Both names are raised to upper case because SQLite keeps them as they were typed, so an index
// created in lower case is found too.
QString DataCheck::coveringIndexQuery() {
    return QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND "
                          "UPPER(tbl_name) = 'ACCOUNT_JEN_AA' AND UPPER(name) = :name");
}

// Counts the indexes whose first four columns are the branch, year, month and account code in that
// order. Further columns after them do no harm; a different order does not count, whatever the
// engine.
QString DataCheck::periodIndexQuery(SqlDialect dialect) {
    switch (dialect) {
    case SqlDialect::SQLite:
        // Joins the column names of each index by commas in key order and compares the start of
        // that list. An index that adds CR_AMT as fifth column matches; one that begins with
        // YEAR_CHAR does not. The inner ORDER BY seqno matters, as the comparison depends on the
        // order of the names.
        return QStringLiteral(
            "SELECT COUNT(*) FROM pragma_index_list('ACCOUNT_JEN_AA') L WHERE (SELECT "
            "GROUP_CONCAT(UPPER(I.name), ',') FROM (SELECT name FROM pragma_index_info(L.name) "
            "ORDER BY seqno) I) LIKE 'KUBUN_BON,YEAR_CHAR,MONTH_CHAR,AC_JENCODE%'");
    case SqlDialect::PostgreSQL:
        // Searches the text of the index definition for the opening parenthesis followed by the
        // four columns, which ties the match to the start of the list. to_regclass gives NULL for
        // a table that does not exist, so the count is then 0 and no error is raised.
        return QStringLiteral(
            "SELECT COUNT(*) FROM pg_index I WHERE I.indrelid = to_regclass('account_jen_aa') "
            "AND pg_get_indexdef(I.indexrelid) ILIKE '%(kubun_bon, year_char, month_char, "
            "ac_jencode%'");
    // Leaves the switch for the T-SQL text below, which is also what a dialect without a case of
    // its own would get.
    case SqlDialect::TransactSQL:
        break;
    }
    // Counts the columns that sit at their expected key position and asks for all 4. With
    // KUBUN_BON and YEAR_CHAR swapped only 2 agree, so the index is not counted. Included columns
    // have key_ordinal 0, for which the CASE gives NULL, so they do not add to the count.
    return QStringLiteral(
        "SELECT COUNT(*) FROM sys.indexes I WHERE I.object_id = OBJECT_ID('ACCOUNT_JEN_AA') "
        "AND 4 = (SELECT COUNT(*) FROM sys.index_columns C, sys.columns K WHERE K.object_id = "
        "C.object_id AND K.column_id = C.column_id AND C.object_id = I.object_id AND C.index_id "
        "= I.index_id AND UPPER(K.name) = CASE C.key_ordinal WHEN 1 THEN 'KUBUN_BON' WHEN 2 "
        "THEN 'YEAR_CHAR' WHEN 3 THEN 'MONTH_CHAR' WHEN 4 THEN 'AC_JENCODE' END)");
}

namespace {
// T-SQL has no LENGTH, and its LEN leaves trailing blanks out of the count.
QString lengthFunction(SqlDialect dialect) {
    return dialect == SqlDialect::TransactSQL ? QStringLiteral("LEN") : QStringLiteral("LENGTH");
}
} // namespace

// Has no WHERE clause, so heading rows and rows without a serial number reach checkAccounts too.
// New columns belong at the end, since the rows are read by position.
QString DataCheck::accountsQuery() {
    return QStringLiteral(
        "SELECT AC_CODE, A_KUBUN, B_KUBUN, C_KUBUN, D_KUBUN, E_KUBUN, SERIAL_NO, JAN_CHECK, "
        "THE_CODE, CODE_MOVECODE, CODE_TWOMOVE, CODE_THREEMOVE FROM TEST_AC_CODE "
        "ORDER BY AC_CODE");
}

QString DataCheck::journalCodesQuery(SqlDialect dialect) {
    // Grouping by the length too keeps codes apart that an engine would
    // otherwise treat as equal only because of trailing blanks.
    return QStringLiteral("SELECT AC_JENCODE, COUNT(*), MIN(JEN_NO) FROM ACCOUNT_JEN_AA "
                          "GROUP BY AC_JENCODE, %1(AC_JENCODE) ORDER BY AC_JENCODE")
        .arg(lengthFunction(dialect));
}

// NOT EXISTS is not upset by a NULL AC_CODE in the account table; with NOT IN a single one would
// make the condition unknown for every unmatched line and hide them all.
QString DataCheck::journalWithoutAccountQuery() {
    return QStringLiteral(
        "SELECT J.AC_JENCODE, COUNT(*), MIN(J.JEN_NO), SUM(J.CR_AMT), SUM(J.DR_AMT)\n"
        "FROM   ACCOUNT_JEN_AA J\n"
        "WHERE  NOT EXISTS (SELECT 1 FROM TEST_AC_CODE A WHERE A.AC_CODE = J.AC_JENCODE)\n"
        "GROUP BY J.AC_JENCODE\n"
        "ORDER BY J.AC_JENCODE");
}

// The column goes into the text unescaped, so callers must pass a fixed column name and not a
// value from data.
QString DataCheck::nullAmountsQuery(const QString& column) {
    return QStringLiteral("SELECT COUNT(*), MIN(JEN_NO) FROM ACCOUNT_JEN_AA WHERE %1 IS NULL")
        .arg(column);
}

// arg() replaces all three places of %1 with the column name. The texts come in the order of the
// first journal line that holds each.
QString DataCheck::textAmountsQuery(const QString& column) {
    return QStringLiteral("SELECT %1, COUNT(*), MIN(JEN_NO) FROM ACCOUNT_JEN_AA "
                          "WHERE typeof(%1) = 'text' GROUP BY %1 ORDER BY MIN(JEN_NO)")
        .arg(column);
}

// The count serves as the upper bound of the branch numbers in the journal: n rows allow 0 to n-1.
QString DataCheck::branchCountQuery() {
    return QStringLiteral("SELECT COUNT(*) FROM Kubun_Table");
}

// The lengths at positions 5 to 7 belong to the texts at 0 to 2, in the same order, which is how
// the reader pairs them; the count is at 3 and the first line number at 4.
QString DataCheck::periodsQuery(SqlDialect dialect) {
    return QStringLiteral(
               "SELECT YEAR_CHAR, MONTH_CHAR, KUBUN_BON, COUNT(*), MIN(JEN_NO), %1(YEAR_CHAR), "
               "%1(MONTH_CHAR), %1(KUBUN_BON) FROM ACCOUNT_JEN_AA GROUP BY YEAR_CHAR, MONTH_CHAR, "
               "KUBUN_BON, %1(YEAR_CHAR), %1(MONTH_CHAR), %1(KUBUN_BON) "
               "ORDER BY YEAR_CHAR, MONTH_CHAR, KUBUN_BON")
        .arg(lengthFunction(dialect));
}

// The dialect conditions here repeat those in Checker, so a query added to a check, or a changed
// condition, has to be carried over for the list to stay true. Apart from the column types it
// gives 13 texts for SQLite and 9 for the other dialects.
QList<SqlText> DataCheck::statementTexts(SqlDialect dialect) {
    QList<SqlText> texts;
    // An empty text means there is nothing to list for this dialect, and no blank entry is added.
    if (const QString types = CodeColumns::sql(dialect); !types.isEmpty())
        texts.append({QStringLiteral("check: the types of the code columns"), types});
    texts += QList<SqlText>{
        {QStringLiteral("check: the account master"), accountsQuery()},
        {QStringLiteral("check: journal account codes"), journalCodesQuery(dialect)},
        {QStringLiteral("check: journal lines without an account"), journalWithoutAccountQuery()},
        {QStringLiteral("check: branches"), branchCountQuery()},
        {QStringLiteral("check: branch codes, each held once"), branchCodesQuery()},
        {QStringLiteral("check: periods and branches of the journal"), periodsQuery(dialect)}};
    // Both columns get the NULL query and, on SQLite, the text query too: four entries there, two
    // elsewhere.
    for (const char* column : {"CR_AMT", "DR_AMT"}) {
        texts.append(
            {QStringLiteral("check: empty amounts"), nullAmountsQuery(QLatin1String(column))});
        if (dialect == SqlDialect::SQLite)
            texts.append({QStringLiteral("check: amounts stored as text"),
                          textAmountsQuery(QLatin1String(column))});
    }
    texts.append({QStringLiteral("check: the journal's period index"), periodIndexQuery(dialect)});
    // The covering index query is listed whatever the journal's size, though a run sends it only
    // above the line limit. Its :name marker stays in the text, since the value is bound only when
    // the check runs.
    if (dialect == SqlDialect::SQLite) {
        texts.append({QStringLiteral("check: journal lines"), journalLinesQuery()});
        texts.append({QStringLiteral("check: the covering journal index"), coveringIndexQuery()});
    }
    return texts;
}
