#include "pages/homepage/screen/devicePanel.h"

#include "pages/homepage/history/planHistory.h"
#include "pages/homepage/history/planSteps.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "widgets/labelledList/labelledList.h"
#include "widgets/switch/toggleSwitch.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>

namespace {

constexpr int kPanelFontPixels = 18;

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
    //: Shown for the serial number, firmware ID and jump count before any are read.
    return settings ? value(*settings) : QCoreApplication::translate("DevicePanel", "N/A");
}

QLabel *namedLine(const char *objectName, QWidget *parent)
{
    QLabel *line = panelLabel("", parent);
    line->setObjectName(objectName);
    return line;
}

} // namespace

QLabel *panelLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // what the altimeter said, never markup
    QFont font = label->font();
    font.setPixelSize(kPanelFontPixels);
    label->setFont(font);
    label->setStyleSheet("color: white;");
    label->setAlignment(Qt::AlignCenter);
    return label;
}

DevicePanel::DevicePanel(AlarmProvider &store, PlanHistory &history, QWidget *parent)
    : QWidget(parent)
    , _store(store)
    , _history(history)
{
    setObjectName("devicePanel");
    _serialNumber = namedLine("serialNumberLine", this);
    _firmwareId = namedLine("firmwareIdLine", this);
    _jumpCount = namedLine("jumpCountLine", this);
    _makeSwitches();

    //: A switch's caption, with its space before the switch.
    QLabel *metricLabel = panelLabel(tr("Metric Units: "), this);
    metricLabel->setBuddy(_metricSwitch);
    //: A switch's caption, with its space before the switch: beeps while the altimeter climbs.
    QLabel *climbLabel = panelLabel(tr("Climb Beeps: "), this);
    climbLabel->setBuddy(_climbSwitch);
    //: The caption of the hard-deck speed list, with its space before the list.
    QLabel *hardDeckLabel = panelLabel(tr("Hard Deck Speed: "), this);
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
    //: The metric-units switch's name for assistive technology, its caption without the colon.
    _metricSwitch = new ToggleSwitch(tr("Metric Units"), this);
    _metricSwitch->setObjectName("metricUnitsSwitch");
    // toggled, not clicked: assistive technology flips a switch without a click. The redraw
    // sets the switches with their signals blocked, so it never comes back here.
    connect(_metricSwitch, &ToggleSwitch::toggled, this, [this](bool on) {
        _history.record(PlanSteps::turnSwitch(_metricSwitch->accessibleName(), on),
                        [this] { _store.toggleUnits(); });
        redraw();
    });
    //: The climb-beeps switch's name for assistive technology, its caption without the colon.
    _climbSwitch = new ToggleSwitch(tr("Climb Beeps"), this);
    _climbSwitch->setObjectName("climbBeepsSwitch");
    connect(_climbSwitch, &ToggleSwitch::toggled, this, [this](bool on) {
        _history.record(PlanSteps::turnSwitch(_climbSwitch->accessibleName(), on),
                        [this] { _store.toggleClimbBeeps(); });
        redraw();
    });
    //: The hard-deck speed list's name for assistive technology, its caption without the colon.
    _hardDeckList = new LabelledList(tr("Hard Deck Speed"), this);
    _hardDeckList->setObjectName("hardDeckSpeedList");
    //: The lower of the two hard-deck speeds (a speed, not a volume or a pitch).
    _hardDeckList->addItems({tr("Low"),
                             //: The higher of the two hard-deck speeds (a speed, not a volume or a
                             //: pitch).
                             tr("High")});
    _hardDeckList->setMinimumSize(110, 30);
    _hardDeckList->setStyleSheet("QComboBox { font-size: 15px; padding: 2px 10px; }");
    // activated: also when the entry already shown is chosen again; not when closed unchosen.
    connect(_hardDeckList, &QComboBox::activated, this, [this](int index) {
        _history.record(
            PlanSteps::chooseEntry(_hardDeckList->accessibleName(), _hardDeckList->itemText(index)),
            [this, index] { _store.toggleHardDeckSpeed(index == 1); });
    });
}

void DevicePanel::redraw()
{
    const auto &settings = _store.settings();
    //: %1 is the altimeter's serial number, or N/A.
    _serialNumber->setText(
        tr("Serial Number: %1").arg(valueOr(settings, [](const DeviceSettings &s) {
            return QString::number(s.serialNumber);
        })));
    //: %1 is the firmware's identifier in hex digits (0A1B00FF), or N/A.
    _firmwareId->setText(tr("Firmware ID: %1").arg(valueOr(settings, [](const DeviceSettings &s) {
        return formatFirmwareId(s.firmwareId);
    })));
    //: %1 is how many jumps the altimeter counted, or N/A.
    _jumpCount->setText(tr("Jump Count: %1").arg(valueOr(settings, [](const DeviceSettings &s) {
        return QString::number(s.jumpCount);
    })));
    const QSignalBlocker metricBlocker(_metricSwitch);
    const QSignalBlocker climbBlocker(_climbSwitch);
    const QSignalBlocker hardDeckBlocker(_hardDeckList);
    _metricSwitch->setChecked(settings ? settings->metricUnits : true);
    _climbSwitch->setChecked(settings ? settings->climbBeeps : false);
    _hardDeckList->setCurrentIndex(settings && settings->hardDeckSpeedHigh ? 1 : 0);
}

QString DevicePanel::formatFirmwareId(const std::array<std::uint8_t, 4> &bytes)
{
    QString text;
    for (const std::uint8_t byte : bytes)
        text += QString("%1").arg(byte, 2, 16, QChar('0')).toUpper();
    return text;
}
