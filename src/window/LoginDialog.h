// The small login dialog for a database server that wants a password the
// alias does not give, or refused the one given: it says which, and asks
// for the user name and password, OK and cancel. The password is handed to
// the caller and kept nowhere else.
#pragma once

#include "AccountConnection.h"

#include <QDialog>

class QLineEdit;

class LoginDialog : public QDialog {
    Q_OBJECT

public:
    LoginDialog(const QString& server, const QString& user, AccountConnection::LoginReason why,
                QWidget* parent = nullptr);

    // Runs the dialog; nullopt when cancelled.
    static std::optional<AccountConnection::Login> ask(QWidget* parent, const QString& server,
                                                       const QString& user,
                                                       AccountConnection::LoginReason why);

    // What the dialog says about why it is asking.
    static QString reasonText(AccountConnection::LoginReason why);

private:
    QLineEdit* m_user;
    QLineEdit* m_password;
};
