#include "widgets/planDialogs/planPreviewDialog.h"

#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/messageDialog.h"
#include "widgets/planDialogs/rowList.h"

#include <QLabel>

namespace {

void addRows(QStringList &rows, const QString &kind, const std::vector<std::string> &texts)
{
    for (const std::string &text : texts)
        rows << kind + QString::fromStdString(text);
}

} // namespace

QStringList planChangeRows(const PlanChanges &changes)
{
    QStringList rows;
    addRows(rows, QString(), changes.switches);
    addRows(rows, "Changed: ", changes.changed);
    addRows(rows, "Removed: ", changes.removed);
    addRows(rows, "Added: ", changes.added);
    if (changes.reordered)
        rows << "The same alarms, in another order";
    return rows;
}

std::unique_ptr<DialogFrame> makePlanPreviewDialog(const QString &source,
                                                   const PlanChanges &changes,
                                                   std::function<void()> apply)
{
    auto dialog = std::make_unique<DialogFrame>("Apply this plan?");
    dialog->setObjectName("planPreviewDialog");
    addParagraph(*dialog, source);
    if (!changes.otherAltimeter.empty())
        addParagraph(*dialog, QString::fromStdString(changes.otherAltimeter))
            ->setObjectName("otherAltimeterNote");
    if (changes.none())
        addParagraph(*dialog, "Nothing changes: the plan holds what the window shows.");
    else
        addRowList(*dialog, "Changes", planChangeRows(changes), false);
    addParagraph(*dialog, "Apply puts the plan into the window. Upload then sends it to the "
                          "altimeter.");
    DialogFrame *frame = dialog.get();
    dialog->addButton("Cancel", DialogFrame::ButtonKind::Plain, [frame] { frame->reject(); });
    dialog->addButton("Apply", DialogFrame::ButtonKind::Emphasized,
                      [frame, apply = std::move(apply)] {
                          frame->accept();
                          apply();
                      });
    return dialog;
}
