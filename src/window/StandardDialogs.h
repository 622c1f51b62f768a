// The dialogs of the statement window as the users see them: Qt's message
// boxes and save dialog, the report's print preview and our login dialog.
#pragma once

#include "WindowDialogs.h"

class StandardDialogs : public WindowDialogs {
public:
    void warning(QWidget* parent, const QString& message) override;
    void message(QWidget* parent, const QString& message) override;
    void error(QWidget* parent, const QString& message) override;
    QString workbookPath(QWidget* parent, const QString& suggestedPath) override;
    void preview(QWidget* parent, const StatementTable& table) override;
    void lineDetail(QWidget* parent, LineDetail detail) override;
    void reconciliation(QWidget* parent, const StatementsReconciled& reconciled,
                        const StatementDescriptor& program) override;
    QString exportPath(QWidget* parent, const QString& suggestedPath) override;
    std::optional<AccountConnection::Login> login(QWidget* parent, const QString& server,
                                                  const QString& user,
                                                  AccountConnection::LoginReason why) override;
};
