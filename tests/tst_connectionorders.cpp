#include "demo/deviceSimulator.h"
#include "demo/scriptedSerialLibrary.h"
#include "main/myApp.h"
#include "pages/homepage/history/planHistory.h"
#include "pages/homepage/planFiles/planCommands.h"
#include "pages/homepage/screen/homePage.h"
#include "providers/alarmProvider/planFile.h"
#include "providers/serialPortProvider/portEvents.h"
#include "uiRig.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/planFiles/planBackups.h"
#include "widgets/planFiles/planFileAccess.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <array>
#include <chrono>
#include <functional>
#include <random>
#include <sstream>

// The window, its connection and its store driven through long random orders of cables,
// looks, edits, dialogs and answers, as users do things in orders nobody wrote down. After
// every step the invariants are checked. The starting number of the sequences is printed; a
// sequence that breaks one is cut down to fewer steps and shown with the number that plays it:
//   OSTREVAN_ORDERS_SEED=<n> OSTREVAN_ORDERS_SEQUENCES=<n> OSTREVAN_ORDERS_STEPS=<n>
// (tools/soak-orders.sh runs many on demand).
namespace {

constexpr int kDevices = 3;
constexpr int kNames = 3;
// Serial numbers, jump counts and volumes with bytes a tty would treat specially (0x11, 0x13,
// 0x00, 0xFF), so that every field an identity check reads spans the byte range.
const std::array<int, kDevices> kSerialNumbers{4660, 0x1311, 999};
const std::array<int, kDevices> kJumpCounts{0x1113, 0x00FF, 0x1300};
const std::array<int, kDevices> kFirstVolumes{0x13, 0x11, 0xFF};
const std::array<std::string, kNames> kPortNames{"ttyACM0", "ttyACM1", "ttyACM2"};

enum class Act {
    Plug,        // device a under the name b
    Unplug,      // device a
    Look,        // the watch timer's look at the ports
    LateReply,   // device a's next reply comes after the read gave up
    SilentRead,  // device a's next read finds nothing: it is still starting
    Busy,        // another program takes or lets go device a's port
    DropUploads, // device a starts or stops dropping the uploads it gets
    Toggle,      // switch a on the home screen
    New,         // New; with b, the dialog is saved at once with altitude a
    Edit,        // Edit on row a; with b, saved at once
    Save,        // Save in the alarm dialog, with altitude a
    Delete,      // Delete on row a
    Upload,
    TrialAlarm, // Test in the alarm dialog
    Reconnect,
    ApplyPlan, // Open plan a's preview
    Answer,    // button a of the topmost dialog
    Escape,    // on the topmost dialog
    Close,     // the window's close button
    Undo,      // the top bar's Undo
    Redo,      // the top bar's Redo
    SavePlan,  // Save plan... to file b; a: 0 a folder there, 1 a read-only one, 2 one not there
    Change,    // device a's own settings change while it is unplugged; b: 0 Hard Deck Speed
               // alone, 1 Climb Beeps, 2 its first alarm's altitude
    Replug,    // device a pulled and plugged again at once, under name b
};

struct Step
{
    Act act;
    int a = 0;
    int b = 0;
};

QString describe(const Step &step)
{
    static const char *const names[] = {
        "plug",         "unplug",      "look",      "late reply", "silent read", "busy",
        "drop uploads", "toggle",      "new",       "edit",       "save",        "delete",
        "upload",       "trial alarm", "reconnect", "apply plan", "answer",      "escape",
        "close",        "undo",        "redo",      "save plan",  "change",      "replug"};
    return QString("%1(%2,%3)").arg(names[int(step.act)]).arg(step.a).arg(step.b);
}

// Looks weigh most, as the watch timer runs all the time; cables come next. The window's first
// altimeter is pulled far more often than the others, which stay on the hub for long stretches.
Step randomStep(std::mt19937_64 &random)
{
    static const std::vector<std::pair<Act, int>> weights{
        {Act::Plug, 8},       {Act::Unplug, 6},     {Act::Look, 18},       {Act::LateReply, 2},
        {Act::SilentRead, 2}, {Act::Busy, 2},       {Act::DropUploads, 2}, {Act::Toggle, 5},
        {Act::New, 5},        {Act::Edit, 4},       {Act::Save, 3},        {Act::Delete, 3},
        {Act::Upload, 6},     {Act::TrialAlarm, 1}, {Act::Reconnect, 2},   {Act::ApplyPlan, 3},
        {Act::Answer, 8},     {Act::Escape, 4},     {Act::Close, 2},       {Act::Undo, 3},
        {Act::Redo, 2},       {Act::SavePlan, 2},   {Act::Change, 3},      {Act::Replug, 3}};
    int total = 0;
    for (const auto &[act, weight] : weights)
        total += weight;
    int pick = std::uniform_int_distribution<int>(0, total - 1)(random);
    Act chosen = Act::Look;
    for (const auto &[act, weight] : weights) {
        if (pick < weight) {
            chosen = act;
            break;
        }
        pick -= weight;
    }
    std::uniform_int_distribution<int> small(0, 2);
    Step step{chosen, small(random), small(random)};
    if (chosen == Act::New || chosen == Act::Save || chosen == Act::Edit) {
        step.a = std::uniform_int_distribution<int>(0, 40)(random) * 100;
        if (chosen == Act::Edit)
            step.a = small(random);
        step.b = small(random) != 0;
    }
    if (chosen == Act::Answer)
        step.a = std::uniform_int_distribution<int>(0, 3)(random);
    if ((chosen == Act::Unplug || chosen == Act::Replug || chosen == Act::Change) &&
        std::uniform_int_distribution<int>(0, 9)(random) < 7)
        step.a = 0;
    return step;
}

std::vector<Step> randomSteps(std::uint64_t seed, int count)
{
    std::mt19937_64 random(seed);
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i)
        steps.push_back(randomStep(random));
    return steps;
}

