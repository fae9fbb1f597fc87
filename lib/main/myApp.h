#pragma once

#include "pages/windowServices.h"
#include "providers/alarmProvider/planFile.h"
#include "widgets/fileChooser/fileChooser.h"
#include "widgets/webPageOpener/webPageOpener.h"

#include <QObject>
#include <QSize>
#include <memory>
#include <optional>

class DialogHost;
class ModelRegistry;
class ScreenStack;
class ConnectScreen;
class HomePage;
class KnownPlanFiles;
class PlanHistory;
class QSocketNotifier;
class QTimer;
class QWidget;

// The application shell: owns the model registry and the window (a stack of screens with the
// connect screen first and "/homepage" by name, and the dialog host over them). At teardown it
// disposes every model that was made, so the held port is closed. Needs a QApplication.
// Backups go to <AppDataLocation>/backups unless services().backupFolder is set otherwise.
class MyApp : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kTitle = "Ostrevan Classic";
    static constexpr const char *kHomePage = "/homepage";
    // How often the ports are looked at: the connect screen's line, and the home screen's
    // altimeter going and coming back.
    static constexpr int kWatchIntervalMs = 1000;

    explicit MyApp(std::unique_ptr<ModelRegistry> registry,
                   std::unique_ptr<WebPageOpener> webPageOpener = nullptr,
                   std::unique_ptr<FileChooser> fileChooser = nullptr);
    ~MyApp() override;

    QWidget &window() const { return *_window; }
    ScreenStack &screens() const { return *_screens; }
    DialogHost &dialogs() const { return *_dialogs; }
    WindowServices &services() { return *_services; }
    ModelRegistry &registry() const { return *_registry; }

    // The window's size at start and its least size, for a screen's available area.
    static QSize windowSizeFor(QSize available);
    static QSize minimumWindowSizeFor(QSize available);

    // A plan file given to the program (its command line): read now, a failure said in a
    // dialog at once; its preview comes once a device has been read, at once when one has.
    void openPlanFile(const QString &path);

    // One look at the ports, as the watch timer takes it.
    void watchPorts();

    // Shows the window and runs the event loop until the window closes or SIGINT/SIGTERM.
    int run();
    void dispose();

private:
    void _installQuitSignals();
    void _fitWindowToScreen();
    void _showHomePage();
    void _previewWaitingPlan();
    void _watchHeldPort();

    std::unique_ptr<ModelRegistry> _registry;
    std::unique_ptr<WebPageOpener> _webPageOpener;
    std::unique_ptr<FileChooser> _fileChooser;
    std::unique_ptr<QWidget> _window;
    ScreenStack *_screens = nullptr;
    DialogHost *_dialogs = nullptr;
    std::unique_ptr<PlanHistory> _history;
    std::unique_ptr<KnownPlanFiles> _planFiles;
    std::unique_ptr<WindowServices> _services;
    QSocketNotifier *_signalNotifier = nullptr;
    QTimer *_watchTimer = nullptr;
    ConnectScreen *_connectScreen = nullptr;
    HomePage *_homePage = nullptr;
    bool _disposed = false;
    std::optional<AlarmPlan> _waitingPlan; // from the command line, until a device is read
    QString _waitingPlanSource;
    QString _waitingPlanStep; // the history's name for its Apply
};
