/*
 * Opens the alarm dialog on a new alarm or on the selected one, and hands its Save to the store as
 * a named history step. Each dialog remembers the store's list generation from when it opened. On
 * Save, a matching generation lets the edit or addition go through, and `_sorted` then runs with
 * whether an alarm was added. A changed generation writes nothing into the list; a question offers
 * to add the typed alarm instead.
 */
#include "pages/homepage/screen/alarmEditing.h"

#include "pages/homepage/history/planHistory.h"
#include "pages/homepage/history/planSteps.h"
#include "pages/windowServices.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/alarmProvider/planChanges.h"
#include "providers/modelRegistry.h"
#include "widgets/alarmDetails/alarmDetails.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/dialogHost/messageDialog.h"

AlarmEditing::AlarmEditing(WindowServices &services, std::function<void(bool)> sorted,
                           QObject *parent)
    : QObject(parent)
    , _services(services)
    , _sorted(std::move(sorted))
{}

void AlarmEditing::editNew()
{
    auto &store = _services.models.lookup<AlarmProvider>();
    _open(store.createNewAlarm(), [this](const Alarm &alarm) { _add(alarm); });
}

bool AlarmEditing::_metricUnits() const
{
    const auto &settings = _services.models.lookup<AlarmProvider>().settings();
    // With no settings read yet, units count as metric.
    return !settings || settings->metricUnits;
}

void AlarmEditing::editSelected()
{
    auto &store = _services.models.lookup<AlarmProvider>();
    const auto selected = store.selectedIndex();
    // No selection, or a selection past the end of the list, opens nothing.
    if (!selected || *selected >= store.alarms().size())
        return;
    // A copy taken before the dialog opens, so the step's name compares the old alarm with the
    // saved one.
    const Alarm before = store.alarms()[*selected];
    _open(before, [this, &store, before](const Alarm &alarm) {
        _services.history.record(PlanSteps::changeAlarm(before, alarm, _metricUnits()),
                                 [this, &store, &alarm] {
                                     store.modifySelectedAlarm(alarm);
                                     _sorted(false);
                                 });
    });
}

void AlarmEditing::_open(const Alarm &alarm, std::function<void(const Alarm &)> onSave)
{
    auto &store = _services.models.lookup<AlarmProvider>();
    const bool metric = _metricUnits();
    // Compared when Save is pressed: any replacement of the list in between moves the generation,
    // and the typed alarm then goes to `_offerToAdd` instead of `onSave`.
    const std::uint64_t openedOn = store.listGeneration();
    auto save = [this, &store, openedOn, onSave = std::move(onSave)](const Alarm &saved) {
        if (store.listGeneration() == openedOn)
            onSave(saved);
        else
            _offerToAdd(saved);
    };
    _services.dialogs.open(
        std::make_unique<AlarmDetails>(alarm, metric, std::move(save), _services.models));
}

void AlarmEditing::_add(const Alarm &alarm)
{
    // Adding goes through the history so it can be undone; `_sorted(true)` marks the alarm as new.
    _services.history.record(PlanSteps::addAlarm(alarm, _metricUnits()), [this, &alarm] {
        _services.models.lookup<AlarmProvider>().addAlarm(alarm);
        _sorted(true);
    });
}

// Opened once the alarm dialog has gone, over the screen.
void AlarmEditing::_offerToAdd(const Alarm &alarm)
{
    const bool metric = _metricUnits();
    auto question = std::make_unique<DialogFrame>(tr("The alarm list was replaced"));
    question->setObjectName("listReplacedDialog");
    //: %1 is the alarm typed in the dialog ("1000 m, tone 2, volume 128, 1.3 s").
    addParagraph(*question, tr("While the alarm dialog was open, the window took the altimeter's "
                               "settings, so nothing was saved into its list. You typed: %1.")
                                .arg(QString::fromStdString(describeAlarm(alarm, metric))));
    DialogFrame *frame = question.get();
    question->addButton("discardButton", tr("Discard"), DialogFrame::ButtonKind::Plain,
                        [frame] { frame->reject(); });
    question->addButton("addasanewalarmButton", tr("Add as a new alarm"),
                        DialogFrame::ButtonKind::Emphasized, [this, frame, alarm] {
                            frame->accept();
                            _add(alarm);
                        });
    _services.dialogs.open(std::move(question));
}
