#include "pages/homepage/homePage.h"

#include "pages/windowServices.h"
#include "pages/homepage/alarmTable.h"
#include "pages/homepage/settingsUpload.h"
#include "providers/alarmProvider/alarmDisplay.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/modelRegistry.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "widgets/about_dialog/customAboutDialog.h"
#include "widgets/alarmDetails/alarmDetails.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/icons/icons.h"
#include "widgets/switch/toggleSwitch.h"
#include "widgets/theme/colours.h"
#include "widgets/upgrade_dialog/upgradeDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kButtonWidth = 135;
constexpr int kLogoHeight = 50;
constexpr int kCheckColumnWidth = 48;
constexpr int kPanelFontPixels = 18;

enum Column { CheckColumn, AltitudeColumn, DurationColumn, ToneColumn, VolumeColumn, ColumnCount };

const char *kTableStyle =
    "QTableWidget { background: transparent; color: white; border: none;"
    " gridline-color: rgba(255,255,255,60); font-size: 15px; }"
    "QTableWidget::item { padding-left: 8px; border: none; }"
    "QTableWidget:focus { outline: none; border: 1px dotted rgba(255,255,255,160); }"
    "QHeaderView { background: transparent; }"
    "QHeaderView::section { background: rgba(255,255,255,30); color: white; border: none;"
    " border-bottom: 1px solid rgba(255,255,255,120); padding: 6px 8px; font-size: 15px;"
    " font-weight: 600; }"
    "QTableCornerButton::section { background: transparent; border: none; }"
    "QScrollBar:vertical { background: transparent; width: 10px; }"
    "QScrollBar::handle:vertical { background: rgba(255,255,255,110); border-radius: 5px;"
    " min-height: 24px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }";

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

QLabel *panelLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(kPanelFontPixels);
    label->setFont(font);
    label->setStyleSheet("color: white;");
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QWidget *centredRow(QWidget *parent, std::initializer_list<QWidget *> widgets)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    layout->addStretch(1);
    return row;
}

QString valueOr(const std::optional<DeviceSettings> &settings,
                const std::function<QString(const DeviceSettings &)> &value)
{
    return settings ? value(*settings) : QString("N/A");
}

} // namespace

HomePageState::HomePageState(WindowServices &services, QWidget *parent)
    : QWidget(parent)
    , _services(services)
    , _store(services.models.lookup<AlarmProvider>())
{
    setObjectName("homePageBody");
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(24);
    layout->addWidget(_makeAlarmHalf(), 1);
    layout->addWidget(_makeDeviceHalf(), 1);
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

    _table = new QTableWidget(0, ColumnCount, half);
    _table->setObjectName("alarmTable");
    _table->setAccessibleName("Alarms");
    _header = _table->horizontalHeader();
    _header->setObjectName("alarmTableHeader");
    _header->setSectionsClickable(true);
    _header->setHighlightSections(false);
    _table->setHorizontalHeaderLabels({"", "Altitude (m)", "Duration", "Tone", "Volume"});
    _table->horizontalHeaderItem(CheckColumn)->setData(Qt::AccessibleTextRole, "Select rows");
    for (int column = 0; column < ColumnCount; ++column)
        _table->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The altitude column takes what the others leave; it holds the sort arrow too.
    _header->setSectionResizeMode(QHeaderView::Fixed);
    _header->setSectionResizeMode(AltitudeColumn, QHeaderView::Stretch);
    _header->resizeSection(CheckColumn, kCheckColumnWidth);
    _header->resizeSection(DurationColumn, 90);
    _header->resizeSection(ToneColumn, 66);
    _header->resizeSection(VolumeColumn, 82);
    _table->verticalHeader()->hide();
    _table->verticalHeader()->setDefaultSectionSize(36);
    _table->setItemDelegateForColumn(CheckColumn, new CheckBoxDelegate(_table));
    _table->setSelectionMode(QAbstractItemView::NoSelection);
    _table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _table->setShowGrid(false);
    _table->setStyleSheet(kTableStyle);
    _table->viewport()->setAutoFillBackground(false);
    _table->installEventFilter(this);
    connect(_table, &QTableWidget::cellClicked, this, [this](int row, int) { _rowChosen(row); });
    connect(_header, &QHeaderView::sectionClicked, this, &HomePageState::_headerClicked);
    layout->addWidget(_table, 1);

    auto *logo = new QLabel(half);
    logo->setObjectName("logo");
    logo->setAccessibleName("Ostrevan logo");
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
    layout->addWidget(_makeDevicePanel());
    _sentNote = panelLabel("", half);
    _sentNote->setStyleSheet("color: white; font-size: 15px;");
    _sentNote->setObjectName("sentNote");
    _sentNote->setWordWrap(true);
    _sentNote->hide();
    layout->addSpacing(12);
    layout->addWidget(_sentNote);
    layout->addStretch(1);
    layout->addWidget(_makeButtons());
    return half;
}

