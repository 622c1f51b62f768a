// The key filter of a selector (cbYearKeyPress): every character typed into
// the box or its dropped list is refused except Backspace, Enter and the
// codes 25, 26 and 28; Enter moves the focus on along the tab order. While
// the list is down it also does what the box did on the old desks: Enter
// and Tab take the item the arrow keys moved to.
#pragma once

#include <QObject>

class QKeyEvent;
class SelectorBox;

class SelectorKeyFilter : public QObject {
    Q_OBJECT

public:
    explicit SelectorKeyFilter(SelectorBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The filter for one character; true when the character goes no further.
    bool filterCharacter(const QKeyEvent* key);
    bool listKeyPress(QKeyEvent* key);

    SelectorBox* m_box;
    // Whether the user moved the list's highlight with the keys since it
    // dropped down: only then do Enter and Tab take the highlighted item,
    // so that a wrong or shortened text stays for the exit check to refuse.
    bool m_highlightMoved = false;
};