// 4660 holds all 20 slots, so that a New puts a 21st alarm past them; 999 holds 19.
ByteString deviceImage(int device)
{
    std::vector<std::vector<int>> alarms{{3000 - device * 100, 1, kFirstVolumes[device], 1500},
                                         {1000, 2, 128, 1250}};
    for (int i = 0; device != 1 && int(alarms.size()) < 20 - device / 2; ++i)
        alarms.push_back({4050 - 150 * i, 1 + i % 4, 90, 750});
    ByteString image = DeviceSimulator::image(kSerialNumbers[device],
                                              device == 1 ? 0x00 : SettingsImage::kMetricUnitsBit,
                                              kJumpCounts[device], alarms);
    image[2] = static_cast<std::uint8_t>(0x10 + device); // a firmware id of its own
    return image;
}

// The device's own fields: serial number, firmware id and jump count.
ByteString identityOf(const ByteString &image)
{
    ByteString identity(image.begin(), image.begin() + 6);
    identity.insert(identity.end(), image.begin() + 7, image.begin() + 9);
    return identity;
}

// The user's part: the switches and every alarm.
struct Plan
{
    bool metric = false, climb = false, high = false;
    AlarmList alarms;
    friend bool operator==(const Plan &, const Plan &) = default;
};

Plan planOf(const DeviceSettings &settings)
{
    return {settings.metricUnits, settings.climbBeeps, settings.hardDeckSpeedHigh,
            *settings.alarms};
}

// Of 2, 22 and 25 alarms.
AlarmPlan planFile(int which)
{
    AlarmPlan plan;
    plan.metricUnits = which == 0;
    plan.climbBeeps = true;
    for (int i = 0; i < std::array<int, 3>{2, 22, 25}[std::size_t(which)]; ++i)
        plan.alarms.push_back(Alarm{4000 - i * 150, 1 + i % 5, 100, 1000});
    return plan;
}

// How the window learns of cables in a sequence. Looks: the watch timer's look every second.
// Heard: the system tells of each node as it comes and goes, at once, early (before the listing
// shows the change: the window looks again shortly), late (some steps after the change), twice,
// or early with the listing changing during the look that the word brings; a look is then the
// window's own pending look (settling, or a failed port's turn).
// Unheard: no events can be had, and the window falls back to its look every second.
enum class Road { Looks, Heard, Unheard };

