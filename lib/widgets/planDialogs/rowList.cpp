/*
 * Adds a heading and a list sized to its rows, both children of the widget the layout must already
 * be set on. The heading is the list's buddy, and the list's height is fixed from its first row so
 * that it shows one to eight rows.
 */
#include "widgets/planDialogs/rowList.h"

#include "widgets/dialogHost/dialogFrame.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int kRowsShown = 8;
constexpr int kListWidth = 520;

} // namespace

QListWidget *addRowList(QVBoxLayout &layout, const QString &name, const QString &label,
                        const QStringList &rows, bool choosing)
{
    QWidget *parent = layout.parentWidget();
    //: The heading over a list in a dialog: %1 is the list's name ("Changes"), then a colon.
    QLabel *heading =
        makeTextLine(QCoreApplication::translate("RowList", "%1:").arg(label), parent);
    layout.addWidget(heading);
    auto *list = new QListWidget(parent);
    list->setObjectName(name + "List");
    list->setAccessibleName(label);
    list->setStyleSheet("QListWidget { font-size: 14px; } QListWidget::item { padding: 2px 4px; }");
    list->addItems(rows);
    list->setSelectionMode(choosing ? QAbstractItemView::SingleSelection
                                    : QAbstractItemView::NoSelection);
    list->setCurrentRow(0);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setWordWrap(true);
    list->setFixedWidth(kListWidth);
    // Polishing first applies the style sheet, so the row height below uses the 14 px font and the
    // padding.
    list->ensurePolished(); // the row height of the list's own font
    // 0 or 1 row shows 1, 3 rows show 3, and 20 rows show 8 and scroll.
    const int shown = std::min<int>(kRowsShown, std::max<int>(1, rows.size()));
    list->setFixedHeight(shown * list->sizeHintForRow(0) + 2 * list->frameWidth());
    heading->setBuddy(list);
    layout.addWidget(list);
    return list;
}
