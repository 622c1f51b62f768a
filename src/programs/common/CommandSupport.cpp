/*
 * Carries a command from its parsed options to a run and its warnings: the alias is resolved, the
 * output compared with the open database, a StatementRequest filled in, and the finished table
 * searched for an amount. What must stop the command is thrown as a usage error, while odd but
 * allowed results go to reportWarning and let it continue. refuseOutputOverDatabase has to come
 * before the first byte is written; warnOfWorkbookName speaks of a workbook already written, so it
 * comes after.
 */
#include "CommandSupport.h"

#include "Connection.h"
#include "CsvWriter.h"
#include "Error.h"
#include "MessageLanguage.h"
#include "OutputFile.h"

#include <QCoreApplication>
#include <QFileInfo>

AliasResolution CommandSupport::resolveAlias(const ProgramOptions& options,
                                             const QString& program) {
    // An option not given and one given as an empty text reach resolve alike.
    const AliasResolution alias = AccountAlias::resolve(options.databaseUrl.value_or(QString()));
    for (const QString& warning : alias.warnings)
        reportWarning(program, warning);
    return alias;
}

// Writing the output over the database being read would destroy the books;
// over its -wal, -shm or -journal file SQLite would delete the output and
// other readers would fail.
void CommandSupport::refuseOutputOverDatabase(const QString& output, const Connection& connection) {
    if (OutputFile::isStandardOutput(output) ||
        connection.url().engine() != DatabaseUrl::Engine::SQLite)
        return;
    const QFileInfo target(output), database(connection.url().sqlitePath());
    // canonicalFilePath follows symbolic links but is empty for a file that does not exist, and an
    // output often does not exist yet. An existing link to the database therefore compares equal
    // to it, while a new name is compared by its absolute path.
    const QString a = target.exists() ? target.canonicalFilePath() : target.absoluteFilePath();
    const QString b = database.canonicalFilePath();
    if (b.isEmpty())
        return;
    if (a == b)
        throw Error::usage(
            translated("StatementProgram", "--output %1 names the database being read")
                .arg(quotedInput(output)));
    // SQLite appends these to the whole name, extension included: for books.db the refused names
    // are books.db-wal, books.db-shm and books.db-journal.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (a == b + QLatin1String(suffix))
            throw Error::usage(translated("StatementProgram",
                                          "--output %1 names the %2 file of the database "
                                          "being read; SQLite keeps the database's state "
                                          "in it")
                                   .arg(quotedInput(output), QLatin1String(suffix)));
}

bool CommandSupport::holdsNoAmount(const StatementTable& table) {
    // An absent amount and a zero count the same. One nonzero subtotal or total in either period
    // is enough to end the search, and a table without lines holds none.
    const auto some = [](const OptionalAmount& amount) { return amount && !amount->isZero(); };
    for (const StatementLine& line : table.lines)
        for (const std::optional<LineAmounts>& amounts : line.amounts)
            if (amounts && (some(amounts->subtotal) || some(amounts->total)))
                return false;
    return true;
}

void CommandSupport::warnOfNoAmount(const StatementTable& table, const QString& program) {
    if (holdsNoAmount(table))
        reportWarning(program, translated("StatementProgram",
                                          "the statement of %1-%2 for %3 holds no amount: no "
                                          "journal line of that period and branch gives one (is "
                                          "it the year and branch you meant?)")
                                   .arg(table.period().year(), table.period().month(),
                                        escapedControls(table.branchText)));
}

QByteArray CommandSupport::withByteOrderMark(const ProgramOptions& options, QByteArray bytes) {
    if (options.bom && options.format == OutputFormat::Csv)
        bytes.prepend(CsvWriter::byteOrderMark);
    return bytes;
}

void CommandSupport::warnOfWorkbookName(const ProgramOptions& options, const QString& program) {
    // A folder's workbooks are named by the program.
    if (options.format != OutputFormat::Xlsx || namesFolder(options.output) ||
        QFileInfo(options.output).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0)
        return;
    // Both %1 take the same name, so out.dat is advised to become out.dat.xlsx. The suffix test
    // above ignores case and looks behind the last dot: REPORT.XLSX passes, report.xlsx.old is
    // warned of.
    reportWarning(program, QStringLiteral("the workbook %1 was written as asked, but its name does "
                                          "not end in .xlsx, so a double click will not open it "
                                          "in a spreadsheet; name it %1.xlsx for that")
                               .arg(escapedControls(options.output)));
}

StatementRequest CommandSupport::requestOf(const ProgramOptions& options) {
    StatementRequest request;
    request.period = options.period;
    request.branchIndex = options.branch;
    request.wholeCompany = options.wholeCompany;
    request.previousYear = options.previousYear;
    request.monthColumns = options.monthColumns;
    request.branchName = options.branchName;
    request.branchMustExist = true;
    return request;
}

bool CommandSupport::namesFolder(const QString& output) {
    if (OutputFile::isStandardOutput(output))
        return false;
#ifdef Q_OS_WIN
    if (output.endsWith(u'\\'))
        return true;
#endif
    // A trailing separator is enough even when nothing exists there, so a true result does not
    // promise a folder that can be written into; targetOf in EachBranchExport.cpp checks that
    // itself.
    return output.endsWith(u'/') || QFileInfo(output).isDir();
}

void CommandSupport::nameApplication(const StatementDescriptor& statement) {
    QCoreApplication::setApplicationName(statement.program);
    QCoreApplication::setApplicationVersion(QStringLiteral(JAEMU_VERSION));
}
