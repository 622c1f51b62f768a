// Constant data of the account attribute preparation, in the order applied.
#pragma once

#include <QString>
#include <vector>

// Written into every link column that names no account; equals no code.
inline QString linkFiller() {
    return QStringLiteral("123456789012");
}

struct HeadingAccount {
    QString code;      // 11 digits and one trailing blank
    QString name;      // Ac_Name
    QString nameSiSan; // Ac_Name_SiSan
    QString nameGita;  // Ac_Name_Gita, what the statements show
};

struct BalanceTypeList {
    QString name;        // cbJan_Check_30, ...
    QString balanceType; // the Jan_Check value its accounts receive
    std::vector<QString> codes;
};

struct LinkedAccount {
    QString code;
    QString theCode;
    QString moveCode;
    QString twoMove;
    QString threeMove;
};

const std::vector<HeadingAccount>& headingAccounts();   // 129 rows
const std::vector<BalanceTypeList>& balanceTypeLists(); // 14 lists, steps 3 to 16
const std::vector<LinkedAccount>& linkedAccounts();     // 159 rows