// One sequence: the window over three simulated altimeters, 4660 on ttyACM0 at the start.
class World
{
public:
    explicit World(Road road = Road::Looks, std::uint64_t timingDraws = 0)
        : _rig(ports())
        , _road(road)
        , _timing(timingDraws)
    {
        _where = {0, -1, -1};
        for (int d = 0; d < kDevices; ++d) {
            _identity[d] = identityOf(deviceImage(d));
            _clean[d] = true;
        }
        // Nothing here looks at pixels: the window is laid out and shown, but not painted.
        _rig.app->window().setUpdatesEnabled(false);
        _rig.connectThroughScreen();
        QDir(_folder.path()).mkdir("readOnly");
        QFile::setPermissions(_folder.filePath("readOnly"),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Away at any moment of a step: where the system tells, a replug is heard whole in one.
        _awayListener = _rig.connection().addListener([this] {
            _awayInStep =
                _awayInStep || _rig.connection().state().kind() == ConnectionState::Kind::Away;
        });
        if (_road == Road::Heard)
            _heard = _rig.app->hearPortsIn(_devices.path().toStdString(), _said);
        else if (_road == Road::Unheard)
            _heard = _rig.app->hearPortsIn("/nonexistent-device-folder", _said);
    }

    ~World() { _rig.connection().removeListener(_awayListener); }

    // Whether the window took the road it was given (events, or the fallback).
    bool onItsRoad() const { return _heard == (_road == Road::Heard); }

    bool closed() const { return !_rig.app->window().isVisible(); }

    // Empty when everything holds after the step; else what failed.
    QString run(const Step &step)
    {
        // Where the system tells, a replug is two words, each heard and checked as a step of
        // its own: what the window may do at each is what it may do after one.
        if (_road == Road::Heard && step.act == Act::Replug && _where[step.a] >= 0) {
            if (const QString failed = run(Step{Act::Unplug, step.a, 0}); !failed.isEmpty())
                return failed;
            return run(Step{Act::Plug, step.a, step.b});
        }
        // Words still to come arrive before the next cable act, and what they bring is checked
        // as a step of its own.
        if (_road == Road::Heard && !_lateWords.empty() &&
            (step.act == Act::Plug || step.act == Act::Unplug || step.act == Act::Replug)) {
            if (const QString failed = run(Step{Act::Look, 0, 0}); !failed.isEmpty())
                return failed;
        }
        _before();
        _act(step);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (closed())
            return _atStakeBefore && step.act == Act::Close ? "closed without asking" : QString();
        return _check(step);
    }

private:
    static std::vector<ScriptedSerialLibrary::Port> ports()
    {
        std::vector<ScriptedSerialLibrary::Port> ports;
        for (int d = 0; d < kDevices; ++d) {
            ports.push_back(UiRig::device(kPortNames[d], deviceImage(d)));
            ports.back().plugged = d == 0;
        }
        return ports;
    }

    ScriptedSerialLibrary &library() { return *_rig.library; }
    DeviceSimulator &device(int d) { return *library().portAt(d).device; }
    const ConnectionState &state() { return _rig.connection().state(); }
    bool userActs(Act act) const
    {
        return act >= Act::Toggle && act != Act::Upload && act != Act::TrialAlarm &&
               act != Act::Reconnect && act != Act::Change && act != Act::Replug;
    }
    // The user's steps by which an alarm may leave the window: Delete, an Edit saved, an answer,
    // Apply, Undo and Redo. New saves into the dialog already open, when one is.
    bool mayTakeAlarms(Act act) const
    {
        return act == Act::Delete || act == Act::Edit || act == Act::Save || act == Act::Answer ||
               act == Act::ApplyPlan || act == Act::Undo || act == Act::Redo ||
               (act == Act::New && _dialogBefore);
    }
    PlanHistory &history() { return _rig.app->services().history; }
    // The paths Save plan... is given: in a folder there, a read-only one, one not there.
    QString planPath(int folder, int file) const
    {
        static const char *const folders[] = {"", "readOnly/", "notThere/"};
        return _folder.filePath(QString("%1plan%2.altplan").arg(folders[folder]).arg(file));
    }
    // Whether a plan file the window saved holds these alarms, as the files on disk say.
    bool aFileHolds(const AlarmList &alarms) const
    {
        return std::any_of(_fileAlarms.begin(), _fileAlarms.end(),
                           [&](const auto &file) { return file.second == alarms; });
    }
    // What closing must ask about: alarms past the last slot that no file holds, or an edit
    // not on the altimeter.
    bool atStake()
    {
        const AlarmList &alarms = _rig.store().alarms();
        return (alarms.size() > SettingsImage::kSlotCount && !aFileHolds(alarms)) ||
               _rig.store().hasUnsentChanges();
    }
    int heldDevice()
    {
        const auto found =
            std::find(kSerialNumbers.begin(), kSerialNumbers.end(), state().heldSerialNumber());
        return found == kSerialNumbers.end() ? -1 : int(found - kSerialNumbers.begin());
    }

    void _before()
    {
        _planBefore = planOf(*_rig.store().settings());
        _unsentBefore = _rig.store().hasUnsentChanges();
        _kindBefore = state().kind();
        _heldBefore = state().heldImage();
        const auto known = _rig.store().deviceSettings();
        _deviceAlarmsBefore = known ? *known->alarms : AlarmList{};
        _atStakeBefore = atStake();
        _dialogBefore = _rig.topDialog() != nullptr;
        _awayInStep = false;
        for (int d = 0; d < kDevices; ++d) {
            _imageBefore[d] = device(d).image();
            _eventsBefore[d] = device(d).events().size();
        }
    }

    void _act(const Step &step)
    {
        switch (step.act) {
        case Act::Plug:
            if (_road == Road::Heard)
                return _told(Kind::Appeared, step.a, step.b, [&] { _plug(step.a, step.b); });
            return _plug(step.a, step.b);
        case Act::Unplug:
            if (_road == Road::Heard)
                return _told(Kind::Went, step.a, _where[step.a], [&] { _unplug(step.a); });
            return _unplug(step.a);
        case Act::Look:
            if (_road == Road::Heard)
                return _lookAsTold();
            _rig.app->watchPorts();
            _noteListed();
            return _countLook();
        case Act::LateReply:
            library().portAt(step.a).lateReads = 1;
            _clean[step.a] = false;
            return;
        case Act::SilentRead:
            library().portAt(step.a).silentReads = 1;
            _clean[step.a] = false;
            return;
        case Act::Busy:
            if (_where[step.a] >= 0) {
                const std::string &name = kPortNames[_where[step.a]];
                library().holdElsewhere(name, !library().isHeldElsewhere(name));
                _clean[step.a] = false;
            }
            return;
        case Act::DropUploads:
            device(step.a).dropsUploads = !device(step.a).dropsUploads;
            return;
        case Act::Change:
            return _change(step.a, step.b);
        case Act::Replug:
            return _replug(step.a, step.b);
        default:
            return _actAsUser(step);
        }
    }

    void _actAsUser(const Step &step)
    {
        const bool free = !_rig.topDialog();
        switch (step.act) {
        case Act::Toggle:
            return _rig.click(step.a == 0 ? "metricUnitsSwitch" : "climbBeepsSwitch");
        case Act::New:
            if (_rig.store().alarms().size() >= 25)
                return;
            _rig.click("newButton");
            return step.b ? _save(step.a) : void();
        case Act::Edit:
            if (free && std::size_t(step.a) < _rig.store().alarms().size())
                _rig.store().selectAlarm(step.a);
            _rig.click("editButton");
            return step.b ? _save(2000) : void();
        case Act::Save:
            return _save(step.a);
        case Act::Delete:
            if (free && std::size_t(step.a) < _rig.store().alarms().size())
                _rig.store().selectAlarm(step.a);
            return _rig.click("deleteButton");
        case Act::Upload:
            return _rig.click("uploadButton");
        case Act::TrialAlarm:
            if (QWidget *test = _dialogButton("testButton"))
                _rig.click(test);
            return;
        case Act::Reconnect:
            if (auto *button = _rig.find<QPushButton>("reconnectButton");
                free && button->isVisible()) {
                _rig.click(button);
                _noteListed();
            }
            return;
        case Act::ApplyPlan:
            if (free)
                PlanCommands::preview(_rig.app->services(), planFile(step.a), "a plan",
                                      "apply a plan");
            return;
        case Act::Answer:
            return _answer(step.a);
        case Act::Escape:
            if (DialogFrame *top = _rig.topDialog())
                QTest::keyClick(top, Qt::Key_Escape);
            return;
        case Act::Close:
            _rig.app->window().close();
            return;
        case Act::Undo:
            return _rig.click("undoButton");
        case Act::Redo:
            return _rig.click("redoButton");
        case Act::SavePlan:
            if (!free)
                return;
            _rig.files->answer = planPath(step.a, step.b);
            _rig.click("savePlanButton");
            _rig.files->answer = planPath(0, step.b); // for Save plan... in the close question
            return;
        default:
            return;
        }
    }

    // What the files the window may have saved hold now; a save that failed left the file
    // that was there.
    void _readFiles()
    {
        for (int folder = 0; folder < 3; ++folder) {
            for (int file = 0; file < 3; ++file) {
                const QString path = planPath(folder, file);
                if (const PlanFileReading reading = readPlanFile(path); reading.plan)
                    _fileAlarms[path] = reading.plan->alarms;
            }
        }
    }

    // The altimeter's own settings, changed on another computer while it is unplugged and the
    // window has seen it go. Its serial number, firmware id and jump count stay.
    void _change(int d, int what)
    {
        if (_where[d] >= 0 || (state().holdsPort() && heldDevice() == d))
            return;
        ByteString image = device(d).image();
        if (what == 0)
            image[6] ^= SettingsImage::kHardDeckSpeedHighBit;
        else if (what == 1)
            image[6] ^= SettingsImage::kClimbBeepsBit;
        else if (image[9] != 0 || image[10] != 0)
            image[10] ^= 0x01;
        device(d).setImage(image);
    }

    // As the kernel names a new port: a name whose old port is still open is not given again.
    void _plug(int d, int name)
    {
        if (_where[d] >= 0 || std::find(_where.begin(), _where.end(), name) != _where.end() ||
            library().isOpen(kPortNames[name]))
            return;
        library().plugAt(d, kPortNames[name]);
        _where[d] = name;
        _newcomer[d] = state().kind() == ConnectionState::Kind::Away;
        // Under a name the window's last look listed, nothing but the system's word tells the
        // window that another port is there now: without it, it is not expected to answer at
        // once, nor to count as new.
        _clean[d] = library().portAt(d).lateReads == 0 && library().portAt(d).silentReads == 0;
        if (_lastSeen[std::size_t(name)] && _road != Road::Heard)
            _clean[d] = _newcomer[d] = false;
    }

    // Pulled and plugged in again at once: under the name it had, a listing cannot tell. (Where
    // the system tells, a replug is played as a pull and a plug: see run.)
    void _replug(int d, int name)
    {
        if (_where[d] < 0)
            return;
        _unplug(d);
        _plug(d, name);
    }

    void _unplug(int d)
    {
        if (_where[d] >= 0)
            library().unplugAt(d);
        _where[d] = -1;
    }

    using Kind = PortEvents::Event::Kind;

    // The cable act `change` on device d, and the system's word of the node `name`: at once,
    // early, late, twice, or early with the listing changing while the window looks at it
    // (after that look has listed the ports), as `_timing` draws. Late words wait for the next
    // look or cable act. An early word for a plug that does not happen is a word about
    // nothing, as the system sends for nodes that are not ports.
    void _told(Kind kind, int d, int name, const std::function<void()> &change)
    {
        const int timing = std::uniform_int_distribution<int>(0, 4)(_timing);
        const bool changes = kind == Kind::Went ? _where[d] >= 0 : _where[d] < 0;
        _hearLateWords();
        if (timing == 1 && name >= 0) { // the node made or gone before the listing shows it
            _hear({{kind, kPortNames[name]}});
            return change();
        }
        if (timing == 4 && name >= 0) {
            bool changed = false;
            library().afterNextListing([&] {
                changed = true;
                change();
            });
            _hear({{kind, kPortNames[name]}});
            library().afterNextListing({});
            if (!changed) // that look listed nothing (an upload under way)
                change();
            return;
        }
        change();
        auto word = [&] {
            const bool happened = changes && (kind == Kind::Went || _where[d] == name);
            return happened ? std::vector<PortEvents::Event>{{kind, kPortNames[name]}}
                            : std::vector<PortEvents::Event>{};
        };
        if (timing == 2) {
            const auto late = word();
            _lateWords.insert(_lateWords.end(), late.begin(), late.end());
            return;
        }
        _hear(word());
        if (timing == 3)
            _hear(word());
    }

    // The window is told, and looks at once.
    void _hear(const std::vector<PortEvents::Event> &events)
    {
        if (events.empty())
            return;
        _rig.app->hear(events);
        _noteListed();
        _countLook();
    }

    void _hearLateWords()
    {
        std::vector<PortEvents::Event> late;
        late.swap(_lateWords);
        _hear(late);
    }

    // A look where events come: the late word, or else the window's own pending look.
    void _lookAsTold()
    {
        if (!_lateWords.empty())
            return _hearLateWords();
        _rig.app->takePendingLook();
        _noteListed();
        _countLook();
    }

    // Whether the system's word of device d's port is still to come.
    bool _untold(int d) const
    {
        return _where[d] >= 0 && std::any_of(_lateWords.begin(), _lateWords.end(), [&](auto &w) {
                   return w.path == kPortNames[std::size_t(_where[d])];
               });
    }

    QPushButton *_dialogButton(const char *name)
    {
        DialogFrame *top = _rig.topDialog();
        return top ? top->findChild<QPushButton *>(name) : nullptr;
    }

    void _save(int altitude)
    {
        DialogFrame *top = _rig.topDialog();
        auto *field = top ? top->findChild<QLineEdit *>("altitudeField") : nullptr;
        if (!field)
            return;
        field->setText(QString::number(altitude));
        _rig.click(_dialogButton("saveButton"));
    }

    void _answer(int which)
    {
        DialogFrame *top = _rig.topDialog();
        if (!top)
            return;
        QList<QPushButton *> buttons = top->findChildren<QPushButton *>();
        buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                     [](QPushButton *b) { return !b->isVisible(); }),
                      buttons.end());
        if (!buttons.isEmpty())
            _rig.click(buttons[which % buttons.size()]);
    }

    void _noteListed()
    {
        _lastSeen.fill(false);
        for (int d = 0; d < kDevices; ++d) {
            if (_where[d] >= 0)
                _lastSeen[std::size_t(_where[d])] = true;
        }
    }

    // How many looks in a row found the window's own altimeter plugged in, answering at once,
    // and not held; and how many found the window away while an altimeter that answers at
    // once was plugged in since it went away.
    void _countLook()
    {
        const int own = int(
            std::find(kSerialNumbers.begin(), kSerialNumbers.end(), state().windowSerialNumber()) -
            kSerialNumbers.begin());
        const bool ownWaits =
            own < kDevices && _where[own] >= 0 && _clean[own] && !_untold(own) &&
            !(state().kind() == ConnectionState::Kind::Holding && heldDevice() == own);
        _ownLooks = ownWaits ? _ownLooks + 1 : 0;
        bool newcomer = false;
        for (int d = 0; d < kDevices; ++d)
            newcomer = newcomer || (_where[d] >= 0 && _clean[d] && _newcomer[d] && !_untold(d));
        _awayLooks = (state().holdsPort() || !newcomer) ? 0 : _awayLooks + 1;
    }

    QString _check(const Step &step)
    {
        if (step.act == Act::SavePlan || step.act == Act::Answer)
            _readFiles();
        if (state().holdsPort())
            _newcomer.fill(false);
        for (const QString &failure : {_checkIdentities(), _checkBackups(), _checkPorts(),
                                       _checkPlan(step), _checkAlarmsStay(step), _checkChecked(),
                                       _checkQuestion(), _checkSelection(), _checkHistory()}) {
            if (!failure.isEmpty())
                return failure;
        }
        if (_ownLooks >= 3)
            return "the window's own altimeter answers, and was not held within 3 looks";
        if (_awayLooks >= 3)
            return "an altimeter plugged in while away answers, and was not held within 3 looks";
        if (_road == Road::Heard && state().holdsPort() &&
            _rig.app->pendingLookMs() > MyApp::kLastSettleMs)
            return "a failed port's turn is due while a port is held";
        return {};
    }

    // No alarm leaves the window but by the user's own step, or by a refresh (checked with the
    // plan).
    QString _checkAlarmsStay(const Step &step)
    {
        if (!userActs(step.act) || mayTakeAlarms(step.act))
            return {};
        AlarmList left = _planBefore.alarms;
        for (const Alarm &alarm : _rig.store().alarms()) {
            if (const auto found = std::find(left.begin(), left.end(), alarm); found != left.end())
                left.erase(found);
        }
        return left.empty() ? QString() : QString("%1 alarms left the window").arg(left.size());
    }

    // Undo and Redo can be pressed exactly when there is a step to take back or make again.
    QString _checkHistory()
    {
        const bool undo =
            !_rig.find<QPushButton>("undoButton")->testAttribute(Qt::WA_ForceDisabled);
        const bool redo =
            !_rig.find<QPushButton>("redoButton")->testAttribute(Qt::WA_ForceDisabled);
        if (undo != history().canUndo() || redo != history().canRedo())
            return QString("Undo %1 and Redo %2 with %3 to undo and %4 to redo")
                .arg(undo ? "enabled" : "disabled", redo ? "enabled" : "disabled",
                     history().canUndo() ? "a step" : "none",
                     history().canRedo() ? "a step" : "none");
        return {};
    }

    // No image written carries another altimeter's serial number, firmware id or jump count.
    QString _checkIdentities()
    {
        for (int d = 0; d < kDevices; ++d) {
            if (identityOf(device(d).image()) != _identity[d])
                return QString("altimeter %1 holds another's identity").arg(kSerialNumbers[d]);
            const auto &events = device(d).events();
            for (std::size_t e = _eventsBefore[d]; e < events.size(); ++e) {
                if (events[e].kind == DeviceSimulator::Event::Kind::Upload &&
                    identityOf(events[e].data) != _identity[d])
                    return QString("an upload to %1 carried another's identity")
                        .arg(kSerialNumbers[d]);
            }
        }
        return {};
    }

    // Each upload came after the backup of what that altimeter was last seen to hold (read
    // from it, or checked after an upload), in its own folder.
    QString _checkBackups()
    {
        for (int d = 0; d < kDevices; ++d) {
            const auto &events = device(d).events();
            const bool uploaded =
                std::any_of(events.begin() + static_cast<std::ptrdiff_t>(_eventsBefore[d]),
                            events.end(), [](const auto &event) {
                                return event.kind == DeviceSimulator::Event::Kind::Upload;
                            });
            if (!uploaded)
                continue;
            const auto backups = PlanBackups(_rig.backupFolder()).list(kSerialNumbers[d]);
            if (_heldBefore.size() < SettingsImage::kHeaderLength ||
                ConnectionState::serialNumberOf(_heldBefore) != kSerialNumbers[d])
                return QString("an upload to %1, which was not held").arg(kSerialNumbers[d]);
            const DeviceSettings held = AlarmProvider::decodeImage(_heldBefore);
            if (backups.empty() || backups.front().plan.serialNumber != kSerialNumbers[d] ||
                !(planOf(held) ==
                  Plan{backups.front().plan.metricUnits, backups.front().plan.climbBeeps,
                       backups.front().plan.hardDeckSpeedHigh, backups.front().plan.alarms}))
                return QString("no backup of %1 before its upload").arg(kSerialNumbers[d]);
        }
        return {};
    }

    // At most one port is held, and it is the only one open.
    QString _checkPorts()
    {
        for (const std::string &name : kPortNames) {
            const bool held = state().holdsPort() && state().portName() == name;
            if (library().isOpen(name) != held)
                return QString("%1 is %2")
                    .arg(QString::fromStdString(name),
                         held ? "held but not open" : "open but not held");
        }
        if (state().kind() == ConnectionState::Kind::Holding &&
            _rig.store().settings()->serialNumber != state().heldSerialNumber())
            return "the window shows another altimeter than the one it holds";
        return {};
    }

    // The switches and alarms change only by the user's action or answer, or when the window's
    // own altimeter comes back with nothing unsent and is read afresh.
    QString _checkPlan(const Step &step)
    {
        const Plan after = planOf(*_rig.store().settings());
        if (userActs(step.act) || after == _planBefore)
            return {};
        const int held = heldDevice();
        const bool back = _kindBefore == ConnectionState::Kind::Away ||
                          _kindBefore == ConnectionState::Kind::HoldingOther || _awayInStep;
        const bool refreshed = !_unsentBefore && _planBefore.alarms == _deviceAlarmsBefore &&
                               back && state().kind() == ConnectionState::Kind::Holding &&
                               held >= 0 &&
                               after == planOf(AlarmProvider::decodeImage(device(held).image()));
        return refreshed ? QString() : "the plan changed without the user";
    }

    // "checked" only while the held altimeter holds what the window shows.
    QString _checkChecked()
    {
        auto *note = _rig.find<QLabel>("sentNote");
        if (note->isHidden() || !note->text().startsWith("Settings sent and checked"))
            return {};
        const int held = heldDevice();
        if (state().kind() != ConnectionState::Kind::Holding || held < 0)
            return "\"checked\" while no altimeter of the window's is held";
        const ByteString holds =
            AlarmProvider::encodeMessage(AlarmProvider::decodeImage(device(held).image()));
        if (holds != _rig.store().createMessageFromSettings())
            return "\"checked\", but the altimeter holds other settings";
        return {};
    }

    // The question is open exactly while another altimeter is held, and names it.
    QString _checkQuestion()
    {
        QList<DialogFrame *> questions;
        for (DialogFrame *dialog : _rig.app->window().findChildren<DialogFrame *>()) {
            if (dialog->objectName() == "otherAltimeterDialog" && dialog->isVisible())
                questions << dialog;
        }
        const bool asking = state().kind() == ConnectionState::Kind::HoldingOther;
        if (questions.size() != (asking ? 1 : 0))
            return QString("%1 questions open in state %2")
                .arg(questions.size())
                .arg(int(state().kind()));
        const QString title = QString("This is altimeter %1, not %2.")
                                  .arg(state().heldSerialNumber())
                                  .arg(state().windowSerialNumber());
        if (asking && questions.front()->windowTitle() != title)
            return "the question names " + questions.front()->windowTitle();
        return {};
    }

    QString _checkSelection()
    {
        const auto selected = _rig.store().selectedIndex();
        const bool valid = selected && *selected < _rig.store().alarms().size();
        const bool enabled = _rig.find<QPushButton>("editButton")->isEnabledTo(_rig.home());
        if (selected && !valid)
            return "a selection past the list";
        if (enabled != valid)
            return "Edit is enabled without a row chosen, or not with one";
        return {};
    }

    UiRig _rig;
    Road _road;
    std::mt19937_64 _timing;
    QTemporaryDir _devices; // the device folder the window hears, on the road with events
    bool _heard = false;
    std::ostringstream _said; // the window's word that it falls back to looks
    std::vector<PortEvents::Event> _lateWords;
    std::array<int, kDevices> _where{};
    std::array<ByteString, kDevices> _identity;
    std::array<bool, kDevices> _clean{};
    std::array<ByteString, kDevices> _imageBefore;
    std::array<std::size_t, kDevices> _eventsBefore{};
    Plan _planBefore;
    bool _unsentBefore = false;
    ConnectionState::Kind _kindBefore = ConnectionState::Kind::NotConnected;
    ByteString _heldBefore;
    AlarmList _deviceAlarmsBefore;
    bool _atStakeBefore = false;
    bool _dialogBefore = false;
    bool _awayInStep = false;
    ObservableModel::ListenerHandle _awayListener = 0;
    int _awayLooks = 0;
    int _ownLooks = 0;
    std::array<bool, kDevices> _newcomer{};
    std::array<bool, kNames> _lastSeen{true, false, false}; // the names the last look listed
    QTemporaryDir _folder;
    std::map<QString, AlarmList> _fileAlarms;
};

