#include "DatabaseUrl.h"
#include "MessageLanguage.h"

#include "Error.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString postgresForm =
    QStringLiteral("postgresql://[user@]host[:port]/dbname[?option=value&...]");

// Parts of the connection that the URL says in its own place; taking them
// from the query as well would leave two answers to one question.
const QStringList keywordsOfTheUrlItself = {QStringLiteral("host"), QStringLiteral("hostaddr"),
                                            QStringLiteral("port"), QStringLiteral("dbname"),
                                            QStringLiteral("user"), QStringLiteral("password")};

bool isSecretPostgresOption(const QString& keyword) {
    return keyword == QLatin1String("sslpassword");
}

QList<DatabaseUrl::Option> optionsFromQuery(const QUrl& url) {
    QList<DatabaseUrl::Option> options;
    if (!url.hasQuery())
        return options;
    static const QRegularExpression keywordForm(QStringLiteral("^[a-z_]+$"));
    const QUrlQuery query(url);
    for (const auto& [keyword, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (!keywordForm.match(keyword).hasMatch())
            throw Error::usage(
                translated("DatabaseUrl", "database URL option %1 is not a libpq connection option")
                    .arg(quotedInput(keyword)));
        if (keywordsOfTheUrlItself.contains(keyword))
            throw Error::usage(
                keyword == QLatin1String("password")
                    ? QStringLiteral("database URL option \"password\" is not taken: give the "
                                     "password as user:password@, in libpq's password file or "
                                     "in the login dialog")
                    : QStringLiteral("database URL option \"%1\" is not taken: write it in the "
                                     "URL itself, %2")
                          .arg(keyword, postgresForm));
        for (const DatabaseUrl::Option& earlier : options)
            if (earlier.first == keyword)
                throw Error::usage(
                    translated("DatabaseUrl", "database URL option \"%1\" is given twice")
                        .arg(keyword));
        // Qt hands the options to libpq as one text in which it turns every
        // ';' into a blank: such a value cannot arrive as written.
        if (value.contains(u';'))
            throw Error::usage(
                translated("DatabaseUrl",
                           "database URL option \"%1\" has a ';' in its value, which the "
                           "PostgreSQL driver cannot pass on")
                    .arg(keyword));
        options.append({keyword, value});
    }
    return options;
}

} // namespace

DatabaseUrl DatabaseUrl::parse(const QString& text) {
    DatabaseUrl url;
    if (text.startsWith(QLatin1String("sqlite:"))) {
        url.m_engine = Engine::SQLite;
        url.m_path = text.mid(7);
        if (url.m_path.startsWith(QLatin1String("//")))
            url.m_path = url.m_path.mid(2);
        if (url.m_path.isEmpty())
            throw Error::usage(translated("DatabaseUrl", "database URL \"sqlite:\" names no file"));
        return url;
    }
    if (text.startsWith(QLatin1String("odbc:"))) {
        url.m_engine = Engine::Odbc;
        url.m_odbc = text.mid(5);
        if (url.m_odbc.trimmed().isEmpty())
            throw Error::usage(
                translated("DatabaseUrl", "database URL \"odbc:\" has no connection string"));
        return url;
    }
    if (text.startsWith(QLatin1String("postgresql://")) ||
        text.startsWith(QLatin1String("postgres://"))) {
        url.m_engine = Engine::PostgreSQL;
        const QUrl parsed(text, QUrl::StrictMode);
        const QString database = parsed.path(QUrl::FullyDecoded).mid(1);
        if (!parsed.isValid() || parsed.host().isEmpty() || database.isEmpty() ||
            database.contains(u'/') || parsed.hasFragment())
            throw Error::usage(
                translated("DatabaseUrl", "database URL is not of the form %1").arg(postgresForm));
        url.m_host = parsed.host();
        url.m_port = parsed.port(-1);
        url.m_user = parsed.userName(QUrl::FullyDecoded);
        url.m_password = parsed.password(QUrl::FullyDecoded);
        url.m_database = database;
        url.m_options = optionsFromQuery(parsed);
        return url;
    }
    throw Error::usage(
        translated("DatabaseUrl", "database URL must begin with sqlite:, postgresql:// or odbc:"));
}

