#include "widgets/labelledList/labelledList.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace {

// The list as assistive technology sees it: a combo box with its label as name, its entry as
// value and as its one line of read-only text, its entries as the child list, and an action
// that opens them. Orca reads a combo box's entry from its text (or from a selected child,
// which Qt 6.4 cannot offer over AT-SPI), never from its name or value: without the text it
// would say "Hard Deck Speed: combo box" and nothing of Low or High.
class LabelledListAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit LabelledListAccessible(LabelledList *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return widget()->accessibleName();
        if (kind == QAccessible::Value)
            return _entry();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(_list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == _list()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = _list()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name == showMenuAction() || name == pressAction())
            _list()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

    // The entry as text: read-only, no selection, the caret before it.
    QString text(int startOffset, int endOffset) const override
    {
        return _entry().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(_entry().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    LabelledList *_list() const { return static_cast<LabelledList *>(widget()); }
    QString _entry() const { return _list()->currentText(); }
};

// Asked before Qt's own factory, by the most derived class name first.
QAccessibleInterface *labelledListFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(LabelledList::staticMetaObject.className()) &&
        qobject_cast<LabelledList *>(object))
        return new LabelledListAccessible(static_cast<LabelledList *>(object));
    return nullptr;
}

} // namespace

LabelledList::LabelledList(const QString &label, QWidget *parent)
    : QComboBox(parent)
{
    static const bool installed = (QAccessible::installFactory(labelledListFactory), true);
    Q_UNUSED(installed);
    setAccessibleName(label);
}
