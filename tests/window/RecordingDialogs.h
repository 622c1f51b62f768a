// The window's dialogs for tests: every call is recorded with the text it
// showed, the control that had the focus and whether the hourglass was up,
// and answered at once, so that no test waits for a user.
#pragma once

#include "WindowDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <vector>

struct DialogCall {
    QString kind; // warning, message, error, workbook, preview, detail, export, login
    QString text;
    bool waitCursor = false;
};

class RecordingDialogs : public WindowDialogs {
public:
    std::vector<DialogCall> calls;
    std::vector<StatementTable> previews;
    std::vector<LineDetail> details;
    QString workbookAnswer; // what the save dialog returns; empty: cancelled
    QString suggestedWorkbook;
    QString exportAnswer; // what the drill-down's save dialog returns
    QString suggestedExport;
    std::optional<AccountConnection::Login> loginAnswer;
    bool acceptSuggestions = false; // the save dialogs answer with the path they suggest

    void warning(QWidget*, const QString& message) override { record("warning", message); }
    void message(QWidget*, const QString& message) override { record("message", message); }
    void error(QWidget*, const QString& message) override { record("error", message); }
    QString workbookPath(QWidget*, const QString& suggestedPath) override {
        record("workbook", suggestedPath);
        suggestedWorkbook = suggestedPath;
        return acceptSuggestions ? suggestedPath : workbookAnswer;
    }
    void preview(QWidget*, const StatementTable& table) override {
        record("preview", table.title());
        previews.push_back(table);
    }
    void lineDetail(QWidget*, LineDetail detail) override {
        record("detail", detail.line.code);
        details.push_back(std::move(detail));
    }
    std::vector<StatementsReconciled> reconciliations;
    void reconciliation(QWidget*, const StatementsReconciled& reconciled,
                        const StatementDescriptor&) override {
        record("reconciliation", QStringLiteral("%1 %2")
                                     .arg(reconciled.balance.branchText)
                                     .arg(reconciled.disagreements()));
        reconciliations.push_back(reconciled);
    }
    QString exportPath(QWidget*, const QString& suggestedPath) override {
        record("export", suggestedPath);
        suggestedExport = suggestedPath;
        return acceptSuggestions ? suggestedPath : exportAnswer;
    }
    std::vector<AccountConnection::LoginReason> loginReasons;
    std::optional<AccountConnection::Login> login(QWidget*, const QString& server, const QString&,
                                                  AccountConnection::LoginReason why) override {
        record("login", server);
        loginReasons.push_back(why);
        return loginAnswer;
    }

    // "warning: text" a call, for comparing and for failure messages.
    QStringList log() const {
        QStringList lines;
        for (const DialogCall& call : calls)
            lines << call.kind + QStringLiteral(": ") + call.text;
        return lines;
    }

private:
    void record(const char* kind, const QString& text) {
        calls.push_back(
            {QString::fromLatin1(kind), text, QApplication::overrideCursor() != nullptr});
    }
};
