#include "SelectorKeyFilter.h"

#include "SelectorBox.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

SelectorKeyFilter::SelectorKeyFilter(SelectorBox* box) : QObject(box), m_box(box) {
    box->installEventFilter(this);
    box->view()->installEventFilter(this);
}

bool SelectorKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    const bool onList = watched == m_box->view();
    switch (event->type()) {
    case QEvent::Show:
        if (onList)
            m_highlightMoved = false; // the list dropped down afresh
        break;
    case QEvent::ShortcutOverride: {
        // The list takes its highlighted item on Enter before the key is
        // pressed; asking for Enter as a key press leaves it to the filter.
        auto* key = static_cast<QKeyEvent*>(event);
        if (onList && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (onList)
            return listKeyPress(key);
        // Tab and Backtab move between the controls before any character
        // reaches a box; keys that make no character (arrows) never do.
        if (key->text().isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            break;
        return filterCharacter(key);
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool SelectorKeyFilter::filterCharacter(const QKeyEvent* key) {
    const char16_t code = key->text().at(0).unicode();
    bool consumed = false;
    if (!SelectorBox::acceptsCharacter(code)) {
        m_box->hidePopup();
        Q_EMIT m_box->characterRefused();
        consumed = true;
    } else if (code == 13) {
        m_box->moveFocusOn(true);
        consumed = true;
    }
    Q_EMIT m_box->characterFiltered();
    return consumed;
}

bool SelectorKeyFilter::listKeyPress(QKeyEvent* key) {
    // While the list is down, the keys go to it; what the box would do with
    // them on Windows is done here: Enter and Tab take the item the arrows
    // moved to and move on, characters pass the key filter, and the others
    // (arrows, page keys) move the highlight.
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    const bool enter = !key->text().isEmpty() && key->text().at(0) == u'\r';
    if (tab || enter) {
        const QModelIndex highlighted = m_box->view()->currentIndex();
        if (m_highlightMoved && highlighted.isValid()) {
            // The current item chosen again after its text was shortened
            // is no change of the index: its text is put back all the same.
            if (highlighted.row() == m_box->currentIndex())
                m_box->setEditText(m_box->itemText(highlighted.row()));
            else
                m_box->setCurrentIndex(highlighted.row());
        }
        m_box->hidePopup();
    }
    if (tab) {
        m_box->moveFocusOn(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (key->text().isEmpty()) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            m_highlightMoved = true;
            break;
        default:
            break;
        }
        return false;
    }
    if (!filterCharacter(key) && m_box->lineEdit()) {
        // An accepted editing key (Backspace) edits the box's text.
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(m_box->lineEdit(), &copy);
    }
    return true;
}
