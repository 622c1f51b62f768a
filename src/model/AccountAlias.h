// Resolves the database alias "Account" to a URL. First hit wins:
// --database on the command line, $ACCOUNT_DB, [Account] url= in the user's
// then the system's aliases.ini, and finally the embedded SQLite file.
#pragma once

#include <QString>

struct AliasResolution {
    QString url;
    QString source; // where the URL came from, for messages
    bool isEmbeddedDefault = false;
};

class AccountAlias {
public:
    static constexpr const char* name = "Account";

    // `commandLineUrl` is empty when no --database was given. Does not
    // check the URL (DatabaseUrl::parse does) and never throws.
    static AliasResolution resolve(const QString& commandLineUrl);

    static QString userConfigFile();       // $XDG_CONFIG_HOME/jaemu/aliases.ini
    static QString systemConfigFile();     // /etc/jaemu/aliases.ini
    static QString embeddedDatabasePath(); // $XDG_DATA_HOME/jaemu/account.db
};
