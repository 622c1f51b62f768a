// Stands in for the report's print preview in a build that does not have
// it yet: Print then tells the user so rather than doing nothing.
#include "ReportPreview.h"

#include <QCoreApplication>
#include <QMessageBox>

void ReportPreview::exec(QWidget* parent, const StatementTable& table) {
    QMessageBox::information(
        parent, QCoreApplication::applicationName(),
        QStringLiteral("%1: 인쇄 미리보기는 아직 이 빌드에 없습니다.").arg(table.title()));
}
