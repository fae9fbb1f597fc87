#include "widgets/focus/focusFirst.h"

#include <QWidget>

void focusFirstControl(QWidget *container)
{
    for (QWidget *w = container->nextInFocusChain(); w && w != container;
         w = w->nextInFocusChain()) {
        if (container->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
            w->isVisibleTo(container) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    container->setFocus(Qt::OtherFocusReason);
}
