// Writes the statement attributes into an account master before a statement
// query (heading accounts, balance types, linked codes) and takes them out
// again. The three programs know it as fmPL_/fmBS_/fmJeyJo_CODE_Update_Form.
// A command runs it on its private copy of TEST_AC_CODE; on the shared table
// itself only the attribute reset runs (acctdb reset), and tests.
// Every method runs its statements one after the other and throws Error
// (database) at the first that fails; what ran before stays written unless
// the caller's transaction rolls it back (StatementRun does).
#pragma once

#include "PreparationTables.h"
#include "SqlDialect.h"

#include <QString>

class Connection;

class AccountAttributeHolder {
public:
    static constexpr const char* sharedTable = "TEST_AC_CODE";

    // Keeps a reference to `connection`, which must outlive the holder.
    // Every statement acts on `table`: TEST_AC_CODE, or a copy with its
    // columns under another name (the statements' own texts with the table
    // renamed, nothing else changed).
    explicit AccountAttributeHolder(Connection& connection,
                                    const QString& table = QLatin1String(sharedTable))
        : m_connection(connection), m_table(table) {}

    // The preparation run: seventeen steps in a fixed order. On a database
    // server they go as a handful of statements (runInFewStatements), on
    // SQLite one statement per item; the outcome is the same.
    void pRun_CodeUpdate();
    // The seventeen steps as one insert of every heading account, the four
    // class updates, one update of every listed balance type and one of
    // every link, with the outcome of the steps run one item at a time; on
    // a server all in one round trip.
    void runInFewStatements();
    // The seventeen steps, one statement per item as they always ran.
    void pRun_CodeUpdateItemByItem();
    // The attribute reset: heading rows out, every balance type "99" and
    // every link column the filler.
    void pDelete_Update();

    void pKubun_SSSSS(int count);
    void pJan_Kubun_Update();
    void pJaSan_Kubun(const BalanceTypeList& list, int count, const QString& balanceType);
    void pCode_Mode(int count);

    // True when the table is in its rest form: no heading row, every
    // balance type "99" and every link column the filler. A half-finished
    // reset of another client (heading rows gone, attributes still set)
    // is not the rest form either.
    bool isAtRest();

    // Every statement the holder runs on `dialect`, in our written form,
    // with what it is for, on `table`.
    static QList<SqlText> statementTexts(SqlDialect dialect,
                                         const QString& table = QLatin1String(sharedTable));
    // Those of the preparation run alone.
    static QList<SqlText> preparationTexts(SqlDialect dialect,
                                           const QString& table = QLatin1String(sharedTable));
    // Those of the attribute reset alone (acctdb reset).
    static QList<SqlText> resetTexts(const QString& table = QLatin1String(sharedTable));

private:
    // `written` acting on this holder's table.
    QString onTable(const QString& written) const;

    Connection& m_connection;
    QString m_table;
};

using TfmPL_CODE_Update_Form = AccountAttributeHolder;
using TfmBS_CODE_Update_Form = AccountAttributeHolder;
using TfmJeyJo_CODE_Update_Form = AccountAttributeHolder;
