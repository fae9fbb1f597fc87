#include "main/screenStack.h"

#include "widgets/focus/focusFirst.h"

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
    QWidget *screen = found->second();
    addWidget(screen);
    setCurrentWidget(screen);
    // Keyboard users start on the new screen's first control.
    focusFirstControl(screen);
    return screen;
}
