#include "StatementProgram.h"

#include "BranchList.h"
#include "CommandSupport.h"
#include "Connection.h"
#include "EachBranchExport.h"
#include "Error.h"
#include "GuiModule.h"
#include "MessageLanguage.h"
#include "OutputFile.h"
#include "ProgramOptions.h"
#include "SheetWriter.h"
#include "StatementQuery.h"
#include "StatementRun.h"
#include "TextSheetWriters.h"

#include <QCoreApplication>
#include <QDate>

#ifdef Q_OS_WIN
// windows.h first: shellapi.h needs its types.
#include <windows.h>
// CommandLineToArgvW
#include <shellapi.h>
#endif

using namespace CommandSupport;

namespace {

std::unique_ptr<Connection> openAccount(const ProgramOptions& options, const QString& program) {
    const AliasResolution alias = resolveAlias(options, program);
    return std::make_unique<Connection>(alias.parsed(), alias.source);
}

int exportStatement(const ProgramOptions& options, const StatementDescriptor& statement,
                    const SheetWriters& writers) {
    const AliasResolution alias = resolveAlias(options, statement.program);
    // The alias file's company, the command line's values over it; a
    // first fiscal year after the statement's is refused before anything
    // is read.
    const CompanyHeader company = alias.company.overriddenBy(options.company);
    const bool showsCompany = !options.detail && !options.reconcile &&
                              options.format != OutputFormat::Csv &&
                              options.format != OutputFormat::Json;
    if (showsCompany)
        company.checkYear(options.period);
    if (options.eachBranch)
        return EachBranchExport::write(options, statement, writers, alias, company);
    auto connection = std::make_unique<Connection>(alias.parsed(), alias.source);
    refuseOutputOverDatabase(options.output, *connection);
    // The run reads the branch list once, in its own transaction, and
    // refuses a branch that is not in it.
    const StatementRequest request = requestOf(options);
    if (options.detail) {
        // Written as the lines are read, none held: the busiest account of a
        // large company has tens of thousands. A failure on the way (a full
        // disk, the database) leaves no file, or an existing one as it was.
        OutputStream out(options.output);
        const auto writer = writers.detailWriter(options.format, out);
        out.write(withByteOrderMark(options, {}));
        StatementRun::runDetail(*connection, statement, request, *options.detail, *writer);
        out.commit();
        return 0;
    }
    StatementTable table = StatementRun::run(*connection, statement, request);
    if (showsCompany)
        table.company = company;
    OutputFile::write(options.output,
                      withByteOrderMark(options, writers.write(options.format, table)));
    warnOfNoAmount(table, statement.program);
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
    // Without --all-statements: every statement of the statement query's
    // own steps (the journal pass and the text over it), so that a database
    // administrator sees all that reads the journal.
    const QString text =
        options.allStatements
            ? sqlListing(StatementRun::statementTexts(statement, dialect, requestOf(options),
                                                      options.detail.has_value()),
                         dialect)
            : StatementQuery(statement.branchSelects, statement.amountFields())
                  .script(dialect, options.wholeCompany ? StatementQuery::Scope::WholeCompany
                                                        : StatementQuery::Scope::OneBranch);
    OutputFile::writeStandardOutput(text.toUtf8());
    return 0;
}

int run(const ProgramOptions& options, const StatementDescriptor& statement,
        const SheetWriters& writers) {
    switch (options.action) {
    case ProgramOptions::Action::Help:
        OutputFile::writeStandardOutput(ProgramOptions::helpText(statement.program,
                                                                 statement.report.title,
                                                                 QDate::currentDate())
                                            .toUtf8());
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
        // The module opens the window; runStatementProgram() hands it over.
        break;
    case ProgramOptions::Action::Export: {
        const int status = exportStatement(options, statement, writers);
        warnOfWorkbookName(options, statement.program);
        return status;
    }
    }
    return 0;
}

// The arguments as the user typed them, read before any application object
// exists: the command line says which one the command needs. A byte string
// that is not text in the locale's encoding would come back as another
// name (a file written under U+FFFD characters): refused, naming it.
QStringList commandLineArguments(int argc, char* argv[]) {
    QStringList arguments;
#ifdef Q_OS_WIN
    // Windows hands argv over in the ANSI code page; the wide command line
    // has every character.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 0; wide && i < count; ++i)
        arguments << QString::fromWCharArray(wide[i]);
    LocalFree(wide);
#else
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString text = QString::fromLocal8Bit(bytes);
        if (text.toLocal8Bit() != bytes)
            throw Error::usage(translated("StatementProgram",
                                          "argument %1 (%2) is not text in the locale's "
                                          "encoding; give names in UTF-8")
                                   .arg(i)
                                   .arg(quotedInput(text)));
        arguments << text;
    }
#endif
    return arguments;
}

// Qt aborts when it finds no display. Only X11 and Wayland desktops have
// this question.
bool hasDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

// A first run on a terminal without a display (a server, ssh) still shows
// the statement: as txt on standard output, with a line that says why and
// how to ask for another format.
void writeTextWithoutDisplay(ProgramOptions& options, const QString& program) {
    if (options.action != ProgramOptions::Action::Window || hasDisplay())
        return;
    reportWarning(program, translated("StatementProgram",
                                      "there is no display for the statement window, so the "
                                      "statement follows as txt; --format txt, csv, json, xlsx "
                                      "or pdf (with --output FILE) chooses the format"));
    options.action = ProgramOptions::Action::Export;
    options.format = OutputFormat::Txt;
    options.output.clear();
}

// The window, the formats that draw (pdf) or need the workbook library
// (xlsx), whether of the statement or of --detail, and the reconciliation,
// which reads the other two statements that only the module links.
bool needsGuiModule(const ProgramOptions& options) {
    return options.action == ProgramOptions::Action::Window ||
           (options.action == ProgramOptions::Action::Export &&
            (options.reconcile || options.format == OutputFormat::Xlsx ||
             options.format == OutputFormat::Pdf));
}

} // namespace

int runStatementProgram(int argc, char* argv[], const StatementDescriptor& statement) {
    return runReportingErrors(statement.program, [&] {
        // Read once: every path below takes these options.
        ProgramOptions options =
            ProgramOptions::parse(commandLineArguments(argc, argv), QDate::currentDate());
        StatementRun::refuseViewsItHasNot(statement, CommandSupport::requestOf(options));
        writeTextWithoutDisplay(options, statement.program);
        const GuiModuleEntries* module = needsGuiModule(options) ? &GuiModule::load() : nullptr;
        if (options.action == ProgramOptions::Action::Window)
            return module->runWindow(options, statement);
        const bool writesPdf =
            options.action == ProgramOptions::Action::Export && options.format == OutputFormat::Pdf;
        // Before the application: the GUI one of the pdf path talks while it starts.
        silenceQtDiagnostics();
        const std::unique_ptr<QCoreApplication> app =
            writesPdf ? module->makeDrawingApplication(statement)
                      : std::make_unique<QCoreApplication>(argc, argv);
        nameApplication(statement);
        SheetWriters writers;
        addTextWriters(writers);
        if (module)
            module->addWriters(writers);
        if (options.action == ProgramOptions::Action::Export && options.reconcile) {
            const int status = module->reconcile(options, statement, writers);
            warnOfWorkbookName(options, statement.program);
            return status;
        }
        return run(options, statement, writers);
    });
}
