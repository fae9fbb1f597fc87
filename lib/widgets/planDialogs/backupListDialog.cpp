#include "widgets/planDialogs/backupListDialog.h"

#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/messageDialog.h"
#include "widgets/planDialogs/rowList.h"

#include <QListWidget>

std::unique_ptr<DialogFrame> makeBackupListDialog(int serialNumber, const QStringList &rows,
                                                  std::function<void(int row)> open)
{
    auto dialog = std::make_unique<DialogFrame>("Restore backup");
    dialog->setObjectName("backupListDialog");
    addParagraph(*dialog, QString("Altimeter %1 held these settings before an upload. The one "
                                  "you open is shown with its changes before anything is "
                                  "applied.")
                              .arg(serialNumber));
    QListWidget *list = addRowList(*dialog, "Backups", rows, true);
    DialogFrame *frame = dialog.get();
    const auto openCurrent = [frame, list, open = std::move(open)] {
        const int row = list->currentRow();
        if (row < 0)
            return;
        frame->accept();
        open(row);
    };
    QObject::connect(list, &QListWidget::itemActivated, frame, openCurrent);
    dialog->addButton("Cancel", DialogFrame::ButtonKind::Plain, [frame] { frame->reject(); });
    dialog->addButton("Open", DialogFrame::ButtonKind::Emphasized, openCurrent);
    return dialog;
}
