// Resolves the database alias "Account" to a URL. First hit wins:
// --database on the command line, $ACCOUNT_DB, [Account] url= in the user's
// then the system's aliases.ini, and finally the embedded SQLite file.
//
// The alias file is read here, not by QSettings: a SQL Server URL holds ';'
// and ',' (odbc:DRIVER={FreeTDS};SERVER=host,1433;...), which QSettings
// takes for a comment and a list. A line is "[Section]", "key = value", a
// comment beginning with ';' or '#', or blank; a value is the rest of its
// line as written, blanks around it aside (a value written wholly in double
// quotes loses those two quotes).
//
// The same file may describe the company whose books [Account] names, for
// the statement's header:
//   [Company]
//   name = 주식회사 재무
//   first_fiscal_year = 2022
// Both keys may be left out; the section, and each key, is given once.
#pragma once

#include "CompanyHeader.h"
#include "DatabaseUrl.h"

#include <QString>
#include <QStringList>

struct AliasResolution {
    QString url;
    QString source; // where the URL came from, for messages
    bool isEmbeddedDefault = false;
    QStringList warnings; // for standard error: an alias file others can read, say
    // The [Company] section of the alias file that gave the URL; empty when
    // the URL came from elsewhere, since the file then describes other books.
    CompanyHeader company;

    // The URL parsed. Throws Error naming the source: usage for --database
    // and ACCOUNT_DB, input for an alias file.
    DatabaseUrl parsed() const;
};

class AccountAlias {
public:
    static constexpr const char* name = "Account";
    static constexpr const char* companySection = "Company";

    // `commandLineUrl` is empty when no --database was given. An alias file
    // that exists is used or refused, never passed over: one that cannot be
    // read or parsed, or has no url in [Account], throws Error (input)
    // naming the file. Does not connect.
    static AliasResolution resolve(const QString& commandLineUrl);

    // What an alias file holds: the url of [Account] and the [Company]
    // section.
    struct FileContent {
        QString url;
        CompanyHeader company;
    };
    // `file`, which must exist, read as a whole; throws Error (input) as
    // resolve does, and for a [Company] section given twice, a key of it
    // given twice or unknown, a name that is empty, longer than
    // CompanyHeader::longestName or holds a control character, and a
    // first_fiscal_year that is not a year of four digits.
    static FileContent readFile(const QString& file);
    // What to tell the user about the alias file `file` from which the URL
    // came: a password that others can read (every user, in the machine's
    // file), a file that others may change or that belongs to another user
    // than root or the reader. One line each; empty when nothing.
    static QStringList fileWarnings(const QString& file, bool systemWide, bool holdsPassword);

    // On Windows: %LOCALAPPDATA%\jaemu\aliases.ini, %PROGRAMDATA%\jaemu\aliases.ini
    // and %LOCALAPPDATA%\jaemu\account.db (Qt's standard locations).
    static QString userConfigFile();       // $XDG_CONFIG_HOME/jaemu/aliases.ini
    static QString systemConfigFile();     // /etc/jaemu/aliases.ini
    static QString embeddedDatabasePath(); // $XDG_DATA_HOME/jaemu/account.db
};
