#include "SelectorBox.h"

#include "SelectorEntryExit.h"
#include "SelectorKeyFilter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionComplex>

namespace {

// The boxes keep the old narrow placements (the year box is 51 pixels
// wide); with the style's wide arrow button a four-digit year would not fit
// beside it. A narrow arrow, as on the old desks, leaves room for the text.
class NarrowArrowStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control != CC_ComboBox)
            return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect box = option->rect;
        const QRect arrow(box.right() - arrowWidth + 1, box.top(), arrowWidth, box.height());
        switch (part) {
        case SC_ComboBoxArrow:
            return arrow;
        case SC_ComboBoxEditField:
            return QRect(box.left() + 1, box.top() + 2, arrow.left() - box.left() - 2,
                         box.height() - 4);
        default:
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

private:
    static constexpr int arrowWidth = 13;
};

QStyle* narrowArrowStyle() {
    // One for the application; it follows the application's style.
    static QStyle* style = [] {
        auto* proxy = new NarrowArrowStyle;
        proxy->setParent(qApp);
        return proxy;
    }();
    return style;
}

} // namespace

SelectorBox::SelectorBox(const QString& name, QWidget* parent) : QComboBox(parent) {
    setObjectName(name);
    setEditable(true);
    // Enter moves on; it never adds the text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(12);
    setStyle(narrowArrowStyle());
    m_keyFilter = new SelectorKeyFilter(this);
    m_entryExit = new SelectorEntryExit(this);
}

int SelectorBox::itemIndex() const {
    const int index = currentIndex();
    return index >= 0 && itemText(index) == currentText() ? index : -1;
}

bool SelectorBox::holdsListedItem() const {
    return itemIndex() != -1 && m_hint != QLatin1String("-1");
}

void SelectorBox::showText(const QString& text) {
    const int item = findText(text, Qt::MatchExactly);
    if (item >= 0) {
        setCurrentIndex(item);
    } else {
        setCurrentIndex(-1);
        setEditText(text);
    }
}

void SelectorBox::startRecordingChanges() {
    connect(this, &QComboBox::currentIndexChanged, this, &SelectorBox::recordChange);
    connect(this, &QComboBox::editTextChanged, this, &SelectorBox::recordChange);
}

void SelectorBox::setExitChecked(bool on) {
    m_entryExit->setExitChecked(on);
}

void SelectorBox::enterAgain() {
    m_entryExit->enterAgain();
}

bool SelectorBox::isRefusedNow() const {
    return m_entryExit->isRefusedNow();
}

void SelectorBox::dropDown() {
    showPopup();
}

void SelectorBox::showPopup() {
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, view()->fontMetrics().horizontalAdvance(itemText(i)));
    // The item's margins, the list's frame and, when the list scrolls, its bar.
    int width = widest + 16 + 2 * view()->frameWidth();
    if (count() > maxVisibleItems())
        width += view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view());
    view()->setMinimumWidth(width);
    QComboBox::showPopup();
}

int SelectorBox::widthForItems() const {
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, fontMetrics().horizontalAdvance(itemText(i)));
    const QRect box(0, 0, 200, height());
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = box;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The edit field's own margins inside the box's field.
    return widest + (box.width() - field.width()) + 8;
}

void SelectorBox::recordChange() {
    m_hint = QString::number(itemIndex());
    m_entryExit->changed();
}

void SelectorBox::moveFocusOn(bool forward) {
    QWidget* const form = window();
    QWidget* next = this;
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    } while (next != this &&
             !(next->window() == form && !next->focusProxy() && next->isVisibleTo(form) &&
               next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)));
    // The control reached shows its focus frame, as one reached by Tab
    // does: the style draws it only after a move made with the keyboard,
    // and Qt counts as one only the moves its own Tab handling makes.
    form->setAttribute(Qt::WA_KeyboardFocusChange);
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool SelectorBox::acceptsCharacter(char16_t code) {
    switch (code) {
    case 8:
    case 13:
    case 25:
    case 26:
    case 28:
        return true;
    default:
        return false;
    }
}
