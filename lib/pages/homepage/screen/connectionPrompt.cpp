#include "pages/homepage/screen/connectionPrompt.h"

#include "pages/homepage/history/knownPlanFiles.h"
#include "pages/homepage/history/planHistory.h"
#include "pages/homepage/history/planSteps.h"
#include "pages/windowServices.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/modelRegistry.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "widgets/announcedNote/announcedNote.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/dialogHost/messageDialog.h"
#include "widgets/inputDropper/inputDropper.h"
#include "widgets/portError/portErrorDialog.h"

#include <QPushButton>

ConnectionPrompt::ConnectionPrompt(WindowServices &services, AnnouncedNote *note,
                                   QPushButton *reconnectButton, AnnouncedNote *sentNote,
                                   QObject *parent)
    : QObject(parent)
    , _services(services)
    , _store(services.models.lookup<AlarmProvider>())
    , _connection(services.models.lookup<SerialPortProvider>())
    , _note(note)
    , _reconnectButton(reconnectButton)
    , _sentNote(sentNote)
{
    connect(_reconnectButton, &QPushButton::clicked, this, &ConnectionPrompt::_reconnect);
    _listener = _connection.addListener([this] { _redraw(); });
    _redraw();
}

ConnectionPrompt::~ConnectionPrompt()
{
    _connection.removeListener(_listener);
}

void ConnectionPrompt::_redraw()
{
    _closeStaleQuestion();
    const bool away = _connection.isAway();
    _reconnectButton->setVisible(away);
    if (away && !_note->text().startsWith(disconnectedText())) {
        _sentNote->withdraw();
        _note->announce(disconnectedText());
    } else if (!away && _note->text().startsWith(disconnectedText()))
        _note->withdraw();
    if (_connection.state().kind() == ConnectionState::Kind::HoldingOther && !_question)
        _askAboutHeldAltimeter();
}

// Closed without an answer: neither of its actions runs.
void ConnectionPrompt::_closeStaleQuestion()
{
    if (!_question || _connection.state().generation() == _questionGeneration)
        return;
    DialogFrame *question = _question;
    _question = nullptr;
    question->disconnect(this);
    question->reject();
}

void ConnectionPrompt::showChange(const WatchReport &report)
{
    switch (report.change) {
    case WatchReport::Change::Returned:
        _noteReturn(report);
        break;
    case WatchReport::Change::Failed:
        if (report.error)
            _services.dialogs.open(makePortErrorDialog(*report.error));
        break;
    case WatchReport::Change::Unanswered:
        if (_connection.isAway())
            //: %1 is the away note; %2 the port's name ("/dev/ttyACM0").
            _note->announce(tr("%1 The altimeter on %2 did not answer yet; the window tries "
                               "again.")
                                .arg(disconnectedText(), QString::fromStdString(report.portName)));
        break;
    case WatchReport::Change::ReturnedOther:
    case WatchReport::Change::None:
    case WatchReport::Change::Vanished:
        break;
    }
}

void ConnectionPrompt::withdrawNote()
{
    if (!_connection.isAway())
        _note->withdraw();
}

// Read afresh with its own settings changed meanwhile: the steps before were about settings
// the altimeter no longer holds, and undoing one now would bring them back unasked. Unless a
// step holds alarms past the last slot that no file holds: forgetting it would lose them.
void ConnectionPrompt::_noteReturn(const WatchReport &report)
{
    if (report.refreshed && report.deviceChanged && !_historyHoldsAlarmsOnlyHere())
        _services.history.clear();
    if (report.refreshed)
        //: %1 is the altimeter's serial number.
        return _noteConnected(tr("Reconnected to altimeter %1."));
    QString more = _keptPastLastSlot();
    if (report.deviceChanged)
        more += (more.isEmpty() ? "" : " ") +
                tr("Its own settings changed meanwhile; yours are kept, and Upload "
                   "would replace them.");
    _noteConnected(tr("Reconnected to altimeter %1."), more);
}

bool ConnectionPrompt::_historyHoldsAlarmsOnlyHere() const
{
    return _services.history.anyPlan([this](const AlarmPlan &plan) {
        return plan.alarms.size() > SettingsImage::kSlotCount &&
               !_services.planFiles.holds(plan.alarms);
    });
}

