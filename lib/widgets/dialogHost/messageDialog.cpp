#include "widgets/dialogHost/messageDialog.h"

#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/scrolledContent.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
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

// A screen reader (Orca) reads a dialog's texts of three words or more only, as it opens. A
// shorter paragraph, such as a reason in some languages ("Grund: Eingabe-/Ausgabefehler."),
// is heard with the paragraph before it (or after it, when it comes first) in that one's
// accessible name; a dialog of that paragraph alone has it as its description, which is read
// where no text is.
constexpr int kLeastWordsHeard = 3;

bool tooShortToBeHeard(const QString &text)
{
    return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).size() < kLeastWordsHeard;
}

QString spokenText(const QLabel &label)
{
    return label.accessibleName().isEmpty() ? label.text() : label.accessibleName();
}

void keepShortParagraphsHeard(DialogFrame &dialog, const QList<QLabel *> &labels)
{
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QLabel *paragraph = labels[i];
        if (!tooShortToBeHeard(paragraph->text()))
            continue;
        if (i > 0)
            labels[i - 1]->setAccessibleName(spokenText(*labels[i - 1]) + " " + paragraph->text());
        else if (labels.size() > 1)
            labels[1]->setAccessibleName(paragraph->text() + " " + spokenText(*labels[1]));
        else
            dialog.setAccessibleDescription(paragraph->text());
    }
}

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
    QList<QLabel *> labels;
    for (const QString &paragraph : paragraphs) {
        if (paragraphs.size() > 1 || paragraph.size() > 60) {
            labels << addParagraph(*text, paragraph);
        } else {
            labels << makeTextLine(paragraph, text->parentWidget());
            text->addWidget(labels.back());
        }
    }
    keepShortParagraphsHeard(*dialog, labels);
    DialogFrame *frame = dialog.get();
    dialog->addButton("okButton", QCoreApplication::translate("MessageDialog", "OK"),
                      DialogFrame::ButtonKind::Plain, [frame] { frame->reject(); });
    return dialog;
}
