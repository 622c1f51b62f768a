// The branch list: Kubun_Table ordered by Kubun_Code, each branch shown as
// "name/location". A branch is identified by its index in this list.
#pragma once

#include <QStringList>

class Connection;

class BranchList {
public:
    // The branches in list order, "name/location" each (trailing blanks of
    // both taken off). Throws Error (database).
    static QStringList load(Connection& connection);
    // The branch list's query, in our written form.
    static const QString& sql();
};
