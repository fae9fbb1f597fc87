#include "widgets/dialogHost/messageDialog.h"

#include "widgets/dialogHost/dialogFrame.h"

#include <QLabel>

namespace {

// Wide enough for a port name and a reason on one line, narrow enough for a 1024-wide window.
constexpr int kParagraphWidth = 520;

} // namespace

std::unique_ptr<DialogFrame> makeMessageDialog(const QString &objectName, const QString &title,
                                               const QStringList &paragraphs,
                                               const QString &closeText)
{
    auto dialog = std::make_unique<DialogFrame>(title);
    dialog->setObjectName(objectName);
    for (const QString &paragraph : paragraphs) {
        QLabel *label = dialog->addText(paragraph);
        if (paragraphs.size() > 1 || paragraph.size() > 60) {
            label->setWordWrap(true);
            label->setFixedWidth(kParagraphWidth);
        }
    }
    DialogFrame *frame = dialog.get();
    dialog->addButton(closeText, DialogFrame::ButtonKind::Plain, [frame] { frame->reject(); });
    return dialog;
}
