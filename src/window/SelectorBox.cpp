#include "SelectorBox.h"

SelectorBox::SelectorBox(const QString& name, QWidget* parent) : QComboBox(parent) {
    setObjectName(name);
    setEditable(true);
    // Enter moves on; it never adds the text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(12);
}

int SelectorBox::itemIndex() const {
    const int index = currentIndex();
    return index >= 0 && itemText(index) == currentText() ? index : -1;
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

void SelectorBox::recordChange() {
    m_hint = QString::number(itemIndex());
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
