#pragma once

#include "providers/alarmProvider/alarm.h"
#include "providers/observableModel.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class AlarmProvider;
class QComboBox;
class QHeaderView;
class QLabel;
class QPushButton;
class QTableWidget;
class ToggleSwitch;
struct WindowServices;

// The home screen's body and state: the device panel, the alarm table and the buttons, drawn
// from the alarm store on each of its notifications. Its one field of its own is the direction
// of the altitude sort.
class HomePageState : public QWidget
{
    Q_OBJECT

public:
    using SortKey = std::function<std::int64_t(const Alarm &)>;

    // Alarms after this many are shown, dimmed, but the device has no slot for them.
    static constexpr int kDeviceSlots = 20;

    explicit HomePageState(WindowServices &services, QWidget *parent = nullptr);
    ~HomePageState() override;

    bool sortAscending = true;

    // Sorts the store's list in place (the store does not notify), then redraws.
    void _sort(const SortKey &key, bool ascending);
    static QString _formatFirmwareId(const std::array<std::uint8_t, 4> &bytes);
    static std::int64_t _getDisplayAltitude(std::int64_t altitude, bool metricUnits);
    static QString _formatDuration(std::int64_t duration);

    void _redraw();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *_makeAlarmHalf();
    QWidget *_makeDeviceHalf();
    QWidget *_makeDevicePanel();
    QWidget *_makeButtons();
    QPushButton *_makeButton(const QString &text, const QIcon &icon,
                             void (HomePageState::*action)());
    void _redrawDevicePanel();
    void _redrawTable();
    void _fillRow(int row, const Alarm &alarm, bool metricUnits, bool selected);
    void _rowChosen(int row);
    void _headerClicked(int section);
    void _headerBoxClicked();
    static std::int64_t _altitudeOf(const Alarm &alarm) { return alarm.altitude; }

    void _new();
    void _edit();
    void _delete();
    void _upload();
    void _showSentNote();
    void _redrawSentNote();
    void _openUpgrade();
    void _openAbout();
    void _openAlarmDetails(const Alarm &alarm, std::function<void(const Alarm &)> onSave);
    bool _metricUnits() const;

    WindowServices &_services;
    AlarmProvider &_store;
    ObservableModel::ListenerHandle _listener;

    QLabel *_serialNumber = nullptr;
    QLabel *_firmwareId = nullptr;
    ToggleSwitch *_metricSwitch = nullptr;
    ToggleSwitch *_climbSwitch = nullptr;
    QComboBox *_hardDeckList = nullptr;
    QLabel *_jumpCount = nullptr;
    QTableWidget *_table = nullptr;
    QHeaderView *_header = nullptr;
    QPushButton *_editButton = nullptr;
    QPushButton *_deleteButton = nullptr;
    QLabel *_sentNote = nullptr; // after a good upload, until the next change
};

// The home screen: an empty top bar over the body. Shown after a successful connection and
// kept until the program ends; nothing on it leads back.
class HomePage : public QWidget
{
    Q_OBJECT

public:
    explicit HomePage(WindowServices &services, QWidget *parent = nullptr);

    HomePageState &state() const { return *_state; }

private:
    HomePageState *_state;
};
