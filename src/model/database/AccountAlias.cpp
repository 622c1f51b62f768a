/*
 * Finds the database URL and where it came from, and reads and checks the alias file on the way.
 * resolve() stops at the first source that has something; a file goes through readFile(), which
 * takes its text from readText() and parses it line by line, and fileWarnings() then looks at the
 * file's mode and owner. The URL stays text in the result, and parsed() turns it into its parts at
 * each call, wording a failure by the source. Nothing is kept between calls, so a changed variable
 * or file counts at the next resolve().
 */
#include "AccountAlias.h"

#include "Error.h"
#include "MessageLanguage.h"
#include "Period.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

#ifndef Q_OS_WIN
// A relative value counts as unset, as the XDG specification asks: with XDG_CONFIG_HOME=conf and
// the home /home/u the result is /home/u/.config.
QString xdgDirectory(const char* variable, const char* fallbackUnderHome) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + u'/' + QLatin1String(fallbackUnderHome);
}
#endif

// A file that holds the alias must not be a file of any size: it is a few
// lines, and a wrong path (a device, a log) must not be read for ever.
constexpr qint64 largestAliasFile = 64 * 1024;

QString readText(const QString& file) {
    const QFileInfo info(file);
    if (info.isDir())
        throw Error::input(translated("AccountAlias", "alias file %1 is a folder").arg(file));
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw Error::input(translated("AccountAlias", "alias file %1 cannot be read: %2")
                               .arg(file, in.errorString()));
    // One byte more than the limit is asked for, so 65536 bytes pass and 65537 are refused without
    // reading on. The bytes read are what counts, since a device has no useful size to ask for
    // beforehand.
    const QByteArray bytes = in.read(largestAliasFile + 1);
    if (in.error() != QFileDevice::NoError)
        throw Error::input(translated("AccountAlias", "alias file %1 cannot be read: %2")
                               .arg(file, in.errorString()));
    if (bytes.size() > largestAliasFile)
        throw Error::input(translated("AccountAlias",
                                      "alias file %1 is larger than %2 KiB; it cannot be an "
                                      "alias file")
                               .arg(file)
                               .arg(largestAliasFile / 1024));
    // Stateless makes a character cut off at the end of the bytes an error, instead of keeping its
    // first bytes for a next call that does not come.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        throw Error::input(translated("AccountAlias", "alias file %1 is not UTF-8 text").arg(file));
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    return text;
}

// Edits (a letter added, left out, changed, or two swapped) that turn
// `a` into `b`, case aside: "Acount" and "ulr" are one from what was meant.
int editsBetween(const QString& a, const QString& b) {
    const QString x = a.toLower(), y = b.toLower();
    const qsizetype n = x.size(), m = y.size();
    // d[i][j] is the number of edits between the first i letters of x and the first j of y. The
    // extra row and column stand for the empty beginning, where the count is simply the letters to
    // add or leave out.
    std::vector<std::vector<int>> d(size_t(n + 1), std::vector<int>(size_t(m + 1)));
    for (qsizetype i = 0; i <= n; ++i)
        d[size_t(i)][0] = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        d[0][size_t(j)] = int(j);
    for (qsizetype i = 1; i <= n; ++i)
        for (qsizetype j = 1; j <= m; ++j) {
            const size_t si = size_t(i), sj = size_t(j);
            const int change = x.at(i - 1) == y.at(j - 1) ? 0 : 1;
            d[si][sj] =
                std::min({d[si - 1][sj] + 1, d[si][sj - 1] + 1, d[si - 1][sj - 1] + change});
            // Two swapped neighbours count as one edit. For "ulr" and "url" the last cell is
            // d[1][1] + 1 = 1, where the three edits above give 2. The test on i and j keeps the
            // indexes two back within the table.
            if (i > 1 && j > 1 && x.at(i - 1) == y.at(j - 2) && x.at(i - 2) == y.at(j - 1))
                d[si][sj] = std::min(d[si][sj], d[si - 2][sj - 2] + 1);
        }
    return d[size_t(n)][size_t(m)];
}

// A name near one we read, but not it: a misspelling that would otherwise
// pass unnoticed, since other sections and keys are left to other tools.
bool looksMisspelt(const QString& written, const QString& meant, int edits) {
    // Distance 0 is the name itself in whatever case, so "ACCOUNT" is no misspelling of "Account",
    // while "Acount" is at distance 1.
    const int distance = editsBetween(written, meant);
    return distance > 0 && distance <= edits;
}