QWidget *HomePageState::_makeDevicePanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName("devicePanel");
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    _serialNumber = panelLabel("", panel);
    _serialNumber->setObjectName("serialNumberLine");
    _firmwareId = panelLabel("", panel);
    _firmwareId->setObjectName("firmwareIdLine");
    _jumpCount = panelLabel("", panel);
    _jumpCount->setObjectName("jumpCountLine");

    _metricSwitch = new ToggleSwitch("Metric Units", panel);
    _metricSwitch->setObjectName("metricUnitsSwitch");
    // toggled, not clicked: assistive technology flips a switch without a click. The redraw
    // sets the switches with their signals blocked, so it never comes back here.
    connect(_metricSwitch, &ToggleSwitch::toggled, this, [this] {
        _store.toggleUnits();
        _redrawDevicePanel();
    });
    _climbSwitch = new ToggleSwitch("Climb Beeps", panel);
    _climbSwitch->setObjectName("climbBeepsSwitch");
    connect(_climbSwitch, &ToggleSwitch::toggled, this, [this] {
        _store.toggleClimbBeeps();
        _redrawDevicePanel();
    });
    _hardDeckList = new QComboBox(panel);
    _hardDeckList->setObjectName("hardDeckSpeedList");
    _hardDeckList->setAccessibleName("Hard Deck Speed");
    _hardDeckList->addItems({"Low", "High"});
    _hardDeckList->setMinimumSize(110, 30);
    _hardDeckList->setStyleSheet("QComboBox { font-size: 15px; padding: 2px 10px; }");
    // activated: also when the entry already shown is chosen again; not when closed unchosen.
    connect(_hardDeckList, &QComboBox::activated, this,
            [this](int index) { _store.toggleHardDeckSpeed(index == 1); });

    QLabel *metricLabel = panelLabel("Metric Units: ", panel);
    metricLabel->setBuddy(_metricSwitch);
    QLabel *climbLabel = panelLabel("Climb Beeps: ", panel);
    climbLabel->setBuddy(_climbSwitch);
    QLabel *hardDeckLabel = panelLabel("Hard Deck Speed: ", panel);
    hardDeckLabel->setBuddy(_hardDeckList);

    layout->addWidget(_serialNumber);
    layout->addWidget(_firmwareId);
    layout->addWidget(centredRow(panel, {metricLabel, _metricSwitch}));
    layout->addWidget(centredRow(panel, {climbLabel, _climbSwitch}));
    layout->addWidget(centredRow(panel, {hardDeckLabel, _hardDeckList}));
    layout->addWidget(_jumpCount);
    return panel;
}

