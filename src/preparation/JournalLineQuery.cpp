#include "JournalLineQuery.h"
#include "MessageLanguage.h"

#include "BranchFilter.h"
#include "Connection.h"
#include "Error.h"
#include "PreparationTables.h"
#include "SqlDialect.h"
#include "StatementQuery.h"

namespace {

// NULL as a null QString, anything else (a blank too) as a text that is
// not null, so that the list can tell the two apart.
QString trimmed(const QVariant& value) {
    if (value.isNull())
        return QString();
    const QString text = value.toString().trimmed();
    return text.isNull() ? QStringLiteral("") : text;
}

struct LinkColumn {
    const char* name;
    QString LinkedAccount::*code;
};

const LinkColumn linkColumns[] = {
    {"CODE_MOVECODE", &LinkedAccount::moveCode},
    {"CODE_TWOMOVE", &LinkedAccount::twoMove},
};

// The kind column compared as the statements' pass compares it, without
// regard to trailing blanks.
QString kindColumn(SqlDialect dialect) {
    switch (dialect) {
    case SqlDialect::SQLite:
        return QStringLiteral("KUBUN_AMT COLLATE RTRIM");
    case SqlDialect::PostgreSQL:
        return QStringLiteral("CAST(KUBUN_AMT AS BPCHAR)");
    case SqlDialect::TransactSQL:
        break;
    }
    return QStringLiteral("KUBUN_AMT");
}

} // namespace

QString JournalLineQuery::sql(SqlDialect dialect, Part part) {
    QString period = StatementQuery::journalPeriodFilter(dialect);
    period.replace(QLatin1String("\nAND     "), QLatin1String("\n  AND   "));
    // The opening lines are read apart from the rest rather than sorted
    // before them: each read then keeps the index's order of the period
    // and sorts only within a month.
    const QString kind = part == Part::Opening
                             ? kindColumn(dialect) + QStringLiteral(" = '0'")
                             : QStringLiteral("(KUBUN_AMT IS NULL OR ") + kindColumn(dialect) +
                                   QStringLiteral(" <> '0')");
    return QStringLiteral("SELECT  YEAR_CHAR, MONTH_CHAR, KUBUN_BON, JEN_NO, KUBUN_AMT, CR_AMT, "
                          "DR_AMT\n"
                          "FROM    ACCOUNT_JEN_AA\n"
                          "WHERE   AC_JENCODE = :tbAc_Code\n"
                          "  AND   ") +
           period + QStringLiteral("\n  AND   ") + kind +
           QStringLiteral("\n"
                          "  AND   KUBUN_BON = :tbKubun_Bon\n"
                          "ORDER BY YEAR_CHAR, MONTH_CHAR, KUBUN_BON, JEN_NO, KUBUN_AMT, CR_AMT, "
                          "DR_AMT\n");
}

QString JournalLineQuery::sqlFor(const StatementRequest& request, SqlDialect dialect, Part part) {
    return request.wholeCompany ? withoutBranchFilter(sql(dialect, part)) : sql(dialect, part);
}

std::vector<JournalLine> JournalLineQuery::read(Connection& connection, const QString& code,
                                                const StatementRequest& request) {
    std::vector<JournalLine> lines;
    forEach(connection, code, request,
            [&lines](const JournalLine& line) { lines.push_back(line); });
    return lines;
}

qint64 JournalLineQuery::forEach(Connection& connection, const QString& code,
                                 const StatementRequest& request,
                                 const std::function<void(const JournalLine&)>& each) {
    QVariantMap values = journalPeriodParameters(request.period);
    if (!request.wholeCompany)
        values.insert(QStringLiteral("tbKubun_Bon"), branchCode(request.branchIndex));
    values.insert(QStringLiteral("tbAc_Code"), code);
    QVariant row[7];
    JournalLine line;
    qint64 count = 0;
    // SQLite keeps a text such as "=2+2" in an amount column, and its sums
    // count it as 0; the list cannot show it as an amount, so it says which
    // line holds it.
    const auto amount = [&](int column, const char* name) {
        try {
            return Amount::fromSql(row[column]);
        } catch (const Error&) {
            if (row[column].metaType().id() != QMetaType::QString)
                throw;
            throw Error::database(
                translated("JournalLineQuery",
                           "reading the journal lines of account %1: ACCOUNT_JEN_AA "
                           "JEN_NO %2 (%3-%4, branch %5): %6 holds %7, which is not an "
                           "amount (the statement sums it as 0; \"acctdb check\" lists "
                           "such lines)")
                    .arg(code, trimmed(row[3]), trimmed(row[0]), trimmed(row[1]), trimmed(row[2]),
                         QLatin1String(name), quotedInput(row[column].toString())));
        }
    };
    // The opening lines first, so that the ledger starts from the balance
    // brought forward.
    for (const Part part : {Part::Opening, Part::Rest}) {
        // Row by row from a forward-only query: the driver holds one row (or
        // one batch) at a time, not the account's whole list.
        PreparedStatement query(connection, sqlFor(request, connection.dialect(), part),
                                QStringLiteral("journal lines of account ") + code);
        query.bind(values);
        query.execute();
        while (query.next()) {
            for (int c = 0; c < 7; ++c)
                row[c] = query.value(c);
            line.year = trimmed(row[0]);
            line.month = trimmed(row[1]);
            line.branch = trimmed(row[2]);
            line.number = trimmed(row[3]);
            line.kind = trimmed(row[4]);
            line.debit = amount(5, "CR_AMT");
            line.credit = amount(6, "DR_AMT");
            each(line);
            ++count;
        }
        // A driver that stops on an error mid-way says so only here.
        query.finish();
    }
    return count;
}

QStringList JournalLineQuery::linkNotes(const QString& code) {
    QStringList notes;
    for (const LinkedAccount& account : linkedAccounts())
        for (const LinkColumn& column : linkColumns) {
            const QString target = (account.*column.code).trimmed();
            if (target == linkFiller())
                continue;
            const QString source = account.code.trimmed();
            if (source == code)
                notes << QStringLiteral("연결 코드: 이 계정의 %1는 %2입니다.")
                             .arg(QLatin1String(column.name), target);
            else if (target == code)
                notes << QStringLiteral("연결 코드: 계정 %1의 %2가 이 계정입니다.")
                             .arg(source, QLatin1String(column.name));
        }
    return notes;
}