// The alarms past the last slot, which the altimeter cannot hold, stay in the window over a
// return; the note says so, and whether a file holds them.
QString ConnectionPrompt::_keptPastLastSlot() const
{
    const AlarmList &alarms = _store.alarms();
    if (alarms.size() <= SettingsImage::kSlotCount)
        return {};
    const int past = static_cast<int>(alarms.size() - SettingsImage::kSlotCount);
    const bool inAFile = _services.planFiles.holds(alarms);
    if (past == 1)
        return inAFile ? tr("The 1 alarm past the 20th is kept here.")
                       : tr("The 1 alarm past the 20th is kept here; it is in no file.");
    if (inAFile)
        //: %n is how many alarms are past the last slot (2 or more).
        return tr("The %n alarms past the 20th are kept here.", nullptr, past);
    //: %n is how many alarms are past the last slot (2 or more).
    return tr("The %n alarms past the 20th are kept here; they are in no file.", nullptr, past);
}

void ConnectionPrompt::_noteConnected(const QString &sentence, const QString &more)
{
    QString text = sentence.arg(_store.settings() ? _store.settings()->serialNumber : 0);
    if (_store.hasUnsentChanges())
        //: %1 is the sentence before it: "Connected to altimeter 2718."
        text = tr("%1 Your changes are kept; they are not on the device yet.").arg(text);
    if (!more.isEmpty())
        text += " " + more;
    _note->announce(text);
}

void ConnectionPrompt::_reconnect()
{
    const InputDropper dropper;
    const WatchReport report = _connection.reconnect(_services.models);
    _services.lookedAtPorts();
    if (report.change == WatchReport::Change::None && _connection.isAway())
        _services.dialogs.open(makeMessageDialog(
            "notReconnectedDialog", tr("Not reconnected"),
            {tr("No altimeter answered. Plug it in by USB and switch it on: the window reconnects "
                "by itself when it appears.")}));
    else
        showChange(report);
    InputDropper::drainPendingInput();
}

// Another altimeter is plugged in in place of the one the window's settings are from. Escape
// and the backdrop keep the changes, as the first button does: nothing is lost without a
// choice. The answer counts only in the state it was asked in.
void ConnectionPrompt::_askAboutHeldAltimeter()
{
    const ConnectionState &state = _connection.state();
    const int theirs = state.heldSerialNumber();
    const int ours = state.windowSerialNumber();
    const std::uint64_t generation = state.generation();
    //: %1 is the serial number of the altimeter plugged in, %2 that of the one the window's
    //: settings are from.
    auto question =
        std::make_unique<DialogFrame>(tr("This is altimeter %1, not %2.").arg(theirs).arg(ours));
    question->setObjectName("otherAltimeterDialog");
    //: %1 is the serial number of the altimeter plugged in.
    addParagraph(*question,
                 tr("The altimeter plugged in now is not the one whose settings the window "
                    "shows. Keep the window's switches and alarms to upload them to altimeter "
                    "%1, or show the settings altimeter %1 holds (the window's are then "
                    "dropped).")
                     .arg(theirs));
    DialogFrame *frame = question.get();
    connect(frame, &QDialog::rejected, this, [this, generation] {
        _question = nullptr;
        if (_connection.keepWindowSettings(_services.models, generation))
            //: %1 is the altimeter's serial number.
            _noteConnected(tr("Connected to altimeter %1."));
    });
    question->addButton("keepmychangesforthisaltimeterButton",
                        tr("Keep my changes for this altimeter"), DialogFrame::ButtonKind::Plain,
                        [frame] { frame->reject(); });
    question->addButton("showthisaltimeter'ssettingsButton", tr("Show this altimeter's settings"),
                        DialogFrame::ButtonKind::Emphasized, [this, frame, generation, theirs] {
                            frame->disconnect(this);
                            _question = nullptr;
                            frame->accept();
                            bool shown = false;
                            _services.history.record(PlanSteps::showAltimeter(theirs), [&] {
                                shown = _connection.showHeldSettings(_services.models, generation);
                            });
                            if (shown)
                                _noteConnected(tr("Connected to altimeter %1."));
                        });
    _question = frame;
    _questionGeneration = generation;
    _services.dialogs.open(std::move(question));
}
