/*
 * Edits one alarm in a dialog: altitude and duration as text fields, a tone list and a volume
 * slider. Each user edit reruns _showChecks, which puts any error under its field and into the
 * field's accessible description. Save reruns the checks, converts feet to metres when needed and
 * seconds to milliseconds, hands the resulting Alarm to the save callback and closes. Test sends
 * tone, duration and volume without the range checks through the SerialPortProvider found in the
 * model registry. _redraw keeps the volume readout and the slider's description in step with
 * _volume.
 */
#include "widgets/alarmDetails/alarmDetails.h"

#include "providers/alarmProvider/alarmDisplay.h"
#include "providers/alarmProvider/numberReading.h"
#include "providers/modelRegistry.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "widgets/accessibleLineEdit/accessibleLineEdit.h"
#include "widgets/labelledList/labelledList.h"
#include "widgets/sendFailure/sendFailure.h"
#include "widgets/theme/colours.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {

// Tones 0 to 7 fill the list; the volume slider runs from 0 to kMaxVolume.
constexpr int kToneCount = 8;
constexpr int kMaxVolume = 255;

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Made at each use, not once before main(): the texts come in the language loaded by then.
SendFailureTexts trialAlarmFailure()
{
    return {
        "trialAlarmFailedDialog", QCoreApplication::translate("AlarmDetails", "Trial alarm failed"),
        QCoreApplication::translate("AlarmDetails", "The altimeter did not sound the trial alarm."),
        QCoreApplication::translate(
            "AlarmDetails",
            "Check that the altimeter is plugged in and switched on, then press Test again. "
            "If it was unplugged, plug it in again: the window reconnects by itself.")};
}

QString invalidNumber()
{
    return QCoreApplication::translate("AlarmDetails", "Please enter a valid number");
}

} // namespace

AlarmDetails::AlarmDetails(Alarm alarm, bool metricUnits, SaveCallback onSave,
                           ModelRegistry &models, QWidget *parent)
    : DialogFrame(tr("Alarm Details"), parent)
    , alarm(alarm)
    , metricUnits(metricUnits)
    , _onSave(std::move(onSave))
    , _models(models)
{
    setObjectName("alarmDetailsDialog");
    // The controls change these copies, not alarm.
    _selectedTone = alarm.tone;
    _volume = alarm.volume;
    const QString altitude =
        QString::number(AlarmDisplay::displayAltitude(alarm.altitude, metricUnits));
    // The field holds seconds: _save multiplies what is typed by 1000 to get the alarm's duration.
    const QString duration = QString::fromStdString(AlarmDisplay::formatDuration(alarm.duration));
    // _makeField sets the controller and message members through its reference parameters, which
    // _showChecks reads later.
    contentLayout()->addWidget(_makeField("altitude", tr("Altitude"), _altitudeUnit(), altitude,
                                          _altitudeController, _altitudeMessage));
    contentLayout()->addWidget(_makeField("duration", tr("Duration"), _durationUnit(), duration,
                                          _durationController, _durationMessage));
    contentLayout()->addWidget(_makeToneRow());
    contentLayout()->addWidget(_makeVolumeRow());

    //: Sounds the alarm as entered on the altimeter, without saving it.
    addButton("testButton", tr("Test"), ButtonKind::Emphasized, [this] { _test(); });
    addButton("cancelButton", tr("Cancel"), ButtonKind::Plain, [this] { reject(); });
    addButton("saveButton", tr("Save"), ButtonKind::Emphasized, [this] { _save(); });
    // Runs last, once every control exists: it fills the volume readout and shows any error for
    // the starting values, such as an out-of-range altitude read from the device.
    _redraw();
}

QString AlarmDetails::_altitudeUnit() const
{
    if (metricUnits)
        //: The unit beside the altitude field.
        return tr("meters");
    //: The unit beside the altitude field.
    return tr("feet");
}

QString AlarmDetails::_durationUnit()
{
    //: The unit beside the duration field.
    return tr("seconds");
}

