#pragma once

#include "pages/windowServices.h"
#include "widgets/webPageOpener/webPageOpener.h"

#include <QObject>
#include <QSize>
#include <memory>

class DialogHost;
class ModelRegistry;
class ScreenStack;
class QSocketNotifier;
class QWidget;

// The application shell: owns the model registry and the window (a stack of screens with the
// connect screen first and "/homepage" by name, and the dialog host over them). At teardown it
// disposes every model that was made, so the held port is closed. Needs a QApplication.
class MyApp : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kTitle = "Ostrevan Classic";
    static constexpr const char *kHomePage = "/homepage";

    explicit MyApp(std::unique_ptr<ModelRegistry> registry,
                   std::unique_ptr<WebPageOpener> webPageOpener = nullptr);
    ~MyApp() override;

    QWidget &window() const { return *_window; }
    ScreenStack &screens() const { return *_screens; }
    DialogHost &dialogs() const { return *_dialogs; }
    WindowServices &services() { return *_services; }
    ModelRegistry &registry() const { return *_registry; }

    // The window's size at start and its least size, for a screen's available area.
    static QSize windowSizeFor(QSize available);
    static QSize minimumWindowSizeFor(QSize available);

    // Shows the window and runs the event loop until the window closes or SIGINT/SIGTERM.
    int run();
    void dispose();

private:
    void _installQuitSignals();
    void _fitWindowToScreen();

    std::unique_ptr<ModelRegistry> _registry;
    std::unique_ptr<WebPageOpener> _webPageOpener;
    std::unique_ptr<QWidget> _window;
    ScreenStack *_screens = nullptr;
    DialogHost *_dialogs = nullptr;
    std::unique_ptr<WindowServices> _services;
    QSocketNotifier *_signalNotifier = nullptr;
    bool _disposed = false;
};
