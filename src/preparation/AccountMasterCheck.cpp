/*
 * Refuses an account master that holds no account or lists one twice. require() reads each row's
 * code and SERIAL_NO, leaves out the heading rows and throws Error (database) on either finding;
 * it only reads, so the table stays as it was.
 */
#include "AccountMasterCheck.h"
#include "MessageLanguage.h"

#include "Connection.h"
#include "DuplicateCodes.h"
#include "Error.h"
#include "PreparationTables.h"

#include <QSet>

namespace {

// The set is built once, on the first call. Listed codes and `code` both go through comparedForm,
// so a difference in writing that it levels out cannot hide a heading.
bool isHeadingCode(const QString& code) {
    static const QSet<QString> codes = [] {
        QSet<QString> set;
        for (const HeadingAccount& heading : headingAccounts())
            set.insert(DuplicateCodes::comparedForm(heading.code));
        return set;
    }();
    return codes.contains(DuplicateCodes::comparedForm(code));
}

} // namespace

QString AccountMasterCheck::sql() {
    return QStringLiteral("SELECT  AC_CODE, SERIAL_NO\n"
                          "FROM    TEST_AC_CODE");
}

void AccountMasterCheck::require(Connection& connection) {
    QStringList codes;
    for (const QVariantList& row : connection.select(
             sql(), {},
             QStringLiteral(QT_TRANSLATE_NOOP("Connection", "reading the account codes")))) {
        const QString code = row.at(0).toString();
        // The reset of the private copy deletes these first.
        if (row.at(1).isNull() && isHeadingCode(code))
            continue;
        // Both conditions are needed to skip a row: a heading's code with a SERIAL_NO still counts
        // as an account, as does any other code without one.
        codes << code;
    }
    // Tested after the skip, so a master of heading rows alone counts as empty.
    if (codes.isEmpty())
        throw Error::database(translated(
            "AccountMasterCheck",
            "TEST_AC_CODE holds no account: every statement would be one of headings without a "
            "figure; fill the account master first (acctdb demo makes a demo company)"));
    const QString duplicates = DuplicateCodes::sentence(
        QStringLiteral("TEST_AC_CODE"), QStringLiteral("account"), DuplicateCodes::find(codes),
        translated("AccountMasterCheck",
                   "a statement counts a journal line once for each row of its account, so "
                   "those lines would count as often"));
    if (!duplicates.isEmpty())
        throw Error::database(duplicates);
}
