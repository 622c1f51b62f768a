/*
 * Gathers into one list the statement texts supplied by the classes that own them, from session
 * set-up to reset, each with a label. It only builds text and needs no connection.
 */
#include "StatementListing.h"

#include "AccountAttributeHolder.h"
#include "Connection.h"
#include "DataCheck.h"
#include "DemoCompany.h"
#include "Schema.h"

namespace AcctdbStatements {

// A table name cannot be a bound parameter, so it goes straight into the text; pass only names
// fixed in the program.
QString countRows(const char* table) {
    return QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table));
}

QList<SqlText> texts(SqlDialect dialect) {
    QList<SqlText> texts;
    for (const QString& setup :
         Connection::sessionSetup(dialect, Connection::defaultLockTimeoutSeconds))
        texts.append({QStringLiteral("session set-up"), setup});
    for (const char* table : {"ACCOUNT_JEN_AA", "TEST_AC_CODE", "Kubun_Table"})
        texts.append({QStringLiteral("demo: is the table empty?"), countRows(table)});
    texts.append(Schema::statementTexts(dialect));
    texts.append(DemoCompany::statementTexts(dialect));
    texts.append(DataCheck::statementTexts(dialect));
    if (const QString lock = Connection::lockStatement(dialect, QStringLiteral("TEST_AC_CODE"));
        !lock.isEmpty())
        texts.append({QStringLiteral("reset: lock against other writers"), lock});
    texts.append(AccountAttributeHolder::resetTexts());
    return texts;
}

} // namespace AcctdbStatements
