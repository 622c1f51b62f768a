// The entry and exit handling of a selector (cbYearEnter, cbYearExit and
// their kin): getting the focus drops the list down; losing it closes the
// list and, without a listed item, refuses the exit and brings the focus
// back, so that the next exit is checked again. The window becoming active
// again, and the focus going into the box's own list and back, are no
// entering or leaving.
#pragma once

#include <QObject>

class SelectorBox;

class SelectorEntryExit : public QObject {
    Q_OBJECT

public:
    explicit SelectorEntryExit(SelectorBox* box);

    void setExitChecked(bool on) { m_checked = on; }
    void enterAgain();
    bool isRefusedNow() const;
    // A change of the box's text or selection: a refusal is answered.
    void changed() { m_refused = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void exit();
    void dropWhenSettled();

    SelectorBox* m_box;
    bool m_checked = true;
    bool m_entered = false;
    // After a refusal the focus comes back while the warning still holds the
    // activation (on a desk with a window manager it comes back only when
    // the window is active again): the list drops at the next focus-in,
    // whatever its reason.
    bool m_dropPending = false;
    bool m_refused = false;
};
