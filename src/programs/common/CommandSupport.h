// What the executable's commands and the module's share: the alias and
// the database a command opens, the output's place checked against it, the
// request it runs and the warning for a period without amounts.
#pragma once

#include "AccountAlias.h"
#include "ProgramOptions.h"
#include "StatementDescriptor.h"
#include "StatementRequest.h"
#include "StatementTable.h"

class Connection;

namespace CommandSupport {
// The alias of the command, its warnings reported under `program`.
AliasResolution resolveAlias(const ProgramOptions& options, const QString& program);
// Throws Error (usage) when `output` is the SQLite database being read or
// one of its side files.
void refuseOutputOverDatabase(const QString& output, const Connection& connection);
// A period without journal lines gives a statement of zeros and empty
// lines that looks like any other: a script should hear of it. A table
// holds none when none of its periods does.
bool holdsNoAmount(const StatementTable& table);
// Says so under `program` when the table holds no amount.
void warnOfNoAmount(const StatementTable& table, const QString& program);
// --bom: the byte order mark before a csv, for a spreadsheet.
QByteArray withByteOrderMark(const ProgramOptions& options, QByteArray bytes);
// A workbook written under a name without ".xlsx" is what was asked for,
// but a desk opens files by their extension: a double click on it opens
// nothing, or the wrong program. Said once the file is there.
void warnOfWorkbookName(const ProgramOptions& options, const QString& program);
StatementRequest requestOf(const ProgramOptions& options);
// Whether `output` names a folder: it ends in a separator ("DIR/", on
// Windows "DIR\" too) or is one.
bool namesFolder(const QString& output);
void nameApplication(const StatementDescriptor& statement);
} // namespace CommandSupport
