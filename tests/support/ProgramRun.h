// Runs one of our programs as a user would, without the alias variable of
// the developer's environment and in the C locale (English messages) unless
// the test's environment names another, and collects what it said.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProgramRun {
    int exitCode; // -1 when the program crashed
    QString out;
    QString err;
};

struct ProgramRunOptions {
    QString standardOutputFile;           // instead of a pipe, e.g. /dev/full
    QProcessEnvironment environment = {}; // added to the inherited one
};

ProgramRun runProgram(const QString& path, const QStringList& arguments,
                      const ProgramRunOptions& options = {});
