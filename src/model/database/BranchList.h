// The branch list: Kubun_Table ordered by Kubun_Code, each branch shown as
// "name/location". A branch is identified by its index in this list.
#pragma once

#include <QStringList>

class Connection;

class BranchList {
public:
    // The branches in list order, "name/location" each (trailing blanks of
    // both taken off). Throws Error (database), also for a branch code
    // that the table holds more than once: the indexes would be wrong.
    static QStringList load(Connection& connection);
    // The one line that refuses `codes` (Kubun_Code as read) for holding a
    // code more than once, or empty.
    static QString duplicates(const QStringList& codes);
    // The branch list's query, in our written form.
    static const QString& sql();
};
