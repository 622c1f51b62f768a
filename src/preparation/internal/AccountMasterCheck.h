// What a statement needs of the shared account master before it runs:
// at least one account, and each account code once (compared without
// trailing blanks). The statements join every journal line to the rows of
// its code, so a code held twice counts its lines twice, and an empty
// master gives a statement of headings without a figure; both would end
// with exit 0 and a wrong statement, so a command refuses them in one line.
#pragma once

#include <QString>

class Connection;

namespace AccountMasterCheck {

// The account master's query, in our written form.
QString sql();

// Throws Error (database) naming TEST_AC_CODE and the codes held more than
// once, or saying that it holds no account. Rows that the attribute reset
// takes out (heading rows an old client left) do not count.
void require(Connection& connection);

} // namespace AccountMasterCheck
