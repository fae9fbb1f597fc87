/*
 * Builds the home screen: a top bar of plan commands over a body that shows the alarm table,
 * device panel, alarm ladder, a note after uploads and two rows of action buttons. The body,
 * HomePageState, reads everything from the alarm store and redraws all of its parts together
 * whenever the store notifies it. New and Edit open an alarm details dialog; its save callback
 * writes to the store and then re-sorts by altitude, and the sort redraws because the store stays
 * silent about that change. Upload, Upgrade and About hand their work to the window's shared
 * services and dialog host.
 */
#include "pages/homepage/homePage.h"

#include "pages/homepage/alarmLadder.h"
#include "pages/homepage/alarmTable.h"
#include "pages/homepage/devicePanel.h"
#include "pages/homepage/planCommands.h"
#include "pages/homepage/settingsUpload.h"
#include "pages/windowServices.h"
#include "providers/alarmProvider/alarmDisplay.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/modelRegistry.h"
#include "widgets/about_dialog/customAboutDialog.h"
#include "widgets/alarmDetails/alarmDetails.h"
#include "widgets/announcedNote/announcedNote.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/icons/icons.h"
#include "widgets/theme/colours.h"
#include "widgets/upgrade_dialog/upgradeDialog.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The fixed width of each action button, so all six line up in their two rows.
constexpr int kButtonWidth = 135;
// The logo is scaled to this height and its label is held to it, so the logo's size follows this
// value and not the image's own size.
constexpr int kLogoHeight = 50;

// The plan commands: small outlined buttons on the dark top bar.
QString topBarButtonStyle()
{
    // The text is white on the dark bar, and the border and disabled text are half-transparent
    // white, so these buttons need no colours from the theme.
    return "QPushButton { background: transparent; color: white; font-size: 13px;"
           " border: 1px solid rgba(255,255,255,110); border-radius: 14px; min-height: 28px;"
           " padding: 0 14px; }"
           "QPushButton:hover { background: rgba(255,255,255,36); }"
           "QPushButton:pressed { background: rgba(255,255,255,60); }"
           "QPushButton:focus { border: 2px solid white; }"
           "QPushButton:disabled { color: rgba(255,255,255,110); }";
}

// Makes one plan command button parented to the bar; an empty shortcut adds neither a shortcut nor
// a tooltip.
QPushButton *topBarButton(const QString &text, const char *objectName, QWidget *bar,
                          std::function<void()> action, const QKeySequence &shortcut = {})
{
    auto *button = new QPushButton(text, bar);
    button->setObjectName(objectName);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(true); // Enter presses it too, not only Space
    button->setStyleSheet(topBarButtonStyle());
    if (!shortcut.isEmpty()) {
        // A button's own shortcut: it goes with the button, so no dialog over the screen
        // (which disables it) lets it through.
        button->setShortcut(shortcut);
        // For example, "Save plan…" with the Save key reads "Save plan… (Ctrl+S)" where that is
        // the platform's text for it.
        button->setToolTip(text + " (" + shortcut.toString(QKeySequence::NativeText) + ")");
    }
    // The bar is the context object, so the connection ends when the bar is destroyed.
    QObject::connect(button, &QPushButton::clicked, bar, std::move(action));
    return button;
}

QString buttonStyle()
{
    using Colours::css;
    // %1 is the ink colour, used for both the text and the focus border; %2 is the tint shown on
    // hover.
    return QString("QPushButton { background: white; color: %1; border: none; border-radius: 18px;"
                   " min-height: 36px; font-size: 14px; font-weight: 600; padding: 0 10px; }"
                   "QPushButton:hover { background: %2; }"
                   "QPushButton:focus { border: 2px solid %1; }"
                   "QPushButton:disabled { background: rgba(255,255,255,110);"
                   " color: rgba(11,42,91,120); }")
        .arg(css(Colours::kInk), css(Colours::kHoverTint));
}

} // namespace

// The store reference is looked up once and held for the page's lifetime, so the registry must
// keep the AlarmProvider alive at least that long.
HomePageState::HomePageState(WindowServices &services, QWidget *parent)
    : GradientBody(parent)
    , _services(services)
    , _store(services.models.lookup<AlarmProvider>())
{
    setObjectName("homePageBody");
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(24);
    // Both halves get stretch 1, so they split the width equally.
    layout->addWidget(_makeAlarmHalf(), 1);
    layout->addWidget(_makeDeviceHalf(), 1);
    // The listener is added only after both halves exist, because _redraw touches the table,
    // panel, buttons, note and ladder. It runs on every store notification.
    _listener = _store.addListener([this] { _redraw(); });
    // Draws the current store contents at once instead of waiting for the first notification.
    _redraw();
}

HomePageState::~HomePageState()
{
    // Without this, the store would keep a callback into a destroyed page.
    _store.removeListener(_listener);
}