QWidget *AlarmDetails::_makeField(const QString &name, const QString &label, const QString &unit,
                                  const QString &text, QLineEdit *&field, QLabel *&message)
{
    auto *box = new QWidget(this);
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(2);

    auto *caption = new QLabel(label, box);
    field = new AccessibleLineEdit(text, box); // heard with its value, see its header // heard with its value, see its header
    field->setObjectName(name + "Field");
    // The caption is the name and the unit is the description; _showChecks later adds any error
    // after the unit.
    field->setAccessibleName(label);
    field->setAccessibleDescription(unit);
    field->setMinimumWidth(220);
    caption->setBuddy(field);
    auto *unitLabel = new QLabel(unit, box);
    unitLabel->setObjectName(name + "Unit");
    unitLabel->setMinimumWidth(64);
    message = new QLabel(box);
    message->setObjectName(name + "Message");
    message->setStyleSheet("color: " + Colours::css(Colours::kError) + ";");
    message->setWordWrap(true);

    // The caption spans both columns, the field and unit sit below it, then the message spans
    // both; column 0 takes the extra width.
    layout->addWidget(caption, 0, 0, 1, 2);
    layout->addWidget(field, 1, 0);
    layout->addWidget(unitLabel, 1, 1);
    layout->addWidget(message, 2, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    // Enter in a field is Save; typing rechecks the field at once.
    connect(field, &QLineEdit::returnPressed, this, &AlarmDetails::_save);
    // textEdited comes only from user edits, not from setText, so the checks run as the user
    // types.
    connect(field, &QLineEdit::textEdited, this, [this] { _showChecks(); });
    return box;
}

QWidget *AlarmDetails::_makeToneRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 0);
    //: The alarm's tone, chosen by its number (0 to 7).
    const QString label = tr("Tone");
    auto *caption = new QLabel(label, row);
    _toneList = new LabelledList(label, row);
    _toneList->setObjectName("toneList");
    _toneList->setAccessibleName(label);
    caption->setBuddy(_toneList);
    // Each item's data is its tone number, which findData and the activated handler read.
    for (int tone = 0; tone < kToneCount; ++tone)
        _toneList->addItem(QString::number(tone), tone);
    // A tone read from the device outside the list is shown as it is and kept until chosen.
    if (_selectedTone < 0 || _selectedTone >= kToneCount)
        _toneList->addItem(QString::number(_selectedTone), _selectedTone);
    // A tone of 9 from the device adds an item "9" at index 8, and findData selects it.
    _toneList->setCurrentIndex(_toneList->findData(_selectedTone));
    connect(_toneList, &QComboBox::activated, this, [this](int index) {
        _selectedTone = _toneList->itemData(index).toInt();
        _redraw();
    });
    layout->addWidget(caption);
    layout->addWidget(_toneList);
    layout->addStretch(1);
    return row;
}

QWidget *AlarmDetails::_makeVolumeRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 0);
    //: The caption before the volume slider, with its space before the slider.
    auto *caption = new QLabel(tr("Volume: "), row);
    _volumeSlider = new QSlider(Qt::Horizontal, row);
    _volumeSlider->setObjectName("volumeSlider");
    _volumeSlider->setAccessibleName(tr("Volume"));
    _volumeSlider->setRange(0, kMaxVolume);
    _volumeSlider->setSingleStep(1);
    // Arrow keys move the volume by 1, page keys by 16.
    _volumeSlider->setPageStep(16);
    // Set before valueChanged is connected: _volumeMoved calls _redraw, which needs
    // _volumeReadout, and that is made only below.
    _volumeSlider->setValue(static_cast<int>(NumberReading::roundHalfAwayFromZero(_volume)));
    caption->setBuddy(_volumeSlider);
    _volumeReadout = new QLabel(row);
    _volumeReadout->setObjectName("volumeReadout");
    _volumeReadout->setMinimumWidth(32);
    connect(_volumeSlider, &QSlider::valueChanged, this, &AlarmDetails::_volumeMoved);
    layout->addWidget(caption);
    layout->addWidget(_volumeSlider, 1);
    layout->addWidget(_volumeReadout);
    return row;
}

void AlarmDetails::_volumeMoved(int value)
{
    _volume = value;
    _redraw();
    // Only while the handle is dragged does the value follow it as a tooltip.
    if (_volumeSlider->isSliderDown()) {
        // The value label that follows the handle while it moves.
        QStyleOptionSlider option;
        // The option describes the slider at this value, so the style gives where the handle is
        // drawn for it.
        option.initFrom(_volumeSlider);
        option.orientation = Qt::Horizontal;
        option.minimum = _volumeSlider->minimum();
        option.maximum = _volumeSlider->maximum();
        option.sliderPosition = value;
        const QRect handle = _volumeSlider->style()->subControlRect(
            QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, _volumeSlider);
        // Shown 28 pixels above the handle's top-left corner, mapped to screen coordinates.
        QToolTip::showText(_volumeSlider->mapToGlobal(handle.topLeft() - QPoint(0, 28)),
                           _volumeReadout->text(), _volumeSlider);
    }
}

