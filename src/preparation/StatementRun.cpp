#include "StatementRun.h"
#include "MessageLanguage.h"

#include "AccountAttributeHolder.h"
#include "AccountBalanceSide.h"
#include "AccountMasterCheck.h"
#include "AccountTables.h"
#include "BranchList.h"
#include "ClosingLine.h"
#include "CodeColumns.h"
#include "Connection.h"
#include "Error.h"
#include "JournalLineQuery.h"
#include "PrivateAccountMaster.h"
#include "StatementQuery.h"

#include <QStringList>
#include <algorithm>

namespace {

const QString lockedTable = QStringLiteral("TEST_AC_CODE");

// A table of `statement` for `request`, without its rows yet.
StatementTable tableOf(const StatementDescriptor& statement, const StatementRequest& request,
                       const QStringList& branches) {
    StatementTable table;
    table.statement = &statement;
    table.branchIndex = request.wholeCompany ? -1 : request.branchIndex;
    table.wholeCompany = request.wholeCompany;
    if (request.wholeCompany) {
        table.branchText = wholeCompanyText();
    } else {
        if (request.branchIndex >= 0 && request.branchIndex < branches.size())
            table.branchText = branches.at(request.branchIndex);
    }
    return table;
}

// The branch code the statement texts take for `request`; none for the
// whole company.
std::optional<QString> branchCodeOf(const StatementRequest& request) {
    return request.wholeCompany ? std::nullopt
                                : std::optional<QString>(branchCode(request.branchIndex));
}

// The periods of the statement by months: the period asked for, then each
// of its months from January. A statement that stands at a day (the balance
// sheet) shows each month's end, the year to that month; one that sums a
// period's flows shows each month alone, its text reading that month's
// journal lines only.
std::vector<Period> monthColumnPeriods(const StatementDescriptor& statement, const Period& period) {
    std::vector<Period> periods{period};
    const int last = period.month().toInt();
    for (int month = 1; month <= last; ++month) {
        const Period end = Period::parse(period.year(), QString::number(month));
        periods.push_back(statement.report.atADay ? end : end.monthAlone());
    }
    return periods;
}

// Everything of a run inside its transaction: the private copy made and
// prepared, the request's rows read, the copy dropped. `previous` is the
// previous year's period when the request asks for it.
StatementTable readStatement(Connection& connection, const StatementDescriptor& statement,
                             const StatementRequest& request, const std::optional<Period>& previous,
                             const QStringList& branches) {
    const StatementQuery query(statement.branchSelects, statement.amountFields());
    StatementTable table = tableOf(statement, request, branches);
    const auto rowsOf = [&](const Period& period) {
        const std::optional<QString> code = branchCodeOf(request);
        return withClosingLine(statement, code ? query.run(connection, period, *code)
                                               : query.runWholeCompany(connection, period));
    };

    PrivateAccountMaster master(connection);
    if (request.monthColumns) {
        const std::vector<Period> periods = monthColumnPeriods(statement, request.period);
        const std::vector<StatementRows> rows =
            query.runPeriods(connection, periods, branchCodeOf(request));
        for (size_t p = 0; p < periods.size(); ++p)
            table.addPeriod(periods[p], rows[p]);
        table.monthColumns = true;
    } else {
        table.addPeriod(request.period, rowsOf(request.period));
        if (previous)
            table.addPeriod(*previous, rowsOf(*previous));
    }
    master.drop();
    return table;
}

// The checks of the shared tables that every run makes before it reads a
// figure, then the branch list (which refuses a branch code held twice).
QStringList checkedBranchList(Connection& connection) {
    CodeColumns::require(connection);
    AccountMasterCheck::require(connection);
    return BranchList::load(connection);
}

// The request with its branch found in `branches`, the list the run read:
// by name, and refused when it must be in the list and is not.
StatementRequest withBranchFound(StatementRequest request, const QStringList& branches) {
    if (request.wholeCompany)
        return request;
    if (request.branchName) {
        const QString& name = *request.branchName;
        QStringList found;
        for (qsizetype i = 0; i < branches.size(); ++i)
            if (branches.at(i) == name || branches.at(i).section(u'/', 0, 0) == name)
                found << QString::number(i);
        if (found.isEmpty())
            throw Error::usage(translated("StatementRun",
                                          "branch %1 is not an index, nor the name of a "
                                          "branch in the branch list; --list-branches shows "
                                          "each with its index")
                                   .arg(quotedInput(name)));
        if (found.size() > 1)
            throw Error::usage(
                translated("StatementRun", "branches %1 are all named %2; give the index")
                    .arg(found.join(QStringLiteral(", ")), quotedInput(name)));
        request.branchIndex = found.front().toInt();
        request.branchName.reset();
    }
    if (request.branchMustExist &&
        (request.branchIndex < 0 || request.branchIndex >= branches.size()))
        throw Error::usage(
            branches.isEmpty()
                ? translated("StatementRun", "branch %1 is not in the branch list, which is "
                                             "empty")
                      .arg(request.branchIndex)
                : translated("StatementRun", "branch %1 is not in the branch list (0 to %2)")
                      .arg(request.branchIndex)
                      .arg(branches.size() - 1));
    return request;
}

// The previous year's period of a request that asks for it; throws Error
// (usage) for a year that has none, before anything runs.
std::optional<Period> previousPeriod(const StatementRequest& request) {
    if (request.previousYear && request.monthColumns)
        throw Error::usage(translated("StatementRun", "the statement by months and the previous "
                                                      "year beside it do not go together"));
    return request.previousYear ? std::optional<Period>(request.period.previousYear())
                                : std::nullopt;
}

// The line `code` of `table` as a detail without its journal lines: a
// heading line's accounts, an account line's links.
LineDetail detailHead(const StatementTable& table, const QString& code) {
    const StatementRows rows = table.rows();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&code](const StatementRow& row) { return row.code == code; });
    if (found == rows.end())
        throw Error::usage(translated("StatementRun", "%1 is not a line of the %2 for %3-%4 (%5)")
                               .arg(quotedInput(code), table.title(), table.period().year(),
                                    table.period().month(), table.branchText));
    LineDetail detail;
    detail.statement = table;
    detail.line = *found;
    detail.side = balanceSideOf(code);
    if (detail.isHeading())
        detail.accounts = accountsUnderHeading(rows, code);
    return detail;
}

