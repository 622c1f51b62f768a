/*
 * Reads the branches in code order with one query and refuses the whole list when a code repeats.
 * load() gathers the codes beside the shown names for that check alone; the caller gets the names,
 * so a branch's position is what ties it to its code.
 */
#include "BranchList.h"
#include "MessageLanguage.h"

#include "Connection.h"
#include "DuplicateCodes.h"
#include "Error.h"

const QString& BranchList::sql() {
    static const QString text = QStringLiteral(
        " Select  Kubun_Code, ( rtrim(Kubun_Name) || '/' || rtrim(Kubun_JangSo) ) As Total   \n"
        " From    Kubun_Table                                                                  \n"
        " Order   By   Kubun_Code                                                              \n");
    return text;
}

QString BranchList::duplicates(const QStringList& codes) {
    return DuplicateCodes::sentence(
        QStringLiteral("Kubun_Table"), QStringLiteral("branch"), DuplicateCodes::find(codes),
        translated("BranchList", "a branch is its place in the list ordered by "
                                 "code, so every branch after them would show "
                                 "another branch's figures"));
}

QStringList BranchList::load(Connection& connection) {
    QStringList branches;
    QStringList codes;
    for (const QVariantList& row : connection.select(
             sql(), {},
             QStringLiteral(QT_TRANSLATE_NOOP("Connection", "reading the branch list")))) {
        codes << row.at(0).toString();
        branches << row.at(1).toString();
    }
    // With the codes 01, 02, 02, 03 the last branch would stand at index 3 instead of 2, so no
    // list is returned.
    if (const QString problem = duplicates(codes); !problem.isEmpty())
        throw Error::database(problem);
    return branches;
}
