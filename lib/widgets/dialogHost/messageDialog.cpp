#include "widgets/dialogHost/messageDialog.h"

#include "widgets/dialogHost/dialogFrame.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kParagraphWidth = 520;

// A wrapped paragraph of a fixed width. A layout asks a widget's height for the width of the
// whole column, also when the widget is narrower: a dialog that is wider than its paragraphs
// (long buttons, in German say) would be given a line too few for each.
class Paragraph : public QLabel
{
public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override
    {
        return QLabel::heightForWidth(std::min(width, maximumWidth()));
    }
};

} // namespace

QLabel *addParagraph(DialogFrame &dialog, const QString &text)
{
    auto *label = new Paragraph(text, &dialog);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    label->setFixedWidth(kParagraphWidth);
    dialog.contentLayout()->addWidget(label);
    return label;
}

std::unique_ptr<DialogFrame> makeMessageDialog(const QString &objectName, const QString &title,
                                               const QStringList &paragraphs)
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
    dialog->addButton("okButton", QCoreApplication::translate("MessageDialog", "OK"),
                      DialogFrame::ButtonKind::Plain, [frame] { frame->reject(); });
    return dialog;
}
