// The programs' executables link Qt Core and Qt Sql alone and load the
// module of the window, pdf and xlsx only for those: which commands load
// what, where the module is found (beside the program as installed, never
// from the current folder), and a module that cannot serve refused in one
// line with exit status 1.
#include "FixtureDatabase.h"
#include "GuiModuleInterface.h"
#include "ProgramRun.h"
#include "XlsxContent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The libraries that only the window, the printed report and the workbook
// need, and the module that brings them.
const QStringList guiLibraries = {
    QStringLiteral("libQt6Gui.so"),          QStringLiteral("libQt6Widgets.so"),
    QStringLiteral("libQt6PrintSupport.so"), QStringLiteral("libxlsxwriter.so"),
    QStringLiteral("jaemu-gui.so"),
};

// The objects that ld.so opened for a run (LD_DEBUG=files): what the
// executable needs and what it loaded later through dlopen.
QStringList openedObjects(const QString& logPrefix) {
    QStringList objects;
    const QFileInfo prefix(logPrefix);
    const QStringList logs = prefix.dir().entryList({prefix.fileName() + QStringLiteral(".*")});
    for (const QString& name : logs) {
        QFile log(prefix.dir().filePath(name));
        if (!log.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n');
        for (const QString& line : lines) {
            const qsizetype at = line.indexOf(QStringLiteral("file="));
            if (at >= 0)
                objects << line.mid(at + 5).section(u' ', 0, 0);
        }
    }
    objects.removeDuplicates();
    return objects;
}

QStringList guiLibrariesAmong(const QStringList& objects) {
    QStringList found;
    for (const QString& object : objects)
        for (const QString& library : guiLibraries)
            if (QFileInfo(object).fileName().startsWith(library))
                found << object;
    return found;
}

bool copyExecutable(const QString& from, const QString& to) {
    return QDir().mkpath(QFileInfo(to).absolutePath()) && QFile::copy(from, to) &&
           QFile::setPermissions(to, QFile::permissions(from));
}

} // namespace

class GuiModuleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FixtureDatabase> m_db;
    QStringList m_database;
    // The module's place relative to a program's folder, as the build and
    // the installation lay them out.
    QString m_moduleFromProgram;

    // The core library's place relative to a program's folder, likewise.
    QString m_coreFromProgram;

    // incstmt copied into `root`/bin with the core library it links, and
    // where it looks for the module.
    QString installedCopy(const QTemporaryDir& root, QString* modulePath) {
        const QString program = root.filePath(QStringLiteral("bin/incstmt"));
        if (!copyExecutable(QStringLiteral(INCSTMT_PATH), program) ||
            !copyExecutable(
                QStringLiteral(CORE_LIBRARY_PATH),
                QDir::cleanPath(root.filePath(QStringLiteral("bin/")) + m_coreFromProgram)))
            return {};
        *modulePath = QDir::cleanPath(root.filePath(QStringLiteral("bin/")) + m_moduleFromProgram);
        return program;
    }