QString unquoted(const QString& value) {
    // The size test keeps a single quote mark from serving as both the opening and the closing
    // one. Quotes inside the value stay as they are.
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

AccountAlias::FileContent AccountAlias::readFile(const QString& file) {
    const QString text = readText(file);
    FileContent content;
    QString section;
    bool urlSeen = false;
    bool companySeen = false;
    bool nameSeen = false;
    bool firstYearSeen = false;
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
            continue;
        // Returns the error for the caller to throw, so the end of the path shows at each call.
        // `n` counts from 0, the line in the message from 1.
        auto refuse = [&](const QString& why) {
            return Error::input(translated("AccountAlias", "alias file %1, line %2: %3")
                                    .arg(file)
                                    .arg(n + 1)
                                    .arg(why));
        };
        if (trimmed.startsWith(u'[')) {
            if (!trimmed.endsWith(u']') || trimmed.size() < 3)
                throw refuse(translated("AccountAlias", "a section is written [Name]"));
            // The name holds for the lines below until the next header. Before the first header it
            // is empty, and a key = value line there is passed over.
            section = trimmed.mid(1, trimmed.size() - 2).trimmed();
            // Two edits are allowed for these seven-letter names. A section that merely comes this
            // close, such as [Accounts], is refused as well, so another tool's section in this
            // file needs a name further off.
            for (const char* known : {name, companySection})
                if (looksMisspelt(section, QLatin1String(known), 2))
                    throw refuse(translated("AccountAlias", "section %1 looks like [%2] "
                                                            "misspelt; write it [%2]")
                                     .arg(quotedInput(QLatin1Char('[') + section + u']'),
                                          QLatin1String(known)));
            if (section.compare(QLatin1String(companySection), Qt::CaseInsensitive) == 0) {
                // Two of them would leave the reader to guess which one the
                // statement's header shows.
                if (companySeen)
                    throw refuse(translated("AccountAlias", "a second [%1] section; give it once")
                                     .arg(QLatin1String(companySection)));
                // [Account], unlike this section, may be opened again further down; `urlSeen` sees
                // to it that both together give one url.
                companySeen = true;
            }
            continue;
        }
        // The first '=' divides the line, so a value may hold more of them: "url =
        // odbc:DRIVER=x;SERVER=y" gives the key "url" and keeps the rest whole.
        const qsizetype equals = line.indexOf(u'=');
        // Catches a line without '=' (-1), one that begins with it (0) and one with blanks before
        // it. This comes before the section is looked at, so lines in other tools' sections must
        // have this form too.
        if (equals <= 0 || line.left(equals).trimmed().isEmpty())
            throw refuse(
                translated("AccountAlias", "expected [Section], key = value or a comment"));
        const QString key = line.left(equals).trimmed();
        // Blanks go before the quotes do, so quotes keep blanks that belong to the value: `name =
        // " A "` gives " A " with both blanks.
        const QString value = unquoted(line.mid(equals + 1).trimmed());
        if (section.compare(QLatin1String(companySection), Qt::CaseInsensitive) == 0) {
            // Called before the value is looked at, so a repeated key is refused even when both
            // values agree.
            const auto once = [&](bool& seen) {
                if (seen)
                    throw refuse(translated("AccountAlias", "[%1] has a second %2")
                                     .arg(QLatin1String(companySection), escapedControls(key)));
                seen = true;
            };
            if (key.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0) {
                once(nameSeen);
                if (const QString problem = CompanyHeader::nameProblem(value); !problem.isEmpty())
                    throw refuse(problem);
                content.company.name = value;
            } else if (key.compare(QLatin1String("first_fiscal_year"), Qt::CaseInsensitive) == 0) {
                once(firstYearSeen);
                content.company.firstFiscalYear = CompanyHeader::parseYear(value);
                if (!content.company.firstFiscalYear)
                    throw refuse(
                        translated("AccountAlias", "first_fiscal_year %1 %2")
                            .arg(quotedInput(value), translated("Period", Period::notAYear)));
                content.company.firstFiscalYearSource =
                    translated("AccountAlias", "alias file %1, line %2").arg(file).arg(n + 1);
            } else {
                // A misspelt key would otherwise leave the header without
                // what the user meant it to show.
                throw refuse(translated("AccountAlias", "[%1] has no key %2; its keys are name and "
                                                        "first_fiscal_year")
                                 .arg(QLatin1String(companySection), quotedInput(key)));
            }
            continue;
        }
        const bool inAccount =
            section.compare(QLatin1String(AccountAlias::name), Qt::CaseInsensitive) == 0;
        // One edit is the limit for so short a key: with two, "uid" would be taken for a misspelt
        // url. Other keys of the section are passed over below.
        if (inAccount && looksMisspelt(key, QStringLiteral("url"), 1))
            throw refuse(translated("AccountAlias", "[%1] has no key %2; did you mean url?")
                             .arg(QLatin1String(name), quotedInput(key)));
        if (!inAccount || key.compare(QLatin1String("url"), Qt::CaseInsensitive) != 0)
            continue;
        if (urlSeen)
            throw refuse(
                translated("AccountAlias", "[%1] has a second url").arg(QLatin1String(name)));
        urlSeen = true;
        content.url = value;
        // Tested after the quotes are taken off, so `url = ""` is refused like `url =`.
        if (content.url.isEmpty())
            throw refuse(translated("AccountAlias", "url is empty"));
    }
    // A file with nothing but a [Company] section ends here too: it describes books without saying
    // where they are.
    if (!urlSeen)
        throw Error::input(translated("AccountAlias", "alias file %1 has no url in section [%2]")
                               .arg(file, QLatin1String(name)));
    return content;
}

