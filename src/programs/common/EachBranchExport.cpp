/*
 * Computes all branches' statements in one run and puts them on disk. write first lets targetOf
 * settle the kind of output from the options and the file system, then opens the database, holds
 * every table in memory and hands them to writeFolder or writeWorkbook. The connection stays open
 * while files are written, because writeFolder compares each file's path with the database's.
 * Warnings of empty statements come last, once the output is in place.
 */
#include "EachBranchExport.h"

#include "CommandSupport.h"
#include "Connection.h"
#include "Error.h"
#include "MessageLanguage.h"
#include "OutputFile.h"
#include "SheetWriter.h"
#include "StatementRun.h"
#include "StatementSheet.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <memory>
#include <vector>

using namespace CommandSupport;

namespace {

// Where the run writes: the folder of the branches' files, or the one
// workbook.
struct Target {
    // True: path is a folder that existed and was writable when targetOf looked. False: path is
    // the one xlsx file, not yet compared with the database.
    bool folder = false;
    QString path;
};

// The output checked before the database is read, so that a month-end's
// run does not compute sixteen statements to find that it cannot write one.
Target targetOf(const ProgramOptions& options) {
    const QString& output = options.output;
    if (OutputFile::isStandardOutput(output))
        throw Error::usage(translated("EachBranchExport",
                                      "--branch each writes one file per branch: give a folder, "
                                      "--output DIR/ (for xlsx also --output FILE.xlsx, one "
                                      "workbook with a sheet per branch)"));
    if (!namesFolder(output)) {
        if (options.format == OutputFormat::Xlsx)
            return {false, output};
        throw Error::usage(translated("EachBranchExport",
                                      "--branch each writes one %1 file per branch into a "
                                      "folder, and --output %2 names none: end it with / to "
                                      "name a folder")
                               .arg(outputFormatName(options.format), quotedInput(output)));
    }
    const QFileInfo folder(output);
    if (!folder.isDir()) {
        // "report.txt/" names a folder where a file is.
        QString withoutSeparator = output;
        // Separators are stripped because "report.txt/" itself would not be found as a file.
        // Stopping at one character keeps "/" from becoming an empty path.
        while (withoutSeparator.size() > 1 &&
               (withoutSeparator.endsWith(u'/') || withoutSeparator.endsWith(u'\\')))
            withoutSeparator.chop(1);
        if (QFileInfo::exists(withoutSeparator))
            throw Error::output(translated("EachBranchExport",
                                           "cannot write into %1: it is a file, not a folder; "
                                           "name a folder")
                                    .arg(escapedControls(output)));
        throw Error::output(translated("EachBranchExport",
                                       "cannot write into the folder %1: it does not exist; "
                                       "make it first, or name another")
                                .arg(escapedControls(output)));
    }
    // An early answer only: a write can still fail later, on a full disk for example, and
    // writeFolder handles that.
    if (!folder.isWritable())
        throw Error::output(translated("EachBranchExport",
                                       "cannot write into the folder %1: you may not write "
                                       "in it; name another, or ask for the right to write")
                                .arg(escapedControls(output)));
    return {true, output};
}

// The files of the branches, each under a temporary name until every one
// of them is whole: a failure half-way (a full disk, a file that cannot be
// replaced) puts none of them in place and leaves the folder as it was.
void writeFolder(const QDir& folder, const std::vector<StatementTable>& tables,
                 const ProgramOptions& options, const StatementDescriptor& statement,
                 const SheetWriters& writers, const Connection& connection) {
    // All names are built and checked before the first OutputStream exists, so a refused name
    // stops the run before anything is written. paths[i] belongs to tables[i] from here on.
    std::vector<QString> paths;
    for (const StatementTable& table : tables) {
        paths.push_back(folder.filePath(EachBranchExport::fileName(
            statement.program, table.period(), table.branchIndex, options.format)));
        refuseOutputOverDatabase(paths.back(), connection);
    }
    std::vector<std::unique_ptr<OutputStream>> files;
    try {
        for (size_t i = 0; i < tables.size(); ++i) {
            auto file = std::make_unique<OutputStream>(paths[i]);
            file->write(withByteOrderMark(options, writers.write(options.format, tables[i])));
            file->finishWriting();
            // A file joins the list only when finished, and stays uncommitted there. If a later
            // branch throws, the list is destroyed with no commit made, which is what the message
            // below relies on.
            files.push_back(std::move(file));
        }
    } catch (const Error& error) {
        // The kind is kept, so callers treat the failure as they would the original one; only the
        // text grows.
        throw Error(error.kind(),
                    translated("EachBranchExport",
                               "%1; none of the %2 files of this run was put in place and the "
                               "folder is as it was: mend that and run the command again")
                        .arg(error.message(), QString::number(tables.size())));
    }
    // Commits run in index order and stop at the first failure, so i is also the number already in
    // place: a failure at i = 3 of 16 reports 3 of the 16 files. Those three are not taken back.
    for (size_t i = 0; i < files.size(); ++i) {
        try {
            files[i]->commit();
        } catch (const Error& error) {
            throw Error(
                error.kind(),
                translated("EachBranchExport",
                           "%1; %2 of the %3 files were put in place before it, the "
                           "others not: mend that and run the command again")
                    .arg(error.message(), QString::number(i), QString::number(files.size())));
        }
    }
}

// One workbook, a sheet per branch in the list's order.
void writeWorkbook(const QString& path, const std::vector<StatementTable>& tables,
                   const StatementDescriptor& statement, const SheetWriters& writers) {
    std::vector<StatementSheet> sheets;
    sheets.reserve(tables.size());
    for (const StatementTable& table : tables) {
        sheets.push_back(statementSheet(table));
        // Replaces whatever name statementSheet gave. The branch code in front keeps two sheets
        // apart even when their texts are equal or become so when cut.
        sheets.back().sheetName = EachBranchExport::sheetName(table.branchIndex, table.branchText);
    }
    OutputFile::write(path, writers.of(OutputFormat::Xlsx)
                                .write(sheets, statement.program, QDateTime::currentDateTime()));
}

} // namespace

