// The command line shared by the three statement programs.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct ProgramOptions {
    enum class Action { Window, Export, ListBranches, PrintSql, Help, Version };

    Action action = Action::Window;
    QString databaseUrl; // --database, empty when not given
    QString year;        // four digits
    QString month;       // two digits
    int branch = 0;
    QString format;  // txt, csv, json, xlsx, pdf
    QString output;  // file, "-" or empty for standard output
    QString dialect; // for --print-sql, empty for the alias's own

    // Throws UsageError for anything the user typed wrongly. `today` gives
    // the default year and month ("yyyy-MM").
    static ProgramOptions parse(const QStringList& arguments, const QString& today);
    static QString helpText(const QString& program);
};
