/*
 * Gives AccessibleLineEdit fields their own accessible interface. The first field constructed
 * installs a factory, which Qt asks for each such widget. The interface it returns answers text,
 * caret, selection and edit requests through the field's QLineEdit methods. Offsets pass through
 * _clamped first, and edits go through a selection plus insert, so a read-only field refuses them.
 * Character boxes come from the field's characterRect and are mapped here to screen coordinates.
 */
#include "widgets/accessibleLineEdit/accessibleLineEdit.h"

#include <QAccessibleWidget>
#include <algorithm>

namespace {

// The field as assistive technology sees it: editable text with its value, caret and one
// selection. Offsets are in UTF-16 units, as QLineEdit counts them.
class AccessibleLineEditInterface : public QAccessibleWidget,
                                    public QAccessibleTextInterface,
                                    public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleLineEditInterface(AccessibleLineEdit *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {}

    // The class has three bases, each at its own address in the object, so this must be cast to
    // the base that is asked for.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return _field()->text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString &text) override
    {
        // A read-only field never has its value set from here; the request goes to the widget
        // base.
        if (kind == QAccessible::Value && !_field()->isReadOnly())
            _field()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !_field()->isReadOnly();
        state.readOnly = _field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text and where it is.
    QString text(int startOffset, int endOffset) const override
    {
        const auto [start, end] = _clamped(startOffset, endOffset);
        // For the text "1500" and offsets (1, -1), _clamped gives (1, 4) and the result is "500".
        return _field()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(_field()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect local = _field()->characterRect(offset);
        return {_field()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        // The point comes in screen coordinates and is mapped back to the field before asking
        // which caret position lies there.
        return _field()->cursorPositionAt(_field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override
    {
        // Only the start is used: the caret moves there and the end offset is ignored.
        _field()->setCursorPosition(startIndex);
    }

    // One run over the whole text, with nothing special in it: Orca reads the line between
    // the run's ends.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The caret and the one selection.
    int cursorPosition() const override { return _field()->cursorPosition(); }
    void setCursorPosition(int position) override { _field()->setCursorPosition(position); }
    int selectionCount() const override { return _field()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !_field()->hasSelectedText())
            return;
        *startOffset = _field()->selectionStart();
        *endOffset = _field()->selectionEnd();
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            _field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        const auto [start, end] = _clamped(startOffset, endOffset);
        // QLineEdit wants a start and a length; a reversed request such as (3, 1) clamps to the
        // empty range at 3.
        _field()->setSelection(start, end - start);
    }

    // Editing, as typing would.
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (_field()->isReadOnly())
            return;
        const auto [start, end] = _clamped(startOffset, endOffset);
        // Selecting the range and then inserting replaces it through the field's own editing; an
        // empty range only inserts, and empty text only deletes.
        _field()->setSelection(start, end - start);
        _field()->insert(text);
    }

private:
    AccessibleLineEdit *_field() const { return static_cast<AccessibleLineEdit *>(widget()); }

    // A range within the text, whatever was asked; -1 as the end means the end of the text.
    std::pair<int, int> _clamped(int startOffset, int endOffset) const
    {
        const int length = characterCount();
        if (endOffset < 0)
            endOffset = length;
        const int start = std::clamp(startOffset, 0, length);
        // The end never falls before the start: with a length of 4, (-2, 9) gives (0, 4) and (3,
        // 1) gives (3, 3).
        return {start, std::clamp(endOffset, start, length)};
    }
};

// Asked before Qt's own factory, by the most derived class name first.
QAccessibleInterface *accessibleLineEditFactory(const QString &className, QObject *object)
{
    // Both the exact class name and the cast must match; returning null lets Qt try its other
    // factories.
    if (className == QLatin1String(AccessibleLineEdit::staticMetaObject.className()) &&
        qobject_cast<AccessibleLineEdit *>(object))
        return new AccessibleLineEditInterface(static_cast<AccessibleLineEdit *>(object));
    return nullptr;
}

} // namespace

AccessibleLineEdit::AccessibleLineEdit(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    // A function-local static is initialised once, on the first field constructed, so the factory
    // is installed only once.
    static const bool installed = (QAccessible::installFactory(accessibleLineEditFactory), true);
    Q_UNUSED(installed);
}

// The caret's box moved by the width of the text between the caret and `offset`.
QRect AccessibleLineEdit::characterRect(int offset) const
{
    // Widths are measured on the text as drawn, which displayText gives, and offset is clamped to
    // that text.
    const QString shown = displayText();
    offset = std::clamp(offset, 0, int(shown.size()));
    const int caret = cursorPosition();
    const QFontMetrics metrics = fontMetrics();
    // With the caret at 4 in "1500" and an offset of 1, the shift is the width of "1" minus that
    // of "1500", a move to the left.
    const int shift = metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(caret));
    const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
    const QRect caretBox = cursorRect();
    // The box starts at the horizontal middle of the caret box, moved by the shift, and keeps the
    // caret box's top and height.
    return {caretBox.x() + caretBox.width() / 2 + shift, caretBox.y(), width, caretBox.height()};
}
