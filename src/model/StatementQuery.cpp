#include "StatementQuery.h"

#include "Connection.h"

namespace {

QString withoutTrailingBlanks(QString text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

StatementRows readRows(const std::vector<QVariantList>& rows) {
    StatementRows result;
    result.reserve(rows.size());
    for (const QVariantList& row : rows)
        result.push_back({withoutTrailingBlanks(row.at(0).toString()),
                          withoutTrailingBlanks(row.at(1).toString()), Amount::fromSql(row.at(2)),
                          Amount::fromSql(row.at(3))});
    return result;
}

} // namespace

StatementQuery::StatementQuery(const QString& branchSelects) {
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
}

StatementRows StatementQuery::run(Connection& connection, const Period& period,
                                  const QString& branchCode) const {
    return readRows(connection.select(m_text,
                                      {{QStringLiteral("tbStar"), period.tbStar()},
                                       {QStringLiteral("tbEnd"), period.tbEnd()},
                                       {QStringLiteral("tbKubun_Bon"), branchCode}},
                                      QStringLiteral("statement query")));
}

StatementRows StatementQuery::runWholeCompany(Connection& connection, const Period& period) const {
    return readRows(connection.select(
        withoutBranchFilter(m_text),
        {{QStringLiteral("tbStar"), period.tbStar()}, {QStringLiteral("tbEnd"), period.tbEnd()}},
        QStringLiteral("statement query of the whole company")));
}
