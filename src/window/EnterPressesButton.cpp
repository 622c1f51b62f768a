#include "EnterPressesButton.h"

#include <QAbstractButton>
#include <QKeyEvent>

EnterPressesButton::EnterPressesButton(QAbstractButton* button)
    : QObject(button), m_button(button) {
    button->installEventFilter(this);
}

bool EnterPressesButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_button || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    // Alt+Enter and its kin are someone else's keys; the keypad's Enter
    // comes with the keypad modifier.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QObject::eventFilter(watched, event);
    // A held key presses once, not again with every repeat.
    if (!key->isAutoRepeat() && m_button->isEnabled())
        m_button->click();
    return true;
}
