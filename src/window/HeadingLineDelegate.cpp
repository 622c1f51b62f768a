/*
 * Paints through a copy of the view's option, because the original is constant.
 */
#include "HeadingLineDelegate.h"

#include "StatementTableModel.h"

void HeadingLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    cell.state = drawnState(option.state, index);
    QStyledItemDelegate::paint(painter, cell, index);
}

QStyle::State HeadingLineDelegate::drawnState(QStyle::State state, const QModelIndex& index) {
    // Only these two flags are cleared; others, such as State_Enabled, stay, so the text is not
    // drawn as disabled.
    if (index.data(StatementTableModel::HeadingRole).toBool())
        state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    return state;
}