std::optional<SqlDialect> DatabaseUrl::dialectFromScheme() const {
    switch (m_engine) {
    case Engine::SQLite:
        return SqlDialect::SQLite;
    case Engine::PostgreSQL:
        return SqlDialect::PostgreSQL;
    case Engine::Odbc:
        break;
    }
    return std::nullopt;
}

QString DatabaseUrl::driverName() const {
    switch (m_engine) {
    case Engine::SQLite:
        return QStringLiteral("QSQLITE");
    case Engine::PostgreSQL:
        return QStringLiteral("QPSQL");
    case Engine::Odbc:
        return QStringLiteral("QODBC");
    }
    return {};
}

bool DatabaseUrl::holdsPassword() const {
    switch (m_engine) {
    case Engine::SQLite:
        return false;
    case Engine::PostgreSQL:
        if (!m_password.isEmpty())
            return true;
        for (const Option& option : m_options)
            if (isSecretPostgresOption(option.first) && !option.second.isEmpty())
                return true;
        return false;
    case Engine::Odbc:
        for (const auto& [keyword, value] : OdbcConnectionString::split(m_odbc))
            if (OdbcConnectionString::isSecretKeyword(keyword) && !value.trimmed().isEmpty())
                return true;
        return false;
    }
    return false;
}

DatabaseUrl::ServerAddress DatabaseUrl::serverAddress() const {
    ServerAddress address;
    if (m_engine == Engine::PostgreSQL) {
        address.host = m_host;
        if (m_port >= 0)
            address.port = QString::number(m_port);
        return address;
    }
    if (m_engine != Engine::Odbc)
        return address;
    auto value = [](QString v) {
        v = v.trimmed();
        if (v.startsWith(u'{') && v.endsWith(u'}'))
            v = v.mid(1, v.size() - 2).replace(QStringLiteral("}}"), QStringLiteral("}"));
        return v;
    };
    for (const auto& [written, raw] : OdbcConnectionString::split(m_odbc)) {
        const QString keyword = written.trimmed().toLower();
        // SQL Server's drivers: SERVER=[tcp:]host[\instance][,port]; FreeTDS
        // and psqlODBC also take the port on its own.
        if (keyword == u"server" || keyword == u"servername" || keyword == u"address" ||
            keyword == u"addr" || keyword == u"host") {
            QString server = value(raw);
            if (server.startsWith(QLatin1String("tcp:"), Qt::CaseInsensitive))
                server.remove(0, 4);
            if (const qsizetype comma = server.indexOf(u','); comma >= 0) {
                address.port = server.mid(comma + 1).trimmed();
                server.truncate(comma);
            }
            address.host = server.trimmed();
        } else if (keyword == u"port") {
            address.port = value(raw);
        } else if (keyword == u"dsn") {
            address.dataSource = value(raw);
        }
    }
    return address;
}

QString DatabaseUrl::redacted() const {
    switch (m_engine) {
    case Engine::SQLite:
        return QStringLiteral("sqlite:") + m_path;
    case Engine::Odbc: {
        // A password with a ';' that is not in braces is cut there: the
        // pieces after it (words without '=') are the password's too.
        QList<OdbcConnectionString::Attribute> attributes;
        bool inSecret = false;
        for (auto [keyword, value] : OdbcConnectionString::split(m_odbc)) {
            if (inSecret && value.isNull())
                continue;
            inSecret = OdbcConnectionString::isSecretKeyword(keyword) && !value.isNull();
            if (inSecret)
                value = QStringLiteral("***");
            attributes.append({keyword, value});
        }
        return QStringLiteral("odbc:") + OdbcConnectionString::join(attributes);
    }
    case Engine::PostgreSQL: {
        QString s = QStringLiteral("postgresql://");
        if (!m_user.isEmpty() || !m_password.isEmpty())
            s += m_user + (m_password.isEmpty() ? QString() : QStringLiteral(":***")) + u'@';
        s += m_host;
        if (m_port >= 0)
            s += u':' + QString::number(m_port);
        s += u'/' + m_database;
        QStringList options;
        for (const auto& [keyword, value] : m_options)
            options << keyword + u'=' +
                           (isSecretPostgresOption(keyword) ? QStringLiteral("***") : value);
        if (!options.isEmpty())
            s += u'?' + options.join(u'&');
        return s;
    }
    }
    return {};
}