// Windows has no XDG folders and no /etc: there the files live in Qt's
// standard locations, the user's under %LOCALAPPDATA% and the machine's
// under %PROGRAMDATA%.
QString AccountAlias::userConfigFile() {
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/jaemu/aliases.ini");
#else
    return xdgDirectory("XDG_CONFIG_HOME", ".config") + QStringLiteral("/jaemu/aliases.ini");
#endif
}

QString AccountAlias::systemConfigFile() {
#ifdef Q_OS_WIN
    // The list begins with the user's own folder, so the last entry is taken for the machine's;
    // the first would name the same file as userConfigFile().
    return QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).constLast() +
           QStringLiteral("/jaemu/aliases.ini");
#else
    return QStringLiteral("/etc/jaemu/aliases.ini");
#endif
}

QString AccountAlias::embeddedDatabasePath() {
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/jaemu/account.db");
#else
    return xdgDirectory("XDG_DATA_HOME", ".local/share") + QStringLiteral("/jaemu/account.db");
#endif
}

AliasResolution AccountAlias::resolve(const QString& commandLineUrl) {
    if (!commandLineUrl.isEmpty())
        return {commandLineUrl, QStringLiteral("--database"), false, {}, {}};
    // A variable that holds nothing but blanks counts as unset, and the search goes on to the
    // files.
    const QString env = qEnvironmentVariable("ACCOUNT_DB").trimmed();
    if (!env.isEmpty())
        return {env, QStringLiteral("ACCOUNT_DB"), false, {}, {}};
    // The two files are not merged: once the user's exists, the system's is not opened, not even
    // for a [Company] section that the user's lacks.
    for (const QString& file : {userConfigFile(), systemConfigFile()}) {
        // A broken link exists as far as the user is concerned.
        const QFileInfo info(file);
        // exists() follows a link and is false when its target is gone. isSymLink() still lets
        // such a file through to readFile(), which throws because it cannot be opened, instead of
        // the search moving on to another database.
        if (!info.exists() && !info.isSymLink())
            continue;
        FileContent content = readFile(file);
        AliasResolution resolution{content.url, file, false, {}, std::move(content.company)};
        // parsed() needs `url` and `source`, so both are set above. A malformed URL in the file
        // throws here already; one from --database or ACCOUNT_DB throws when parsed() is first
        // called.
        resolution.warnings =
            fileWarnings(file, file == systemConfigFile(), resolution.parsed().holdsPassword());
        return resolution;
    }
    return {QStringLiteral("sqlite:") + embeddedDatabasePath(),
            QStringLiteral("embedded default"),
            true,
            {},
            {}};
}

QStringList AccountAlias::fileWarnings(const QString& file, bool systemWide, bool holdsPassword) {
    QStringList warnings;
    // QFileInfo follows links, so the mode and owner judged below are those of the file a link
    // leads to.
    const QFileInfo info(file);
    const QString leaveItOut = translated(
        "AccountAlias",
        "leave the password out and let the login dialog ask for it (PostgreSQL also takes it "
        "from PGPASSWORD or the password file ~/.pgpass)");
    if (holdsPassword && systemWide)
        // Every user who runs the programs must read the machine's file, so
        // it cannot keep a password from any of them.
        warnings << translated("AccountAlias",
                               "alias file %1 holds a password, which a file for every user "
                               "of the machine cannot keep secret; %2")
                        .arg(file, leaveItOut);
    else if (holdsPassword &&
             (info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)))
        warnings << translated("AccountAlias",
                               "alias file %1 holds a password and other users can read "
                               "it; make it readable by you only (chmod 600 %1), or %2")
                        .arg(file, leaveItOut);
#ifndef Q_OS_WIN
    // Whoever may change the file chooses the database whose figures the
    // statements show. (Windows reports no owner or group bits that tell.)
    if (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))
        warnings << translated("AccountAlias",
                               "alias file %1 may be changed by other users; make it "
                               "writable by its owner only (chmod go-w %1)")
                        .arg(file);
    // Root may change any file anyway, so its files raise no warning. The effective user is
    // compared because the system opens files with that identity.
    const uint owner = info.ownerId();
    if (owner != 0 && owner != uint(::geteuid()))
        warnings << translated("AccountAlias",
                               "alias file %1 belongs to another user (uid %2), who chooses "
                               "the database it names; use a file of your own or the "
                               "system's")
                        .arg(file)
                        .arg(owner);
#endif
    return warnings;
}

DatabaseUrl AliasResolution::parsed() const {
    try {
        return DatabaseUrl::parse(url);
    } catch (const Error& e) {
        // `source` decides the wording: what is not matched here or below is taken for the path of
        // an alias file, so a new kind of source needs a branch of its own. These two pass the
        // error on unchanged; the others put the source before the message and set the kind of
        // error anew.
        if (source == QLatin1String("--database") || isEmbeddedDefault)
            throw;
        if (source == QLatin1String("ACCOUNT_DB"))
            throw Error::usage(QStringLiteral("ACCOUNT_DB: ") + e.message());
        throw Error::input(translated("AccountAlias", "alias file %1: ").arg(source) + e.message());
    }
}