QWidget *HomePageState::_makeAlarmHalf()
{
    auto *half = new QWidget(this);
    auto *layout = new QVBoxLayout(half);
    layout->setContentsMargins(0, 0, 0, 0);
    _table = new AlarmTable(_store, half);
    // Each header request flips the stored direction. Sorting by altitude is the only sort the
    // page offers.
    connect(_table, &AlarmTable::sortRequested, this,
            [this] { _sort(&HomePageState::_altitudeOf, !sortAscending); });
    layout->addWidget(_table, 1);

    auto *logo = new QLabel(half);
    logo->setObjectName("logo");
    logo->setAccessibleName("Ostrevan logo");
    const QPixmap image(":/lib/images/vector_logo_short_proto.png");
    logo->setPixmap(image.scaledToHeight(kLogoHeight, Qt::SmoothTransformation));
    logo->setFixedHeight(kLogoHeight);
    layout->addSpacing(12);
    // Stretch 0 keeps the logo at its fixed height, and the table above takes the rest of the
    // height.
    layout->addWidget(logo, 0, Qt::AlignLeft | Qt::AlignBottom);
    return half;
}

QWidget *HomePageState::_makeDeviceHalf()
{
    auto *half = new QWidget(this);
    auto *layout = new QVBoxLayout(half);
    layout->setContentsMargins(0, 0, 0, 0);
    _devicePanel = new DevicePanel(_store, half);
    layout->addWidget(_devicePanel);
    _sentNote = new AnnouncedNote(half);
    _sentNote->setObjectName("sentNote");
    _sentNote->setAlignment(Qt::AlignCenter);
    _sentNote->setStyleSheet("color: white; font-size: 15px;");
    layout->addSpacing(12);
    layout->addWidget(_sentNote);
    _ladder = new AlarmLadder(_store, half);
    // The ladder takes the leftover height; the panel, note and buttons keep their natural
    // heights.
    layout->addWidget(_ladder, 1);
    layout->addSpacing(8);
    layout->addWidget(_makeButtons());
    return half;
}

