// Draws the grid's cells; those of a heading line with an empty cell state,
// so that no selection colour or focus frame takes the aqua away from the
// current or a selected cell.
#pragma once

#include <QStyledItemDelegate>

class HeadingLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The state a cell is drawn with.
    static QStyle::State drawnState(QStyle::State state, const QModelIndex& index);
};
