#include "widgets/dialogHost/messageDialog.h"

#include "widgets/dialogHost/dialogFrame.h"

#include <QLabel>

namespace {

constexpr int kParagraphWidth = 520;

} // namespace

QLabel *addParagraph(DialogFrame &dialog, const QString &text)
{
    QLabel *label = dialog.addText(text);
    label->setWordWrap(true);
    label->setFixedWidth(kParagraphWidth);
    return label;
}

std::unique_ptr<DialogFrame> makeMessageDialog(const QString &objectName, const QString &title,
                                               const QStringList &paragraphs,
                                               const QString &closeText)
{
    auto dialog = std::make_unique<DialogFrame>(title);
    dialog->setObjectName(objectName);
    for (const QString &paragraph : paragraphs) {
        if (paragraphs.size() > 1 || paragraph.size() > 60)
            addParagraph(*dialog, paragraph);
        else
            dialog->addText(paragraph);
    }
    DialogFrame *frame = dialog.get();
    dialog->addButton(closeText, DialogFrame::ButtonKind::Plain, [frame] { frame->reject(); });
    return dialog;
}
