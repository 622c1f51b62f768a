#include "StandardDialogs.h"

#include "ReconciliationDialog.h"

#include "LineDetailDialog.h"
#include "LoginDialog.h"
#include "ReportPreview.h"
#include "XlsxWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// A box is titled as the window it stands over (손익 계산서 입니다.), in
// the window's language, as the busy window is; the program's name only
// where there is no window.
QString boxTitle(const QWidget* parent) {
    const QString title = parent ? parent->window()->windowTitle() : QString();
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

} // namespace

void StandardDialogs::warning(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, QCoreApplication::translate("StandardDialogs", "Warning"),
                         message);
}

void StandardDialogs::message(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::NoIcon, boxTitle(parent), message, QMessageBox::Ok, parent);
    box.exec();
}

void StandardDialogs::error(QWidget* parent, const QString& message) {
    // What failed is said in the words of the database layer, which are
    // English; the box says in the window's language that something went
    // wrong, with those words below.
    QMessageBox box(QMessageBox::Critical, boxTitle(parent),
                    QCoreApplication::translate("StandardDialogs", "An error occurred."),
                    QMessageBox::Ok, parent);
    box.setInformativeText(message);
    box.exec();
}

QString StandardDialogs::workbookPath(QWidget* parent, const QString& suggestedPath) {
    QFileDialog dialog(parent, QStringLiteral("엑셀 파일로 저장"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Excel 통합 문서 (*.xlsx)"));
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void StandardDialogs::preview(QWidget* parent, const StatementTable& table) {
    // A print to a PDF file starts where the Excel button's save does, with
    // the same name, so that one month's print does not overwrite another's.
    QString name = XlsxWriter::suggestedFileName(table);
    name.chop(QStringLiteral(".xlsx").size());
    const QString printed = ReportPreview::exec(
        parent, table, QDir(saveFolder.path()).filePath(name + QStringLiteral(".pdf")));
    if (!printed.isEmpty())
        saveFolder.remember(printed);
}

void StandardDialogs::lineDetail(QWidget* parent, LineDetail detail) {
    LineDetailDialog dialog(std::move(detail), *this, parent);
    dialog.exec();
}

void StandardDialogs::reconciliation(QWidget* parent, const StatementsReconciled& reconciled,
                                     const StatementDescriptor& program) {
    ReconciliationDialog dialog(reconciled, program, parent);
    dialog.exec();
}

QString StandardDialogs::exportPath(QWidget* parent, const QString& suggestedPath) {
    const QString suffix = QFileInfo(suggestedPath).suffix();
    QFileDialog dialog(parent, QStringLiteral("분개 내역 저장"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(suffix == QLatin1String("csv")
                             ? QStringLiteral("CSV (쉼표로 분리) (*.csv)")
                             : QStringLiteral("Excel 통합 문서 (*.xlsx)"));
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<AccountConnection::Login> StandardDialogs::login(QWidget* parent,
                                                               const QString& server,
                                                               const QString& user,
                                                               AccountConnection::LoginReason why) {
    return LoginDialog::ask(parent, server, user, why);
}
