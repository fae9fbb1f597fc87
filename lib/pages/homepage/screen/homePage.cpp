#include "pages/homepage/screen/homePage.h"

#include "pages/homepage/history/historyControls.h"
#include "pages/homepage/history/planHistory.h"
#include "pages/homepage/history/planSteps.h"
#include "pages/homepage/ladder/alarmLadder.h"
#include "pages/homepage/planFiles/planCommands.h"
#include "pages/homepage/planFiles/settingsUpload.h"
#include "pages/homepage/screen/alarmEditing.h"
#include "pages/homepage/screen/connectionPrompt.h"
#include "pages/homepage/screen/devicePanel.h"
#include "pages/homepage/screen/topBar.h"
#include "pages/homepage/table/alarmTable.h"
#include "pages/windowServices.h"
#include "providers/alarmProvider/alarmDisplay.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/modelRegistry.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "widgets/about_dialog/customAboutDialog.h"
#include "widgets/announcedNote/announcedNote.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/dialogHost/messageDialog.h"
#include "widgets/icons/icons.h"
#include "widgets/inputDropper/inputDropper.h"
#include "widgets/portError/portErrorDialog.h"
#include "widgets/theme/colours.h"
#include "widgets/upgrade_dialog/upgradeDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kButtonWidth = 135;
constexpr int kLogoHeight = 50;

QString buttonStyle()
{
    using Colours::css;
    return QString("QPushButton { background: white; color: %1; border: none; border-radius: 18px;"
                   " min-height: 36px; font-size: 14px; font-weight: 600; padding: 0 10px; }"
                   "QPushButton:hover { background: %2; }"
                   "QPushButton:focus { border: 2px solid %1; }"
                   "QPushButton:disabled { background: rgba(255,255,255,110);"
                   " color: rgba(11,42,91,120); }")
        .arg(css(Colours::kInk), css(Colours::kHoverTint));
}

} // namespace

HomePageState::HomePageState(WindowServices &services, QWidget *parent)
    : GradientBody(parent)
    , _services(services)
    , _store(services.models.lookup<AlarmProvider>())
    , _connection(services.models.lookup<SerialPortProvider>())
{
    setObjectName("homePageBody");
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(24);
    layout->addWidget(_makeAlarmHalf(), 1);
    layout->addWidget(_makeDeviceHalf(), 1);
    _prompt = new ConnectionPrompt(services, _connectionNote, _reconnectButton, _sentNote, this);
    _editing = new AlarmEditing(
        services,
        [this](bool added) { _sort(&HomePageState::_altitudeOf, added ? false : sortAscending); },
        this);
    _listener = _store.addListener([this] { _redraw(); });
    _redraw();
}

HomePageState::~HomePageState()
{
    _store.removeListener(_listener);
}

QWidget *HomePageState::_makeAlarmHalf()
{
    auto *half = new QWidget(this);
    auto *layout = new QVBoxLayout(half);
    layout->setContentsMargins(0, 0, 0, 0);
    _table = new AlarmTable(_store, half);
    connect(_table, &AlarmTable::sortRequested, this, [this] {
        _services.history.record(PlanSteps::sortByAltitude(!sortAscending),
                                 [this] { _sort(&HomePageState::_altitudeOf, !sortAscending); });
    });
    layout->addWidget(_table, 1);

    auto *logo = new QLabel(half);
    logo->setObjectName("logo");
    logo->setAccessibleName(tr("Ostrevan logo"));
    const QPixmap image(":/lib/images/vector_logo_short_proto.png");
    logo->setPixmap(image.scaledToHeight(kLogoHeight, Qt::SmoothTransformation));
    logo->setFixedHeight(kLogoHeight);
    layout->addSpacing(12);
    layout->addWidget(logo, 0, Qt::AlignLeft | Qt::AlignBottom);
    return half;
}

