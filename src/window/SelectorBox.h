// One of the window's three selectors (cbYear, cbMonth, cbKubun): an
// editable combo box whose value is chosen from its list, never typed. It
// keeps, as the old boxes did in their hint, the item index recorded at its
// last change, and carries its own behaviours: the key filter
// (SelectorKeyFilter) and the entry and exit check (SelectorEntryExit). What
// they have to say to the user goes out as signals, which the window
// answers with its dialogs before the behaviour goes on.
#pragma once

#include <QComboBox>

class SelectorEntryExit;
class SelectorKeyFilter;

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

    // What the exit check lets pass: a listed item shown, and no change
    // since that left the box without one.
    bool holdsListedItem() const;

    // Shows `text` as the box's text, selecting the list item of that text
    // when there is one.
    void showText(const QString& text);

    // From now on every change of the text or the selection is recorded in
    // the hint (cbYearChange, cbMonthChange, cbKubunChange); the window
    // starts it once its creation has set the texts.
    void startRecordingChanges();

    // Whether leaving the box is checked; off while the window closes.
    void setExitChecked(bool on);
    // Gives the focus back to the box as after a refused exit: it counts as
    // entered again and its list drops down once the window is active.
    void enterAgain();
    // Whether the box holds the focus after its exit was refused, with no
    // change since: the warning for the selection has been given.
    bool isRefusedNow() const;

    // Drops the list down with nothing highlighted by the user yet.
    void dropDown();
    // The list as wide as its widest item, however narrow the box.
    void showPopup() override;
    // The width that shows the widest item whole in the box itself.
    int widthForItems() const;

    // Moves the focus to the next (or previous) control of the window's tab
    // order that takes the focus by Tab, counted from this box.
    void moveFocusOn(bool forward);

    // The character codes the key filter lets through: Backspace (8),
    // Enter (13), and 25, 26 and 28. Everything else, digits and letters
    // included, is refused: a value is chosen from the list.
    static bool acceptsCharacter(char16_t code);

Q_SIGNALS:
    // A typed character was refused: the plain message box.
    void characterRefused();
    // The box was left without a listed item: the warning dialog. The
    // focus comes back to the box after the handlers return.
    void selectionRefused();
    // A character passed through the key filter, refused or not: the
    // window's caption is put back.
    void characterFiltered();

private:
    void recordChange();

    QString m_hint;
    SelectorKeyFilter* m_keyFilter;
    SelectorEntryExit* m_entryExit;
};