struct Failure
{
    int step = -1; // the step after which it failed
    QString what;
};

Failure play(const std::vector<Step> &steps, Road road = Road::Looks, std::uint64_t timingDraws = 0)
{
    World world(road, timingDraws);
    if (!world.onItsRoad())
        return {0, "the window did not take the road it was given"};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (const QString failed = world.run(steps[i]); !failed.isEmpty())
            return {int(i), failed};
        if (world.closed())
            break;
    }
    return {};
}

// Steps taken away one at a time, from the end, while the sequence still fails.
std::vector<Step> shrink(std::vector<Step> steps, int failedAt, Road road = Road::Looks,
                         std::uint64_t timingDraws = 0)
{
    steps.resize(std::size_t(failedAt) + 1);
    for (int i = int(steps.size()) - 2; i >= 0; --i) {
        std::vector<Step> fewer = steps;
        fewer.erase(fewer.begin() + i);
        if (const Failure failure = play(fewer, road, timingDraws); failure.step >= 0) {
            fewer.resize(std::size_t(failure.step) + 1);
            steps = fewer;
            i = std::min(i, int(steps.size()) - 1);
        }
    }
    return steps;
}

std::uint64_t numberFrom(const char *name, std::uint64_t fallback)
{
    const QByteArray text = qgetenv(name);
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    return ok ? value : fallback;
}

