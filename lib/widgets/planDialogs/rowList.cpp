#include "widgets/planDialogs/rowList.h"

#include "widgets/dialogHost/dialogFrame.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int kRowsShown = 8;
constexpr int kListWidth = 520;

} // namespace

QListWidget *addRowList(DialogFrame &dialog, const QString &label, const QStringList &rows,
                        bool choosing)
{
    QLabel *heading = dialog.addText(label + ":");
    auto *list = new QListWidget(&dialog);
    list->setObjectName(label.toLower().remove(' ') + "List");
    list->setAccessibleName(label);
    list->setStyleSheet("QListWidget { font-size: 14px; } QListWidget::item { padding: 2px 4px; }");
    list->addItems(rows);
    list->setSelectionMode(choosing ? QAbstractItemView::SingleSelection
                                    : QAbstractItemView::NoSelection);
    list->setCurrentRow(0);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setWordWrap(true);
    list->setFixedWidth(kListWidth);
    list->ensurePolished(); // the row height of the list's own font
    const int shown = std::min<int>(kRowsShown, std::max<int>(1, rows.size()));
    list->setFixedHeight(shown * list->sizeHintForRow(0) + 2 * list->frameWidth());
    heading->setBuddy(list);
    dialog.contentLayout()->addWidget(list);
    return list;
}
