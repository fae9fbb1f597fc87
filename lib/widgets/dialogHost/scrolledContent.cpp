#include "widgets/dialogHost/scrolledContent.h"

#include "widgets/dialogHost/dialogFrame.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Where the window is low, the content keeps at least this much: a line or two and the
// scroll bar to reach the rest.
constexpr int kLeastHeight = 60;

class ScrolledContent : public QScrollArea
{
public:
    explicit ScrolledContent(QWidget *parent)
        : QScrollArea(parent)
    {
        setObjectName("scrolledContent");
        setFrameShape(QFrame::NoFrame);
        // A Tab stop only while there is more than shows: the arrow and page keys scroll it.
        setFocusPolicy(Qt::NoFocus);
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int most) {
            setFocusPolicy(most > 0 ? Qt::StrongFocus : Qt::NoFocus);
        });
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        auto *inside = new QWidget(this);
        inside->setObjectName("scrolledContentInside");
        auto *layout = new QVBoxLayout(inside);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        setWidget(inside);
        // The dialog's white shows through, as under content that does not scroll.
        inside->setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
        setStyleSheet("QScrollArea, #scrolledContentInside { background: transparent; }");
    }

    QVBoxLayout *insideLayout() const { return static_cast<QVBoxLayout *>(widget()->layout()); }

    // The whole content, and room for the scroll bar beside it, so that a bar that appears
    // never narrows the lines.
    QSize sizeHint() const override
    {
        const int width = widget()->sizeHint().width();
        const int height = widget()->hasHeightForWidth() ? widget()->heightForWidth(width)
                                                         : widget()->sizeHint().height();
        return {width + verticalScrollBar()->sizeHint().width(), height};
    }

    QSize minimumSizeHint() const override
    {
        const QSize whole = sizeHint();
        return {whole.width(), std::min(whole.height(), kLeastHeight)};
    }
};

} // namespace

QVBoxLayout *addScrolledContent(DialogFrame &dialog)
{
    auto *area = new ScrolledContent(&dialog);
    dialog.contentLayout()->addWidget(area);
    return area->insideLayout();
}
