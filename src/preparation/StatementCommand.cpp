#include "StatementCommand.h"

#include "AccountAttributeHolder.h"
#include "Connection.h"

namespace {
const QString lockedTable = QStringLiteral("TEST_AC_CODE");
}

StatementRows StatementCommand::run(const StatementParameters& parameters) {
    TransactionGuard transaction(m_connection, lockedTable);
    AccountAttributeHolder holder(m_connection);
    // Heading rows left by a client that died mid-run would otherwise be
    // counted twice by the joins of the statement query.
    if (holder.leftoverHeadingRows() > 0)
        holder.pDelete_Update();
    holder.pRun_CodeUpdate();
    StatementRows rows = m_query.run(m_connection, parameters);
    holder.pDelete_Update();
    transaction.commit();
    return rows;
}

void resetAccountAttributes(Connection& connection) {
    TransactionGuard transaction(connection, lockedTable);
    AccountAttributeHolder(connection).pDelete_Update();
    transaction.commit();
}
