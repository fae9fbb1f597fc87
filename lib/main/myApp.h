#pragma once

#include "pages/windowServices.h"
#include "providers/alarmProvider/planFile.h"
#include "providers/serialPortProvider/portEvents.h"
#include "widgets/fileChooser/fileChooser.h"
#include "widgets/webPageOpener/webPageOpener.h"

#include <QObject>
#include <QSize>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // How often the ports are looked at where the system does not tell of them (no port
    // events): the connect screen's line, and the home screen's altimeter going and coming back.
    // One look is the pause unit of a port that failed, also where events come.
    static constexpr int kWatchIntervalMs = 1000;
    // After an event the listing does not show yet (a node made a moment before its class
    // entry, or gone a moment before), looks again after 5 ms, 10, 20 ... up to this.
    static constexpr int kFirstSettleMs = 5;
    static constexpr int kLastSettleMs = 640;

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
    // Looks come when the system tells of the ports in `folder` (and the looks those events
    // call for): run() hears /dev. Where no events can be had, a look every second instead,
    // said once on `errors`. True when events come.
    bool hearPortsIn(const std::string &folder, std::ostream &errors = std::cerr);
    // What the system said of the ports since, and the look it calls for.
    void hearPorts();
    // What hearPorts does with the events it read.
    void hear(const std::vector<PortEvents::Event> &events);
    // The look the window waits for, where events come: an event's settling or a failed port
    // due again. -1 when none is due; else in how many ms; `takePendingLook` takes it now.
    int pendingLookMs() const;
    void takePendingLook();

    // Shows the window and runs the event loop until the window closes or SIGINT/SIGTERM.
    int run();
    void dispose();

private:
    void _installQuitSignals();
    void _fitWindowToScreen();
    void _showHomePage();
    void _previewWaitingPlan();
    void _watchHeldPort();
    void _afterLook();
    void _lookNow();
    void _lookEverySecond();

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
    std::unique_ptr<PortEvents> _portEvents;
    QSocketNotifier *_portNotifier = nullptr;
    QTimer *_lookTimer = nullptr;              // single shot, where events come
    std::vector<PortEvents::Event> _unsettled; // heard, the listing not yet agreeing
    int _settleMs = kFirstSettleMs;
    std::ostream *_eventErrors = nullptr;
    int _retryLooks = 0; // the looks the armed retry is for, 0 for a settling look
    ConnectScreen *_connectScreen = nullptr;
    HomePage *_homePage = nullptr;
    bool _disposed = false;
    std::optional<AlarmPlan> _waitingPlan; // from the command line, until a device is read
    QString _waitingPlanSource;
    QString _waitingPlanStep; // the history's name for its Apply
};
