/*
 * Runs a program to its end, waiting at most two minutes, and returns its exit code and both
 * outputs decoded as UTF-8.
 */
#include "ProgramRun.h"

#include <QProcess>

ProgramRun runProgram(const QString& path, const QStringList& arguments,
                      const ProgramRunOptions& options) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("ACCOUNT_DB"));
    // English, as the golden files hold it, unless the test asks for another
    // language.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    // Must come after the changes above, so that a test's own LC_ALL, LANGUAGE or ACCOUNT_DB wins.
    env.insert(options.environment);
    process.setProcessEnvironment(env);
    // With a file set, the returned `out` stays empty.
    if (!options.standardOutputFile.isEmpty())
        process.setStandardOutputFile(options.standardOutputFile);
    process.start(path, arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