void AlarmDetails::_redraw()
{
    _volumeReadout->setText(
        QString::number(static_cast<int>(NumberReading::roundHalfAwayFromZero(_volume))));
    // The slider's description carries the rounded number the readout shows.
    _volumeSlider->setAccessibleDescription(_volumeReadout->text());
    _showChecks();
}

bool AlarmDetails::_showChecks()
{
    // Each validator returns its error text, or nullopt when the text passes.
    const auto altitude = _validateAltitude(_altitudeController->text());
    const auto duration = _validateDuration(_durationController->text());
    _altitudeMessage->setText(altitude.value_or(QString()));
    _durationMessage->setText(duration.value_or(QString()));
    // The description is the unit alone, or the unit and the error, e.g. "feet. Please enter a
    // valid number".
    _altitudeController->setAccessibleDescription(_altitudeUnit() +
                                                  (altitude ? ". " + *altitude : QString()));
    _durationController->setAccessibleDescription(_durationUnit() +
                                                  (duration ? ". " + *duration : QString()));
    // True only when both fields pass.
    return !altitude && !duration;
}

std::optional<QString> AlarmDetails::_validateAltitude(const QString &text) const
{
    const auto number = NumberReading::readWholeNumber(utf8(text));
    if (!number)
        return invalidNumber();
    const double typed = static_cast<double>(*number);
    // The limits are in metres, so a value typed in feet is converted before the check.
    const double metres = metricUnits ? typed : AlarmDisplay::metresFromFeet(typed);
    if (AlarmLimits::altitudeWithin(metres))
        return std::nullopt;
    if (metricUnits)
        return tr("Altitude must be between 0 and %1 meters").arg(kMaxAltitudeMetres);
    // In feet, the message gives the metre limit converted with displayAltitude.
    return tr("Altitude must be between 0 and %1 feet")
        .arg(AlarmDisplay::displayAltitude(kMaxAltitudeMetres, false));
}

std::optional<QString> AlarmDetails::_validateDuration(const QString &text) const
{
    const auto seconds = NumberReading::readDecimalNumber(utf8(text));
    if (!seconds)
        return invalidNumber();
    if (AlarmLimits::durationWithin(*seconds))
        return std::nullopt;
    return tr("Duration must be between 0 and %1 seconds").arg(kMaxDurationSeconds);
}

void AlarmDetails::_save()
{
    // The checks run again and show their messages; on any error the dialog stays open and nothing
    // is saved.
    if (!_showChecks())
        return;
    // The checks have just passed, so both reads give a number.
    const double typed =
        static_cast<double>(*NumberReading::readWholeNumber(utf8(_altitudeController->text())));
    const double metres = metricUnits ? typed : AlarmDisplay::metresFromFeet(typed);
    const double seconds = *NumberReading::readDecimalNumber(utf8(_durationController->text()));
    // The cast cuts altitude toward zero; duration goes to milliseconds rounded half away from
    // zero, e.g. 1.5 s gives 1500.
    const Alarm saved{static_cast<int>(metres), _selectedTone,
                      static_cast<int>(NumberReading::roundHalfAwayFromZero(_volume)),
                      static_cast<int>(NumberReading::roundHalfAwayFromZero(seconds * 1000))};
    // The callback runs before accept, while the dialog is still open.
    _onSave(saved);
    accept();
}

// Sends what the fields hold without the checks, except what cannot be sent at all: a text
// that is no finite number, or milliseconds beyond a signed 64-bit integer.
void AlarmDetails::_test()
{
    // Altitude is not sent; a NaN or infinite duration cannot become milliseconds, so nothing is
    // sent.
    const auto seconds = NumberReading::readDecimalNumber(utf8(_durationController->text()));
    if (!seconds || !std::isfinite(*seconds))
        return;
    const double milliseconds = NumberReading::roundHalfAwayFromZero(*seconds * 1000);
    // 2^63 is exact as a double, and [-2^63, 2^63) is exactly the range of std::int64_t, so the
    // later cast cannot overflow.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    // Written as a negation so that NaN fails too; a finite but huge seconds value, whose product
    // with 1000 is infinite, fails as well.
    if (!(milliseconds >= -kLimit && milliseconds < kLimit))
        return;
    const auto volume = static_cast<std::int64_t>(NumberReading::roundHalfAwayFromZero(_volume));
    // The provider is looked up only when sendShowingFailure calls this.
    const auto send = [&] {
        return _models.lookup<SerialPortProvider>().testAlarm(
            _selectedTone, static_cast<std::int64_t>(milliseconds), volume);
    };
    // A failure is told over this dialog, which stays as it was beneath.
    sendShowingFailure(host(), trialAlarmFailure(), send);
}
