#pragma once

#include "providers/alarmProvider/alarm.h"
#include "providers/alarmProvider/settingsImage.h"
#include "providers/observableModel.h"
#include "widgets/theme/gradientBody.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class AlarmProvider;
class AlarmEditing;
class AlarmLadder;
class SerialPortProvider;
struct ReadBack;
struct WatchReport;
class AlarmTable;
class AnnouncedNote;
class ConnectionPrompt;
class DevicePanel;
class QPushButton;
struct WindowServices;

// The home screen's body and state: the alarm table on the left, the device panel and the two
// button rows on the right, laid out on the gradient and redrawn from the alarm store on each
// of its notifications. It holds the buttons' actions and its one field of its own, the
// direction of the altitude sort.
class HomePageState : public GradientBody
{
    Q_OBJECT

public:
    using SortKey = std::function<std::int64_t(const Alarm &)>;

    explicit HomePageState(WindowServices &services, QWidget *parent = nullptr);
    ~HomePageState() override;

    // The direction the altitude header's arrow shows: the order of the list shown (highest
    // first, the store's own, until the user sorts), and the opposite of the next click's.
    bool sortAscending = false;

    // Sorts the store's list in place (the store does not notify), then redraws.
    void _sort(const SortKey &key, bool ascending);
    static QString _formatFirmwareId(const std::array<std::uint8_t, 4> &bytes);
    static std::int64_t _getDisplayAltitude(std::int64_t altitude, bool metricUnits);
    static QString _formatDuration(std::int64_t duration);

    void _redraw();
    void _followShownOrder();

    // What a look at the ports found (MyApp watches about once a second; Reconnect looks at
    // once): the altimeter back, another one back (a question), or an attempt that failed (the
    // port dialog). Going away and coming back redraw from the connection itself.
    void showConnectionChange(const WatchReport &report);

private:
    QWidget *_makeAlarmHalf();
    QWidget *_makeDeviceHalf();
    QWidget *_makeButtons();
    // The note after each undo and redo ("Undone: delete the alarm at 1000 m.").
    AnnouncedNote *_makeHistoryNote(QWidget *parent);
    void _evenButtonWidths(const std::vector<std::vector<QPushButton *>> &rows);
    // `objectName` is fixed English ("uploadButton"); `text` is the translated label.
    QPushButton *_makeButton(const char *objectName, const QString &text, const QIcon &icon,
                             void (HomePageState::*action)());
    static std::int64_t _altitudeOf(const Alarm &alarm) { return alarm.altitude; }

    void _new();
    void _edit();
    void _delete();
    void _upload();
    bool _metricUnits() const;
    void _showSentNote(const ReadBack &readBack);
    void _redrawSentNote();
    void _openUpgrade();
    void _openAbout();

    WindowServices &_services;
    AlarmProvider &_store;
    SerialPortProvider &_connection;
    ObservableModel::ListenerHandle _listener;

    AlarmTable *_table = nullptr;
    AlarmLadder *_ladder = nullptr;
    DevicePanel *_devicePanel = nullptr;
    QPushButton *_editButton = nullptr;
    QPushButton *_deleteButton = nullptr;
    AnnouncedNote *_sentNote = nullptr;       // after a good upload, until the next change
    AnnouncedNote *_connectionNote = nullptr; // away, or back again
    QPushButton *_reconnectButton = nullptr;  // only while away
    ConnectionPrompt *_prompt = nullptr;
    AlarmEditing *_editing = nullptr;
    std::uint64_t _orderSeenOn = ~std::uint64_t(0); // the store's list generation last followed
};

// The home screen: a top bar with Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z, Ctrl+Y) and the plan
// commands (Save plan... Ctrl+S, Open plan... Ctrl+O, Restore backup...) over the body. Shown after
// a successful connection and kept until the program ends; nothing on it leads back.
class HomePage : public QWidget
{
    Q_OBJECT

public:
    explicit HomePage(WindowServices &services, QWidget *parent = nullptr);

    HomePageState &state() const { return *_state; }

private:
    HomePageState *_state;
};