// Plays `count` sequences of `length` steps from `firstSeed` on `road`. The first that breaks
// an invariant fails the row, cut down and shown with the numbers that play it again.
void playSequences(Road road, std::uint64_t firstSeed, int count, int length)
{
    const char *const roads[] = {"", " on the told road", " on the untold road"};
    const char *const counts[] = {"OSTREVAN_ORDERS_SEQUENCES", "OSTREVAN_ORDERS_HEARD_SEQUENCES",
                                  "OSTREVAN_ORDERS_HEARD_SEQUENCES"};
    for (int n = 0; n < count; ++n) {
        const std::uint64_t sequenceSeed = firstSeed + std::uint64_t(n);
        const std::vector<Step> steps = randomSteps(sequenceSeed, length);
        const Failure failure = play(steps, road, sequenceSeed);
        if (failure.step < 0)
            continue;
        QStringList shown;
        for (const Step &step : shrink(steps, failure.step, road, sequenceSeed))
            shown << describe(step);
        QFAIL(qPrintable(QString("the sequence numbered %1%2 failed after step %3: %4\n  replay "
                                 "with OSTREVAN_ORDERS_SEED=%1 %5=1\n  shrunk to: %6")
                             .arg(sequenceSeed)
                             .arg(roads[int(road)])
                             .arg(failure.step)
                             .arg(failure.what)
                             .arg(counts[int(road)])
                             .arg(shown.join(" "))));
    }
}

} // namespace

