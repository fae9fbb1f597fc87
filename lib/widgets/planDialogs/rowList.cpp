#include "widgets/planDialogs/rowList.h"

#include "widgets/dialogHost/dialogFrame.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int kRowsShown = 8;
constexpr int kListWidth = 520;

} // namespace

QListWidget *addRowList(DialogFrame &dialog, const QString &label, const QStringList &rows)
{
    QLabel *heading = dialog.addText(label + ":");
    auto *list = new QListWidget(&dialog);
    list->setObjectName(label.toLower().remove(' ') + "List");
    list->setAccessibleName(label);
    list->addItems(rows);
    list->setCurrentRow(0);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setWordWrap(true);
    list->setFixedWidth(kListWidth);
    const int shown = std::min<int>(kRowsShown, std::max<int>(1, rows.size()));
    list->setFixedHeight(shown * std::max(list->sizeHintForRow(0), 20) + 2 * list->frameWidth());
    heading->setBuddy(list);
    dialog.contentLayout()->addWidget(list);
    return list;
}
