#include "widgets/focus/focusFirst.h"

#include <QLineEdit>
#include <QWidget>

namespace {

// A text field takes the focus first and selects its text after, as Tab would have selected
// it, so that typing replaces it: told of the selection before the focus, a screen reader says
// "0 selected" and nothing of the dialog or the field's label. The text is selected from its
// end back to its start, leaving the cursor at the start: a screen reader reads a field's
// line at the cursor, and at the end of the text it reads nothing ("Altitude text, selected").
void giveFocus(QWidget *control)
{
    auto *field = qobject_cast<QLineEdit *>(control);
    if (!field) {
        control->setFocus(Qt::TabFocusReason);
        return;
    }
    field->setFocus(Qt::OtherFocusReason);
    const int length = int(field->text().size());
    field->setSelection(length, -length);
}

} // namespace

void focusFirstControl(QWidget *container)
{
    for (QWidget *w = container->nextInFocusChain(); w && w != container;
         w = w->nextInFocusChain()) {
        if (container->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
            w->isVisibleTo(container) && w->isEnabled()) {
            giveFocus(w);
            return;
        }
    }
    container->setFocus(Qt::OtherFocusReason);
}