private Q_SLOTS:
    void initTestCase() {
        m_db = std::make_unique<FixtureDatabase>(QStringLiteral("sqlite"));
        m_db->addBranches({QStringLiteral("본사/서울"), QStringLiteral("부산지점/부산")});
        m_db->addAccounts({{QStringLiteral("40201001000"), QStringLiteral("상품매출")}});
        m_db->addEntry({QStringLiteral("40201001000"), 0, 1500, QStringLiteral("1"),
                        QStringLiteral("2026"), QStringLiteral("03")});
        m_database = {QStringLiteral("--database"), m_db->url()};
        m_moduleFromProgram = QFileInfo(QStringLiteral(INCSTMT_PATH))
                                  .dir()
                                  .relativeFilePath(QStringLiteral(GUI_MODULE_PATH));
        m_coreFromProgram = QFileInfo(QStringLiteral(INCSTMT_PATH))
                                .dir()
                                .relativeFilePath(QStringLiteral(CORE_LIBRARY_PATH));
        QVERIFY(QFileInfo::exists(QStringLiteral(GUI_MODULE_PATH)));
    }

    // Every command of the command line but xlsx and pdf runs without a
    // GUI library; xlsx and pdf load them, which shows that the log sees a
    // library loaded at start and one loaded later alike.
    void commandsLoadTheGuiLibrariesOnlyForXlsxAndPdf_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("loadsGui");
        const QStringList period = {"--year", "2026", "--month", "12"};
        const QString inc = QStringLiteral(INCSTMT_PATH);
        const QString file = QStringLiteral("OUTPUT"); // replaced by a file in the test's folder
        QTest::newRow("csv") << inc << period + QStringList{"--format", "csv"} << false;
        QTest::newRow("json") << inc << period + QStringList{"--format", "json"} << false;
        QTest::newRow("txt to a file")
            << inc << period + QStringList{"--format", "txt", "--output", file} << false;
        QTest::newRow("detail csv")
            << inc << period + QStringList{"--detail", "40201001000", "--format", "csv"} << false;
        QTest::newRow("whole company, compared")
            << inc << period + QStringList{"--branch",      "all",      "--compare",
                                           "previous-year", "--format", "json"}
            << false;
        QTest::newRow("list-branches") << inc << QStringList{"--list-branches"} << false;
        QTest::newRow("print-sql")
            << inc << QStringList{"--print-sql", "--all-statements"} << false;
        QTest::newRow("balstmt csv")
            << QStringLiteral(BALSTMT_PATH) << period + QStringList{"--format", "csv"} << false;
        QTest::newRow("mfgstmt csv")
            << QStringLiteral(MFGSTMT_PATH) << period + QStringList{"--format", "csv"} << false;
        QTest::newRow("xlsx") << inc << period + QStringList{"--format", "xlsx", "--output", file}
                              << true;
        QTest::newRow("detail xlsx")
            << inc
            << period + QStringList{"--detail", "40201001000", "--format", "xlsx", "--output", file}
            << true;
        QTest::newRow("pdf") << inc << period + QStringList{"--format", "pdf", "--output", file}
                             << true;
    }
    void commandsLoadTheGuiLibrariesOnlyForXlsxAndPdf() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, loadsGui);
        QTemporaryDir dir;
        const QString logPrefix = dir.filePath(QStringLiteral("ld"));
        const QString output =
            dir.filePath(QStringLiteral("out.") +
                         (arguments.contains(QStringLiteral("xlsx"))  ? QStringLiteral("xlsx")
                          : arguments.contains(QStringLiteral("pdf")) ? QStringLiteral("pdf")
                                                                      : QStringLiteral("txt")));
        arguments.replaceInStrings(QStringLiteral("OUTPUT"), output);
        ProgramRunOptions options;
        options.environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        options.environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), logPrefix);
        const ProgramRun r = runProgram(program, m_database + arguments, options);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QStringList objects = openedObjects(logPrefix);
        // The log names at least Qt Core and Qt Sql, or it says nothing.
        QVERIFY2(objects.filter(QStringLiteral("libQt6Sql.so")).size() == 1,
                 qPrintable(objects.join(u' ')));
        const QStringList gui = guiLibrariesAmong(objects);
        if (!loadsGui) {
            QVERIFY2(gui.isEmpty(), qPrintable(gui.join(u' ')));
            return;
        }
        for (const QString& library : guiLibraries)
            QVERIFY2(!gui.filter(library).isEmpty(), qPrintable(library));
    }

    // The executable itself needs none of them: a library linked back in
    // fails here as well as above.
    void theExecutablesNeedNoGuiLibrary_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("incstmt") << QStringLiteral(INCSTMT_PATH);
        QTest::newRow("balstmt") << QStringLiteral(BALSTMT_PATH);
        QTest::newRow("mfgstmt") << QStringLiteral(MFGSTMT_PATH);
    }
    void theExecutablesNeedNoGuiLibrary() {
        QFETCH(QString, program);
        QTemporaryDir dir;
        ProgramRunOptions options;
        options.environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
        // With LD_TRACE_LOADED_OBJECTS ld.so lists what the program needs and
        // runs nothing of it, as ldd does.
        const ProgramRun r = runProgram(program, {}, options);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains(QStringLiteral("libQt6Core.so")), qPrintable(r.out));
        const QStringList gui =
            guiLibrariesAmong(r.out.split(QRegularExpression(QStringLiteral("\\s+"))));
        QVERIFY2(gui.isEmpty(), qPrintable(r.out));
    }

    // Found by its place relative to the program, wherever the program is
    // copied or linked from; a module at that place relative to the
    // current folder is not looked at.
    void theModuleIsFoundBesideTheProgramOnly() {
        QTemporaryDir root;
        QString modulePath;
        const QString program = installedCopy(root, &modulePath);
        QVERIFY(!program.isEmpty());
        // A folder whose own relative place holds a real module.
        const QString elsewhere = root.filePath(QStringLiteral("elsewhere/bin"));
        const QString decoy = QDir::cleanPath(elsewhere + u'/' + m_moduleFromProgram);
        QVERIFY(QDir().mkpath(elsewhere) && QDir().mkpath(QFileInfo(decoy).absolutePath()));
        QVERIFY(QFile::copy(QStringLiteral(GUI_MODULE_PATH), decoy));
        const QString output = root.filePath(QStringLiteral("pl.xlsx"));
        const QStringList xlsx = m_database + QStringList{"--year",   "2026", "--month",  "12",
                                                          "--format", "xlsx", "--output", output};

        QProcess missing;
        missing.setWorkingDirectory(elsewhere);
        missing.start(program, xlsx);
        QVERIFY(missing.waitForFinished(120000));
        const QString err = QString::fromUtf8(missing.readAllStandardError());
        QCOMPARE(missing.exitStatus(), QProcess::NormalExit);
        QCOMPARE(missing.exitCode(), 1);
        QCOMPARE(err, QStringLiteral("incstmt: the module of the window, pdf and xlsx (\"%1\") is "
                                     "missing; install the program again\n")
                          .arg(modulePath));
        QVERIFY(!QFileInfo::exists(output));

        QVERIFY(QDir().mkpath(QFileInfo(modulePath).absolutePath()));
        QVERIFY(QFile::copy(QStringLiteral(GUI_MODULE_PATH), modulePath));
        const ProgramRun copied = runProgram(program, xlsx);
        QVERIFY2(copied.exitCode == 0, qPrintable(copied.err));
        QCOMPARE(XlsxContent(output).cell("B1").value, QStringLiteral("손익 계산서"));

        // Started through a link from another folder: the program's own
        // place still decides.
        QVERIFY(QFile::remove(output));
        const QString link = root.filePath(QStringLiteral("elsewhere/incstmt"));
        QVERIFY(QFile::link(program, link));
        const ProgramRun linked = runProgram(link, xlsx);
        QVERIFY2(linked.exitCode == 0, qPrintable(linked.err));
        QVERIFY(QFileInfo::exists(output));
    }

    // Loaded from its one place: a processor's own subfolder beside it
    // (haswell/, which Qt's loader tries first on a processor with AVX2) is
    // never looked at, whatever it holds.
    void theModuleIsLoadedFromItsOnePlaceOnly() {
        QTemporaryDir root;
        QString modulePath;
        const QString program = installedCopy(root, &modulePath);
        QVERIFY(!program.isEmpty());
        const QString folder = QFileInfo(modulePath).absolutePath();
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(QStringLiteral(GUI_MODULE_PATH), modulePath));
        for (const QString& sub : {QStringLiteral("haswell"), QStringLiteral("x86_64"),
                                   QStringLiteral("glibc-hwcaps/x86-64-v3")}) {
            const QString decoy = folder + u'/' + sub + u'/' + QFileInfo(modulePath).fileName();
            QVERIFY(QDir().mkpath(QFileInfo(decoy).absolutePath()));
            QVERIFY(QFile::copy(QStringLiteral(OTHER_VERSION_MODULE_PATH), decoy));
        }
        const QString output = root.filePath(QStringLiteral("pl.pdf"));
        ProgramRunOptions options;
        const QString logPrefix = root.filePath(QStringLiteral("ld"));
        options.environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        options.environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), logPrefix);
        const ProgramRun r =
            runProgram(program,
                       m_database + QStringList{"--year", "2026", "--month", "12", "--format",
                                                "pdf", "--output", output},
                       options);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFileInfo(output).size() > 0);
        const QStringList modules = openedObjects(logPrefix).filter(QStringLiteral("jaemu-gui"));
        QCOMPARE(modules, QStringList{modulePath});
    }

    // Whatever stands at the module's place and cannot serve: one line
    // naming it, exit status 1, for each command that needs it; the text
    // commands go on without it. A file cut short or a pipe is refused
    // before the system maps it (it would die of SIGBUS, or wait for ever).
    void aModuleThatCannotServeIsOneLine_data() {
        QTest::addColumn<QString>("stand_in"); // what to put there; empty: nothing
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QString()
                                 << QStringLiteral(" is missing; install the program again");
        QTest::newRow("not a library")
            << QStringLiteral("text")
            << QStringLiteral(" is not a shared library; install the program again");
        for (const qint64 size : {qint64(4096), qint64(100 * 1024), qint64(1024 * 1024)})
            QTest::addRow("cut short at %lld bytes", size)
                << QStringLiteral("cut:%1").arg(size)
                << QStringLiteral(" is cut short (%1 bytes of at least ").arg(size);
        QTest::newRow("a pipe") << QStringLiteral("fifo")
                                << QStringLiteral(" is not a regular file; install the program "
                                                  "again");
        QTest::newRow("writable by every user")
            << QStringLiteral("world-writable")
            << QStringLiteral(" may be changed by every user; install the program again");
        if (::geteuid() == 0)
            QTest::newRow("of another user")
                << QStringLiteral("owner:54321")
                << QStringLiteral(" belongs to another user (uid 54321); install the program "
                                  "again");
        QTest::newRow("a library without its entry points")
            << QStringLiteral(WITHOUT_ENTRIES_MODULE_PATH)
            << QStringLiteral(" is not the module of the window, pdf and xlsx; install the "
                              "program again");
        QTest::newRow("a library whose entries are of another kind")
            << QStringLiteral(OTHER_KIND_MODULE_PATH)
            << QStringLiteral(" is not the module of the window, pdf and xlsx; install the "
                              "program again");
        QTest::newRow("of another interface version")
            << QStringLiteral(OTHER_VERSION_MODULE_PATH)
            << QStringLiteral(" is of build \"%1/%2\", not of this program's %1/%3; install "
                              "the program again")
                   .arg(QStringLiteral(JAEMU_VERSION))
                   .arg(GuiModuleInterface::version + 1)
                   .arg(GuiModuleInterface::version);
    }
    void aModuleThatCannotServeIsOneLine() {
        QFETCH(QString, stand_in);
        QFETCH(QString, message);
        QTemporaryDir root;
        QString modulePath;
        const QString program = installedCopy(root, &modulePath);
        QVERIFY(!program.isEmpty());
        if (!stand_in.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(modulePath).absolutePath()));
            const QByteArray path = QFile::encodeName(modulePath);
            if (stand_in == u"text") {
                QFile file(modulePath);
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a library\n") > 0);
            } else if (stand_in.startsWith(u"cut:")) {
                QVERIFY(QFile::copy(QStringLiteral(GUI_MODULE_PATH), modulePath));
                QVERIFY(::truncate(path.constData(), off_t(stand_in.mid(4).toLongLong())) == 0);
            } else if (stand_in == u"fifo") {
                QVERIFY(::mkfifo(path.constData(), 0644) == 0);
            } else if (stand_in == u"world-writable") {
                QVERIFY(QFile::copy(QStringLiteral(GUI_MODULE_PATH), modulePath));
                QVERIFY(::chmod(path.constData(), 0777) == 0);
            } else if (stand_in.startsWith(u"owner:")) {
                QVERIFY(QFile::copy(QStringLiteral(GUI_MODULE_PATH), modulePath));
                QVERIFY(::chown(path.constData(), uid_t(stand_in.mid(6).toUInt()), 0) == 0);
            } else {
                QVERIFY(QFile::copy(stand_in, modulePath));
            }
        }
        const QStringList period = {"--year", "2026", "--month", "12"};
        const QList<QStringList> commands = {
            period + QStringList{"--format", "xlsx", "--output", root.filePath("pl.xlsx")},
            period + QStringList{"--format", "pdf", "--output", root.filePath("pl.pdf")},
            period + QStringList{"--detail", "40201001000", "--output", root.filePath("d.xlsx")},
            // The reconciliation reads the two statements the program does
            // not link, in any format.
            period + QStringList{"--reconcile", "--format", "txt"},
            {}, // the window
        };
        ProgramRunOptions offscreen;
        offscreen.environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                                     QStringLiteral("offscreen"));
        for (const QStringList& command : commands) {
            const ProgramRun r = runProgram(program, m_database + command, offscreen);
            QCOMPARE(r.exitCode, 1);
            QVERIFY2(r.err.contains(message), qPrintable(r.err));
            QVERIFY2(r.err.startsWith(QStringLiteral("incstmt: ")), qPrintable(r.err));
            QCOMPARE(r.err.count(u'\n'), 1);
            QVERIFY(r.out.isEmpty());
        }
        QVERIFY(QDir(root.path()).entryList({"*.xlsx", "*.pdf"}).isEmpty());
        const ProgramRun csv =
            runProgram(program, m_database + period + QStringList{"--format", "csv"});
        QVERIFY2(csv.exitCode == 0, qPrintable(csv.err));
        QVERIFY2(csv.out.contains(QStringLiteral("40201001000,상품매출,1500,0\r\n")),
                 qPrintable(csv.out));
    }
};

QTEST_GUILESS_MAIN(GuiModuleTest)
#include "GuiModuleTest.moc"
