/*
 * Builds a modal form and turns its outcome into an optional login. Callers go through ask(),
 * which creates the dialog, blocks until it closes and reads the fields only after OK. The focus
 * starts in the password field when a user name is supplied, else in the user name field.
 */
#include "LoginDialog.h"

#include "WindowFont.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LoginDialog::LoginDialog(const QString& server, const QString& user,
                         AccountConnection::LoginReason why, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("LoginDialog"));
    setWindowTitle(tr("Database login"));
    setFont(WindowFont::pixels(13));

    auto* reason = new QLabel(reasonText(why), this);
    reason->setObjectName(QStringLiteral("reason"));
    reason->setTextFormat(Qt::PlainText);
    reason->setWordWrap(true);
    // Plain text keeps a server name containing markup characters from being rendered as rich
    // text.
    auto* where = new QLabel(tr("Database: %1").arg(server), this);
    where->setTextFormat(Qt::PlainText);
    m_user = new QLineEdit(user, this);
    m_user->setObjectName(QStringLiteral("user"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);

    auto* fields = new QFormLayout;
    fields->addRow(tr("User name:"), m_user);
    fields->addRow(tr("Password:"), m_password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK accepts without looking at the fields, so either string of the returned login may be
    // empty.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(reason);
    layout->addWidget(where);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    (user.isEmpty() ? m_user : m_password)->setFocus();
}

QString LoginDialog::reasonText(AccountConnection::LoginReason why) {
    // Refused leaves the switch for the return below, which thus also covers any value without a
    // case of its own.
    switch (why) {
    case AccountConnection::LoginReason::PasswordWanted:
        return tr("The database server asks for a password.");
    case AccountConnection::LoginReason::Refused:
        break;
    }
    return tr("The database server did not accept the user name or password. Check them and "
              "try again.");
}

std::optional<AccountConnection::Login> LoginDialog::ask(QWidget* parent, const QString& server,
                                                         const QString& user,
                                                         AccountConnection::LoginReason why) {
    LoginDialog dialog(server, user, why, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The texts must be taken before the password field is cleared; the login's strings keep their
    // content afterwards.
    AccountConnection::Login login{dialog.m_user->text(), dialog.m_password->text()};
    dialog.m_password->clear();
    return login;
}