constexpr int kSequencesARow = 100;

class TestConnectionOrders : public QObject
{
    Q_OBJECT

private slots:
    void whatMustAlwaysHoldHoldsInEveryOrder_data();
    void whatMustAlwaysHoldHoldsInEveryOrder();
    void whatMustAlwaysHoldHoldsAsTheSystemTells_data();
    void whatMustAlwaysHoldHoldsAsTheSystemTells();
};

// The sequences in rows of 100, each row a range of seeds.
void TestConnectionOrders::whatMustAlwaysHoldHoldsInEveryOrder_data()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::uint64_t seed = numberFrom(
        "OSTREVAN_ORDERS_SEED",
        std::uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    const int sequences = int(numberFrom("OSTREVAN_ORDERS_SEQUENCES", 2000));
    const int length = int(numberFrom("OSTREVAN_ORDERS_STEPS", 50));
    qInfo("connection orders: seed %llu, %d sequences of %d steps",
          static_cast<unsigned long long>(seed), sequences, length);
    QTest::addColumn<quint64>("firstSeed");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("length");
    for (int first = 0; first < sequences; first += kSequencesARow) {
        const int count = std::min(kSequencesARow, sequences - first);
        QTest::addRow("seeds %llu to %llu", static_cast<unsigned long long>(seed + first),
                      static_cast<unsigned long long>(seed + first + count - 1))
            << quint64(seed + first) << count << length;
    }
}

