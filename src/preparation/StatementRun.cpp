#include "StatementRun.h"

#include "AccountAttributeHolder.h"
#include "BranchList.h"
#include "Connection.h"
#include "StatementQuery.h"

#include <QStringList>

namespace {
const QString lockedTable = QStringLiteral("TEST_AC_CODE");
}

StatementTable StatementRun::run(Connection& connection, const StatementDescriptor& statement,
                                 const Period& period, int branchIndex) {
    const StatementQuery query(statement.branchSelects);
    StatementTable table;
    table.statement = &statement;
    table.period = period;
    table.branchIndex = branchIndex;

    auto transaction = TransactionGuard::lockingTable(connection, lockedTable);
    AccountAttributeHolder holder(connection);
    // What another client left behind (heading rows of a run that died,
    // balance types and links of a reset that half failed) must not change
    // this statement: the preparation run only sets attributes, it does not
    // clear the ones it does not set.
    if (!holder.isAtRest())
        holder.pDelete_Update();
    holder.pRun_CodeUpdate();
    table.rows = query.run(connection, period, branchCode(branchIndex));
    holder.pDelete_Update();
    const QStringList branches = BranchList::load(connection);
    if (branchIndex >= 0 && branchIndex < branches.size())
        table.branchText = branches.at(branchIndex);
    transaction.commit();
    return table;
}

QList<SqlText> StatementRun::statementTexts(const StatementDescriptor& statement,
                                            SqlDialect dialect) {
    QList<SqlText> texts;
    for (const QString& setup :
         Connection::sessionSetup(dialect, Connection::defaultLockTimeoutSeconds))
        texts.append({QStringLiteral("session set-up"), setup});
    texts.append({QStringLiteral("branch list"), BranchList::sql()});
    if (const QString lock = Connection::lockStatement(dialect, lockedTable); !lock.isEmpty())
        texts.append({QStringLiteral("lock against other writers"), lock});
    texts.append(AccountAttributeHolder::statementTexts(dialect));
    for (const StatementStep& step : StatementQuery(statement.branchSelects).steps(dialect))
        texts.append({statement.program + QStringLiteral(": ") + step.purpose, step.written});
    return texts;
}

void resetAccountAttributes(Connection& connection) {
    auto transaction = TransactionGuard::lockingTable(connection, lockedTable);
    AccountAttributeHolder(connection).pDelete_Update();
    transaction.commit();
}
