// The demo company's chart of accounts and branches: plain data, kept apart
// from the journal generator so that tests and the generator read one list.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct DemoAccount {
    QString code; // 11 digits
    QString name; // one name serves as Ac_Name, Ac_Name_SiSan and Ac_Name_Gita
};

class DemoChart {
public:
    // Every permanent account of the company, ordered by code.
    static const std::vector<DemoAccount>& accounts();
    // "name/location" per branch in Kubun_Code order, head office first.
    static QStringList branches();
    // Position of `code` in accounts(), or -1.
    static int indexOf(const QString& code);
};
