#include "main/myApp.h"

#include "buildSettings.h"
#include "main/closeGuard.h"
#include "main/connectScreen.h"
#include "main/screenStack.h"
#include "pages/homepage/history/knownPlanFiles.h"
#include "pages/homepage/history/planHistory.h"
#include "pages/homepage/planFiles/planCommands.h"
#include "pages/homepage/screen/homePage.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/modelRegistry.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/focus/focusRing.h"
#include "widgets/focus/keyboardActivation.h"
#include "widgets/inputDropper/inputDropper.h"
#include "widgets/webPageOpener/webPageOpener.h"

#include <QApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>
#include <iostream>
#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#if defined(Q_OS_UNIX)
int signalPipe[2] = {-1, -1};

void onQuitSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}
#endif

// The toolkit's own light look, whatever the desktop theme says.
void useDefaultLightLook()
{
    QApplication::setApplicationName(MyApp::kTitle);
    QApplication::setApplicationDisplayName(MyApp::kTitle);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

// <AppDataLocation>/backups, or empty where the system names no folder for the user's data.
QString defaultBackupFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + "/backups";
}

} // namespace

MyApp::MyApp(std::unique_ptr<ModelRegistry> registry, std::unique_ptr<WebPageOpener> webPageOpener,
             std::unique_ptr<FileChooser> fileChooser)
    : _registry(std::move(registry))
    , _webPageOpener(std::move(webPageOpener))
    , _fileChooser(std::move(fileChooser))
{
    useDefaultLightLook();
    if (!_webPageOpener)
        _webPageOpener = std::make_unique<DesktopWebPageOpener>();
    if (!_fileChooser)
        _fileChooser = std::make_unique<DialogFileChooser>();
    _window = std::make_unique<QWidget>();
    _window->setObjectName("mainWindow");
    _window->setWindowTitle(kTitle);
    _window->setAccessibleName(kTitle);
    _fitWindowToScreen();
    auto *layout = new QVBoxLayout(_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    _screens = new ScreenStack(_window.get());
    layout->addWidget(_screens);
    _dialogs = new DialogHost(_window.get(), _screens);
    _history = std::make_unique<PlanHistory>(*_registry);
    _planFiles = std::make_unique<KnownPlanFiles>();
    _services = std::make_unique<WindowServices>(
        WindowServices{*_registry, *_dialogs, *_webPageOpener, QUrl(OstrevanBuild::kUpgradeUrl),
                       *_fileChooser, defaultBackupFolder(), *_history, *_planFiles});
    // A settle look still due plans the next one itself, when it comes.
    _services->lookedAtPorts = [this] {
        if (_unsettled.empty())
            _afterLook();
    };
    _screens->addNamedScreen(kHomePage, [this] {
        _homePage = new HomePage(*_services, _screens);
        return _homePage;
    });
    new CloseGuard(*_window, *_services);
    new FocusRing(*_window);
    new KeyboardActivation(*_window);
    _connectScreen = new ConnectScreen(
        *_services, [this] { _showHomePage(); }, _screens);
    _screens->setFirstScreen(_connectScreen);
    _watchTimer = new QTimer(this);
    _watchTimer->setInterval(kWatchIntervalMs);
    connect(_watchTimer, &QTimer::timeout, this, &MyApp::watchPorts);
}

bool MyApp::hearPortsIn(const std::string &folder, std::ostream &errors)
{
    if (_portEvents) // once per window
        return _portNotifier != nullptr;
    _eventErrors = &errors;
    _portEvents = std::make_unique<PortEvents>(folder);
    if (_portEvents->fd() < 0) {
        _lookEverySecond();
        return false;
    }
    _watchTimer->stop();
    _lookTimer = new QTimer(this);
    _lookTimer->setSingleShot(true);
    connect(_lookTimer, &QTimer::timeout, this, &MyApp::_lookNow);
    _portNotifier = new QSocketNotifier(_portEvents->fd(), QSocketNotifier::Read, this);
    connect(_portNotifier, &QSocketNotifier::activated, this, &MyApp::hearPorts);
    // Held again by other means (Connect, Reconnect, an answer): a failed port's turn is void.
    auto &connection = _registry->lookup<SerialPortProvider>();
    connection.addListener([this, &connection] {
        if (_retryLooks > 0 && !connection.isAway()) {
            _lookTimer->stop();
            _retryLooks = 0;
        }
    });
    return true;
}

void MyApp::_lookEverySecond()
{
    *_eventErrors << "Ports are looked at once a second, as the system does not tell of them ("
                  << _portEvents->whyNot() << ")." << std::endl;
    if (_portNotifier) {
        _portNotifier->setEnabled(false);
        _portNotifier->deleteLater();
        _portNotifier = nullptr;
    }
    if (_lookTimer)
        _lookTimer->stop();
    _unsettled.clear();
    if (!_disposed)
        _watchTimer->start();
}

// A port that changed (its permission came) is tried again at once; the look then shows what
// came and went. An event the listing does not agree with yet is looked at again shortly.
void MyApp::hearPorts()
{
    if (_disposed || !_portEvents || !_portNotifier)
        return;
    const std::vector<PortEvents::Event> events = _portEvents->take();
    if (_portEvents->fd() < 0) {
        _lookEverySecond();
        watchPorts();
        return;
    }
    hear(events);
}

void MyApp::hear(const std::vector<PortEvents::Event> &events)
{
    if (_disposed || !_lookTimer || events.empty())
        return;
    auto &connection = _registry->lookup<SerialPortProvider>();
    for (const PortEvents::Event &event : events) {
        if (event.kind != PortEvents::Event::Kind::Went)
            connection.portChanged(event.path);
        if (event.kind == PortEvents::Event::Kind::Changed || event.path.empty())
            continue;
        // A word of its going that no listing has agreed with yet, and now one of its coming:
        // the same name, another port (a quick replug, or words read together).
        const bool replugged =
            event.kind == PortEvents::Event::Kind::Appeared &&
            std::any_of(_unsettled.begin(), _unsettled.end(), [&](const auto &each) {
                return each.path == event.path && each.kind == PortEvents::Event::Kind::Went;
            });
        if (replugged)
            connection.portReplaced(event.path);
        std::erase_if(_unsettled, [&](const auto &each) { return each.path == event.path; });
        _unsettled.push_back(event);
    }
    _settleMs = kFirstSettleMs;
    watchPorts();
    _afterLook();
}

void MyApp::_lookNow()
{
    if (_disposed)
        return;
    if (_retryLooks > 1)
        _registry->lookup<SerialPortProvider>().passLooks(_retryLooks - 1);
    watchPorts();
    _afterLook();
}

// What the next look waits for: an event still unsettled, else the next failed port's turn,
// else nothing at all.
void MyApp::_afterLook()
{
    if (_disposed || !_lookTimer)
        return;
    auto &connection = _registry->lookup<SerialPortProvider>();
    std::erase_if(_unsettled, [&](const PortEvents::Event &event) {
        return connection.wasListed(event.path) == (event.kind == PortEvents::Event::Kind::Appeared);
    });
    _retryLooks = 0;
    if (!_unsettled.empty() && _settleMs <= kLastSettleMs) {
        _lookTimer->start(_settleMs);
        _settleMs *= 2;
        return;
    }
    _unsettled.clear();
    _retryLooks = connection.looksUntilRetry();
    if (_retryLooks > 0)
        _lookTimer->start(_retryLooks * kWatchIntervalMs);
    else
        _lookTimer->stop();
}

int MyApp::pendingLookMs() const
{
    if (!_lookTimer || !_lookTimer->isActive())
        return -1;
    return _lookTimer->interval();
}

void MyApp::takePendingLook()
{
    if (pendingLookMs() < 0)
        return;
    _lookTimer->stop();
    _lookNow();
}

void MyApp::watchPorts()
{
    if (_disposed)
        return;
    if (_homePage)
        _watchHeldPort();
    else
        _connectScreen->showFoundPort(
            QString::fromStdString(_registry->lookup<SerialPortProvider>().findDevicePort()));
}

// A look is a listing, too short to notice: input goes on as it came. Only a handshake on a
// returning port holds the thread as Connect does; input that comes from its start is dropped,
// as after Connect.
void MyApp::_watchHeldPort()
{
    auto &connection = _registry->lookup<SerialPortProvider>();
    std::optional<InputDropper> dropper;
    const auto beforeHandshake = [&dropper] {
        if (!dropper)
            dropper.emplace();
    };
    const WatchReport report = connection.watch(*_registry, beforeHandshake);
    _homePage->state().showConnectionChange(report);
    // Where looks come with events, none follows a vanish by itself: another altimeter plugged
    // in all along is tried now, as the next look every second would have.
    if (report.change == WatchReport::Change::Vanished && _lookTimer && !_disposed)
        _homePage->state().showConnectionChange(connection.watch(*_registry, beforeHandshake));
    if (dropper)
        InputDropper::drainPendingInput();
}

void MyApp::_showHomePage()
{
    _screens->pushNamed(kHomePage);
    _previewWaitingPlan();
}

void MyApp::openPlanFile(const QString &path)
{
    _waitingPlan = PlanCommands::readShowingFailure(*_services, path);
    if (_waitingPlan) {
        _waitingPlanSource = PlanCommands::fileSource(path, *_waitingPlan);
        _waitingPlanStep = PlanCommands::fileStep(path);
    }
    if (_registry->isMade<AlarmProvider>() && _registry->lookup<AlarmProvider>().settings())
        _previewWaitingPlan();
}

void MyApp::_previewWaitingPlan()
{
    if (!_waitingPlan)
        return;
    const AlarmPlan plan = std::move(*_waitingPlan);
    _waitingPlan.reset();
    PlanCommands::preview(*_services, plan, _waitingPlanSource, _waitingPlanStep);
}

// 1024 x 640, or the screen's available area where that is smaller (a 1366 x 768 laptop at
// 125% has about 1024 x 560 to give). The minimum is what the home screen needs: six buttons
// of 135 px in its right half, and the device panel above two button rows; the table scrolls
// and the alarm plan shrinks below that.
QSize MyApp::windowSizeFor(QSize available)
{
    return QSize(1024, 640).boundedTo(available);
}

QSize MyApp::minimumWindowSizeFor(QSize available)
{
    return QSize(940, 480).boundedTo(available);
}

void MyApp::_fitWindowToScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1024, 640);
    _window->setMinimumSize(minimumWindowSizeFor(available));
    _window->resize(windowSizeFor(available));
}

MyApp::~MyApp()
{
    dispose();
    // The screens listen to the models: they go before the registry does.
    _window.reset();
}

void MyApp::dispose()
{
    if (_disposed)
        return;
    _disposed = true;
    _watchTimer->stop();
    if (_lookTimer)
        _lookTimer->stop();
    if (_portNotifier)
        _portNotifier->setEnabled(false);
    _registry->disposeAll();
}

int MyApp::run()
{
    _installQuitSignals();
    if (!_portEvents)
        hearPortsIn("/dev");
    watchPorts();
    _afterLook();
    _window->show();
    const int status = QApplication::exec();
    dispose();
    return status;
}

void MyApp::_installQuitSignals()
{
#if defined(Q_OS_UNIX)
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    _signalNotifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    // exit, not quit: quit would first ask the window to close, and a question about unsent
    // edits must never hold up a terminal or a session that is ending.
    connect(_signalNotifier, &QSocketNotifier::activated, this, [] { QApplication::exit(0); });
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
#endif
}
