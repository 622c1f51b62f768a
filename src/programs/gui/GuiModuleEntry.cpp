// The module's one entry point: the statement window, the printed report,
// the workbook and the reconciliation, for the executables that load it.
// It receives the executable's descriptor and parsed command line, never
// its arguments.
#include "CommandSupport.h"
#include "Error.h"
#include "GuiModuleInterface.h"
#include "PrintedSheetWriter.h"
#include "ProgramOptions.h"
#include "ReconcileCommand.h"
#include "SheetWriter.h"
#include "ShippedFonts.h"
#include "StandardDialogs.h"
#include "StatementWindow.h"
#include "WindowLanguage.h"
#include "WorkbookSheetWriter.h"

#include <QApplication>
#include <QGuiApplication>
#include <type_traits>

namespace {

#ifdef Q_OS_WIN
// Windows' offscreen platform looks for fonts only in Qt's own lib/fonts
// folder, which an installation has not: every glyph would be a box. The
// minimal platform with enable_fonts has the system's fonts.
constexpr char fontedHeadlessPlatform[] = "minimal:enable_fonts";
#else
constexpr char fontedHeadlessPlatform[] = "offscreen";
#endif

// Qt's application keeps the argument count and list it was given for its
// whole life: the program's name alone, which the window system shows.
struct ApplicationArguments {
    explicit ApplicationArguments(const QString& program) : name(program.toLocal8Bit()) {
        list[0] = name.data();
    }
    QByteArray name;
    int count = 1;
    char* list[2] = {nullptr, nullptr};
};

ApplicationArguments& argumentsOf(const StatementDescriptor& statement) {
    static ApplicationArguments arguments(statement.program);
    return arguments;
}

void addWriters(SheetWriters& writers) {
    addWorkbookWriter(writers);
    addPrintedWriter(writers);
}

std::unique_ptr<QCoreApplication> makeDrawingApplication(const StatementDescriptor& statement) {
    qputenv("QT_QPA_PLATFORM", fontedHeadlessPlatform);
    ApplicationArguments& arguments = argumentsOf(statement);
    auto app = std::make_unique<QGuiApplication>(arguments.count, arguments.list);
    ShippedFonts::add();
    return app;
}

int reconcile(const ProgramOptions& options, const StatementDescriptor& statement,
              const SheetWriters& writers) {
    return ReconcileCommand::run(options, statement, writers);
}

int runWindow(const ProgramOptions& options, const StatementDescriptor& statement) {
    return runReportingErrors(statement.program, [&] {
        ApplicationArguments& arguments = argumentsOf(statement);
        QApplication app(arguments.count, arguments.list);
        ShippedFonts::add();
        CommandSupport::nameApplication(statement);
        // Korean dialogs under a Korean locale; the command line stays as it is.
        WindowLanguage::install();
        StatementWindowStart start;
        start.databaseUrl = options.databaseUrl.value_or(QString());
        start.period = options.period; // --year and --month, else today's
        start.branchIndex = options.wholeCompany ? 0 : options.branch;
        start.wholeCompany = options.wholeCompany;
        start.previousYear = options.previousYear;
        start.monthColumns = options.monthColumns;
        start.company = options.company;
        StatementWindow window(statement, start, std::make_unique<StandardDialogs>());
        window.show();
        return QApplication::exec();
    });
}

const GuiModuleEntries entries = {
    GuiModuleInterface::magic,
    GuiModuleInterface::version,
    JAEMU_VERSION,
    addWriters,
    makeDrawingApplication,
    reconcile,
    runWindow,
};

} // namespace

extern "C" Q_DECL_EXPORT const GuiModuleEntries* jaemu_gui_module() {
    return &entries;
}

static_assert(std::is_same_v<decltype(&jaemu_gui_module), GuiModuleEntryFunction>);