void finishDetail(LineDetail& detail, const JournalSums& sums) {
    detail.sums = sums;
    detail.reconciliation = Reconciliation::of(detail.line, detail.sums);
    detail.links = JournalLineQuery::linkNotes(detail.line.code);
}

LineDetail detailOf(Connection& connection, const StatementTable& table,
                    const StatementRequest& request, const QString& code) {
    LineDetail detail = detailHead(table, code);
    if (detail.isHeading())
        return detail;
    detail.entries = JournalLineQuery::read(connection, code, request);
    finishDetail(detail, JournalSums::of(detail.entries));
    return detail;
}

} // namespace

// The statement by months shows one figure (or the two amounts) of a line a
// month; a statement of its own amount columns (the trial balance's four)
// has no month-by-month form, and would otherwise be shown in columns that
// are not its own.
void StatementRun::refuseViewsItHasNot(const StatementDescriptor& statement,
                                       const StatementRequest& request) {
    if (request.monthColumns && !statement.amountColumns.empty())
        throw Error::usage(translated("StatementRun", "%1 has no statement by months: its lines "
                                                      "carry %2 amounts, not one a month")
                               .arg(statement.report.title)
                               .arg(statement.amountColumns.size()));
}

StatementTable StatementRun::run(Connection& connection, const StatementDescriptor& statement,
                                 const StatementRequest& request) {
    refuseViewsItHasNot(statement, request);
    const std::optional<Period> previous = previousPeriod(request);
    auto transaction = TransactionGuard::reading(connection);
    const QStringList branches = checkedBranchList(connection);
    StatementTable table = readStatement(connection, statement, withBranchFound(request, branches),
                                         previous, branches);
    transaction.commit();
    return table;
}

