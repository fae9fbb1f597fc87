/*
 * Builds the backup chooser: a paragraph naming the altimeter, a row list to choose from, and
 * Cancel and Open. Open and row activation share openCurrent, which accepts the frame and only
 * then hands the current row to `open`; the caller owns the returned frame.
 */
#include "widgets/planDialogs/backupListDialog.h"

#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/messageDialog.h"
#include "widgets/planDialogs/rowList.h"

#include <QCoreApplication>
#include <QListWidget>

std::unique_ptr<DialogFrame> makeBackupListDialog(int serialNumber, const QStringList &rows,
                                                  std::function<void(int row)> open)
{
    auto dialog = std::make_unique<DialogFrame>(
        QCoreApplication::translate("BackupListDialog", "Restore backup"));
    dialog->setObjectName("backupListDialog");
    //: %1 is the altimeter's serial number.
    addParagraph(*dialog, QCoreApplication::translate(
                              "BackupListDialog",
                              "Altimeter %1 held these settings before an upload. The one you "
                              "open is shown with its changes before anything is applied.")
                              .arg(serialNumber));
    QListWidget *list =
        addRowList(*dialog->contentLayout(), "backups",
                   QCoreApplication::translate("BackupListDialog", "Backups"), rows, true);
    // The lambdas keep a plain pointer; the frame moves out with the unique_ptr but stays the same
    // object.
    DialogFrame *frame = dialog.get();
    const auto openCurrent = [frame, list, open = std::move(open)] {
        const int row = list->currentRow();
        // With no current row, as in an empty list, Open does nothing and the dialog stays open.
        if (row < 0)
            return;
        frame->accept();
        open(row);
    };
    // With the frame as context, the connection is dropped when the frame is destroyed.
    QObject::connect(list, &QListWidget::itemActivated, frame, openCurrent);
    dialog->addButton("cancelButton", QCoreApplication::translate("BackupListDialog", "Cancel"),
                      DialogFrame::ButtonKind::Plain, [frame] { frame->reject(); });
    //: Opens the chosen backup in the plan's preview.
    dialog->addButton("openButton", QCoreApplication::translate("BackupListDialog", "Open"),
                      DialogFrame::ButtonKind::Emphasized, openCurrent);
    return dialog;
}
