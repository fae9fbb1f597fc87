#include "widgets/planDialogs/planPreviewDialog.h"

#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/messageDialog.h"
#include "widgets/dialogHost/scrolledContent.h"
#include "widgets/planDialogs/rowList.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// `line` holds %1 for each text: "Added: %1".
void addRows(QStringList &rows, const QString &line, const std::vector<std::string> &texts)
{
    for (const std::string &text : texts)
        rows << line.arg(QString::fromStdString(text));
}

} // namespace

QStringList planChangeRows(const PlanChanges &changes)
{
    QStringList rows;
    addRows(rows, QStringLiteral("%1"), changes.switches);
    //: A row of the plan's changes; %1 is the alarm and what changes in it ("3000 m: volume
    //: from 200 to 180").
    addRows(rows, QCoreApplication::translate("PlanPreviewDialog", "Changed: %1"), changes.changed);
    //: A row of the plan's changes; %1 is the alarm the plan drops ("1000 m, tone 2, volume
    //: 128, 1.3 s").
    addRows(rows, QCoreApplication::translate("PlanPreviewDialog", "Removed: %1"), changes.removed);
    //: A row of the plan's changes; %1 is the alarm the plan adds.
    addRows(rows, QCoreApplication::translate("PlanPreviewDialog", "Added: %1"), changes.added);
    if (changes.reordered)
        rows << QCoreApplication::translate("PlanPreviewDialog",
                                            "The same alarms, in another order");
    return rows;
}

std::unique_ptr<DialogFrame> makePlanPreviewDialog(const QString &source,
                                                   const PlanChanges &changes,
                                                   std::function<void()> apply)
{
    auto dialog = std::make_unique<DialogFrame>(
        QCoreApplication::translate("PlanPreviewDialog", "Apply this plan?"));
    dialog->setObjectName("planPreviewDialog");
    // Where the window is low, the whole text scrolls, the list with it.
    QVBoxLayout &text = *addScrolledContent(*dialog);
    addParagraph(text, source);
    if (!changes.otherAltimeter.empty())
        addParagraph(text, QString::fromStdString(changes.otherAltimeter))
            ->setObjectName("otherAltimeterNote");
    if (changes.none())
        addParagraph(text, QCoreApplication::translate(
                               "PlanPreviewDialog",
                               "Nothing changes: the plan holds what the window shows."));
    else
        addRowList(text, "changes", QCoreApplication::translate("PlanPreviewDialog", "Changes"),
                   planChangeRows(changes), false);
    if (!changes.outsideLimits.empty()) {
        QStringList rows;
        addRows(rows, QStringLiteral("%1"), changes.outsideLimits);
        addRowList(text, "outsideLimits",
                   QCoreApplication::translate("PlanPreviewDialog",
                                               "Values outside what the alarm dialog takes"),
                   rows, false);
    }
    //: "Apply" and "Upload" are the buttons of that name.
    addParagraph(text, QCoreApplication::translate("PlanPreviewDialog",
                                                   "Apply puts the plan into the window. Upload "
                                                   "then sends it to the altimeter."));
    DialogFrame *frame = dialog.get();
    dialog->addButton("cancelButton", QCoreApplication::translate("PlanPreviewDialog", "Cancel"),
                      DialogFrame::ButtonKind::Plain, [frame] { frame->reject(); });
    dialog->addButton("applyButton", QCoreApplication::translate("PlanPreviewDialog", "Apply"),
                      DialogFrame::ButtonKind::Emphasized, [frame, apply = std::move(apply)] {
                          frame->accept();
                          apply();
                      });
    return dialog;
}
