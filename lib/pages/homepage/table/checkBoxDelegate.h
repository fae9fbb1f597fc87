#pragma once

#include <QStyledItemDelegate>

// The check boxes of the alarm table, drawn to stand out on the blue background: a selected
// row's box filled white with the tick in the background blue, the others white outlines.
namespace CheckBoxPainter {
constexpr int kBoxSize = 16;
// The box centred in `area`.
void paint(QPainter &painter, const QRect &area, Qt::CheckState state);
} // namespace CheckBoxPainter

// Paints a cell's BackgroundRole (the selected row's shade), which the table's style sheet
// would leave out, beneath what the item view paints.
class RowShadingDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

// Paints the check-box column from the cell's CheckStateRole, over its shade.
class CheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
