// 재무제표 대사 in the statement window's context menu: the three
// statements of the selected period and branch reconciled on the worker,
// the list shown with the links that differ marked; and its picture for
// the README (JAEMU_SCREENSHOTS=1 writes into docs/, else into the build).
#include "ConsistentBooks.h"
#include "IncomeStatement.h"
#include "ReconciliationDialog.h"
#include "RecordingDialogs.h"
#include "ScreenshotFolder.h"
#include "StatementWindow.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {

QAction* reconcileAction(const StatementWindow& window) {
    for (QAction* action : window.findChild<QTableView*>(QStringLiteral("DBGrid1"))->actions())
        if (action->objectName() == u"reconcileAction")
            return action;
    return nullptr;
}

} // namespace

class ReconciliationWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theMenuReconcilesTheSelection_data() {
        QTest::addColumn<QString>("backend");
        for (const QString& backend : testBackends())
            QTest::newRow(qPrintable(backend)) << backend;
    }
    void theMenuReconcilesTheSelection() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        writeConsistentBooks(db, Fault::PurchaseOnReturnsAccount);
        StatementWindowStart start;
        start.databaseUrl = db.url();
        start.today = QDate(2026, 12, 15);
        auto recorder = std::make_unique<RecordingDialogs>();
        RecordingDialogs* dialogs = recorder.get();
        StatementWindow window(incomeStatement(), start, std::move(recorder));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction* reconcile = reconcileAction(window);
        QVERIFY(reconcile);
        QCOMPARE(reconcile->text(), QStringLiteral("재무제표 대사"));

        // Without a Run: the selections as they stand, the head office,
        // whose merchandise does not agree.
        reconcile->trigger();
        QCOMPARE(dialogs->log(), QStringList{QStringLiteral("reconciliation: 본사/서울 1")});
        const StatementsReconciled first = dialogs->reconciliations.back();
        QCOMPARE(first.income.period().tbEnd(), QStringLiteral("202612"));
        QVERIFY(!first.links[1].agrees());
        QVERIFY(first.links[0].agrees() && first.links[2].agrees());
        // Nothing of the window changed: the grid has no Run.
        QCOMPARE(window.runState(), QStringLiteral("NN"));

        // The other branch's books agree; the whole company has the fault.
        window.findChild<QComboBox*>(QStringLiteral("cbKubun"))->setCurrentIndex(1);
        reconcile->trigger();
        QCOMPARE(dialogs->log().back(), QStringLiteral("reconciliation: 공장/안산 0"));
        window.findChild<QComboBox*>(QStringLiteral("cbKubun"))->setCurrentIndex(0);
        window.findChild<QTableView*>(QStringLiteral("DBGrid1"))
            ->actions()
            .at(1) // 전체
            ->trigger();
        reconcile->trigger();
        QCOMPARE(dialogs->log().back(), QStringLiteral("reconciliation: 전체 1"));

        // The list: a row per link (the statements' three, the trial
        // balance's three) and the count, the differing one marked.
        ReconciliationDialog list(first, incomeStatement());
        QCOMPARE(list.model().rowCount(), 7);
        QCOMPARE(list.model().item(1, 0)->text(), QStringLiteral("상품"));
        for (int row = 0; row < 7; ++row)
            QVERIFY2(list.isMarked(row) == (row == 1 || row == 6),
                     qPrintable(QString::number(row)));
        QCOMPARE(list.model().item(1, list.model().columnCount() - 2)->text(),
                 QStringLiteral("불일치"));
        QCOMPARE(list.model().item(1, 9)->text(), QStringLiteral("300,000"));
        // Within the screen, however long the note.
        QVERIFY2(list.width() <= list.screen()->availableGeometry().width(),
                 qPrintable(QString::number(list.width())));

        // At the width of a desk's window (1229 pixels) every column is in
        // view, no scroll to the side: the long note wraps in its row.
        {
            ReconciliationDialog narrow(first, incomeStatement());
            narrow.resize(1229, 400);
            narrow.show();
            QVERIFY(QTest::qWaitForWindowExposed(&narrow));
            QCoreApplication::processEvents();
            auto* table = narrow.findChild<QTableView*>();
            const int note = narrow.model().columnCount() - 1;
            int used = 0;
            for (int c = 0; c <= note; ++c)
                used += table->columnWidth(c);
            QVERIFY2(
                table->horizontalScrollBar()->maximum() == 0 && used <= table->viewport()->width(),
                qPrintable(QStringLiteral("%1 of %2").arg(used).arg(table->viewport()->width())));
            // The note of the brought-forward link, the longest, wraps: its
            // row is taller than one of a line.
            int longest = 0;
            for (int row = 0; row < narrow.model().rowCount(); ++row)
                if (narrow.model().item(row, note)->text().size() >
                    narrow.model().item(longest, note)->text().size())
                    longest = row;
            const int natural =
                table->fontMetrics().horizontalAdvance(narrow.model().item(longest, note)->text());
            QVERIFY2(natural <= table->columnWidth(note) ||
                         table->rowHeight(longest) >
                             table->rowHeight(narrow.model().rowCount() - 1),
                     qPrintable(QStringLiteral("note %1 px in %2, rows %3 and %4")
                                    .arg(natural)
                                    .arg(table->columnWidth(note))
                                    .arg(table->rowHeight(longest))
                                    .arg(table->rowHeight(narrow.model().rowCount() - 1))));
        }

        // Narrower than the list on one line (the long names of a real
        // company's links do that on a 1280-pixel screen): the names wrap
        // between their words and the note keeps room for a line (16
        // syllables, 8 where the names have no more to give), where it got
        // the few pixels the other columns left; codes and amounts whole.
        const struct {
            int width;
            int noteSyllables;
        } widths[] = {{1229, 16}, {1100, 8}};
        for (const auto& [width, noteSyllables] : widths) {
            ReconciliationDialog narrow(first, incomeStatement());
            narrow.resize(width, 400);
            narrow.show();
            QVERIFY(QTest::qWaitForWindowExposed(&narrow));
            QCoreApplication::processEvents();
            auto* table = narrow.findChild<QTableView*>();
            const QStandardItemModel& model = narrow.model();
            const QFontMetrics metrics = table->fontMetrics();
            const int note = model.columnCount() - 1;
            int noteNatural = 0;
            for (int row = 0; row < model.rowCount(); ++row)
                noteNatural =
                    std::max(noteNatural, metrics.horizontalAdvance(model.item(row, note)->text()));
            const QString where = QStringLiteral("%1 px: note %2 px of %3")
                                      .arg(width)
                                      .arg(table->columnWidth(note))
                                      .arg(noteNatural);
            QVERIFY2(table->columnWidth(note) >=
                         std::min(noteNatural,
                                  noteSyllables * metrics.horizontalAdvance(QStringLiteral("가"))),
                     qPrintable(where));
            QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
            for (int c = 0; c < note; ++c) {
                const QString heading = model.horizontalHeaderItem(c)->text();
                const bool whole = heading == QLatin1String("코드") ||
                                   heading == QLatin1String("금액") ||
                                   heading == QLatin1String("차이");
                for (int row = 0; row < model.rowCount(); ++row) {
                    const QString text = model.item(row, c)->text();
                    for (const QString& part :
                         whole ? QStringList{text} : text.split(u' ', Qt::SkipEmptyParts))
                        QVERIFY2(metrics.horizontalAdvance(part) <= table->columnWidth(c),
                                 qPrintable(where + QStringLiteral(", %1 cut").arg(part)));
                }
            }
        }

        if (backend == u"sqlite") {
            // The README's picture: the whole list, as a screen wide enough
            // for it shows it (the test's screen is narrower).
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            const QAbstractItemView* table = list.findChild<QTableView*>();
            const QHeaderView* header = list.findChild<QTableView*>()->horizontalHeader();
            int wide = list.width() - table->viewport()->width();
            for (int c = 0; c < list.model().columnCount(); ++c)
                wide += std::max(table->sizeHintForColumn(c), header->sectionSizeHint(c));
            list.resize(wide, list.height());
            QCoreApplication::processEvents();
            const QString file = screenshotFolder() + QStringLiteral("/reconcile-incstmt.png");
            QVERIFY2(list.grab().save(file), qPrintable(file));
            qInfo("screenshot: %s", qPrintable(file));
        }
    }
};

QTEST_MAIN(ReconciliationWindowTest)
#include "ReconciliationWindowTest.moc"
