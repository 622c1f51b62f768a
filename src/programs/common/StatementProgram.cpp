#include "StatementProgram.h"

#include "AccountAlias.h"
#include "BranchList.h"
#include "Connection.h"
#include "Error.h"
#include "OutputFile.h"
#include "ProgramOptions.h"
#include "StatementQuery.h"
#include "StatementRun.h"
#include "StatementWriter.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

namespace {

AliasResolution resolveAlias(const ProgramOptions& options, const QString& program) {
    const AliasResolution alias = AccountAlias::resolve(options.databaseUrl.value_or(QString()));
    for (const QString& warning : alias.warnings)
        reportWarning(program, warning);
    return alias;
}

std::unique_ptr<Connection> openAccount(const ProgramOptions& options, const QString& program) {
    const AliasResolution alias = resolveAlias(options, program);
    return std::make_unique<Connection>(alias.parsed(), alias.source);
}

// Writing the output over the database being read would destroy the books.
void refuseOutputOverDatabase(const QString& output, const Connection& connection) {
    if (OutputFile::isStandardOutput(output) ||
        connection.url().engine() != DatabaseUrl::Engine::SQLite)
        return;
    const QFileInfo target(output), database(connection.url().sqlitePath());
    const QString a = target.exists() ? target.canonicalFilePath() : target.absoluteFilePath();
    const QString b = database.canonicalFilePath();
    if (!b.isEmpty() && a == b)
        throw Error::usage(
            QStringLiteral("--output %1 names the database being read").arg(quotedInput(output)));
}

int exportStatement(const ProgramOptions& options, const StatementDescriptor& statement) {
    auto connection = openAccount(options, statement.program);
    refuseOutputOverDatabase(options.output, *connection);
    const QStringList branches = BranchList::load(*connection);
    if (options.branch >= branches.size())
        throw Error::usage(branches.isEmpty()
                               ? QStringLiteral("branch %1 is not in the branch list, which is "
                                                "empty")
                                     .arg(options.branch)
                               : QStringLiteral("branch %1 is not in the branch list (0 to %2)")
                                     .arg(options.branch)
                                     .arg(branches.size() - 1));
    const StatementTable table =
        StatementRun::run(*connection, statement, options.period, options.branch);
    OutputFile::write(options.output, StatementWriter::write(options.format, table));
    return 0;
}

int listBranches(const ProgramOptions& options, const QString& program) {
    auto connection = openAccount(options, program);
    const QStringList branches = BranchList::load(*connection);
    QString text;
    for (qsizetype i = 0; i < branches.size(); ++i)
        text += QStringLiteral("%1\t%2\n").arg(i).arg(escapedControls(branches.at(i)));
    OutputFile::writeStandardOutput(text.toUtf8());
    return 0;
}

int printSql(const ProgramOptions& options, const StatementDescriptor& statement) {
    SqlDialect dialect = SqlDialect::SQLite;
    if (options.dialect) {
        dialect = *options.dialect;
    } else {
        const AliasResolution alias = resolveAlias(options, statement.program);
        const DatabaseUrl url = alias.parsed();
        // Over ODBC only the server knows which SQL it speaks.
        dialect = url.dialectFromScheme() ? *url.dialectFromScheme()
                                          : Connection(url, alias.source).dialect();
    }
    const QString text = options.allStatements
                             ? sqlListing(StatementRun::statementTexts(statement, dialect), dialect)
                             : renderSql(StatementQuery(statement.branchSelects).text(), dialect);
    OutputFile::writeStandardOutput(text.toUtf8());
    return 0;
}

int run(const StatementDescriptor& statement) {
    const ProgramOptions options =
        ProgramOptions::parse(QCoreApplication::arguments(), QDate::currentDate());
    switch (options.action) {
    case ProgramOptions::Action::Help:
        OutputFile::writeStandardOutput(ProgramOptions::helpText(statement.program).toUtf8());
        return 0;
    case ProgramOptions::Action::Version:
        OutputFile::writeStandardOutput(
            (statement.program + u' ' + QStringLiteral(JAEMU_VERSION) + u'\n').toUtf8());
        return 0;
    case ProgramOptions::Action::PrintSql:
        return printSql(options, statement);
    case ProgramOptions::Action::ListBranches:
        return listBranches(options, statement.program);
    case ProgramOptions::Action::Window:
        // Without a window to open, the current statement goes to the terminal.
    case ProgramOptions::Action::Export:
        return exportStatement(options, statement);
    }
    return 0;
}

} // namespace

int runStatementProgram(int argc, char* argv[], const StatementDescriptor& statement) {
    QCoreApplication app(argc, argv);
    silenceQtDiagnostics();
    QCoreApplication::setApplicationName(statement.program);
    QCoreApplication::setApplicationVersion(QStringLiteral(JAEMU_VERSION));
    return runReportingErrors(statement.program, [&] { return run(statement); });
}
