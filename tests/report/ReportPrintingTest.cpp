// The report on Qt's printers: the preview window shows every page, and a
// printer that prints to a PDF file (the print dialog's "Print to File
// (PDF)") gets every page, or those the user chose.
#include "BalanceSheet.h"
#include "PdfText.h"
#include "ReportLayout.h"
#include "ReportPainter.h"
#include "ReportPreview.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

StatementTable tableOf(int rowCount) {
    StatementTable table;
    table.statement = &balanceSheet();
    table.branchText = QStringLiteral("본사/서울");
    StatementRows rows;
    for (int i = 0; i < rowCount; ++i)
        rows.push_back({QStringLiteral("10101%1000").arg(100 + i), QStringLiteral("예금 %1").arg(i),
                        Amount(i * 1000), std::nullopt});
    table.addPeriod(Period::parse(QStringLiteral("2026"), QStringLiteral("12")), rows);
    return table;
}

template <class Window> Window* shownWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Window*>(window); found && found->isVisible())
            return found;
    return nullptr;
}

} // namespace

class ReportPrintingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void previewShowsEveryPage_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::newRow("no rows") << 0 << 1;
        QTest::newRow("three pages") << 100 << 3;
    }
    void previewShowsEveryPage() {
        QFETCH(int, rows);
        QFETCH(int, pages);
        int shown = -1;
        QString title;
        // Runs inside the preview's own event loop, once it is up.
        QTimer::singleShot(0, this, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(window)) {
                    shown = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
                    title = dialog->windowTitle();
                    dialog->reject();
                }
        });
        ReportPreview::exec(nullptr, tableOf(rows));
        QCOMPARE(shown, pages);
        QCOMPARE(title, QStringLiteral("대차 대조표"));
    }

    // 인쇄 in the preview: the print dialog offers the file the preview was
    // given for a print to a PDF file, prints there, and the preview stays
    // open until it is closed; it says which file it printed to.
    void previewStaysOpenAfterPrintingAndOffersTheFile() {
        QTemporaryDir dir;
        const QString offered =
            dir.filePath(QStringLiteral("대차 대조표 2026년 12월 본사-서울.pdf"));
        QString dialogFile;
        bool openAfterPrinting = false;
        QTimer::singleShot(0, this, [&] {
            auto* preview = shownWindow<QPrintPreviewDialog>();
            QVERIFY(preview);
            QAction* print = nullptr;
            for (QAction* action : preview->findChildren<QAction*>())
                if (action->text() == QPrintPreviewDialog::tr("Print") ||
                    action->text() == QStringLiteral("Print"))
                    print = action;
            QVERIFY(print);
            // The print dialog runs its own loop: answered from within it.
            QTimer::singleShot(0, this, [&] {
                auto* dialog = shownWindow<QPrintDialog>();
                QVERIFY(dialog);
                if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
                    dialogFile = file->text();
                dialog->accept();
            });
            print->trigger();
            QCoreApplication::processEvents();
            openAfterPrinting = preview->isVisible();
            preview->reject();
        });
        const QString printed = ReportPreview::exec(nullptr, tableOf(100), offered);
        QVERIFY(openAfterPrinting);
        QCOMPARE(dialogFile, offered);
        QCOMPARE(printed, offered);
        QCOMPARE(pdfPageTexts(offered).size(), 3);
    }

    void printsToAPdfFile_data() {
        QTest::addColumn<QList<int>>("chosen"); // first and last page; none: all
        QTest::addColumn<QList<int>>("printed");
        QTest::newRow("all pages") << QList<int>{} << QList<int>{1, 2, 3};
        QTest::newRow("page 2") << QList<int>{2, 2} << QList<int>{2};
        QTest::newRow("pages 2 to 3") << QList<int>{2, 3} << QList<int>{2, 3};
    }
    void printsToAPdfFile() {
        QFETCH(QList<int>, chosen);
        QFETCH(QList<int>, printed);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        QVERIFY(ReportPainter::setUpPaper(printer, ReportLayout::paper()));
        if (!chosen.isEmpty())
            printer.setFromTo(chosen.at(0), chosen.at(1));
        const LaidOutReport report =
            ReportLayout::layOut(tableOf(100), QDateTime::currentDateTime());
        QVERIFY(ReportPainter::print(report, printer));

        const QStringList pages = pdfPageTexts(file);
        QList<int> numbers;
        for (const QString& page : pages) {
            QVERIFY(withoutBlanks(page).contains(u"대차대조표"));
            numbers << footerPageNumber(page);
        }
        QCOMPARE(numbers, printed);
    }
};

QTEST_MAIN(ReportPrintingTest)
#include "ReportPrintingTest.moc"
