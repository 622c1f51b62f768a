// Finds what in an accounting database breaks the rules the statement
// queries rely on: one row per code, no permanent row on a heading code,
// class columns that match the code, a Serial_No on every permanent row,
// account codes of 11 digits (trailing blanks aside), well-formed year, month and
// branch columns. Also says when TEST_AC_CODE is not in its rest form.
#pragma once

#include <QStringList>

class Connection;

struct DataCheckResult {
    QStringList violations; // one line each: which row, which rule it breaks
    QStringList warnings;
};

class DataCheck {
public:
    static DataCheckResult run(Connection& connection);
};
