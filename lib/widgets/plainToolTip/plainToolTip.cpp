/*
 * showToolTipPlainly gives the widget a PlainToolTip filter that the widget owns. The filter takes
 * ToolTip events before the widget and shows the text through plainToolTipText.
 */
#include "widgets/plainToolTip/plainToolTip.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace {

// Answers the widget's tooltip event in place of the widget, with its text escaped.
class PlainToolTip : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const QString text = widget->toolTip();
        // An empty tooltip hides any shown one and is swallowed, so the widget shows none either.
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), plainToolTipText(text),
                           widget, {}, widget->toolTipDuration());
        return true;
    }
};

} // namespace

QString plainToolTipText(const QString &plain)
{
    // Text Qt would take as plain passes unchanged; text it would take as markup is escaped into
    // HTML and shows as written.
    return Qt::mightBeRichText(plain) ? Qt::convertFromPlainText(plain, Qt::WhiteSpaceNormal)
                                      : plain;
}

void showToolTipPlainly(QWidget *widget)
{
    widget->installEventFilter(new PlainToolTip(widget));
}
