// Every dialog the statement window shows goes through here: its messages,
// the error box, the save dialogs, the print preview, the drill-down list
// and the login. The
// window owns one; the programs use the standard dialogs, and the tests a
// recorder that answers at once, so that nothing waits for a user.
#pragma once

#include "AccountConnection.h"
#include "LineDetail.h"
#include "SaveFolder.h"
#include "StatementLinks.h"
#include "StatementTable.h"

#include <QString>
#include <optional>

class QWidget;

class WindowDialogs {
public:
    virtual ~WindowDialogs() = default;

    // Where the save dialogs start, one for the window and its journal lists.
    SaveFolder saveFolder;

    // The warning dialog with one OK button: a wrong selection, printing or
    // saving before a Run.
    virtual void warning(QWidget* parent, const QString& message) = 0;
    // The plain message box with one OK button: a refused key.
    virtual void message(QWidget* parent, const QString& message) = 0;
    // The standard error box with the failure's message.
    virtual void error(QWidget* parent, const QString& message) = 0;
    // Where to save the workbook, starting from `suggestedPath`; empty when
    // the user cancels.
    virtual QString workbookPath(QWidget* parent, const QString& suggestedPath) = 0;
    // The print preview of `table`; returns when the preview is closed.
    virtual void preview(QWidget* parent, const StatementTable& table) = 0;
    // The drill-down list of one line; returns when it is closed. The list
    // asks through these same dialogs where to save it. The detail is moved
    // in: the list keeps the one copy of its journal lines.
    virtual void lineDetail(QWidget* parent, LineDetail detail) = 0;
    // The reconciliation list of the three statements (재무제표 대사);
    // returns when it is closed. `program` is the window's statement.
    virtual void reconciliation(QWidget* parent, const StatementsReconciled& reconciled,
                                const StatementDescriptor& program) = 0;
    // Where to save an export of the drill-down list, starting from
    // `suggestedPath`, whose suffix (csv, xlsx) says the kind of file;
    // empty when the user cancels.
    virtual QString exportPath(QWidget* parent, const QString& suggestedPath) = 0;
    // A login for a server that wants a password or refused the one given,
    // saying which; nullopt when cancelled.
    virtual std::optional<AccountConnection::Login> login(QWidget* parent, const QString& server,
                                                          const QString& user,
                                                          AccountConnection::LoginReason why) = 0;
};
