/*
 * Runs one fixed query and keeps its second column, the joined name and location, in the order the
 * query gives.
 */
#include "BranchList.h"

#include "Connection.h"

const QString& BranchList::sql() {
    static const QString text = QStringLiteral(
        " Select  Kubun_Code, ( rtrim(Kubun_Name) || '/' || rtrim(Kubun_JangSo) ) As Total   \n"
        " From    Kubun_Table                                                                  \n"
        " Order   By   Kubun_Code                                                              \n");
    return text;
}

QStringList BranchList::load(Connection& connection) {
    QStringList branches;
    // Column 0, the code, serves the ordering only; callers get positions, not codes.
    for (const QVariantList& row :
         connection.select(sql(), {}, QStringLiteral("reading the branch list")))
        branches << row.at(1).toString();
    return branches;
}
