#include "main/myApp.h"

#include "buildSettings.h"
#include "main/closeGuard.h"
#include "main/connectScreen.h"
#include "main/screenStack.h"
#include "pages/homepage/screen/homePage.h"
#include "pages/homepage/history/knownPlanFiles.h"
#include "pages/homepage/planFiles/planCommands.h"
#include "pages/homepage/history/planHistory.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/modelRegistry.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/focus/focusRing.h"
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
    _screens->addNamedScreen(kHomePage, [this] {
        _homePage = new HomePage(*_services, _screens);
        return _homePage;
    });
    new CloseGuard(*_window, *_services);
    new FocusRing(*_window);
    _connectScreen = new ConnectScreen(
        *_services, [this] { _showHomePage(); }, _screens);
    _screens->setFirstScreen(_connectScreen);
    _watchTimer = new QTimer(this);
    _watchTimer->setInterval(kWatchIntervalMs);
    connect(_watchTimer, &QTimer::timeout, this, &MyApp::watchPorts);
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
    const WatchReport report = connection.watch(*_registry, [&dropper] {
        if (!dropper)
            dropper.emplace();
    });
    _homePage->state().showConnectionChange(report);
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
    _registry->disposeAll();
}

int MyApp::run()
{
    _installQuitSignals();
    watchPorts();
    _watchTimer->start();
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
