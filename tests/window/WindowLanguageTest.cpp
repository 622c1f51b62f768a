// The window's language: under a Korean locale Qt's own dialogs and the
// window's own messages are Korean; under any other its messages stay
// English. What the translators give is read from the dialogs themselves.
#include "WindowLanguage.h"
#include "BalanceSheet.h"
#include "BusyIndicator.h"
#include "Error.h"
#include "IncomeStatement.h"
#include "LoginDialog.h"
#include "ManufacturingCostStatement.h"
#include "MessageLanguage.h"
#include "Period.h"
#include "ReconciliationDialog.h"
#include "StandardDialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

// The busy indicator's cancel button, as the window shows it.
QString busyCancel() {
    QWidget window;
    BusyIndicator busy(&window);
    return busy.findChild<QPushButton*>(QStringLiteral("cancelButton"))->text();
}

class WindowLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dialogsSpeakTheLocalesLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("texts");
        // The message box's OK, the save dialog's accept button, the print
        // preview's title, the login dialog's reason, the window's own message,
        // the busy indicator's cancel button, the warning box's title, the
        // reconciliation list's Close (Korean without Qt's own translation
        // too) and a message of the command core, as the error box shows it.
        QTest::newRow("Korean") << "ko_KR"
                                << QStringList{"확인",
                                               "저장(&S)",
                                               "인쇄 미리 보기",
                                               "데이터베이스 서버가 암호를 요구합니다.",
                                               "본지점 목록에 %1번이 없어 첫 번째 본지점을 "
                                               "선택했습니다.",
                                               "취소",
                                               "경고",
                                               "닫기",
                                               "월 \"13\"이(가) 1부터 12 사이가 아닙니다"};
        const QStringList english{
            "OK",
            "&Save",
            "Print Preview",
            "The database server asks for a password.",
            "Branch %1 is not in the branch list; the first branch is selected.",
            "Cancel",
            "Warning",
            "Close",
            "month \"13\" is not between 1 and 12"};
        QTest::newRow("American English") << "en_US" << english;
        QTest::newRow("C") << "C" << english;
    }
    void dialogsSpeakTheLocalesLanguage() {
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        std::vector<std::unique_ptr<QTranslator>> translators =
            WindowLanguage::translatorsFor(QLocale(locale));
        for (const auto& translator : translators)
            QCoreApplication::installTranslator(translator.get());
        MessageLanguage::use(QLocale(locale));
        const auto remove = qScopeGuard([&] {
            for (const auto& translator : translators)
                QCoreApplication::removeTranslator(translator.get());
            MessageLanguage::use(QLocale::c());
        });
        QString coreMessage;
        try {
            Period::parse(QStringLiteral("2026"), QStringLiteral("13"));
        } catch (const Error& e) {
            coreMessage = e.message();
        }

        QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), QStringLiteral("x"),
                        QMessageBox::Ok);
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(QFileDialog::AcceptSave);
        QPrintPreviewDialog preview;
        const QStringList shown{
            box.button(QMessageBox::Ok)->text(),
            files.labelText(QFileDialog::Accept),
            preview.windowTitle(),
            LoginDialog::reasonText(AccountConnection::LoginReason::PasswordWanted),
            QCoreApplication::translate("StatementWindow",
                                        "Branch %1 is not in the branch list; the "
                                        "first branch is selected."),
            busyCancel(),
            QCoreApplication::translate("StandardDialogs", "Warning"),
            QCoreApplication::translate("ReconciliationDialog", "Close"),
            coreMessage};
        QCOMPARE(shown, texts);
    }

    // The error box and the plain message box are titled as the window
    // they stand over, in its language, not with the program's name.
    void boxesAreTitledAsTheWindow() {
        QWidget window;
        window.setWindowTitle(QStringLiteral("손익 계산서 입니다."));
        StandardDialogs dialogs;
        const std::vector<std::function<void()>> boxes{
            [&] { dialogs.error(&window, QStringLiteral("x")); },
            [&] { dialogs.message(&window, QStringLiteral("x")); }};
        for (const auto& open : boxes) {
            QString title;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                title = box->windowTitle();
                box->accept();
            });
            open();
            QCOMPARE(title, QStringLiteral("손익 계산서 입니다."));
        }
    }

    // Where Qt's own Korean is not installed, the reconciliation list's
    // button is Korean all the same: the window's translation gives it.
    void closeIsKoreanWithoutQtsTranslation() {
        QTranslator ours;
        QVERIFY(ours.load(QStringLiteral(":/i18n/jaemu_ko.qm")));
        QCoreApplication::installTranslator(&ours);
        const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&ours); });
        StatementsReconciled none; // three statements without lines
        none.income.statement = &incomeStatement();
        none.balance.statement = &balanceSheet();
        none.manufacturing.statement = &manufacturingCostStatement();
        ReconciliationDialog list(none, incomeStatement());
        const auto* buttons = list.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Close)->text(), QStringLiteral("닫기"));
    }
};

QTEST_MAIN(WindowLanguageTest)
#include "WindowLanguageTest.moc"
