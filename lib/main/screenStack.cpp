/*
 * A stacked widget of screens: the first is added directly, the others are built by name from
 * stored factories. An accessibility factory, installed once, exposes only the visible screen as
 * the stack's single child.
 */
#include "main/screenStack.h"

#include "widgets/focus/focusFirst.h"

#include <QAccessibleWidget>

namespace {

// The screen on top is its one child, as the toolkit's stack shows it, in a role a screen
// reader passes over in silence.
class ScreenStackAccessible : public QAccessibleWidget
{
public:
    explicit ScreenStackAccessible(ScreenStack *stack)
        : QAccessibleWidget(stack, QAccessible::Client)
    {}

    int childCount() const override { return top() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && top() ? QAccessible::queryAccessibleInterface(top()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Gives -1 for any interface but the top screen's, so screens hidden below it are not the
        // stack's children.
        return child && top() && child->object() == top() ? 0 : -1;
    }

private:
    QWidget *top() const { return static_cast<ScreenStack *>(widget())->currentWidget(); }
};

QAccessibleInterface *screenStackFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(ScreenStack::staticMetaObject.className()) &&
        qobject_cast<ScreenStack *>(object))
        return new ScreenStackAccessible(static_cast<ScreenStack *>(object));
    return nullptr;
}

} // namespace

ScreenStack::ScreenStack(QWidget *parent)
    : QStackedWidget(parent)
{
    // A function-local static is initialised only once per program, so only the first stack made
    // installs the factory.
    static const bool installed = (QAccessible::installFactory(screenStackFactory), true);
    Q_UNUSED(installed);
}

void ScreenStack::setFirstScreen(QWidget *screen)
{
    addWidget(screen);
    setCurrentWidget(screen);
}

void ScreenStack::addNamedScreen(const QString &name, Factory factory)
{
    _factories[name] = std::move(factory);
}

QWidget *ScreenStack::pushNamed(const QString &name)
{
    const auto found = _factories.find(name);
    if (found == _factories.end())
        return nullptr;
    // Each push calls the factory again and adds a new screen above the old ones. An unknown name
    // returns null and leaves the stack as it was.
    QWidget *screen = found->second();
    addWidget(screen);
    setCurrentWidget(screen);
    // Keyboard users start on the new screen's first control.
    focusFirstControl(screen);
    return screen;
}
