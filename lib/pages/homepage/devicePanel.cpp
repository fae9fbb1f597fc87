/*
 * Builds the device panel: the serial number, firmware ID and jump count lines, and the Metric
 * Units and Climb Beeps switches and the Hard Deck Speed list, stacked in one column with each
 * control centred beside its label. Changing a control calls the store; redraw reads the store's
 * settings back into every line and control, showing N/A and fixed positions while the store holds
 * none. The switch handlers call redraw themselves; the list's handler does not.
 */
#include "pages/homepage/devicePanel.h"

#include "providers/alarmProvider/alarmProvider.h"
#include "widgets/labelledList/labelledList.h"
#include "widgets/switch/toggleSwitch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>

namespace {

constexpr int kPanelFontPixels = 18;

// Equal stretches on both sides share the spare width, so the widgets stay together in the middle
// whatever the panel's width.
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

// Every line reads "N/A" while the store holds no settings; otherwise `value` formats the field.
QString valueOr(const std::optional<DeviceSettings> &settings,
                const std::function<QString(const DeviceSettings &)> &value)
{
    return settings ? value(*settings) : QString("N/A");
}

// The line starts empty; redraw gives it its text. The object name is the only way to find it from
// outside.
QLabel *namedLine(const char *objectName, QWidget *parent)
{
    QLabel *line = panelLabel("", parent);
    line->setObjectName(objectName);
    return line;
}

} // namespace

// The one look of the panel's text, 18-pixel white and centred, used for the three lines and the
// control labels alike.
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

DevicePanel::DevicePanel(AlarmProvider &store, QWidget *parent)
    : QWidget(parent)
    , _store(store)
{
    setObjectName("devicePanel");
    _serialNumber = namedLine("serialNumberLine", this);
    _firmwareId = namedLine("firmwareIdLine", this);
    _jumpCount = namedLine("jumpCountLine", this);
    _makeSwitches();

    QLabel *metricLabel = panelLabel("Metric Units: ", this);
    // Ties each label to its control; with no '&' in the texts no mnemonic key comes of it.
    metricLabel->setBuddy(_metricSwitch);
    QLabel *climbLabel = panelLabel("Climb Beeps: ", this);
    climbLabel->setBuddy(_climbSwitch);
    QLabel *hardDeckLabel = panelLabel("Hard Deck Speed: ", this);
    hardDeckLabel->setBuddy(_hardDeckList);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(_serialNumber);
    layout->addWidget(_firmwareId);
    layout->addWidget(centredRow(this, {metricLabel, _metricSwitch}));
    layout->addWidget(centredRow(this, {climbLabel, _climbSwitch}));
    layout->addWidget(centredRow(this, {hardDeckLabel, _hardDeckList}));
    layout->addWidget(_jumpCount);
}

void DevicePanel::_makeSwitches()
{
    _metricSwitch = new ToggleSwitch("Metric Units", this);
    _metricSwitch->setObjectName("metricUnitsSwitch");
    // toggled, not clicked: assistive technology flips a switch without a click. The redraw
    // sets the switches with their signals blocked, so it never comes back here.
    connect(_metricSwitch, &ToggleSwitch::toggled, this, [this] {
        // The store call takes no value; the redraw after it sets the switch to whatever the store
        // now holds.
        _store.toggleUnits();
        redraw();
    });
    _climbSwitch = new ToggleSwitch("Climb Beeps", this);
    _climbSwitch->setObjectName("climbBeepsSwitch");
    connect(_climbSwitch, &ToggleSwitch::toggled, this, [this] {
        _store.toggleClimbBeeps();
        redraw();
    });
    _hardDeckList = new LabelledList("Hard Deck Speed", this);
    _hardDeckList->setObjectName("hardDeckSpeedList");
    // Index 0 is Low and 1 is High: the handler below and redraw's setCurrentIndex both rely on
    // this order.
    _hardDeckList->addItems({"Low", "High"});
    _hardDeckList->setMinimumSize(110, 30);
    _hardDeckList->setStyleSheet("QComboBox { font-size: 15px; padding: 2px 10px; }");
    // activated: also when the entry already shown is chosen again; not when closed unchosen.
    connect(_hardDeckList, &QComboBox::activated, this,
            [this](int index) { _store.toggleHardDeckSpeed(index == 1); });
}

void DevicePanel::redraw()
{
    const auto &settings = _store.settings();
    _serialNumber->setText("Serial Number: " + valueOr(settings, [](const DeviceSettings &s) {
                               return QString::number(s.serialNumber);
                           }));
    _firmwareId->setText("Firmware ID: " + valueOr(settings, [](const DeviceSettings &s) {
                             return formatFirmwareId(s.firmwareId);
                         }));
    _jumpCount->setText("Jump Count: " + valueOr(settings, [](const DeviceSettings &s) {
                            return QString::number(s.jumpCount);
                        }));
    // The blockers last to the end of the function, so the three setters below fire no toggled or
    // activated and never call the store again.
    const QSignalBlocker metricBlocker(_metricSwitch);
    const QSignalBlocker climbBlocker(_climbSwitch);
    const QSignalBlocker hardDeckBlocker(_hardDeckList);
    // With no settings the switches show metric on and climb beeps off, and the list shows Low.
    _metricSwitch->setChecked(settings ? settings->metricUnits : true);
    _climbSwitch->setChecked(settings ? settings->climbBeeps : false);
    _hardDeckList->setCurrentIndex(settings && settings->hardDeckSpeedHigh ? 1 : 0);
}

// Two upper-case hex digits for each of the four bytes in order: {0x01, 0xAB, 0x0F, 0x20} gives
// "01AB0F20", always eight characters.
QString DevicePanel::formatFirmwareId(const std::array<std::uint8_t, 4> &bytes)
{
    QString text;
    for (const std::uint8_t byte : bytes)
        text += QString("%1").arg(byte, 2, 16, QChar('0')).toUpper();
    return text;
}
