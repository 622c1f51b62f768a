// Enter and the keypad's Enter press the button that has the focus, as on
// the desks the staff come from; Qt's buttons outside a dialog answer only
// Space. An event filter rather than Qt's auto-default buttons, which would
// also draw the focused button as the window's default one.
#pragma once

#include <QObject>

class QAbstractButton;

class EnterPressesButton : public QObject {
    Q_OBJECT

public:
    // Owned by `button`.
    explicit EnterPressesButton(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* m_button;
};