QPushButton *HomePageState::_makeButton(const QString &text, const QIcon &icon,
                                        void (HomePageState::*action)())
{
    auto *button = new QPushButton(icon, text, this);
    button->setObjectName(text.toLower() + "Button");
    button->setAccessibleName(text);
    button->setFixedWidth(kButtonWidth);
    button->setIconSize(QSize(18, 18));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(true); // Enter presses it too, not only Space
    button->setStyleSheet(buttonStyle());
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
    _redrawDevicePanel();
    _redrawTable();
    const bool selected = _store.selectedIndex().has_value();
    _editButton->setEnabled(selected);
    _deleteButton->setEnabled(selected);
    _redrawSentNote();
    update();
}

void HomePageState::_redrawDevicePanel()
{
    const auto &settings = _store.settings();
    _serialNumber->setText("Serial Number: " + valueOr(settings, [](const DeviceSettings &s) {
                               return QString::number(s.serialNumber);
                           }));
    _firmwareId->setText("Firmware ID: " + valueOr(settings, [](const DeviceSettings &s) {
                             return _formatFirmwareId(s.firmwareId);
                         }));
    _jumpCount->setText("Jump Count: " + valueOr(settings, [](const DeviceSettings &s) {
                            return QString::number(s.jumpCount);
                        }));
    const QSignalBlocker metricBlocker(_metricSwitch);
    const QSignalBlocker climbBlocker(_climbSwitch);
    const QSignalBlocker hardDeckBlocker(_hardDeckList);
    _metricSwitch->setChecked(settings ? settings->metricUnits : true);
    _climbSwitch->setChecked(settings ? settings->climbBeeps : false);
    _hardDeckList->setCurrentIndex(settings && settings->hardDeckSpeedHigh ? 1 : 0);
}

void HomePageState::_redrawTable()
{
    const QSignalBlocker blocker(_table);
    const AlarmList &alarms = _store.alarms();
    const bool metric = _metricUnits();
    const auto selected = _store.selectedIndex();
    _table->horizontalHeaderItem(AltitudeColumn)
        ->setText(metric ? "Altitude (m)" : "Altitude (ft)");
    _table->horizontalHeaderItem(AltitudeColumn)
        ->setData(Qt::AccessibleDescriptionRole,
                  sortAscending ? "sorted ascending" : "sorted descending");
    _table->setRowCount(static_cast<int>(alarms.size()));
    for (std::size_t i = 0; i < alarms.size(); ++i)
        _fillRow(static_cast<int>(i), alarms[i], metric, selected == i);
    _table->setColumnHidden(CheckColumn, alarms.empty());

    const bool anySelected = selected && *selected < alarms.size();
    const bool allSelected = anySelected && alarms.size() == 1;
    const Qt::CheckState boxState =
        allSelected ? Qt::Checked : (anySelected ? Qt::PartiallyChecked : Qt::Unchecked);
    QTableWidgetItem *boxHeader = _table->horizontalHeaderItem(CheckColumn);
    boxHeader->setIcon(HeaderIcons::checkBox(boxState));
    boxHeader->setData(Qt::CheckStateRole, boxState);
    _table->horizontalHeaderItem(AltitudeColumn)->setIcon(HeaderIcons::sortArrow(sortAscending));
}

void HomePageState::_fillRow(int row, const Alarm &alarm, bool metricUnits, bool selected)
{
    const QStringList texts{QString(),
                            QString::number(_getDisplayAltitude(alarm.altitude, metricUnits)),
                            _formatDuration(alarm.duration), QString::number(alarm.tone),
                            QString::number(alarm.volume)};
    const bool beyondDevice = row >= kDeviceSlots;
    for (int column = 0; column < ColumnCount; ++column) {
        auto *item = new QTableWidgetItem(texts[column]);
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (selected)
            item->setBackground(QColor(255, 255, 255, 45));
        if (beyondDevice) {
            item->setForeground(QColor(255, 255, 255, 110));
            item->setToolTip(
                "Only the first 20 alarms fit on the device; this one is not uploaded.");
        }
        if (column == CheckColumn) {
            item->setData(Qt::CheckStateRole, selected ? Qt::Checked : Qt::Unchecked);
            item->setData(Qt::AccessibleTextRole, selected ? "Selected" : "Not selected");
        }
        _table->setItem(row, column, item);
    }
}

