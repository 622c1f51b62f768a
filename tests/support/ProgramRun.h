// Runs one of our programs as a user would, without the alias variable of
// the developer's environment, and collects what it said.
#pragma once

#include <QString>
#include <QStringList>

struct ProgramRun {
    int exitCode; // -1 when the program crashed
    QString out;
    QString err;
};

ProgramRun runProgram(const QString& path, const QStringList& arguments);