namespace OdbcConnectionString {

QList<Attribute> split(const QString& text) {
    QList<Attribute> attributes;
    QString key, value;
    bool inValue = false, inBraces = false, valueStarted = false;
    auto finish = [&] {
        attributes.append({key, inValue ? value : QString()});
        key.clear();
        value.clear();
        inValue = inBraces = valueStarted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inBraces) {
            value += c;
            if (c == u'}') {
                if (i + 1 < text.size() && text.at(i + 1) == u'}')
                    value += text.at(++i);
                else
                    inBraces = false;
            }
            continue;
        }
        if (c == u';') {
            finish();
            continue;
        }
        if (!inValue) {
            if (c == u'=') {
                inValue = true;
                value = QLatin1String(""); // present, if empty
            } else {
                key += c;
            }
            continue;
        }
        if (!valueStarted && c == u'{')
            inBraces = true;
        if (!c.isSpace())
            valueStarted = true;
        value += c;
    }
    if (!key.isEmpty() || inValue)
        finish();
    return attributes;
}

QString join(const QList<Attribute>& attributes) {
    QStringList parts;
    for (const auto& [keyword, value] : attributes)
        parts << (value.isNull() ? keyword : keyword + u'=' + value);
    return parts.join(u';');
}

QString quoted(const QString& value) {
    // Plain where that is safe: some drivers (psqlODBC for UID) take braces
    // as part of the value.
    const bool plain = !value.isEmpty() && !value.contains(u';') && !value.contains(u'{') &&
                       !value.contains(u'}') && !value.front().isSpace() && !value.back().isSpace();
    if (plain)
        return value;
    QString inner = value;
    inner.replace(u'}', QStringLiteral("}}"));
    return u'{' + inner + u'}';
}

bool isSecretKeyword(const QString& keyword) {
    const QString k = keyword.trimmed();
    return k.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0 ||
           k.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0;
}

QString withCredentials(const QString& text, const QString& user, const QString& password) {
    QList<Attribute> kept;
    for (const Attribute& attribute : split(text)) {
        const QString k = attribute.first.trimmed();
        const bool credential = isSecretKeyword(k) ||
                                k.compare(QLatin1String("UID"), Qt::CaseInsensitive) == 0 ||
                                k.compare(QLatin1String("User"), Qt::CaseInsensitive) == 0;
        if (!credential && !(k.isEmpty() && attribute.second.isNull()))
            kept.append(attribute);
    }
    kept.append({QStringLiteral("UID"), quoted(user)});
    kept.append({QStringLiteral("PWD"), quoted(password)});
    return join(kept);
}

} // namespace OdbcConnectionString

QString maskSecrets(const QString& text) {
    // scheme://user:secret@host
    static const QRegularExpression userInfo(
        QStringLiteral(R"(([A-Za-z][A-Za-z0-9+.-]*://[^\s/@:]*):[^\s/@]*@)"));
    // PWD=..., Password=..., password='...', sslpassword=...: a value in
    // braces (ODBC), in quotes (libpq) or plain up to the next ';'.
    static const QRegularExpression keyValue(
        QStringLiteral(
            R"(((?<![A-Za-z0-9_])(?:pwd|password|sslpassword)\s*=\s*)(\{(?:[^}]|\}\})*\}?|'(?:[^'\\]|\\.)*'?|[^;\r\n]*))"),
        QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    masked.replace(userInfo, QStringLiteral("\\1:***@"));
    masked.replace(keyValue, QStringLiteral("\\1***"));
    return masked;
}
