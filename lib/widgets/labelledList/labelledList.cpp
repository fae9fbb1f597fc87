#include "widgets/labelledList/labelledList.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace {

// The list as assistive technology sees it: a combo box with its label as name, its entry as
// value, its entries as the child list, and an action that opens them.
class LabelledListAccessible : public QAccessibleWidget
{
public:
    explicit LabelledListAccessible(LabelledList *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return widget()->accessibleName();
        if (kind == QAccessible::Value)
            return _list()->currentText();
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

private:
    LabelledList *_list() const { return static_cast<LabelledList *>(widget()); }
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
