#include "StatementProgram.h"

#include "AccountAlias.h"
#include "BranchList.h"
#include "Connection.h"
#include "Error.h"
#include "MessageLanguage.h"
#include "OutputFile.h"
#include "ProgramOptions.h"
#include "ReconciliationWriter.h"
#include "StatementQuery.h"
#include "StatementReconciliation.h"
#include "StatementRun.h"
#include "StatementWriter.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

// JAEMU_COMMAND_LINE_ONLY: the programs' executables, which link Qt Core
// and Qt Sql alone and hand the window, pdf and xlsx to the module that
// this same file, built without it, runs in (GuiModule.h).
#ifdef JAEMU_COMMAND_LINE_ONLY
#include "GuiModule.h"
#else
#include "ShippedFonts.h"
#include "StandardDialogs.h"
#include "StatementWindow.h"
#include "WindowLanguage.h"

#include <QApplication>
#include <QGuiApplication>
#endif

#ifdef Q_OS_WIN
// windows.h first: shellapi.h needs its types.
#include <windows.h>
// CommandLineToArgvW
#include <shellapi.h>
#endif

namespace {

// --reconcile's status when some of the statements' figures differ.
constexpr int exitStatementsDiffer = 3;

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

// Writing the output over the database being read would destroy the books;
// over its -wal, -shm or -journal file SQLite would delete the output and
// other readers would fail.
void refuseOutputOverDatabase(const QString& output, const Connection& connection) {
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
            translated("StatementProgram", "--output %1 names the database being read")
                .arg(quotedInput(output)));
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (a == b + QLatin1String(suffix))
            throw Error::usage(translated("StatementProgram",
                                          "--output %1 names the %2 file of the database "
                                          "being read; SQLite keeps the database's state "
                                          "in it")
                                   .arg(quotedInput(output), QLatin1String(suffix)));
}

// A period without journal lines gives a statement of zeros and empty
// lines that looks like any other: a script should hear of it.
bool holdsNoAmount(const StatementRows& rows) {
    for (const StatementRow& row : rows)
        if ((row.subtotal && !row.subtotal->isZero()) || (row.total && !row.total->isZero()))
            return false;
    return true;
}

StatementRequest requestOf(const ProgramOptions& options) {
    StatementRequest request;
    request.period = options.period;
    request.branchIndex = options.branch;
    request.wholeCompany = options.wholeCompany;
    request.previousYear = options.previousYear;
    request.branchName = options.branchName;
    request.branchMustExist = true;
    return request;
}

int exportStatement(const ProgramOptions& options, const StatementDescriptor& statement) {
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
        const auto writer = StatementWriter::detailWriter(options.format, out);
        StatementRun::runDetail(*connection, statement, request, *options.detail, *writer);
        out.commit();
        return 0;
    }
    if (options.reconcile) {
        const StatementsReconciled reconciled = StatementReconciliation::run(*connection, request);
        OutputFile::write(options.output,
                          ReconciliationWriter::write(options.format, reconciled, statement));
        // Three statements of zeros agree in every link: a mistyped year
        // must not pass for books that reconcile.
        if (holdsNoAmount(reconciled.income.rows) && holdsNoAmount(reconciled.balance.rows) &&
            holdsNoAmount(reconciled.manufacturing.rows))
            reportWarning(statement.program,
                          translated("StatementProgram",
                                     "the statements of %1-%2 for %3 hold no amount: no "
                                     "journal line of that period and branch gives one, so "
                                     "every link agrees (is it the year and branch you "
                                     "meant?)")
                              .arg(reconciled.income.period.year(),
                                   reconciled.income.period.month(),
                                   escapedControls(reconciled.income.branchText)));
        // A script tells books that reconcile from books that do not by
        // the status alone.
        return reconciled.disagreements() == 0 ? 0 : exitStatementsDiffer;
    }
    StatementTable table = StatementRun::run(*connection, statement, request);
    if (showsCompany)
        table.company = company;
    OutputFile::write(options.output, StatementWriter::write(options.format, table));
    if (holdsNoAmount(table.rows) && (!table.previousPeriod || holdsNoAmount(table.previousRows)))
        reportWarning(
            statement.program,
            translated("StatementProgram",
                       "the statement of %1-%2 for %3 holds no amount: no journal "
                       "line of that period and branch gives one (is it the year "
                       "and branch you meant?)")
                .arg(table.period.year(), table.period.month(), escapedControls(table.branchText)));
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
            : StatementQuery(statement.branchSelects)
                  .script(dialect, options.wholeCompany ? StatementQuery::Scope::WholeCompany
                                                        : StatementQuery::Scope::OneBranch);
    OutputFile::writeStandardOutput(text.toUtf8());
    return 0;
}

