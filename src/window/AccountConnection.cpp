#include "AccountConnection.h"

#include "AccountAlias.h"
#include "Error.h"

AccountConnection::AccountConnection(QString commandLineUrl, LoginPrompt prompt, Opener opener)
    : m_commandLineUrl(std::move(commandLineUrl)), m_prompt(std::move(prompt)),
      m_opener(std::move(opener)) {
    if (!m_opener)
        m_opener = [](const DatabaseUrl& url, const QString& source) {
            return std::make_unique<Connection>(url, source);
        };
}

AccountConnection::~AccountConnection() = default;

bool AccountConnection::isLoginRefusal(const Error& error) {
    return error.kind() == Error::Kind::Database && error.authenticationFailed();
}

Connection& AccountConnection::get() {
    if (m_connection)
        return *m_connection;
    const AliasResolution alias = AccountAlias::resolve(m_commandLineUrl);
    DatabaseUrl url = DatabaseUrl::parse(alias.url);
    for (;;) {
        try {
            m_connection = m_opener(url, alias.source);
            return *m_connection;
        } catch (const Error& refusal) {
            // Only a server login has a password to ask for; SQLite files
            // and ODBC data sources carry their own.
            if (url.engine() != DatabaseUrl::Engine::PostgreSQL || !m_prompt ||
                !isLoginRefusal(refusal))
                throw;
            // The prompt names the server without the password just refused.
            const std::optional<Login> login =
                m_prompt(url.withLogin(url.user(), {}).redacted(), url.user());
            if (!login)
                throw;
            url = url.withLogin(login->user, login->password);
        }
    }
}

void AccountConnection::dropIfBroken() {
    if (!m_connection)
        return;
    try {
        m_connection->select(QStringLiteral("SELECT 1"), {}, QStringLiteral("checking"));
    } catch (const Error&) {
        m_connection.reset();
    }
}
