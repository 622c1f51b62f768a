#include "StatementQuery.h"

#include "BranchFilter.h"
#include "Connection.h"
#include "JournalReads.h"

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

// The text with the account master it reads under the name of `master`.
QString overMaster(const QString& written, SqlDialect dialect,
                   StatementQuery::AccountMaster master) {
    return master == StatementQuery::AccountMaster::Shared
               ? written
               : renameTable(written, accountMaster, StatementQuery::privateCopyTable(dialect));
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
    return QStringLiteral("SELECT  ") + values.join(QStringLiteral(",\n        ")) +
           QStringLiteral(",\n"
                          "        CR_AMT = SUM(CR_AMT),\n"
                          "        DR_AMT = SUM(DR_AMT)\n"
                          "FROM    ACCOUNT_JEN_AA\n") +
           passFilter(dialect, accounts, scope) + QStringLiteral("GROUP BY ") +
           key.join(QStringLiteral(", ")) + QStringLiteral(",\n        ") + nullFlags;
}

StatementStep ddl(const QString& written, const QString& purpose) {
    return {.written = written, .purpose = purpose};
}

} // namespace

StatementQuery::StatementQuery(const QString& branchSelects, JournalPass pass) {
    // The join takes the display name from the account row; grouping on the
    // account row's code keeps "X" and "X " (a blank-padded code) one line
    // on every engine.
    m_text = QStringLiteral("SELECT  AC_CODE       = A.AC_CODE,\n"
                            "        AC_NAME_GITA  = A.AC_NAME_GITA,\n"
                            "        CROO          = SUM(T.CR00),\n"
                            "        CR01          = SUM(T.CR01)\n"
                            "FROM    (\n") +
             branchSelects.trimmed() +
             QStringLiteral("\n        ) T,\n"
                            "        TEST_AC_CODE A\n"
                            "WHERE   A.AC_CODE = T.AC_CODE\n"
                            "GROUP BY A.AC_CODE, A.AC_NAME_GITA\n"
                            "ORDER BY A.AC_CODE\n");
    m_problems = JournalReads::preGroupingProblems(m_text);
    if (pass == JournalPass::AccountsRead)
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

std::vector<StatementStep> StatementQuery::steps(SqlDialect dialect, Scope scope,
                                                 AccountMaster master) const {
    // The whole company's text keeps the branch in the pass's key, so the
    // text over the pass reads the same lines the direct text would.
    const QString text = overMaster(
        scope == Scope::WholeCompany ? withoutBranchFilter(m_text) : m_text, dialect, master);
    // The accounts that narrow the pass carry their prepared balance types
    // and links only where the text finds them.
    const std::optional<QString> accounts =
        m_accounts ? std::optional<QString>(overMaster(*m_accounts, dialect, master))
                   : std::nullopt;
    const StatementStep statement{
        .written = text,
        .purpose = scope == Scope::WholeCompany
                       ? QStringLiteral(QT_TRANSLATE_NOOP("Connection",
                                                          "statement query of the whole company"))
                       : QStringLiteral(QT_TRANSLATE_NOOP("Connection", "statement query")),
        .bindsPeriod = true,
        .returnsRows = true};
    std::vector<StatementStep> steps;
    if (dialect == SqlDialect::PostgreSQL) {
        // Compiling the large statement query just in time costs far more
        // than it saves, and how much varies from run to run.
        steps.push_back(ddl(QStringLiteral("SET LOCAL jit = off"),
                            QStringLiteral(QT_TRANSLATE_NOOP(
                                "Connection", "turning off just-in-time compilation"))));
        // The planner guesses the pass's groups from the journal columns one
        // by one (tens of thousands at a few million lines, where a company
        // has a few hundred accounts in use) and, with the default 4 MB,
        // sorts every line of the period to disk instead of hashing them.
        // The hash stays as small as the real groups; this transaction only.
        steps.push_back(ddl(QStringLiteral("SET LOCAL work_mem = '64MB'"),
                            QStringLiteral(QT_TRANSLATE_NOOP(
                                "Connection", "room for hashing the period's journal lines"))));
    }
    if (!m_problems.isEmpty()) {
        steps.push_back(statement);
        return steps;
    }
    const QString table = passTable(dialect);
    const QString fill =
        QStringLiteral(QT_TRANSLATE_NOOP("Connection", "reading the period's journal lines"));
    switch (dialect) {
    case SqlDialect::SQLite: {
        // CREATE TABLE AS would drop the RTRIM collation that makes "X " equal
        // "X", so the table is declared as the journal is. SQLite groups by
        // sorting every line, which costs as much again as reading them; the
        // table's unique key sums the lines as they come instead, each line
        // added to the row of its key (the NULL flags in the key keep lines
        // with a NULL amount apart, as the grouping does on the other
        // engines). A unique key, not a primary one: the journal may hold
        // NULL in a key column (an old line without a kind or a branch), and
        // SQLite's primary key of a table without rowid refuses NULL, where a
        // unique key keeps each such line in a row of its own, which sums to
        // what the line itself gives.
        // The key is as fine as the text can tell lines apart: a period
        // read only by the period filter keeps the period text of the
        // period's first line (in YEAR_CHAR, MONTH_CHAR empty), which lies
        // between :tbStar and :tbEnd as every line's does; a branch or kind
        // read by nothing keeps its first line's.
        const PassGrain grain = grainOf(text);
        QStringList key{QStringLiteral("AC_JENCODE")};
        if (grain.kind)
            key << QStringLiteral("KUBUN_AMT");
        if (grain.branch)
            key << QStringLiteral("KUBUN_BON");
        if (grain.period)
            key << QStringLiteral("YEAR_CHAR") << QStringLiteral("MONTH_CHAR");
        steps.push_back(ddl(QStringLiteral("CREATE TEMP TABLE %1 (\n"
                                           "        AC_JENCODE  TEXT COLLATE RTRIM,\n"
                                           "        KUBUN_AMT   TEXT COLLATE RTRIM,\n"
                                           "        KUBUN_BON   TEXT COLLATE RTRIM,\n"
                                           "        YEAR_CHAR   TEXT COLLATE RTRIM,\n"
                                           "        MONTH_CHAR  TEXT COLLATE RTRIM,\n"
                                           "        CR_NULL     INTEGER,\n"
                                           "        DR_NULL     INTEGER,\n"
                                           "        CR_AMT      NUMERIC,\n"
                                           "        DR_AMT      NUMERIC,\n"
                                           "        UNIQUE (%2, CR_NULL, DR_NULL)\n"
                                           ")")
                                .arg(table, key.join(QStringLiteral(", "))),
                            QStringLiteral(QT_TRANSLATE_NOOP(
                                "Connection", "creating the period's journal table"))));
        // The period's texts without trailing blanks, as in passSelect.
        const QString period = grain.period
                                   ? QStringLiteral("RTRIM(YEAR_CHAR), RTRIM(MONTH_CHAR)")
                                   : QStringLiteral("RTRIM(YEAR_CHAR) || RTRIM(MONTH_CHAR), ''");
        // SQLite adds fractional amounts in binary floating point (0.1 +
        // 0.2 is 0.30000000000000004), so the pass counts every amount as
        // a whole number of ten-thousandths and adds integers, which is
        // exact; then, so that whole amounts stay as they were (and the
        // text's arithmetic keeps all the room of an integer), the pass is
        // brought to the smallest unit its sums hold, and the statement's
        // figures are read back in that unit.
        QString insert = QStringLiteral("INSERT INTO %1 (%2, CR_NULL, DR_NULL, CR_AMT, DR_AMT)\n"
                                        "SELECT  AC_JENCODE, KUBUN_AMT, KUBUN_BON, %3,\n"
                                        "        CR_AMT IS NULL, DR_AMT IS NULL,\n"
                                        "        CAST(ROUND(CR_AMT * 10000) AS INTEGER),\n"
                                        "        CAST(ROUND(DR_AMT * 10000) AS INTEGER)\n"
                                        "FROM    ACCOUNT_JEN_AA\n")
                             .arg(table, keyColumns, period) +
                         passFilter(dialect, accounts, scope) +
                         QStringLiteral("ON CONFLICT DO UPDATE\n"
                                        "SET     CR_AMT = CR_AMT + excluded.CR_AMT,\n"
                                        "        DR_AMT = DR_AMT + excluded.DR_AMT");
        steps.push_back({.written = insert, .purpose = fill, .bindsPeriod = true});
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
    case SqlDialect::PostgreSQL:
        // The key columns take the journal's own types (character(n) compares
        // without regard to trailing blanks); the sums an unbounded numeric.
        steps.push_back(ddl(QStringLiteral("CREATE TEMPORARY TABLE %1 ON COMMIT DROP AS\n"
                                           "SELECT  %2,\n"
                                           "        CR_AMT = CAST(CR_AMT AS NUMERIC),\n"
                                           "        DR_AMT = CAST(DR_AMT AS NUMERIC)\n"
                                           "FROM    ACCOUNT_JEN_AA\n"
                                           "WITH NO DATA")
                                .arg(table, keyColumns),
                            QStringLiteral(QT_TRANSLATE_NOOP(
                                "Connection", "creating the period's journal table"))));
        steps.push_back(
            {.written =
                 QStringLiteral("INSERT INTO %1 (%2, CR_AMT, DR_AMT)\n").arg(table, keyColumns) +
                 passSelect(dialect, accounts, scope, grainOf(text)),
             .purpose = fill,
             .bindsPeriod = true});
        break;
    case SqlDialect::TransactSQL:
        // Made by CREATE TABLE and filled by INSERT ... SELECT, the shape
        // every T-SQL server accepts (a front end such as Babelfish cannot
        // index a table made by SELECT INTO); TABLOCK keeps the insert into
        // the new table minimally logged and lets it run in parallel. The
        // texts of tempdb take the database's collation, as the private
        // copy's do, so that the two join without a collation conflict
        // whatever tempdb's own is; the sums keep ten decimals, more than
        // money's four and the schema's two.
        steps.push_back(
            ddl(QStringLiteral("CREATE TABLE %1 (\n"
                               "        AC_JENCODE  VARCHAR(40) COLLATE DATABASE_DEFAULT,\n"
                               "        KUBUN_AMT   VARCHAR(40) COLLATE DATABASE_DEFAULT,\n"
                               "        KUBUN_BON   VARCHAR(40) COLLATE DATABASE_DEFAULT,\n"
                               "        YEAR_CHAR   VARCHAR(40) COLLATE DATABASE_DEFAULT,\n"
                               "        MONTH_CHAR  VARCHAR(40) COLLATE DATABASE_DEFAULT,\n"
                               "        CR_AMT      DECIMAL(38, 10),\n"
                               "        DR_AMT      DECIMAL(38, 10)\n"
                               ")")
                    .arg(table),
                QStringLiteral(
                    QT_TRANSLATE_NOOP("Connection", "creating the period's journal table"))));
        steps.push_back(
            {.written = QStringLiteral("INSERT INTO %1 WITH (TABLOCK) (%2, CR_AMT, DR_AMT)\n")
                            .arg(table, keyColumns) +
                        passSelect(dialect, accounts, scope, PassGrain()),
             .purpose = fill,
             .bindsPeriod = true});
        break;
    }
    // SQLite's table is ordered by its key, which starts with the account.
    if (dialect != SqlDialect::SQLite)
        steps.push_back(
            ddl(QStringLiteral("CREATE INDEX IX_ACCOUNT_JEN_PASS ON %1 (AC_JENCODE)").arg(table),
                QStringLiteral(
                    QT_TRANSLATE_NOOP("Connection", "indexing the period's journal table"))));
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
    steps.push_back({.written = renameTable(text, journal, table),
                     .purpose = statement.purpose,
                     .bindsPeriod = true,
                     .returnsRows = true});
    steps.push_back(ddl(
        QStringLiteral("DROP TABLE %1").arg(table),
        QStringLiteral(QT_TRANSLATE_NOOP("Connection", "dropping the period's journal table"))));
    return steps;
}

QString StatementQuery::script(SqlDialect dialect, Scope scope, AccountMaster master) const {
    QString out;
    for (const StatementStep& step : steps(dialect, scope, master)) {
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
    for (const QVariantList& row : rows)
        result.push_back({withoutTrailingBlanks(row.at(0).toString()),
                          withoutTrailingBlanks(row.at(1).toString()), inUnit(row.at(2), places),
                          inUnit(row.at(3), places)});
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

StatementRows StatementQuery::run(Connection& connection, const Period& period,
                                  const QString& branchCode, AccountMaster master) const {
    return runSteps(connection, withPassPeriod(statementParameters(period, branchCode), period),
                    Scope::OneBranch, master);
}

StatementRows StatementQuery::runWholeCompany(Connection& connection, const Period& period,
                                              AccountMaster master) const {
    return runSteps(connection, withPassPeriod(statementParameters(period, std::nullopt), period),
                    Scope::WholeCompany, master);
}

StatementRows StatementQuery::runSteps(Connection& connection, const QVariantMap& values,
                                       Scope scope, AccountMaster master) const {
    // The pass's table lives as long as the transaction (ON COMMIT DROP);
    // without one it would be gone before the statement reads it.
    if (!connection.inTransaction()) {
        auto transaction = TransactionGuard::withoutTableLock(connection);
        StatementRows rows = runSteps(connection, values, scope, master);
        transaction.commit();
        return rows;
    }
    StatementRows rows;
    int places = 0;
    for (const StatementStep& step : steps(connection.dialect(), scope, master)) {
        if (step.returnsRows)
            rows = readRows(
                connection.select(step.written, valuesOf(step.written, values), step.purpose),
                places);
        else if (step.returnsPlaces)
            places = connection.select(step.written, {}, step.purpose).at(0).at(0).toInt();
        else if (step.bindsDivisor)
            connection.execute(step.written,
                               {{QStringLiteral("tbDivisor"), int(std::pow(10, 4 - places))}},
                               step.purpose);
        else
            connection.execute(step.written,
                               step.bindsPeriod ? valuesOf(step.written, values) : QVariantMap(),
                               step.purpose);
    }
    return rows;
}

StatementRows StatementQuery::runDirect(Connection& connection, const Period& period,
                                        const std::optional<QString>& branchCode,
                                        AccountMaster master) const {
    return readRows(connection.select(
        overMaster(branchCode ? m_text : withoutBranchFilter(m_text), connection.dialect(), master),
        statementParameters(period, branchCode),
        branchCode ? QStringLiteral(QT_TRANSLATE_NOOP("Connection", "statement query"))
                   : QStringLiteral(
                         QT_TRANSLATE_NOOP("Connection", "statement query of the whole company"))));
}
