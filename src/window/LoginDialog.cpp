#include "LoginDialog.h"

#include "WindowFont.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LoginDialog::LoginDialog(const QString& server, const QString& user, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("LoginDialog"));
    setWindowTitle(QStringLiteral("데이터베이스 로그인"));
    setFont(WindowFont::pixels(13));

    auto* where = new QLabel(QStringLiteral("데이터베이스: %1").arg(server), this);
    where->setTextFormat(Qt::PlainText);
    m_user = new QLineEdit(user, this);
    m_user->setObjectName(QStringLiteral("user"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("사용자 이름:"), m_user);
    fields->addRow(QStringLiteral("암호:"), m_password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("확인"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("취소"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(where);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    (user.isEmpty() ? m_user : m_password)->setFocus();
}

std::optional<AccountConnection::Login> LoginDialog::ask(QWidget* parent, const QString& server,
                                                         const QString& user) {
    LoginDialog dialog(server, user, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    AccountConnection::Login login{dialog.m_user->text(), dialog.m_password->text()};
    dialog.m_password->clear();
    return login;
}
