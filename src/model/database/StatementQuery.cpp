#include "StatementQuery.h"

#include "BranchFilter.h"
#include "Connection.h"
#include "JournalReads.h"
#include "SqlTokens.h"

#include <QRegularExpression>
#include <cmath>

namespace {

QString withoutTrailingBlanks(QString text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

const QString journal = QStringLiteral("ACCOUNT_JEN_AA");
const QString accountMaster = QStringLiteral("TEST_AC_CODE");

// The text with the account master it reads under the private copy's name.
QString overMaster(const QString& written, SqlDialect dialect) {
    return renameTable(written, accountMaster, StatementQuery::privateCopyTable(dialect));
}

// The temporary table of the one pass; SQL Server names temporary tables
// with a leading #.
QString passTable(SqlDialect dialect) {
    return dialect == SqlDialect::TransactSQL ? QStringLiteral("#ACCOUNT_JEN_PASS")
                                              : QStringLiteral("ACCOUNT_JEN_PASS");
}

const QString keyColumns =
    QStringLiteral("AC_JENCODE, KUBUN_AMT, KUBUN_BON, YEAR_CHAR, MONTH_CHAR");

// The filters every journal read of the texts applies, and the accounts
// the statement can read when the pass is narrowed to them. The period is
// always January to a month of one year: the pass reads it as the year's
// text and a range of month texts, which a plain index on (KUBUN_BON,
// YEAR_CHAR, MONTH_CHAR, AC_JENCODE) serves on every engine, with no
// expression index and no computed column. The texts' own filter,
// YEAR_CHAR || MONTH_CHAR between :tbStar and :tbEnd, keeps the same lines
// of a four-character year: the year's characters compare first and the
// months' after them. Both are compared as the codes are, without regard
// to trailing blanks, whatever type the schema gives the two columns:
// SQL Server's comparisons always ignore them, SQLite's under RTRIM and
// PostgreSQL's on character (to which text and varchar cast for free).
QString passFilter(SqlDialect dialect, const std::optional<QString>& accounts,
                   StatementQuery::Scope scope) {
    QString sql = QStringLiteral("WHERE   ") + StatementQuery::journalPeriodFilter(dialect) + u'\n';
    if (scope == StatementQuery::Scope::OneBranch)
        sql += QStringLiteral("AND     KUBUN_BON = :tbKubun_Bon\n");
    if (accounts) {
        QString list = *accounts;
        list.replace(u'\n', QStringLiteral("\n                        "));
        sql += QStringLiteral("AND     AC_JENCODE IN (") + list + QStringLiteral(")\n");
    }
    return sql;
}

QVariantMap withPassPeriod(QVariantMap values, const Period& period) {
    values.insert(journalPeriodParameters(period));
    return values;
}

// The values that `written` takes: a driver is given no value for a name
// the statement does not have.
QVariantMap valuesOf(const QString& written, const QVariantMap& values) {
    QVariantMap used;
    for (auto it = values.begin(); it != values.end(); ++it)
        if (written.contains(QRegularExpression(u':' + it.key() + QStringLiteral("\\b"))))
            used.insert(it.key(), it.value());
    return used;
}

// Whether `written` uses the word `word` outside literals and comments.
bool readsWord(const QString& written, const QString& word) {
    return renameTable(written, word, QStringLiteral("X")) != written;
}

// Which journal columns of the pass's key a text reads beyond the period
// and branch filters that the pass applies itself. A column read only by
// those filters is the same for every line of the pass, as far as the text
// can tell, and need not keep lines apart.
struct PassGrain {
    bool kind = true;
    bool branch = true;
    bool period = true;
};

PassGrain grainOf(const QString& written) {
    static const QRegularExpression periodFilter(
        QStringLiteral(
            R"(\(\s*YEAR_CHAR\s*\|\|\s*MONTH_CHAR\s+BETWEEN\s+:tbStar\s+AND\s+:tbEnd\s*\))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression branchFilter(
        QStringLiteral(R"(\bKUBUN_BON\s*=\s*:tbKubun_Bon\b)"),
        QRegularExpression::CaseInsensitiveOption);
    QString rest = written;
    rest.remove(periodFilter);
    rest.remove(branchFilter);
    return {readsWord(rest, QStringLiteral("KUBUN_AMT")),
            readsWord(rest, QStringLiteral("KUBUN_BON")),
            readsWord(rest, QStringLiteral("YEAR_CHAR")) ||
                readsWord(rest, QStringLiteral("MONTH_CHAR"))};
}

// The period's and branch's lines summed per key. A line whose CR_AMT or
// DR_AMT is NULL is summed apart from the others, so that an expression
// like CR_AMT - DR_AMT is NULL over the sums exactly where it was NULL over
// the lines, and a key whose amounts are all NULL keeps a row of NULLs.
//
// A key column that the text does not read (PassGrain) keeps its lines
// together: the kind and the branch take the least of their lines' values,
// which the text then compares as it compared each line's (the pass has
// applied the branch filter already); the period takes :tbStar itself,
// split into year and month so that YEAR_CHAR || MONTH_CHAR gives it back,
// which lies between :tbStar and :tbEnd as every line's period does.
// Transact-SQL's + keeps the blanks of a fixed-length year, so there the
// key stays whole.
QString passSelect(SqlDialect dialect, const std::optional<QString>& accounts,
                   StatementQuery::Scope scope, PassGrain grain) {
    if (dialect == SqlDialect::TransactSQL)
        grain = PassGrain();
    QStringList key{QStringLiteral("AC_JENCODE")};
    QStringList values{QStringLiteral("AC_JENCODE")};
    const auto column = [&](bool kept, const char* name, const QString& value,
                            const QString& together) {
        const QString word = QLatin1String(name);
        if (kept)
            key << word;
        const QString keptValue = value.isEmpty() ? word : word + QStringLiteral(" = ") + value;
        values << (kept ? keptValue : word + QStringLiteral(" = ") + together);
    };
    // The period's texts without their trailing blanks, so that the text's
    // own period filter (a concatenation, compared as it is on SQLite and
    // PostgreSQL) keeps over the table what the pass kept: "12 " is "12".
    column(grain.kind, "KUBUN_AMT", {}, QStringLiteral("MIN(KUBUN_AMT)"));
    column(grain.branch, "KUBUN_BON", {}, QStringLiteral("MIN(KUBUN_BON)"));
    column(grain.period, "YEAR_CHAR", QStringLiteral("RTRIM(YEAR_CHAR)"),
           QStringLiteral("SUBSTRING(:tbStar, 1, CHAR_LENGTH(:tbStar) - 2)"));
    column(grain.period, "MONTH_CHAR", QStringLiteral("RTRIM(MONTH_CHAR)"),
           QStringLiteral("SUBSTRING(:tbStar, CHAR_LENGTH(:tbStar) - 1, 2)"));
    // PostgreSQL counts two values for a condition, where it would guess
    // two hundred for an expression, and so expects as many groups as there
    // are: with the guess it sorted every line instead of hashing them.
    // Transact-SQL has no truth values outside conditions.
    const QString nullFlags = dialect == SqlDialect::TransactSQL
                                  ? QStringLiteral("CASE WHEN CR_AMT IS NULL THEN 0 ELSE 1 END,\n"
                                                   "        CASE WHEN DR_AMT IS NULL THEN 0 ELSE "
                                                   "1 END")
                                  : QStringLiteral("(CR_AMT IS NULL), (DR_AMT IS NULL)");
    const QString sum = dialect == SqlDialect::PostgreSQL
                            ? QStringLiteral("CAST(SUM(%1) AS NUMERIC)")
                            : QStringLiteral("SUM(%1)");
    const QString grouped =
        QStringLiteral("SELECT  ") + values.join(QStringLiteral(",\n        ")) +
        QStringLiteral(",\n        CR_AMT = %1,\n        DR_AMT = %2\n"
                       "FROM    ACCOUNT_JEN_AA\n")
            .arg(sum.arg(QStringLiteral("CR_AMT")), sum.arg(QStringLiteral("DR_AMT"))) +
        passFilter(dialect, std::nullopt, scope) + QStringLiteral("GROUP BY ") +
        key.join(QStringLiteral(", ")) + QStringLiteral(",\n        ") + nullFlags;
    if (!accounts)
        return grouped;
    // The journal is summed first and the sums then kept for the accounts
    // the statement reads: the sum over the journal alone may run in
    // parallel, where a read tied to the account copy (a temporary table,
    // which only the session's own process sees) may not.
    QString indented = grouped;
    indented.replace(u'\n', QStringLiteral("\n        "));
    QString list = *accounts;
    list.replace(u'\n', QStringLiteral("\n                        "));
    return QStringLiteral("SELECT  G.*\n"
                          "FROM    (") +
           indented +
           QStringLiteral(") G\n"
                          "WHERE   G.AC_JENCODE IN (") +
           list + QStringLiteral(")");
}

// `written` with the parameters of the pass read from the transaction's
// settings instead (see passSettings): PostgreSQL prepares no CREATE TABLE
// AS, so the pass that it may run in parallel takes no parameter of its
// own.
QString withSettings(const QString& written) {
    QString out;
    for (const SqlTokens::Token& t : SqlTokens::tokenize(written)) {
        if (t.kind != SqlTokens::TokenKind::Param) {
            out += t.text;
            continue;
        }
        const QString setting = QStringLiteral("current_setting('jaemu.%1')").arg(t.text.mid(1));
        // The period and the branch compare as the parameters did, as
        // character (blank-padded); :tbStar is cut as text.
        out += t.text.compare(QLatin1String(":tbStar"), Qt::CaseInsensitive) == 0
                   ? setting
                   : QStringLiteral("CAST(%1 AS BPCHAR)").arg(setting);
    }
    return out;
}

// The statement that sets the parameters withSettings reads, for this
// transaction alone, with the session settings of the command in the same
// round trip.
QString passSettings(const QString& pass, const QStringList& sessionSettings) {
    QStringList calls = sessionSettings;
    for (const char* name : {"tbYear", "tbMonth", "tbKubun_Bon", "tbStar"}) {
        const QString parameter = u':' + QLatin1String(name);
        if (pass.contains(QRegularExpression(parameter + QStringLiteral("\\b"))))
            calls << QStringLiteral("set_config('jaemu.%1', %2, true)")
                         .arg(QLatin1String(name), parameter);
    }
    return QStringLiteral("SELECT  ") + calls.join(QStringLiteral(",\n        "));
}

StatementStep ddl(const QString& written, const QString& purpose) {
    return {.written = written, .purpose = purpose};
}

} // namespace

StatementQuery::StatementQuery(const QString& branchSelects, const QStringList& amountFields) {
    const QStringList fields = amountFields.isEmpty()
                                   ? QStringList{QStringLiteral("CROO"), QStringLiteral("CR01")}
                                   : amountFields;
    QStringList sums;
    for (qsizetype i = 0; i < fields.size(); ++i)
        sums << QStringLiteral("        %1= SUM(T.CR%2)")
                    .arg(fields[i].leftJustified(14))
                    .arg(i, 2, 10, QLatin1Char('0'));
    // The join takes the display name from the account row; grouping on the
    // account row's code keeps "X" and "X " (a blank-padded code) one line
    // on every engine.
    m_text = QStringLiteral("SELECT  AC_CODE       = A.AC_CODE,\n"
                            "        AC_NAME_GITA  = A.AC_NAME_GITA,\n") +
             sums.join(QStringLiteral(",\n")) + QStringLiteral("\nFROM    (\n") +
             branchSelects.trimmed() +
             QStringLiteral("\n        ) T,\n"
                            "        TEST_AC_CODE A\n"
                            "WHERE   A.AC_CODE = T.AC_CODE\n"
                            "GROUP BY A.AC_CODE, A.AC_NAME_GITA\n"
                            "ORDER BY A.AC_CODE\n");
    m_problems = JournalReads::preGroupingProblems(m_text);
    m_accounts = JournalReads::accountsRead(m_text);
}

QString StatementQuery::journalPeriodFilter(SqlDialect dialect) {
    const auto column = [dialect](const char* name) {
        const QString word = QLatin1String(name);
        switch (dialect) {
        case SqlDialect::SQLite:
            return word + QStringLiteral(" COLLATE RTRIM");
        case SqlDialect::PostgreSQL:
            return QStringLiteral("CAST(%1 AS BPCHAR)").arg(word);
        case SqlDialect::TransactSQL:
            break;
        }
        return word;
    };
    return QStringLiteral("%1 = :tbYear\n"
                          "AND     %2 BETWEEN '01' AND :tbMonth")
        .arg(column("YEAR_CHAR"), column("MONTH_CHAR"));
}

QVariantMap journalPeriodParameters(const Period& period) {
    return {{QStringLiteral("tbYear"), period.year()}, {QStringLiteral("tbMonth"), period.month()}};
}

QString StatementQuery::privateCopyTable(SqlDialect dialect) {
    return dialect == SqlDialect::TransactSQL ? QStringLiteral("#TEST_AC_CODE_COPY")
                                              : QStringLiteral("TEST_AC_CODE_COPY");
}

namespace {

// PostgreSQL: compiling the large statement query just in time costs far
// more than it saves, and how much varies from run to run. The planner
// guesses the pass's groups from the journal columns one by one (tens of
// thousands at a few million lines, where a company has a few hundred
// accounts in use) and, with the default 4 MB, sorts every line of the
// period to disk instead of hashing them; the hash stays as small as the
// real groups. Both for this transaction only, in one statement.
const QStringList sessionSettings{QStringLiteral("set_config('jit', 'off', true)"),
                                  QStringLiteral("set_config('work_mem', '64MB', true)")};

StatementStep settingsStep() {
    return ddl(QStringLiteral("SELECT  ") + sessionSettings.join(QStringLiteral(",\n        ")),
               QStringLiteral(QT_TRANSLATE_NOOP("Connection", "the transaction's settings")));
}

// The filter of a pass of `branches` branches that seeks them one by one
// (:tbBranch0, :tbBranch1, ...); none for a pass of one branch or of the
// whole company.
QString branchList(int branches) {
    if (branches <= 0)
        return {};
    QStringList names;
    for (int i = 0; i < branches; ++i)
        names << QStringLiteral(":tbBranch%1").arg(i);
    return QStringLiteral("AND     KUBUN_BON IN (") + names.join(QStringLiteral(", ")) +
           QStringLiteral(")\n");
}

// The pass table `table` declared, on SQLite and SQL Server (PostgreSQL
// makes it from the journal's own types).
QString passDeclaration(SqlDialect dialect, const QString& table) {
    if (dialect == SqlDialect::SQLite)
        return QStringLiteral("CREATE TEMP TABLE %1 (\n"
                              "        AC_JENCODE  TEXT COLLATE RTRIM,\n"
                              "        KUBUN_AMT   TEXT COLLATE RTRIM,\n"
                              "        KUBUN_BON   TEXT COLLATE RTRIM,\n"
                              "        YEAR_CHAR   TEXT COLLATE RTRIM,\n"
                              "        MONTH_CHAR  TEXT COLLATE RTRIM,\n"
                              "        CR_NULL     INTEGER,\n"
                              "        DR_NULL     INTEGER,\n"
                              "        CR_AMT      NUMERIC,\n"
                              "        DR_AMT      NUMERIC,\n"
                              "        INEXACT     INTEGER\n"
                              ")")
            .arg(table);
    return QStringLiteral("CREATE TABLE %1 (\n"
                          "        AC_JENCODE  VARCHAR(40) COLLATE DATABASE_DEFAULT,\n"
                          "        KUBUN_AMT   VARCHAR(40) COLLATE DATABASE_DEFAULT,\n"
                          "        KUBUN_BON   VARCHAR(40) COLLATE DATABASE_DEFAULT,\n"
                          "        YEAR_CHAR   VARCHAR(40) COLLATE DATABASE_DEFAULT,\n"
                          "        MONTH_CHAR  VARCHAR(40) COLLATE DATABASE_DEFAULT,\n"
                          "        CR_AMT      DECIMAL(38, 10),\n"
                          "        DR_AMT      DECIMAL(38, 10)\n"
                          ")")
        .arg(table);
}

// The steps that make and fill the pass table for the texts `read` (one
// text, or several that read one table), narrowed to `accounts` when set.
// With `branches` (a count of branches) the lines of each branch stay
// apart whatever the texts read, so that one table serves every branch's
// text, and on SQLite the pass seeks the branches :tbBranch0, :tbBranch1, ...
// in the journal's index one after the other.
// On PostgreSQL the settings step is already the last of `steps`.
//
// With `monthsApart` the pass keeps every month's lines apart whatever the
// texts read, so that a text of one month alone, or several texts of
// different months, find each month's sums over the one table.
void appendPass(std::vector<StatementStep>& steps, SqlDialect dialect, StatementQuery::Scope scope,
                const std::optional<QString>& accounts, const QString& read, int branches = 0,
                bool monthsApart = false) {
    const auto grainOfRead = [&read, monthsApart]() {
        PassGrain grain = grainOf(read);
        grain.period = grain.period || monthsApart;
        return grain;
    };
    const QString table = passTable(dialect);
    const QString fill =
        QStringLiteral(QT_TRANSLATE_NOOP("Connection", "reading the period's journal lines"));
    switch (dialect) {
    case SqlDialect::SQLite: {
        // CREATE TABLE AS would drop the RTRIM collation that makes "X " equal
        // "X", so the table is declared as the journal is.
        steps.push_back(ddl(passDeclaration(dialect, table),
                            QStringLiteral(QT_TRANSLATE_NOOP(
                                "Connection", "creating the period's journal table"))));
        // SQLite groups by sorting, which costs as much again as reading the
        // lines, unless the lines come in the order of the groups: grouped
        // by the journal's covering index's own order (account, branch,
        // year, month, kind), the pass reads each group's lines one after
        // the other and sorts nothing. That grain is finer than the text
        // needs (PassGrain), which costs the text little: the table stays
        // small. A column the text does not read keeps a line's value (the
        // kind, the branch) or its period text (in YEAR_CHAR, MONTH_CHAR
        // empty), which lies between :tbStar and :tbEnd as every line's
        // does.
        //
        // Lines with a NULL amount cannot be told apart in that order, so
        // the groups are summed whole; a group with a NULL amount (rare: old
        // data) is summed again from its own lines, kept apart by which
        // amount is NULL, as the other engines group them, and its whole sum
        // taken out. A line's CR_AMT + DR_AMT is NULL where either amount
        // is, so one count of it against the group's tells.
        //
        // SQLite adds fractional amounts in binary floating point (0.1 +
        // 0.2 is 0.30000000000000004), so the pass counts every amount as
        // a whole number of ten-thousandths, which adds exactly; then, so
        // that whole amounts stay as they were (and the text's arithmetic
        // keeps all the room of an integer), the pass is brought to the
        // smallest unit its sums hold, and the statement's figures are read
        // back in that unit. A group of whole amounts (what a company's
        // books hold) is summed as it is, in integers, and its sum taken to
        // ten-thousandths once: SQLite's SUM is an integer exactly when
        // every amount it added was one, and a product that leaves an
        // integer's range becomes a floating-point number, so the type of
        // the group's sum in ten-thousandths tells whether it is exact. A
        // group that is not (a fraction, a text, a sum too large) is summed
        // again from its lines as a group with a NULL amount is, each
        // amount in ten-thousandths, which fails as it always did where
        // the sum leaves an integer's range.
        const PassGrain grain = grainOfRead();
        const QString period = grain.period
                                   ? QStringLiteral("RTRIM(YEAR_CHAR), RTRIM(MONTH_CHAR)")
                                   : QStringLiteral("RTRIM(YEAR_CHAR) || RTRIM(MONTH_CHAR), ''");
        const QString inUnits = QStringLiteral("CAST(ROUND(%1 * 10000) AS INTEGER)");
        // For one branch the index is searched by account, branch and year,
        // so within an account the branch and the year are one value each
        // and the lines come in the order of month and kind: the groups
        // leave out those two columns (each saves a comparison on every
        // line) and still need no sort. The year goes into the table
        // trimmed, the same for every line the filter keeps; the branch is
        // left in where the text reads it. The whole company's search is by
        // account alone, and its groups keep the index's whole order.
        QStringList order{QStringLiteral("AC_JENCODE")};
        if (scope == StatementQuery::Scope::WholeCompany)
            order << QStringLiteral("KUBUN_BON") << QStringLiteral("YEAR_CHAR");
        else if (grain.branch)
            order << QStringLiteral("KUBUN_BON");
        order << QStringLiteral("MONTH_CHAR") << QStringLiteral("KUBUN_AMT");
        const QString indexOrder =
            order.join(QStringLiteral(" COLLATE RTRIM, ")) + QStringLiteral(" COLLATE RTRIM");
        steps.push_back(
            {.written =
                 QStringLiteral("INSERT INTO %1 (%2, CR_NULL, DR_NULL, CR_AMT, DR_AMT, INEXACT)\n"
                                "SELECT  AC_JENCODE, KUBUN_AMT, KUBUN_BON, %3, 0, 0,\n"
                                "        SUM(CR_AMT) * 10000, SUM(DR_AMT) * 10000,\n"
                                "        COUNT(*) > COUNT(CR_AMT + DR_AMT)\n"
                                "        OR TYPEOF(SUM(CR_AMT) * 10000) <> 'integer'\n"
                                "        OR TYPEOF(SUM(DR_AMT) * 10000) <> 'integer'\n"
                                "FROM    ACCOUNT_JEN_AA\n")
                     .arg(table, keyColumns, period) +
                 passFilter(dialect, accounts, scope) + branchList(branches) +
                 QStringLiteral("GROUP BY ") + indexOrder,
             .purpose = fill,
             .bindsPeriod = true});
        // The lines of a group summed again, found by the group's
        // own values (IS: a key column may be NULL; the group's RTRIM
        // collation compares "12" and "12 " alike), grouped as they are
        // told apart; the group keeps its values for the columns the pass
        // does not keep apart.
        QStringList same;
        for (const char* column : {"AC_JENCODE", "KUBUN_BON", "KUBUN_AMT"})
            same << QStringLiteral("G.%1 IS J.%1").arg(QLatin1String(column));
        if (grain.period)
            same << QStringLiteral("G.YEAR_CHAR IS J.YEAR_CHAR")
                 << QStringLiteral("G.MONTH_CHAR IS J.MONTH_CHAR");
        else
            same << QStringLiteral("G.YEAR_CHAR IS RTRIM(J.YEAR_CHAR) || RTRIM(J.MONTH_CHAR)");
        steps.push_back(
            {.written =
                 QStringLiteral(
                     "INSERT INTO %1 (%2, CR_NULL, DR_NULL, CR_AMT, DR_AMT)\n"
                     "SELECT  G.AC_JENCODE, G.KUBUN_AMT, G.KUBUN_BON, G.YEAR_CHAR, G.MONTH_CHAR,\n"
                     "        J.CR_NULL, J.DR_NULL, SUM(J.CR_AMT), SUM(J.DR_AMT)\n"
                     "FROM    %1 G,\n"
                     "        (SELECT AC_JENCODE, KUBUN_AMT, KUBUN_BON, YEAR_CHAR, MONTH_CHAR,\n"
                     "                CR_NULL = CR_AMT IS NULL, DR_NULL = DR_AMT IS NULL,\n"
                     "                CR_AMT = %3, DR_AMT = %4\n"
                     "         FROM   ACCOUNT_JEN_AA\n"
                     "         %5) J\n"
                     "WHERE   G.INEXACT\n"
                     "AND     %6\n"
                     "GROUP BY G.ROWID, J.CR_NULL, J.DR_NULL")
                     .arg(table, keyColumns, inUnits.arg(QStringLiteral("CR_AMT")),
                          inUnits.arg(QStringLiteral("DR_AMT")),
                          passFilter(dialect, std::nullopt, scope)
                              .trimmed()
                              .replace(u'\n', QStringLiteral("\n         ")),
                          same.join(QStringLiteral("\nAND     "))),
             .purpose = QStringLiteral(QT_TRANSLATE_NOOP(
                 "Connection", "summing again the sums with a NULL or fractional amount")),
             .bindsPeriod = true});
        steps.push_back({.written = QStringLiteral("DELETE FROM %1\n"
                                                   "WHERE   INEXACT")
                                        .arg(table),
                         .purpose = QStringLiteral(QT_TRANSLATE_NOOP(
                             "Connection", "taking out the sums they were part of"))});
        QStringList places;
        for (const int place : {4, 3, 2, 1})
            places << QStringLiteral("        WHEN EXISTS (SELECT 1 FROM %1 WHERE CR_AMT % %2 <> 0 "
                                     "OR DR_AMT % %2 <> 0) THEN %3\n")
                          .arg(table)
                          .arg(int(std::pow(10, 5 - place)))
                          .arg(place);
        steps.push_back({.written = QStringLiteral("SELECT  CASE\n") + places.join(QString()) +
                                    QStringLiteral("        ELSE 0 END"),
                         .purpose = QStringLiteral(QT_TRANSLATE_NOOP(
                             "Connection", "finding the smallest unit of the amounts")),
                         .returnsPlaces = true});
        steps.push_back({.written = QStringLiteral("UPDATE  %1\n"
                                                   "SET     CR_AMT = CR_AMT / :tbDivisor,\n"
                                                   "        DR_AMT = DR_AMT / :tbDivisor")
                                        .arg(table),
                         .purpose = QStringLiteral(
                             QT_TRANSLATE_NOOP("Connection", "counting the amounts in that unit")),
                         .bindsDivisor = true});
        break;
    }
    case SqlDialect::PostgreSQL: {
        // Made by CREATE TABLE AS, which the planner may run in parallel
        // (INSERT ... SELECT it never does): the journal summed by workers,
        // the sums then kept for the accounts read. The key columns take the
        // journal's own types (character(n) compares without regard to
        // trailing blanks); the sums an unbounded numeric. The transaction's
        // settings go in the one round trip that gives the pass its period
        // and branch.
        PassGrain grain = grainOfRead();
        grain.branch = grain.branch || branches > 0;
        const QString pass = passSelect(dialect, accounts, scope, grain);
        steps.back() = {
            .written = passSettings(pass, sessionSettings),
            .purpose = QStringLiteral(QT_TRANSLATE_NOOP(
                "Connection", "the transaction's settings and the period's parameters")),
            .bindsPeriod = true};
        steps.push_back(
            ddl(QStringLiteral("CREATE TEMPORARY TABLE %1 ON COMMIT DROP AS\n").arg(table) +
                    withSettings(pass),
                fill));
        break;
    }
    case SqlDialect::TransactSQL:
        // Made by CREATE TABLE and filled by INSERT ... SELECT, the shape
        // every T-SQL server accepts (a front end such as Babelfish cannot
        // index a table made by SELECT INTO); TABLOCK keeps the insert into
        // the new table minimally logged and lets it run in parallel. The
        // texts of tempdb take the database's collation, as the private
        // copy's do, so that the two join without a collation conflict
        // whatever tempdb's own is; the sums keep ten decimals, more than
        // money's four and the schema's two.
        steps.push_back(ddl(passDeclaration(dialect, table),
                            QStringLiteral(QT_TRANSLATE_NOOP(
                                "Connection", "creating the period's journal table"))));
        steps.push_back(
            {.written = QStringLiteral("INSERT INTO %1 WITH (TABLOCK) (%2, CR_AMT, DR_AMT)\n")
                            .arg(table, keyColumns) +
                        passSelect(dialect, accounts, scope, PassGrain()),
             .purpose = fill,
             .bindsPeriod = true});
        break;
    }
    // A table of every branch is read one branch at a time (stepsEachBranch).
    steps.push_back(ddl(
        QStringLiteral("CREATE INDEX IX_ACCOUNT_JEN_PASS ON %1 (%2)")
            .arg(table, branches > 0 ? QStringLiteral("KUBUN_BON") : QStringLiteral("AC_JENCODE")),
        QStringLiteral(QT_TRANSLATE_NOOP("Connection", "indexing the period's journal table"))));
    if (dialect == SqlDialect::PostgreSQL) {
        // Without statistics on the period expression the planner takes its
        // filter to keep a few rows of the table, when it keeps them all, and
        // reads the whole table once per branch select; ANALYZE gathers
        // statistics on an index's expression.
        steps.push_back(ddl(QStringLiteral("CREATE INDEX IX_ACCOUNT_JEN_PASS_PERIOD ON %1 "
                                           "((YEAR_CHAR || MONTH_CHAR))")
                                .arg(table),
                            QStringLiteral(QT_TRANSLATE_NOOP(
                                "Connection", "indexing the period's journal table by period"))));
        steps.push_back(
            ddl(QStringLiteral("ANALYZE %1").arg(table),
                QStringLiteral(QT_TRANSLATE_NOOP(
                    "Connection", "gathering the statistics of the period's journal table"))));
    }
}

} // namespace

std::vector<StatementStep> StatementQuery::steps(SqlDialect dialect, Scope scope,
                                                 bool monthsApart) const {
    // The whole company's text keeps the branch in the pass's key, so the
    // text over the pass reads the same lines the direct text would.
    const QString text =
        overMaster(scope == Scope::WholeCompany ? withoutBranchFilter(m_text) : m_text, dialect);
    // The accounts that narrow the pass carry their prepared balance types
    // and links only where the text finds them.
    const std::optional<QString> accounts =
        m_accounts ? std::optional<QString>(overMaster(*m_accounts, dialect)) : std::nullopt;
    const StatementStep statement{
        .written = text,
        .purpose = scope == Scope::WholeCompany
                       ? QStringLiteral(QT_TRANSLATE_NOOP("Connection",
                                                          "statement query of the whole company"))
                       : QStringLiteral(QT_TRANSLATE_NOOP("Connection", "statement query")),
        .bindsPeriod = true,
        .returnsRows = true};
    std::vector<StatementStep> steps;
    if (dialect == SqlDialect::PostgreSQL)
        steps.push_back(settingsStep());
    if (!m_problems.isEmpty()) {
        steps.push_back(statement);
        return steps;
    }
    const QString table = passTable(dialect);
    appendPass(steps, dialect, scope, accounts, text, 0, monthsApart);
    steps.push_back({.written = renameTable(text, journal, table),
                     .purpose = statement.purpose,
                     .bindsPeriod = true,
                     .returnsRows = true});
    steps.push_back(ddl(
        QStringLiteral("DROP TABLE %1").arg(table),
        QStringLiteral(QT_TRANSLATE_NOOP("Connection", "dropping the period's journal table"))));
    return steps;
}

std::vector<StatementStep>
StatementQuery::stepsTogether(const std::vector<const StatementQuery*>& queries, SqlDialect dialect,
                              Scope scope) {
    QStringList texts;
    QStringList accounts;
    bool narrowed = true;
    for (const StatementQuery* query : queries) {
        if (!query->m_problems.isEmpty())
            return {};
        texts << overMaster(scope == Scope::WholeCompany ? withoutBranchFilter(query->m_text)
                                                         : query->m_text,
                            dialect);
        if (query->m_accounts)
            accounts << overMaster(*query->m_accounts, dialect);
        narrowed = narrowed && query->m_accounts;
    }
    std::vector<StatementStep> steps;
    if (dialect == SqlDialect::PostgreSQL)
        steps.push_back(settingsStep());
    // One table for every text: the accounts any of them reads, kept apart
    // by whatever any of them reads (a finer pass gives each text the rows
    // it gives over its own).
    appendPass(steps, dialect, scope,
               narrowed ? std::optional<QString>(accounts.join(QStringLiteral("\nUNION\n")))
                        : std::nullopt,
               texts.join(u'\n'));
    const QString table = passTable(dialect);
    for (const QString& text : texts)
        steps.push_back({.written = renameTable(text, journal, table),
                         .purpose = QStringLiteral(QT_TRANSLATE_NOOP(
                             "Connection", "statement query over the shared pass")),
                         .bindsPeriod = true,
                         .returnsRows = true});
    steps.push_back(ddl(
        QStringLiteral("DROP TABLE %1").arg(table),
        QStringLiteral(QT_TRANSLATE_NOOP("Connection", "dropping the period's journal table"))));
    return steps;
}

std::vector<StatementStep> StatementQuery::stepsEachBranch(SqlDialect dialect, int branches) const {
    if (!m_problems.isEmpty())
        return {};
    const QString text = overMaster(m_text, dialect);
    const std::optional<QString> accounts =
        m_accounts ? std::optional<QString>(overMaster(*m_accounts, dialect)) : std::nullopt;
    const QString pass = passTable(dialect);
    branches = std::max(branches, 1);
    const QString branch = dialect == SqlDialect::TransactSQL
                               ? QStringLiteral("#ACCOUNT_JEN_BRANCH")
                               : QStringLiteral("ACCOUNT_JEN_BRANCH");
    std::vector<StatementStep> steps;
    if (dialect == SqlDialect::PostgreSQL)
        steps.push_back(settingsStep());
    // Every branch's lines in one table, kept apart by branch.
    appendPass(steps, dialect, Scope::WholeCompany, accounts, text, branches);
    // Each branch's text reads a table of that branch's sums alone, copied
    // from it: the rows its own pass would hold, and no more. Over the table
    // of every branch the balance sheet's text took as long as the runs of
    // all branches one after the other.
    steps.push_back(ddl(
        dialect == SqlDialect::PostgreSQL
            ? QStringLiteral("CREATE TEMPORARY TABLE %1 (LIKE %2) ON COMMIT DROP").arg(branch, pass)
            : passDeclaration(dialect, branch),
        QStringLiteral(QT_TRANSLATE_NOOP("Connection", "creating the period's journal table"))));
    steps.push_back(ddl(
        QStringLiteral("CREATE INDEX IX_ACCOUNT_JEN_BRANCH ON %1 (AC_JENCODE)").arg(branch),
        QStringLiteral(QT_TRANSLATE_NOOP("Connection", "indexing the period's journal table"))));
    if (dialect == SqlDialect::PostgreSQL)
        steps.push_back(ddl(QStringLiteral("CREATE INDEX IX_ACCOUNT_JEN_BRANCH_PERIOD ON %1 "
                                           "((YEAR_CHAR || MONTH_CHAR))")
                                .arg(branch),
                            QStringLiteral(QT_TRANSLATE_NOOP(
                                "Connection", "indexing the period's journal table by period"))));
    const auto eachBranch = [&](const QString& written, const char* purpose, bool binds) {
        steps.push_back({.written = written,
                         .purpose = QLatin1String(purpose),
                         .bindsPeriod = binds,
                         .eachBranch = true});
    };
    eachBranch(QStringLiteral("DELETE FROM %1").arg(branch),
               QT_TRANSLATE_NOOP("Connection", "emptying one branch's journal table"), false);
    eachBranch(QStringLiteral("INSERT INTO %1\n"
                              "SELECT  *\n"
                              "FROM    %2\n"
                              "WHERE   KUBUN_BON = :tbKubun_Bon")
                   .arg(branch, pass),
               QT_TRANSLATE_NOOP("Connection", "copying one branch's sums"), true);
    if (dialect == SqlDialect::PostgreSQL)
        eachBranch(QStringLiteral("ANALYZE %1").arg(branch),
                   QT_TRANSLATE_NOOP("Connection",
                                     "gathering the statistics of the period's journal table"),
                   false);
    steps.push_back({.written = renameTable(text, journal, branch),
                     .purpose = QStringLiteral(QT_TRANSLATE_NOOP("Connection", "statement query")),
                     .bindsPeriod = true,
                     .returnsRows = true,
                     .eachBranch = true});
    for (const QString& table : {branch, pass})
        steps.push_back(ddl(QStringLiteral("DROP TABLE %1").arg(table),
                            QStringLiteral(QT_TRANSLATE_NOOP(
                                "Connection", "dropping the period's journal table"))));
    return steps;
}

QString StatementQuery::script(SqlDialect dialect, Scope scope) const {
    QString out;
    for (const StatementStep& step : steps(dialect, scope)) {
        if (!out.isEmpty())
            out += u'\n';
        out += QStringLiteral("-- ") + step.purpose + u'\n' +
               renderSql(step.written, dialect).trimmed() + QStringLiteral(";\n");
    }
    return out;
}

namespace {

// An amount read in a unit of 10 to the power -`places`.
OptionalAmount inUnit(const QVariant& value, int places) {
    OptionalAmount amount = Amount::fromSql(value);
    if (amount)
        amount = amount->movedPoint(places);
    return amount;
}

StatementRows readRows(const std::vector<QVariantList>& rows, int places = 0) {
    StatementRows result;
    result.reserve(rows.size());
    for (const QVariantList& row : rows) {
        StatementRow read{withoutTrailingBlanks(row.at(0).toString()),
                          withoutTrailingBlanks(row.at(1).toString()), inUnit(row.at(2), places),
                          inUnit(row.at(3), places)};
        for (qsizetype c = 4; c < row.size(); ++c)
            read.further.push_back(inUnit(row.at(c), places));
        result.push_back(std::move(read));
    }
    return result;
}

} // namespace

QVariantMap statementParameters(const Period& period, const std::optional<QString>& branchCode) {
    QVariantMap values{{QStringLiteral("tbStar"), period.tbStar()},
                       {QStringLiteral("tbEnd"), period.tbEnd()}};
    if (branchCode)
        values.insert(QStringLiteral("tbKubun_Bon"), *branchCode);
    return values;
}

// The pass reads January to the period's last month; a period of a later
// month alone finds its month's lines in it only when they are kept apart.
StatementRows StatementQuery::run(Connection& connection, const Period& period,
                                  const QString& branchCode) const {
    return runSteps(connection,
                    steps(connection.dialect(), Scope::OneBranch, !period.fromJanuary()),
                    withPassPeriod(statementParameters(period, branchCode), period))
        .front();
}

StatementRows StatementQuery::runWholeCompany(Connection& connection, const Period& period) const {
    return runSteps(connection,
                    steps(connection.dialect(), Scope::WholeCompany, !period.fromJanuary()),
                    withPassPeriod(statementParameters(period, std::nullopt), period))
        .front();
}

std::vector<StatementRows> StatementQuery::runEachBranch(Connection& connection,
                                                         const Period& period,
                                                         const QStringList& branchCodes) const {
    std::vector<QVariantMap> eachBranch;
    for (const QString& code : branchCodes)
        eachBranch.push_back(withPassPeriod(statementParameters(period, code), period));
    const std::vector<StatementStep> shared =
        stepsEachBranch(connection.dialect(), int(branchCodes.size()));
    if (!shared.empty()) {
        QVariantMap values = withPassPeriod(statementParameters(period, std::nullopt), period);
        for (qsizetype i = 0; i < branchCodes.size(); ++i)
            values.insert(QStringLiteral("tbBranch%1").arg(i), branchCodes.at(i));
        return runSteps(connection, shared, values, eachBranch);
    }
    // A text that must read the journal itself runs once per branch, as it would.
    std::vector<StatementRows> rows;
    for (const QVariantMap& values : eachBranch)
        rows.push_back(
            runSteps(connection, steps(connection.dialect(), Scope::OneBranch), values).front());
    return rows;
}

std::vector<StatementRows>
StatementQuery::runPeriods(Connection& connection, const std::vector<Period>& periods,
                           const std::optional<QString>& branchCode) const {
    if (periods.empty())
        return {};
    // The pass covers January to the latest month of them all, one year.
    const Period* widest = &periods.front();
    for (const Period& period : periods)
        if (period.month() > widest->month())
            widest = &period;
    const Scope scope = branchCode ? Scope::OneBranch : Scope::WholeCompany;
    std::vector<QVariantMap> textValues;
    for (const Period& period : periods)
        textValues.push_back(withPassPeriod(statementParameters(period, branchCode), period));
    return runSteps(connection, stepsOverPeriods(connection.dialect(), scope, periods.size()),
                    withPassPeriod(statementParameters(*widest, branchCode), *widest), {},
                    textValues);
}

std::vector<StatementStep> StatementQuery::stepsOverPeriods(SqlDialect dialect, Scope scope,
                                                            std::size_t periods) const {
    std::vector<StatementStep> all;
    for (const StatementStep& step : steps(dialect, scope, true)) {
        // A text that reads the journal itself reads it once per period.
        for (std::size_t p = 0; p < (step.returnsRows ? periods : 1); ++p)
            all.push_back(step);
    }
    return all;
}

std::vector<StatementRows>
StatementQuery::runTogether(Connection& connection,
                            const std::vector<const StatementQuery*>& queries, const Period& period,
                            const std::optional<QString>& branchCode) {
    const Scope scope = branchCode ? Scope::OneBranch : Scope::WholeCompany;
    const QVariantMap values = withPassPeriod(statementParameters(period, branchCode), period);
    const std::vector<StatementStep> together = stepsTogether(queries, connection.dialect(), scope);
    if (!together.empty())
        return runSteps(connection, together, values);
    // A text that must read the journal itself runs on its own, as it would.
    std::vector<StatementRows> rows;
    for (const StatementQuery* query : queries)
        rows.push_back(
            runSteps(connection, query->steps(connection.dialect(), scope), values).front());
    return rows;
}

std::vector<StatementRows> StatementQuery::runSteps(Connection& connection,
                                                    const std::vector<StatementStep>& steps,
                                                    const QVariantMap& values,
                                                    const std::vector<QVariantMap>& eachBranch,
                                                    const std::vector<QVariantMap>& textValues) {
    // The pass's table lives as long as the transaction (ON COMMIT DROP);
    // without one it would be gone before the statement reads it.
    if (!connection.inTransaction()) {
        auto transaction = TransactionGuard::withoutTableLock(connection);
        std::vector<StatementRows> rows =
            runSteps(connection, steps, values, eachBranch, textValues);
        transaction.commit();
        return rows;
    }
    std::vector<StatementRows> rows;
    int places = 0;
    const auto runStep = [&](const StatementStep& step, const QVariantMap& stepValues) {
        if (step.returnsRows)
            rows.push_back(readRows(
                connection.select(step.written, valuesOf(step.written, stepValues), step.purpose),
                places));
        else if (step.returnsPlaces)
            places = connection.select(step.written, {}, step.purpose).at(0).at(0).toInt();
        else if (step.bindsDivisor)
            connection.execute(step.written,
                               {{QStringLiteral("tbDivisor"), int(std::pow(10, 4 - places))}},
                               step.purpose);
        else
            connection.execute(
                step.written, step.bindsPeriod ? valuesOf(step.written, stepValues) : QVariantMap(),
                step.purpose);
    };
    for (size_t i = 0; i < steps.size();) {
        if (!steps[i].eachBranch) {
            // Texts of several periods over one pass each take their own values.
            const bool ownValues = steps[i].returnsRows && rows.size() < textValues.size();
            runStep(steps[i], ownValues ? textValues[rows.size()] : values);
            ++i;
            continue;
        }
        // A run of one branch's steps, gone through once per branch.
        size_t end = i;
        while (end < steps.size() && steps[end].eachBranch)
            ++end;
        for (const QVariantMap& branchValues : eachBranch)
            for (size_t k = i; k < end; ++k)
                runStep(steps[k], branchValues);
        i = end;
    }
    return rows;
}