QPushButton *HomePageState::_makeButton(const QString &text, const QIcon &icon,
                                        void (HomePageState::*action)())
{
    auto *button = new QPushButton(icon, text, this);
    // Object names come from the text, e.g. "Edit" becomes "editButton".
    button->setObjectName(text.toLower() + "Button");
    button->setAccessibleName(text);
    button->setFixedWidth(kButtonWidth);
    button->setIconSize(QSize(18, 18));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(true); // Enter presses it too, not only Space
    button->setStyleSheet(buttonStyle());
    // The member function pointer is connected directly, so each button calls its method on this
    // page.
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

QWidget *HomePageState::_makeButtons()
{
    auto *buttons = new QWidget(this);
    auto *grid = new QVBoxLayout(buttons);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(14);
    const QColor ink = Colours::kGradientTop;
    // Puts a stretch before the row and after each button, so the buttons spread evenly across the
    // row.
    const auto row = [&](std::initializer_list<QPushButton *> items) {
        auto *line = new QHBoxLayout;
        line->addStretch(1);
        for (QPushButton *item : items) {
            line->addWidget(item);
            line->addStretch(1);
        }
        grid->addLayout(line);
    };
    QPushButton *newButton = _makeButton("New", Icons::plus(ink), &HomePageState::_new);
    // Edit and Delete are kept as fields because _redraw enables them only while an alarm is
    // selected.
    _editButton = _makeButton("Edit", Icons::pencil(ink), &HomePageState::_edit);
    _deleteButton = _makeButton("Delete", Icons::wasteBin(ink), &HomePageState::_delete);
    row({newButton, _editButton, _deleteButton});
    row({_makeButton("Upload", Icons::uploadArrow(ink), &HomePageState::_upload),
         _makeButton("Upgrade", Icons::info(ink), &HomePageState::_openUpgrade),
         _makeButton("About", Icons::info(ink), &HomePageState::_openAbout)});
    return buttons;
}

void HomePageState::_redraw()
{
    // Every part is redrawn on every notification; no part tracks what changed.
    _devicePanel->redraw();
    _table->redraw(sortAscending);
    const bool selected = _store.selectedIndex().has_value();
    _editButton->setEnabled(selected);
    _deleteButton->setEnabled(selected);
    _redrawSentNote();
    _ladder->redraw();
    update();
}

void HomePageState::_sort(const SortKey &key, bool ascending)
{
    AlarmList &alarms = _store.alarms();
    // The stable sort keeps alarms of equal altitude in their current relative order. For example,
    // 300, 100, 300 sorted ascending gives 100, then the first 300, then the second.
    std::stable_sort(alarms.begin(), alarms.end(), [&](const Alarm &a, const Alarm &b) {
        return ascending ? key(a) < key(b) : key(a) > key(b);
    });
    // Recorded so the table shows the direction, and so the next header click and the next edit
    // know it.
    sortAscending = ascending;
    _redraw();
}

QString HomePageState::_formatFirmwareId(const std::array<std::uint8_t, 4> &bytes)
{
    return DevicePanel::formatFirmwareId(bytes);
}

std::int64_t HomePageState::_getDisplayAltitude(std::int64_t altitude, bool metricUnits)
{
    return AlarmDisplay::displayAltitude(altitude, metricUnits);
}

QString HomePageState::_formatDuration(std::int64_t duration)
{
    return QString::fromStdString(AlarmDisplay::formatDuration(duration));
}

// With no settings loaded, altitudes are shown in metres.
bool HomePageState::_metricUnits() const
{
    const auto &settings = _store.settings();
    return settings ? settings->metricUnits : true;
}

void HomePageState::_new()
{
    // A new alarm is sorted highest first after it is added, whatever direction was in use before.
    _openAlarmDetails(_store.createNewAlarm(), [this](const Alarm &alarm) {
        _store.addAlarm(alarm);
        _sort(&HomePageState::_altitudeOf, false);
    });
}

void HomePageState::_edit()
{
    const auto selected = _store.selectedIndex();
    // The index is checked against the list size so a stale selection opens nothing.
    if (!selected || *selected >= _store.alarms().size())
        return;
    _openAlarmDetails(_store.alarms()[*selected], [this](const Alarm &alarm) {
        _store.modifySelectedAlarm(alarm);
        // An edit keeps the current sort direction.
        _sort(&HomePageState::_altitudeOf, sortAscending);
    });
}

void HomePageState::_openAlarmDetails(const Alarm &alarm, std::function<void(const Alarm &)> onSave)
{
    // The dialog gets the unit choice as it stands when it opens; onSave travels with the dialog.
    _services.dialogs.open(
        std::make_unique<AlarmDetails>(alarm, _metricUnits(), std::move(onSave), _services.models));
}

void HomePageState::_delete()
{
    _store.deleteSelectedAlarm();
}

void HomePageState::_upload()
{
    // The note is shown through the callback that uploadSettings is given.
    uploadSettings(_services, [this] { _showSentNote(); });
}

// Says no more than happened: the bytes went out; nothing is read back to check them.
void HomePageState::_showSentNote()
{
    _sentNote->announce("Settings sent to the altimeter at " +
                        QTime::currentTime().toString("HH:mm:ss") + ".");
}

void HomePageState::_redrawSentNote()
{
    // The note is withdrawn only while it is showing and the store reports unsent changes, so it
    // stays up until the next change.
    if (_sentNote->isHidden() || !_store.hasUnsentChanges())
        return;
    _sentNote->withdraw();
}

void HomePageState::_openUpgrade()
{
    _services.dialogs.open(
        std::make_unique<UpgradeDialog>(_services.webPageOpener, _services.upgradeAddress));
}

void HomePageState::_openAbout()
{
    _services.dialogs.open(std::make_unique<CustomAboutDialog>());
}

// The page owns the state widget through Qt's parent and child ownership; state() hands out a
// reference to it.
HomePage::HomePage(WindowServices &services, QWidget *parent)
    : QWidget(parent)
{
    setObjectName("homePage");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    _state = new HomePageState(services, this);
    // Made after the body, so that a new home screen starts on the alarm table and Tab comes
    // to the plan commands after the body's buttons.
    layout->addWidget(_makeTopBar(services));
    // The body gets stretch 1, so it takes all the height below the fixed 48-pixel top bar.
    layout->addWidget(_state, 1);
}

QWidget *HomePage::_makeTopBar(WindowServices &services)
{
    auto *topBar = new QWidget(this);
    topBar->setObjectName("topBar");
    topBar->setFixedHeight(48);
    // A plain QWidget paints its stylesheet background only with this attribute set.
    topBar->setAttribute(Qt::WA_StyledBackground);
    topBar->setStyleSheet(QString("#topBar { background: %1; }").arg(Colours::kTopBar.name()));
    auto *row = new QHBoxLayout(topBar);
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(10);
    row->addStretch(1);
    // The lambdas capture services by reference, so the WindowServices must outlive this page.
    row->addWidget(topBarButton(
        "Save plan…", "savePlanButton", topBar, [&services] { PlanCommands::savePlan(services); },
        QKeySequence::Save));
    row->addWidget(topBarButton(
        "Open plan…", "openPlanButton", topBar, [&services] { PlanCommands::openPlan(services); },
        QKeySequence::Open));
    row->addWidget(topBarButton("Restore backup…", "restoreBackupButton", topBar,
                                [&services] { PlanCommands::restoreBackup(services); }));
    return topBar;
}