QString EachBranchExport::fileName(const QString& program, const Period& period, int branchIndex,
                                   OutputFormat format) {
    // One arg call with all five values fills the places in a single pass, so a "%" followed by a
    // digit inside a value is not taken for another place.
    return QStringLiteral("%1-%2-%3-%4.%5")
        .arg(program, period.year(), period.month(), branchCode(branchIndex),
             outputFormatName(format));
}

QString EachBranchExport::sheetName(int branchIndex, const QString& branchText) {
    QString name = branchCode(branchIndex) + u' ' + branchText;
    for (QChar& c : name)
        if (c.unicode() < 0x20 || QStringLiteral("[]:*?/\\'").contains(c))
            c = u'-';
    // Runs of blanks are joined before the cut, so they use up none of the 31 characters; a
    // five-digit code and its blank leave 25 for the text. The last trimmed removes a blank that
    // the cut left at the end.
    return name.simplified().left(31).trimmed();
}

int EachBranchExport::write(const ProgramOptions& options, const StatementDescriptor& statement,
                            const SheetWriters& writers, const AliasResolution& alias,
                            const CompanyHeader& company) {
    const Target target = targetOf(options);
    auto connection = std::make_unique<Connection>(alias.parsed(), alias.source);
    // A folder's files have no names until the tables are there, so their check waits for
    // writeFolder; the workbook's path is known now and is refused before the run.
    if (!target.folder)
        refuseOutputOverDatabase(target.path, *connection);
    std::vector<StatementTable> tables =
        StatementRun::runEachBranch(*connection, statement, requestOf(options));
    // In csv and json the table's company stays as the run left it.
    const bool showsCompany =
        options.format != OutputFormat::Csv && options.format != OutputFormat::Json;
    for (StatementTable& table : tables)
        if (showsCompany)
            table.company = company;
    if (target.folder)
        writeFolder(QDir(target.path), tables, options, statement, writers, *connection);
    else
        writeWorkbook(target.path, tables, statement, writers);
    // One warning per branch without an amount, and the exit status stays 0: two empty branches
    // among sixteen give two warnings and all sixteen statements.
    for (const StatementTable& table : tables)
        warnOfNoAmount(table, statement.program);
    return 0;
}