void TestConnectionOrders::whatMustAlwaysHoldHoldsInEveryOrder()
{
    QFETCH(quint64, firstSeed);
    QFETCH(int, count);
    QFETCH(int, length);
    playSequences(Road::Looks, firstSeed, count, length);
}

// The same sequences where the system tells of the cables (its words at once, early, late,
// twice or during a look's change, drawn from the sequence's number) and where it cannot (the
// look every second).
void TestConnectionOrders::whatMustAlwaysHoldHoldsAsTheSystemTells_data()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::uint64_t firstNumber = numberFrom(
        "OSTREVAN_ORDERS_SEED",
        std::uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    const int sequences = int(numberFrom("OSTREVAN_ORDERS_HEARD_SEQUENCES", 500));
    const int length = int(numberFrom("OSTREVAN_ORDERS_STEPS", 50));
    qInfo("connection orders as told: from number %llu, %d sequences of %d steps on each road",
          static_cast<unsigned long long>(firstNumber), sequences, length);
    QTest::addColumn<int>("road");
    QTest::addColumn<quint64>("firstSeed");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("length");
    for (const auto &[road, name] : {std::pair{Road::Heard, "told"}, {Road::Unheard, "untold"}}) {
        for (int first = 0; first < sequences; first += kSequencesARow) {
            const int count = std::min(kSequencesARow, sequences - first);
            QTest::addRow("%s, sequences %llu to %llu", name,
                          static_cast<unsigned long long>(firstNumber + first),
                          static_cast<unsigned long long>(firstNumber + first + count - 1))
                << int(road) << quint64(firstNumber + first) << count << length;
        }
    }
}

void TestConnectionOrders::whatMustAlwaysHoldHoldsAsTheSystemTells()
{
    QFETCH(int, road);
    QFETCH(quint64, firstSeed);
    QFETCH(int, count);
    QFETCH(int, length);
    playSequences(Road(road), firstSeed, count, length);
}

QTEST_MAIN(TestConnectionOrders)
#include "tst_connectionorders.moc"
