// The small window that says a command is running, shown when it has run
// half a second (a quick Run shows nothing), with a moving bar and the
// cancel button; hidden again when the command ends.
#pragma once

#include <QDialog>

class QTimer;

class BusyIndicator : public QDialog {
    Q_OBJECT

public:
    explicit BusyIndicator(QWidget* parent);

    // The command started: the indicator shows after the delay unless
    // finished() came first.
    void started();
    void finished();

    static constexpr int delayMilliseconds = 500;

Q_SIGNALS:
    void cancelRequested();

protected:
    // Escape and the close box cancel the command as the button does.
    void reject() override { Q_EMIT cancelRequested(); }

private:
    QTimer* m_delay;
};
