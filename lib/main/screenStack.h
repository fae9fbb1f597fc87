#pragma once

#include <QStackedWidget>
#include <functional>
#include <map>

// The window's screens: the first one, and screens made by name when they are first put on
// top. There is no way back down the stack.
class ScreenStack : public QStackedWidget
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget *()>;

    using QStackedWidget::QStackedWidget;

    void setFirstScreen(QWidget *screen);
    void addNamedScreen(const QString &name, Factory factory);
    // Makes the named screen and shows it on top of the current one.
    QWidget *pushNamed(const QString &name);

private:
    std::map<QString, Factory> _factories;
};