int run(const ProgramOptions& options, const StatementDescriptor& statement) {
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
        // Only openWindow() gets here with this action.
        break;
    case ProgramOptions::Action::Export:
        return exportStatement(options, statement);
    }
    return 0;
}

void nameApplication(const StatementDescriptor& statement) {
    QCoreApplication::setApplicationName(statement.program);
    QCoreApplication::setApplicationVersion(QStringLiteral(JAEMU_VERSION));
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

// The PDF report draws text, and fonts come only with a GUI application.
// It shows nothing, so a platform without a display serves; every other
// command stays without a GUI.
#ifndef JAEMU_COMMAND_LINE_ONLY
#ifdef Q_OS_WIN
// Windows' offscreen platform looks for fonts only in Qt's own lib/fonts
// folder, which an installation has not: every glyph would be a box. The
// minimal platform with enable_fonts has the system's fonts.
constexpr char fontedHeadlessPlatform[] = "minimal:enable_fonts";
#else
constexpr char fontedHeadlessPlatform[] = "offscreen";
#endif
#endif

std::unique_ptr<QCoreApplication> makeCommandLineApplication(int& argc, char* argv[],
                                                             bool writesPdf) {
#ifndef JAEMU_COMMAND_LINE_ONLY
    if (writesPdf) {
        qputenv("QT_QPA_PLATFORM", fontedHeadlessPlatform);
        auto app = std::make_unique<QGuiApplication>(argc, argv);
        ShippedFonts::add();
        return app;
    }
#else
    Q_ASSERT(!writesPdf); // handed to the module
#endif
    return std::make_unique<QCoreApplication>(argc, argv);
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

#ifndef JAEMU_COMMAND_LINE_ONLY
// The window's own start (the module's), when no display is there after all.
void requireDisplay() {
    if (!hasDisplay())
        throw Error::usage(translated("StatementProgram",
                                      "there is no display to open the statement window on; "
                                      "--format writes the statement instead (see --help)"));
}
#endif

#ifdef JAEMU_COMMAND_LINE_ONLY
// The window, and the formats that draw (pdf) or need the workbook library
// (xlsx), whether of the statement or of --detail.
bool needsGuiModule(const ProgramOptions& options) {
    return options.action == ProgramOptions::Action::Window ||
           (options.action == ProgramOptions::Action::Export &&
            (options.format == OutputFormat::Xlsx || options.format == OutputFormat::Pdf));
}
#else
int openWindow(int argc, char* argv[], const StatementDescriptor& statement,
               const ProgramOptions& options) {
    requireDisplay();
    QApplication app(argc, argv);
    ShippedFonts::add();
    nameApplication(statement);
    // Korean dialogs and messages under a Korean locale.
    WindowLanguage::install();
    StatementWindowStart start;
    start.databaseUrl = options.databaseUrl.value_or(QString());
    start.period = options.period; // --year and --month, else today's
    start.branchIndex = options.wholeCompany ? 0 : options.branch;
    start.wholeCompany = options.wholeCompany;
    start.previousYear = options.previousYear;
    start.company = options.company;
    StatementWindow window(statement, start, std::make_unique<StandardDialogs>());
    window.show();
    return QApplication::exec();
}
#endif

} // namespace

int runStatementProgram(int argc, char* argv[], const StatementDescriptor& statement) {
    return runReportingErrors(statement.program, [&] {
        // Read once: every path below takes these options.
        ProgramOptions options =
            ProgramOptions::parse(commandLineArguments(argc, argv), QDate::currentDate());
        writeTextWithoutDisplay(options, statement.program);
#ifdef JAEMU_COMMAND_LINE_ONLY
        if (needsGuiModule(options))
            return GuiModule::runProgram(argc, argv, statement);
#else
        if (options.action == ProgramOptions::Action::Window)
            return openWindow(argc, argv, statement, options);
#endif
        const bool writesPdf =
            options.action == ProgramOptions::Action::Export && options.format == OutputFormat::Pdf;
        // Before the application: the GUI one of the pdf path talks while it starts.
        silenceQtDiagnostics();
        const auto app = makeCommandLineApplication(argc, argv, writesPdf);
        nameApplication(statement);
        return run(options, statement);
    });
}
