// --branch each: the statement of every branch of the list from one run
// (one transaction, one preparation, one pass of the journal), written as
// one file per branch into a folder, or as one workbook with a sheet per
// branch.
#pragma once

#include "AccountAlias.h"
#include "CompanyHeader.h"
#include "OutputFormat.h"
#include "Period.h"
#include "ProgramOptions.h"
#include "StatementDescriptor.h"

#include <QString>

class SheetWriters;

namespace EachBranchExport {

// The name of one branch's file in the folder: the program, the period and
// the branch's five-digit code, which any file system takes whatever the
// branch is called: "incstmt-2026-12-00003.csv".
QString fileName(const QString& program, const Period& period, int branchIndex,
                 OutputFormat format);

// The workbook's name of a branch's sheet: its code and its text, with what
// a sheet's name may not hold replaced by "-", cut to the 31 characters a
// sheet's name may have: "00001 부산지점-부산".
QString sheetName(int branchIndex, const QString& branchText);

// Writes every branch's statement as `options` asks; the exit status.
// Throws Error (usage) for an output that names no folder where one is
// needed, Error (output) for a folder that is not there or not one, or a
// file that cannot be written (then no file of the run is put in place),
// and Error (database) as the statement run does.
int write(const ProgramOptions& options, const StatementDescriptor& statement,
          const SheetWriters& writers, const AliasResolution& alias, const CompanyHeader& company);

} // namespace EachBranchExport
