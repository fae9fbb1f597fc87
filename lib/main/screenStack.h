#pragma once

#include <QStackedWidget>
#include <functional>
#include <map>

// The window's screens: the first one, and screens made by name when they are first put on
// top. There is no way back down the stack. To assistive technology it is a plain container of
// the screen on top (a filler), not a "layered pane": a screen reader says that name each time
// the focus comes back to a screen from a dialog.
class ScreenStack : public QStackedWidget
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget *()>;

    explicit ScreenStack(QWidget *parent = nullptr);

    void setFirstScreen(QWidget *screen);
    void addNamedScreen(const QString &name, Factory factory);
    // Makes the named screen and shows it on top of the current one.
    QWidget *pushNamed(const QString &name);

private:
    std::map<QString, Factory> _factories;
};
