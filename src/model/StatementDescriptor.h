// What makes one of the three programs: its names, titles, field labels and
// widths, and the branch selects of its statement query. The shared window,
// report and command line are driven by this data alone.
#pragma once

#include <QString>

struct StatementDescriptor {
    QString program;     // incstmt, balstmt, mfgstmt
    QString formPrefix;  // PL, BS, JeyJo: TfmPL_Form, fmPL_CODE_Update_Form, ...
    QString windowTitle; // "손익 계산서 입니다."
    QString reportTitle; // "손익 계산서"

    QString nameLabel;     // display label of AC_NAME_GITA
    QString subtotalLabel; // display label of CROO
    QString totalLabel;    // display label of CR01
    int nameWidth = 40;    // display widths in characters
    int amountWidth = 20;

    // UNION ALL of the branch selects, in our written SQL form.
    QString branchSelects;
};
