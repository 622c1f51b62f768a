#include "CommandSupport.h"

#include "Connection.h"
#include "Error.h"
#include "OutputFile.h"

#include <QCoreApplication>
#include <QFileInfo>

AliasResolution CommandSupport::resolveAlias(const ProgramOptions& options,
                                             const QString& program) {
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
    const QString a = target.exists() ? target.canonicalFilePath() : target.absoluteFilePath();
    const QString b = database.canonicalFilePath();
    if (b.isEmpty())
        return;
    if (a == b)
        throw Error::usage(
            QStringLiteral("--output %1 names the database being read").arg(quotedInput(output)));
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (a == b + QLatin1String(suffix))
            throw Error::usage(QStringLiteral("--output %1 names the %2 file of the database "
                                              "being read; SQLite keeps the database's state "
                                              "in it")
                                   .arg(quotedInput(output), QLatin1String(suffix)));
}

bool CommandSupport::holdsNoAmount(const StatementRows& rows) {
    for (const StatementRow& row : rows)
        if ((row.subtotal && !row.subtotal->isZero()) || (row.total && !row.total->isZero()))
            return false;
    return true;
}

StatementRequest CommandSupport::requestOf(const ProgramOptions& options) {
    StatementRequest request;
    request.period = options.period;
    request.branchIndex = options.branch;
    request.wholeCompany = options.wholeCompany;
    request.previousYear = options.previousYear;
    request.branchName = options.branchName;
    request.branchMustExist = true;
    return request;
}

void CommandSupport::nameApplication(const StatementDescriptor& statement) {
    QCoreApplication::setApplicationName(statement.program);
    QCoreApplication::setApplicationVersion(QStringLiteral(JAEMU_VERSION));
}
