/*
 * Opens the database connection on demand and keeps it. get() resolves the alias, tries the opener
 * and, after a login refusal, prompts and tries again until a connection opens or an error leaves
 * the loop. The URL and source that worked are stored, so that openAnother() can repeat the
 * opening without a prompt. dropIfBroken() clears the connection, which makes the next get() start
 * over from the alias.
 */
#include "AccountConnection.h"

#include "AccountAlias.h"
#include "Error.h"
#include "MessageLanguage.h"

AccountConnection::AccountConnection(QString commandLineUrl, LoginPrompt prompt, Opener opener)
    : m_commandLineUrl(std::move(commandLineUrl)), m_prompt(std::move(prompt)),
      m_opener(std::move(opener)) {
    // Filled in here so that get() and openAnother() can call the opener without testing it.
    if (!m_opener)
        m_opener = [](const DatabaseUrl& url, const QString& source) {
            return std::make_unique<Connection>(url, source);
        };
}

AccountConnection::~AccountConnection() = default;

bool AccountConnection::isLoginRefusal(const Error& error) {
    return error.kind() == Error::Kind::Database && error.authenticationFailed();
}

bool AccountConnection::asksForLogin(const DatabaseUrl& url) {
    return url.engine() == DatabaseUrl::Engine::PostgreSQL ||
           url.engine() == DatabaseUrl::Engine::Odbc;
}

DatabaseUrl AccountConnection::withLogin(const DatabaseUrl& url, const Login& login) {
    if (url.engine() != DatabaseUrl::Engine::Odbc)
        return url.withLogin(login.user, login.password);
    // In the connection string, braced where they need it, in place of any
    // UID and PWD it held.
    return DatabaseUrl::parse(QStringLiteral("odbc:") +
                              OdbcConnectionString::withCredentials(url.odbcConnectionString(),
                                                                    login.user, login.password));
}

QString AccountConnection::serverOf(const DatabaseUrl& url) {
    if (url.engine() != DatabaseUrl::Engine::Odbc)
        return url.withLogin(url.user(), {}).redacted();
    // Secret attributes are dropped whole, keyword and value, and the others keep their order.
    QList<OdbcConnectionString::Attribute> kept;
    for (const OdbcConnectionString::Attribute& attribute :
         OdbcConnectionString::split(url.odbcConnectionString()))
        if (!OdbcConnectionString::isSecretKeyword(attribute.first))
            kept << attribute;
    return QStringLiteral("odbc:") + OdbcConnectionString::join(kept);
}

QString AccountConnection::userOf(const DatabaseUrl& url) {
    if (url.engine() != DatabaseUrl::Engine::Odbc)
        return url.user();
    // A braced value loses its outer braces and has its doubled closing braces halved: {a}}b}
    // gives a}b. An unbraced value is only trimmed.
    QString user;
    for (const auto& [keyword, value] : OdbcConnectionString::split(url.odbcConnectionString()))
        if (keyword.trimmed().compare(QLatin1String("UID"), Qt::CaseInsensitive) == 0 ||
            keyword.trimmed().compare(QLatin1String("User"), Qt::CaseInsensitive) == 0)
            user = value.startsWith(u'{') && value.endsWith(u'}')
                       ? value.mid(1, value.size() - 2)
                             .replace(QStringLiteral("}}"), QStringLiteral("}"))
                       : value.trimmed();
    return user;
}

Connection& AccountConnection::get() {
    if (m_connection)
        return *m_connection;
    const AliasResolution alias = AccountAlias::resolve(m_commandLineUrl);
    const DatabaseUrl given = DatabaseUrl::parse(alias.url);
    // Changes with each login typed, while `given` stays as the alias had it.
    DatabaseUrl url = given;
    bool passwordGiven = given.holdsPassword();
    for (;;) {
        try {
            m_connection = m_opener(url, alias.source);
            // Reached only when the opener did not throw, so these members describe a connection
            // that really opened.
            m_openedUrl = url;
            m_openedSource = alias.source;
            m_company = alias.company;
            return *m_connection;
        } catch (const Error& refusal) {
            // Only a server login has a password to ask for; SQLite files
            // carry none.
            if (!asksForLogin(url) || !m_prompt || !isLoginRefusal(refusal))
                throw;
            // A password from libpq's environment or password file is not
            // in the URL; the server's words say whether one came.
            const QString said = refusal.message();
            // The wording only selects the reason shown in the prompt; whether to prompt at all
            // was decided above.
            if (said.contains(QLatin1String("password authentication failed"),
                              Qt::CaseInsensitive) ||
                said.contains(QLatin1String("Login failed"), Qt::CaseInsensitive))
                passwordGiven = true;
            // The prompt names the server without the password just refused.
            const std::optional<Login> login =
                m_prompt(serverOf(given), userOf(url),
                         passwordGiven ? LoginReason::Refused : LoginReason::PasswordWanted);
            // The refusal's advice is the command line's (PGPASSWORD, the
            // connection string); here the window itself asks again.
            if (!login)
                throw Error::database(translated("AccountConnection",
                                                 "the login to %1 was cancelled; press 실행 to "
                                                 "give the user name and password again")
                                          .arg(serverOf(given)),
                                      refusal.cause());
            // Built from `given`, so a new login replaces the refused one. The next prompt offers
            // the user name just typed, because userOf() reads `url`.
            url = withLogin(given, *login);
            passwordGiven = true;
        }
    }
}

std::unique_ptr<Connection> AccountConnection::openAnother() const {
    // A refusal here goes straight to the caller. The members are read without a lock, so get()
    // must not be running at the same time.
    return m_opener(m_openedUrl, m_openedSource);
}

void AccountConnection::dropIfBroken() {
    if (!m_connection)
        return;
    try {
        // A trivial query tells a failed command from a lost connection: if it succeeds, the
        // connection stays.
        m_connection->select(QStringLiteral("SELECT 1"), {}, QStringLiteral("checking"));
    } catch (const Error&) {
        // References obtained from get() dangle from here on.
        m_connection.reset();
    }
}