QWidget *HomePageState::_makeDeviceHalf()
{
    auto *half = new QWidget(this);
    auto *layout = new QVBoxLayout(half);
    layout->setContentsMargins(0, 0, 0, 0);
    _devicePanel = new DevicePanel(_store, _services.history, half);
    layout->addWidget(_devicePanel);
    _connectionNote = new AnnouncedNote(half);
    _connectionNote->setObjectName("connectionNote");
    _connectionNote->setAlignment(Qt::AlignCenter);
    _connectionNote->setStyleSheet("color: white; font-size: 15px; font-weight: 600;");
    _connectionNote->setContentsMargins(0, 8, 0, 0); // no room taken while hidden
    layout->addWidget(_connectionNote);
    _reconnectButton = _makeButton("reconnectButton", tr("Reconnect"),
                                   Icons::uploadArrow(Colours::kGradientTop), nullptr);
    _reconnectButton->hide();
    layout->addWidget(_reconnectButton, 0, Qt::AlignHCenter);
    _sentNote = new AnnouncedNote(half);
    _sentNote->setObjectName("sentNote");
    _sentNote->setAlignment(Qt::AlignCenter);
    _sentNote->setStyleSheet("color: white; font-size: 15px;");
    layout->addSpacing(12);
    layout->addWidget(_sentNote);
    layout->addWidget(_makeHistoryNote(half));
    _ladder = new AlarmLadder(_store, half);
    layout->addWidget(_ladder, 1);
    layout->addSpacing(8);
    layout->addWidget(_makeButtons());
    return half;
}

AnnouncedNote *HomePageState::_makeHistoryNote(QWidget *parent)
{
    auto *note = new AnnouncedNote(parent);
    note->setObjectName("historyNote");
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet("color: white; font-size: 15px;");
    HistoryControls::announceSteps(_services.history, note);
    return note;
}

QPushButton *HomePageState::_makeButton(const char *objectName, const QString &text,
                                        const QIcon &icon, void (HomePageState::*action)())
{
    auto *button = new QPushButton(icon, text, this);
    button->setObjectName(objectName);
    button->setAccessibleName(text);
    button->setIconSize(QSize(18, 18));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(true); // Enter presses it too, not only Space
    button->setStyleSheet(buttonStyle());
    if (action)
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
    std::vector<std::vector<QPushButton *>> rows;
    const auto row = [&](std::initializer_list<QPushButton *> items) {
        rows.emplace_back(items);
        auto *line = new QHBoxLayout;
        line->addStretch(1);
        for (QPushButton *item : items) {
            line->addWidget(item);
            line->addStretch(1);
        }
        grid->addLayout(line);
    };
    //: Adds a new alarm.
    QPushButton *newButton =
        _makeButton("newButton", tr("New"), Icons::plus(ink), &HomePageState::_new);
    //: Edits the selected alarm.
    _editButton = _makeButton("editButton", tr("Edit"), Icons::pencil(ink), &HomePageState::_edit);
    //: Deletes the selected alarm.
    _deleteButton =
        _makeButton("deleteButton", tr("Delete"), Icons::wasteBin(ink), &HomePageState::_delete);
    row({newButton, _editButton, _deleteButton});
    //: Sends the settings to the altimeter.
    row({_makeButton("uploadButton", tr("Upload"), Icons::uploadArrow(ink),
                     &HomePageState::_upload),
         //: Shows the wireless altimeter one can upgrade to.
         _makeButton("upgradeButton", tr("Upgrade"), Icons::info(ink),
                     &HomePageState::_openUpgrade),
         _makeButton("aboutButton", tr("About"), Icons::info(ink), &HomePageState::_openAbout)});
    _evenButtonWidths(rows);
    return buttons;
}

