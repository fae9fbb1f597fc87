#include "widgets/dialogHost/messageDialog.h"

#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/scrolledContent.h"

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

QLabel *addParagraph(QVBoxLayout &layout, const QString &text)
{
    auto *label = new Paragraph(text, layout.parentWidget());
    // What a file, a port or the system says is shown as it is, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    label->setFixedWidth(kParagraphWidth);
    layout.addWidget(label);
    return label;
}

QLabel *addParagraph(DialogFrame &dialog, const QString &text)
{
    return addParagraph(*dialog.contentLayout(), text);
}

std::unique_ptr<DialogFrame> makeMessageDialog(const QString &objectName, const QString &title,
                                               const QStringList &paragraphs)
{
    auto dialog = std::make_unique<DialogFrame>(title);
    dialog->setObjectName(objectName);
    // The paragraphs may be many (a line for each difference): they scroll within the window.
    QVBoxLayout *text = addScrolledContent(*dialog);
    for (const QString &paragraph : paragraphs) {
        if (paragraphs.size() > 1 || paragraph.size() > 60)
            addParagraph(*text, paragraph);
        else
            text->addWidget(makeTextLine(paragraph, text->parentWidget()));
    }
    DialogFrame *frame = dialog.get();
    dialog->addButton("okButton", QCoreApplication::translate("MessageDialog", "OK"),
                      DialogFrame::ButtonKind::Plain, [frame] { frame->reject(); });
    return dialog;
}
