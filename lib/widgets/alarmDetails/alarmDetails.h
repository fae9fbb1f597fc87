#pragma once

#include "providers/alarmProvider/alarm.h"
#include "providers/alarmProvider/alarmLimits.h"
#include "widgets/dialogHost/dialogFrame.h"

#include <functional>
#include <optional>

class ModelRegistry;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

// The working values of an open alarm dialog: set once as it opens, then changed only by the
// user. The two texts live in their fields.
struct AlarmDetailsState
{
    QLineEdit *_altitudeController = nullptr; // whole number, metres or feet
    QLineEdit *_durationController = nullptr; // decimal number of seconds
    int _selectedTone = 0;
    double _volume = 0; // 0 to 255
};

// Where the user enters one alarm. Save checks both texts and hands a new Alarm (metres,
// milliseconds) to onSave, then closes; Test sounds the entered alarm on the device and stays.
class AlarmDetails : public DialogFrame, private AlarmDetailsState
{
    Q_OBJECT

public:
    using SaveCallback = std::function<void(const Alarm &)>;

    static constexpr int kMaxAltitudeMetres = AlarmLimits::kMaxAltitudeMetres;
    static constexpr double kMaxDurationSeconds = AlarmLimits::kMaxDurationSeconds;

    AlarmDetails(Alarm alarm, bool metricUnits, SaveCallback onSave, ModelRegistry &models,
                 QWidget *parent = nullptr);

    // A message, or nothing when the text passes.
    std::optional<QString> _validateAltitude(const QString &text) const;
    std::optional<QString> _validateDuration(const QString &text) const;

    const Alarm alarm;
    const bool metricUnits;

private:
    // `name` is the English stem of the controls' object names ("altitude": altitudeField,
    // altitudeUnit, altitudeMessage); `label` and `unit` are the translated texts shown.
    QWidget *_makeField(const QString &name, const QString &label, const QString &unit,
                        const QString &text, QLineEdit *&field, QLabel *&message);
    QString _altitudeUnit() const; // "meters" or "feet", as the window's units are
    static QString _durationUnit();
    QWidget *_makeToneRow();
    QWidget *_makeVolumeRow();
    void _redraw();
    bool _showChecks();
    void _save();
    void _test();
    void _volumeMoved(int value);

    const SaveCallback _onSave;
    ModelRegistry &_models;
    QLabel *_altitudeMessage = nullptr;
    QLabel *_durationMessage = nullptr;
    QComboBox *_toneList = nullptr;
    QSlider *_volumeSlider = nullptr;
    QLabel *_volumeReadout = nullptr;
};
