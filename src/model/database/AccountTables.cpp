#include "AccountTables.h"

const QStringList& AccountTables::inLockOrder() {
    static const QStringList tables{QStringLiteral("ACCOUNT_JEN_AA"),
                                    QStringLiteral("TEST_AC_CODE"), QStringLiteral("Kubun_Table")};
    return tables;
}

QString AccountTables::lockStatement(SqlDialect dialect, Lock lock, const QStringList& tables) {
    if (dialect != SqlDialect::PostgreSQL || tables.isEmpty())
        return {};
    // ACCESS SHARE is what every read takes anyway; only ACCESS EXCLUSIVE
    // (DROP TABLE, TRUNCATE, ALTER TABLE) conflicts with it, so a reader
    // waits for a rewrite and for nothing else, and a login that may only
    // read may take it.
    return QStringLiteral("LOCK TABLE %1 IN %2 MODE")
        .arg(tables.join(QStringLiteral(", ")), lock == Lock::Reading
                                                    ? QStringLiteral("ACCESS SHARE")
                                                    : QStringLiteral("ACCESS EXCLUSIVE"));
}

QString AccountTables::holdersSql() {
    QStringList names;
    for (const QString& table : inLockOrder())
        names << QStringLiteral("to_regclass('%1')").arg(table.toLower());
    return QStringLiteral("SELECT  DISTINCT S.pid, S.usename, S.application_name, S.client_addr,\n"
                          "        to_char(S.xact_start, 'YYYY-MM-DD HH24:MI:SS')\n"
                          "FROM    pg_locks L, pg_stat_activity S\n"
                          "WHERE   S.pid = L.pid AND L.granted AND L.pid <> pg_backend_pid()\n"
                          "AND     L.mode = 'AccessExclusiveLock'\n"
                          "AND     L.relation IN (%1)\n"
                          "ORDER BY S.pid")
        .arg(names.join(QStringLiteral(", ")));
}