void HomePageState::_rowChosen(int row)
{
    _store.selectAlarm(static_cast<std::size_t>(row));
}

void HomePageState::_headerClicked(int section)
{
    if (section == CheckColumn)
        _headerBoxClicked();
    else if (section == AltitudeColumn)
        _sort(&HomePageState::_altitudeOf, !sortAscending);
}

// Empty or dash: select each unselected row, top to bottom, so the lowest ends up selected.
// Ticked: select the selected row again.
void HomePageState::_headerBoxClicked()
{
    const std::size_t count = _store.alarms().size();
    const auto selected = _store.selectedIndex();
    if (count == 1 && selected == std::size_t(0)) {
        _store.selectAlarm(0);
        return;
    }
    for (std::size_t row = 0; row < count; ++row) {
        if (_store.selectedIndex() != row)
            _store.selectAlarm(row);
    }
}

bool HomePageState::eventFilter(QObject *watched, QEvent *event)
{
    // Space or Enter on the table selects the current row, as a click would.
    if (watched == _table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
            _table->currentRow() >= 0) {
            _rowChosen(_table->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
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

QString HomePageState::_formatFirmwareId(const std::array<std::uint8_t, 4> &bytes)
{
    QString text;
    for (const std::uint8_t byte : bytes)
        text += QString("%1").arg(byte, 2, 16, QChar('0')).toUpper();
    return text;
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
    _openAlarmDetails(_store.createNewAlarm(), [this](const Alarm &alarm) {
        _store.addAlarm(alarm);
        _sort(&HomePageState::_altitudeOf, false);
    });
}

void HomePageState::_edit()
{
    const auto selected = _store.selectedIndex();
    if (!selected || *selected >= _store.alarms().size())
        return;
    _openAlarmDetails(_store.alarms()[*selected], [this](const Alarm &alarm) {
        _store.modifySelectedAlarm(alarm);
        _sort(&HomePageState::_altitudeOf, sortAscending);
    });
}

void HomePageState::_openAlarmDetails(const Alarm &alarm, std::function<void(const Alarm &)> onSave)
{
    _services.dialogs.open(std::make_unique<AlarmDetails>(alarm, _metricUnits(), std::move(onSave),
                                                         _services.models));
}

void HomePageState::_delete()
{
    _store.deleteSelectedAlarm();
}

void HomePageState::_upload()
{
    uploadSettings(_services.models, _services.dialogs, [this] { _showSentNote(); });
}

// Says no more than happened: the bytes went out; nothing is read back to check them.
void HomePageState::_showSentNote()
{
    const QString text =
        "Settings sent to the altimeter at " + QTime::currentTime().toString("HH:mm:ss") + ".";
    _sentNote->setText(text);
    _sentNote->setAccessibleName(text);
    _sentNote->show();
}

void HomePageState::_redrawSentNote()
{
    if (_sentNote->isHidden() || !_store.hasUnsentChanges())
        return;
    _sentNote->hide();
    _sentNote->clear();
    _sentNote->setAccessibleName(QString());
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

void HomePageState::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().bottomLeft());
    gradient.setColorAt(0, Colours::kGradientTop);
    gradient.setColorAt(1, Colours::kGradientBottom);
    painter.fillRect(rect(), gradient);
}

HomePage::HomePage(WindowServices &services, QWidget *parent)
    : QWidget(parent)
{
    setObjectName("homePage");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *topBar = new QWidget(this);
    topBar->setObjectName("topBar");
    topBar->setFixedHeight(48);
    topBar->setAttribute(Qt::WA_StyledBackground);
    topBar->setStyleSheet(QString("#topBar { background: %1; }").arg(Colours::kTopBar.name()));
    layout->addWidget(topBar);
    _state = new HomePageState(services, this);
    layout->addWidget(_state, 1);
}
