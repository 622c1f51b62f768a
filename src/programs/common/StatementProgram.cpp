#include "StatementProgram.h"

#include "AccountAlias.h"
#include "BranchList.h"
#include "Connection.h"
#include "CsvWriter.h"
#include "DatabaseError.h"
#include "JsonWriter.h"
#include "OutputFile.h"
#include "ProgramOptions.h"
#include "StatementCommand.h"
#include "StatementQuery.h"
#include "StatementTable.h"
#include "TextTableWriter.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>
#include <cstdio>

namespace {

enum ExitCode { Success = 0, DatabaseFailure = 1, UsageFailure = 2 };

void printLine(FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

std::unique_ptr<Connection> openAccount(const ProgramOptions& options) {
    const AliasResolution alias = AccountAlias::resolve(options.databaseUrl);
    return std::make_unique<Connection>(DatabaseUrl::parse(alias.url), alias.source);
}

QByteArray render(const StatementTable& table, const QString& format) {
    if (format == QLatin1String("csv"))
        return CsvWriter::write(table);
    if (format == QLatin1String("json"))
        return JsonWriter::write(table);
    if (format == QLatin1String("txt"))
        return TextTableWriter::write(table);
    throw UsageError(QStringLiteral("format %1 is not available in this build").arg(format));
}

int exportStatement(const ProgramOptions& options, const StatementDescriptor& statement) {
    const QString format = options.format.isEmpty() ? QStringLiteral("txt") : options.format;
    if (format != QLatin1String("txt") && format != QLatin1String("csv") &&
        format != QLatin1String("json"))
        throw UsageError(QStringLiteral("format %1 is not available in this build").arg(format));
    auto connection = openAccount(options);
    const QStringList branches = BranchList::load(*connection);
    if (options.branch >= branches.size())
        throw UsageError(branches.isEmpty()
                             ? QStringLiteral("branch %1 is not in the branch list, which is empty")
                                   .arg(options.branch)
                             : QStringLiteral("branch %1 is not in the branch list (0 to %2)")
                                   .arg(options.branch)
                                   .arg(branches.size() - 1));
    const StatementQuery query(statement.branchSelects);
    StatementTable table{statement.program,
                         statement.reportTitle,
                         options.year,
                         options.month,
                         options.branch,
                         branches.at(options.branch),
                         {}};
    table.rows =
        StatementCommand(*connection, query)
            .run(StatementParameters::fromSelection(options.year, options.month, options.branch));
    OutputFile::write(options.output, render(table, format));
    return Success;
}

int run(const QStringList& arguments, const StatementDescriptor& statement) {
    const ProgramOptions options =
        ProgramOptions::parse(arguments, QDate::currentDate().toString(QStringLiteral("yyyy-MM")));
    switch (options.action) {
    case ProgramOptions::Action::Help:
        std::fputs(ProgramOptions::helpText(statement.program).toUtf8().constData(), stdout);
        return Success;
    case ProgramOptions::Action::Version:
        printLine(stdout, statement.program + QStringLiteral(" ") + QStringLiteral(JAEMU_VERSION));
        return Success;
    case ProgramOptions::Action::PrintSql: {
        std::optional<SqlDialect> dialect = dialectFromName(options.dialect);
        if (!options.dialect.isEmpty() && !dialect)
            throw UsageError(
                QStringLiteral("dialect \"%1\" is unknown; use sqlite, postgresql or tsql")
                    .arg(options.dialect));
        if (!dialect)
            dialect = DatabaseUrl::parse(AccountAlias::resolve(options.databaseUrl).url).dialect();
        std::fputs(renderSql(StatementQuery(statement.branchSelects).text(), *dialect)
                       .toUtf8()
                       .constData(),
                   stdout);
        return Success;
    }
    case ProgramOptions::Action::ListBranches: {
        auto connection = openAccount(options);
        const QStringList branches = BranchList::load(*connection);
        for (qsizetype i = 0; i < branches.size(); ++i)
            printLine(stdout, QStringLiteral("%1\t%2").arg(i).arg(branches.at(i)));
        return Success;
    }
    case ProgramOptions::Action::Window:
        // Without a window to open, the current statement goes to the terminal.
    case ProgramOptions::Action::Export:
        return exportStatement(options, statement);
    }
    return Success;
}

} // namespace

int runStatementProgram(int argc, char* argv[], const StatementDescriptor& statement) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(statement.program);
    QCoreApplication::setApplicationVersion(QStringLiteral(JAEMU_VERSION));
    try {
        return run(QCoreApplication::arguments(), statement);
    } catch (const UsageError& e) {
        printLine(stderr, statement.program + QStringLiteral(": ") + e.message());
        return UsageFailure;
    } catch (const DatabaseError& e) {
        printLine(stderr, statement.program + QStringLiteral(": ") + e.message());
        return DatabaseFailure;
    } catch (const std::exception& e) {
        printLine(stderr, statement.program + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return DatabaseFailure;
    }
}
