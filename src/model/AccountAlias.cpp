/*
 * Finds the URL of the account database by trying the command line, the environment and two ini
 * files in turn. An empty string means "not set here" at each stage, and the embedded SQLite path
 * ends the search, so resolve returns a non-empty URL together with its source.
 */
#include "AccountAlias.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// A relative value counts as unset: XDG_CONFIG_HOME=conf still gives the .config folder under the
// home directory.
QString xdgDirectory(const char* variable, const char* fallbackUnderHome) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + u'/' + QLatin1String(fallbackUnderHome);
}

QString urlFromIni(const QString& file) {
    if (!QFileInfo::exists(file))
        return {};
    // In QSettings, "Account/url" is the key url in the section [Account].
    QSettings ini(file, QSettings::IniFormat);
    return ini.value(QStringLiteral("Account/url")).toString().trimmed();
}

} // namespace

QString AccountAlias::userConfigFile() {
    return xdgDirectory("XDG_CONFIG_HOME", ".config") + QStringLiteral("/jaemu/aliases.ini");
}

QString AccountAlias::systemConfigFile() {
    return QStringLiteral("/etc/jaemu/aliases.ini");
}

QString AccountAlias::embeddedDatabasePath() {
    return xdgDirectory("XDG_DATA_HOME", ".local/share") + QStringLiteral("/jaemu/account.db");
}

AliasResolution AccountAlias::resolve(const QString& commandLineUrl) {
    if (!commandLineUrl.isEmpty())
        return {commandLineUrl, QStringLiteral("--database"), false};
    const QString env = qEnvironmentVariable("ACCOUNT_DB").trimmed();
    if (!env.isEmpty())
        return {env, QStringLiteral("ACCOUNT_DB"), false};
    for (const QString& file : {userConfigFile(), systemConfigFile()}) {
        const QString url = urlFromIni(file);
        if (!url.isEmpty())
            return {url, file, false};
    }
    return {QStringLiteral("sqlite:") + embeddedDatabasePath(), QStringLiteral("embedded default"),
            true};
}
