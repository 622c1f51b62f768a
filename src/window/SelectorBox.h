// One of the window's three selectors (cbYear, cbMonth, cbKubun): an
// editable combo box whose value is chosen from its list, never typed. It
// keeps, as the old boxes did in their hint, the item index recorded at its
// last change, which the window's exit check reads.
#pragma once

#include <QComboBox>

class SelectorBox : public QComboBox {
    Q_OBJECT

public:
    SelectorBox(const QString& name, QWidget* parent);

    // The item the box shows: the current item while the box's text is that
    // item's text, else -1 (a text set by the program or shortened with
    // Backspace selects nothing).
    int itemIndex() const;

    // The item index at the last change, as decimal text ("-1" for none);
    // empty before the first change.
    const QString& hint() const { return m_hint; }

    // Shows `text` as the box's text, selecting the list item of that text
    // when there is one.
    void showText(const QString& text);

    // Whether the focus came in by a focus change within the window (not by
    // the window becoming active again or a list closing); the exit check
    // runs only for a box that was entered.
    bool isEntered() const { return m_entered; }
    void setEntered(bool entered) { m_entered = entered; }

    // Drops the list down with nothing highlighted by the user yet.
    void dropDown();
    // Whether the user moved the list's highlight with the keys since it
    // dropped down: only then do Enter and Tab take the highlighted item.
    bool highlightMoved() const { return m_highlightMoved; }
    void setHighlightMoved() { m_highlightMoved = true; }

    // The change handler (cbYearChange, cbMonthChange, cbKubunChange):
    // records the item index in the hint. Connected once the window is set up.
    void recordChange();

    // The character codes the key filter lets through: Backspace (8),
    // Enter (13), and 25, 26 and 28. Everything else, digits and letters
    // included, is refused: a value is chosen from the list.
    static bool acceptsCharacter(char16_t code);

private:
    QString m_hint;
    bool m_entered = false;
    bool m_highlightMoved = false;
};
