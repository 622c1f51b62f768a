#include "StatementRun.h"

#include "AccountAttributeHolder.h"
#include "BranchList.h"
#include "Connection.h"
#include "StatementQuery.h"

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
    // Heading rows left by a client that died mid-run would otherwise be
    // counted twice by the joins of the statement query.
    if (holder.leftoverHeadingRows() > 0)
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

void resetAccountAttributes(Connection& connection) {
    auto transaction = TransactionGuard::lockingTable(connection, lockedTable);
    AccountAttributeHolder(connection).pDelete_Update();
    transaction.commit();
}
