// The branch list: Kubun_Table ordered by Kubun_Code, each branch shown as
// "name/location". A branch is identified by its index in this list.
#pragma once

#include <QStringList>

class Connection;

class BranchList {
public:
    static QStringList load(Connection& connection);
    static const QString& sql();
};