std::vector<StatementTable>
StatementRun::runTogether(Connection& connection,
                          const std::vector<const StatementDescriptor*>& statements,
                          const StatementRequest& request) {
    auto transaction = TransactionGuard::reading(connection);
    const QStringList branches = checkedBranchList(connection);
    StatementRequest found = withBranchFound(request, branches);
    found.previousYear = false;
    // One preparation and one pass of the journal for all of them.
    std::vector<StatementQuery> queries;
    queries.reserve(statements.size());
    std::vector<const StatementQuery*> reading;
    for (const StatementDescriptor* statement : statements)
        queries.emplace_back(statement->branchSelects, statement->amountFields());
    for (const StatementQuery& query : queries)
        reading.push_back(&query);
    PrivateAccountMaster master(connection);
    std::vector<StatementRows> rows =
        StatementQuery::runTogether(connection, reading, found.period, branchCodeOf(found));
    master.drop();
    std::vector<StatementTable> tables;
    tables.reserve(statements.size());
    for (size_t i = 0; i < statements.size(); ++i) {
        tables.push_back(tableOf(*statements[i], found, branches));
        tables.back().addPeriod(found.period, withClosingLine(*statements[i], rows[i]));
    }
    transaction.commit();
    return tables;
}

std::vector<StatementTable> StatementRun::runEachBranch(Connection& connection,
                                                        const StatementDescriptor& statement,
                                                        const StatementRequest& request) {
    auto transaction = TransactionGuard::reading(connection);
    const QStringList branches = checkedBranchList(connection);
    if (branches.isEmpty())
        throw Error::usage(translated("StatementRun", "the branch list is empty, so --branch each "
                                                      "has no branch to write"));
    QStringList codes;
    for (qsizetype i = 0; i < branches.size(); ++i)
        codes << branchCode(int(i));
    const StatementQuery query(statement.branchSelects, statement.amountFields());
    PrivateAccountMaster master(connection);
    const std::vector<StatementRows> rows = query.runEachBranch(connection, request.period, codes);
    master.drop();
    std::vector<StatementTable> tables;
    tables.reserve(rows.size());
    for (qsizetype i = 0; i < branches.size(); ++i) {
        StatementRequest one = request;
        one.wholeCompany = false;
        one.branchIndex = int(i);
        tables.push_back(tableOf(statement, one, branches));
        tables.back().addPeriod(request.period, withClosingLine(statement, rows[size_t(i)]));
    }
    transaction.commit();
    return tables;
}

std::vector<LineDetail> StatementRun::runDetails(Connection& connection,
                                                 const StatementDescriptor& statement,
                                                 const StatementRequest& request,
                                                 const QStringList& codes) {
    const std::optional<Period> previous = previousPeriod(request);
    auto transaction = TransactionGuard::reading(connection);
    const QStringList branches = checkedBranchList(connection);
    const StatementRequest found = withBranchFound(request, branches);
    const StatementTable table = readStatement(connection, statement, found, previous, branches);
    std::vector<LineDetail> details;
    details.reserve(std::size_t(codes.size()));
    for (const QString& code : codes)
        details.push_back(detailOf(connection, table, found, code));
    transaction.commit();
    return details;
}

