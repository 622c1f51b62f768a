#include "SelectorEntryExit.h"

#include "SelectorBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

SelectorEntryExit::SelectorEntryExit(SelectorBox* box) : QObject(box), m_box(box) {
    box->installEventFilter(this);
}

bool SelectorEntryExit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_box || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn && m_dropPending) {
        // Back after a refusal, by whatever way the focus returned.
        m_dropPending = false;
        dropWhenSettled();
        return false;
    }
    // The window becoming active again or going inactive (a message box, a
    // switch to another program), or the focus going into the box's own list
    // and back, is no entering or leaving of the box.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const QWidget* focus = QApplication::focusWidget();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
        (focus && focus->window() == m_box->view()->window()))
        return false;
    if (event->type() == QEvent::FocusIn)
        enter();
    else
        exit();
    return false;
}

void SelectorEntryExit::enter() {
    if (m_entered)
        return; // back from its own list
    m_entered = true;
    dropWhenSettled();
}

void SelectorEntryExit::dropWhenSettled() {
    // The list drops down once the focus has settled, so that a click on
    // the box's arrow does not open and close it again.
    QTimer::singleShot(0, m_box, [box = m_box] {
        if (box->hasFocus() && !box->view()->isVisible())
            box->dropDown();
    });
}

void SelectorEntryExit::exit() {
    if (!m_checked || !m_entered)
        return;
    m_entered = false;
    m_box->hidePopup();
    if (m_box->holdsListedItem()) {
        m_refused = false;
        return;
    }
    Q_EMIT m_box->selectionRefused();
    enterAgain();
    m_refused = true;
}

void SelectorEntryExit::enterAgain() {
    // The box counts as entered from here on, whether or not the focus-in
    // arrives now: the next exit is checked again.
    m_entered = true;
    m_dropPending = true;
    m_box->setFocus(Qt::OtherFocusReason);
    if (m_dropPending && m_box->hasFocus()) {
        // It had the focus already: no focus-in comes.
        m_dropPending = false;
        dropWhenSettled();
    }
}

bool SelectorEntryExit::isRefusedNow() const {
    return m_refused && m_entered;
}