// The body's buttons line up in columns, each column as wide as its widest button needs,
// 135 px at least: in English they all are 135; a longer word in another language widens its
// column, not the others, so that three columns still fit beside the table at the least
// window size. The reconnect button, alone on its line, is as wide as the widest column.
void HomePageState::_evenButtonWidths(const std::vector<std::vector<QPushButton *>> &rows)
{
    std::vector<int> columns;
    for (const std::vector<QPushButton *> &row : rows)
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (columns.size() <= column)
                columns.push_back(kButtonWidth);
            columns[column] = std::max(columns[column], row[column]->sizeHint().width());
        }
    for (const std::vector<QPushButton *> &row : rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            row[column]->setFixedWidth(columns[column]);
    int widest = kButtonWidth;
    for (int width : columns)
        widest = std::max(widest, width);
    _reconnectButton->setFixedWidth(std::max(widest, _reconnectButton->sizeHint().width()));
}

void HomePageState::_redraw()
{
    if (_store.listGeneration() != _orderSeenOn) {
        _orderSeenOn = _store.listGeneration();
        _followShownOrder();
    }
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
    std::stable_sort(alarms.begin(), alarms.end(), [&](const Alarm &a, const Alarm &b) {
        return ascending ? key(a) < key(b) : key(a) > key(b);
    });
    sortAscending = ascending;
    _redraw();
}

// The arrow tells the order the table shows, whatever list came in (a read, a plan, an undo or
// redo), so that a click on the header always sorts the other way and so changes what is
// shown. A list in neither order (a plan's own) keeps the direction last taken; one in both
// (one alarm, none, or all at one altitude) too, and sorting it is harmless. The window's own
// edits keep the direction: an Edit's save is sorted by the store, highest first, and then
// back by the screen.
void HomePageState::_followShownOrder()
{
    const AlarmList &alarms = _store.alarms();
    const bool ascending =
        std::is_sorted(alarms.begin(), alarms.end(),
                       [](const Alarm &a, const Alarm &b) { return a.altitude < b.altitude; });
    const bool descending =
        std::is_sorted(alarms.begin(), alarms.end(),
                       [](const Alarm &a, const Alarm &b) { return a.altitude > b.altitude; });
    if (ascending != descending)
        sortAscending = ascending;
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

bool HomePageState::_metricUnits() const
{
    const auto &settings = _store.settings();
    return settings ? settings->metricUnits : true;
}

void HomePageState::_new()
{
    _editing->editNew();
}

void HomePageState::_edit()
{
    _editing->editSelected();
}

void HomePageState::_delete()
{
    const auto selected = _store.selectedIndex();
    if (!selected || *selected >= _store.alarms().size())
        return;
    _services.history.record(PlanSteps::deleteAlarm(_store.alarms()[*selected], _metricUnits()),
                             [this] { _store.deleteSelectedAlarm(); });
}

void HomePageState::_upload()
{
    uploadSettings(_services, [this](const ReadBack &readBack) { _showSentNote(readBack); });
}

// Says no more than happened: "checked" only when the altimeter answered the read-back with
// what was sent. Settings that differ have their own dialog.
void HomePageState::_showSentNote(const ReadBack &readBack)
{
    const QString time = QTime::currentTime().toString("HH:mm:ss");
    switch (readBack.outcome) {
    case ReadBack::Outcome::Equal:
        _prompt->withdrawNote();
        //: %1 is the time of day ("14:02:11").
        _sentNote->announce(tr("Settings sent and checked at %1.").arg(time));
        break;
    case ReadBack::Outcome::Unanswered:
        //: %1 is the time of day ("14:02:11"), %2 the reason the connection gives ("no reply
        //: within 200 ms").
        _sentNote->announce(tr("Settings sent at %1, but the altimeter did not answer the check. "
                               "Reason: %2.")
                                .arg(time, QString::fromStdString(readBack.reason)));
        break;
    case ReadBack::Outcome::Different:
        _sentNote->withdraw();
        break;
    }
}

void HomePageState::showConnectionChange(const WatchReport &report)
{
    _prompt->showChange(report);
}

void HomePageState::_redrawSentNote()
{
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
    layout->addWidget(new TopBar(services, this));
    layout->addWidget(_state, 1);
}