void StatementRun::runDetail(Connection& connection, const StatementDescriptor& statement,
                             const StatementRequest& request, const QString& code,
                             LineDetailSink& sink) {
    const std::optional<Period> previous = previousPeriod(request);
    // Through SQLite's memory map every page the command touches stays in
    // the process: the statement's pass and then one account's lines all
    // over the journal, which at five million lines made the list's
    // command half as large again. A list is written in a memory that does
    // not grow with the books: SQLite's own small cache reads the pages.
    if (connection.dialect() == SqlDialect::SQLite)
        connection.applySessionSetting(QStringLiteral("PRAGMA mmap_size=0"));
    auto transaction = TransactionGuard::reading(connection);
    const QStringList branches = checkedBranchList(connection);
    const StatementRequest found = withBranchFound(request, branches);
    LineDetail detail =
        detailHead(readStatement(connection, statement, found, previous, branches), code);
    if (detail.isHeading()) {
        sink.begin(detail, 0);
        sink.end(detail);
    } else {
        JournalSums sums;
        for (int pass = 0; pass < sink.passes(); ++pass) {
            sink.begin(detail, pass);
            // Every pass reads the transaction's one snapshot: the same lines.
            sums = {};
            JournalLineQuery::forEach(connection, code, found, [&](const JournalLine& line) {
                sums.add(line);
                sink.line(line);
            });
        }
        finishDetail(detail, sums);
        sink.end(detail);
    }
    transaction.commit();
}

QList<SqlText> StatementRun::statementTexts(const StatementDescriptor& statement,
                                            SqlDialect dialect) {
    return statementTexts(statement, dialect, StatementRequest(), false);
}

QList<SqlText> StatementRun::statementTexts(const StatementDescriptor& statement,
                                            SqlDialect dialect, const StatementRequest& request,
                                            bool details) {
    QList<SqlText> texts;
    for (const QString& setup :
         Connection::sessionSetup(dialect, Connection::defaultLockTimeoutSeconds))
        texts.append({QStringLiteral("session set-up"), setup});
    if (const QString snapshot = Connection::snapshotStatement(dialect); !snapshot.isEmpty())
        texts.append({QStringLiteral("one snapshot for every read of the command"), snapshot});
    if (const QString lock = AccountTables::lockStatement(dialect, AccountTables::Lock::Reading);
        !lock.isEmpty())
        texts.append({QStringLiteral("the tables locked against a rewrite only, in the order "
                                     "every client locks them"),
                      lock});
    if (const QString types = CodeColumns::sql(dialect); !types.isEmpty())
        texts.append({QStringLiteral("the code columns compare without trailing blanks"), types});
    texts.append({QStringLiteral("account codes, each held once"), AccountMasterCheck::sql()});
    texts.append({QStringLiteral("branch list"), BranchList::sql()});
    const QList<SqlText> copy = PrivateAccountMaster::statementTexts(dialect);
    // The copy is dropped after the statement has run.
    texts.append(copy.mid(0, copy.size() - 1));
    const auto scope = request.wholeCompany ? StatementQuery::Scope::WholeCompany
                                            : StatementQuery::Scope::OneBranch;
    // The comparative statement runs the same steps once more, for the
    // previous year's period.
    const QString each = request.previousYear ? QStringLiteral(" (for each year)") : QString();
    for (const StatementStep& step :
         StatementQuery(statement.branchSelects, statement.amountFields()).steps(dialect, scope))
        texts.append(
            {statement.program + QStringLiteral(": ") + step.purpose + each, step.written});
    texts.append(copy.last());
    if (details) {
        texts.append({QStringLiteral("journal lines of one account (drill-down): its opening"),
                      JournalLineQuery::sqlFor(request, dialect, JournalLineQuery::Part::Opening)});
        texts.append({QStringLiteral("journal lines of one account (drill-down): the rest"),
                      JournalLineQuery::sqlFor(request, dialect, JournalLineQuery::Part::Rest)});
    }
    return texts;
}

void resetAccountAttributes(Connection& connection) {
    auto transaction = TransactionGuard::lockingTable(connection, lockedTable);
    AccountAttributeHolder(connection).pDelete_Update();
    transaction.commit();
}
