#pragma once

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>

// The check boxes of the alarm table, drawn to stand out on the blue background: a selected
// row's box filled white with the tick in the background blue, the others white outlines.
namespace CheckBoxPainter {
void paint(QPainter &painter, const QRect &area, Qt::CheckState state);
}

class CheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

// The header: its check box in the first section and the sort arrow of the altitude section.
class AlarmTableHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit AlarmTableHeader(QWidget *parent = nullptr);

    void setBoxState(Qt::CheckState state);
    void setAscending(bool ascending);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    Qt::CheckState _boxState = Qt::Unchecked;
    bool _ascending = true;
};
