#include "pages/homepage/history/planHistory.h"

#include "providers/alarmProvider/alarmProvider.h"
#include "providers/modelRegistry.h"

#include <QUndoCommand>

// A step holds whole plans, not a difference: putting one back needs nothing of the steps
// around it, so dropping the oldest (kMaxSteps) leaves the others whole.
class PlanHistory::Step : public QUndoCommand
{
public:
    Step(AlarmProvider &store, const QString &name, Snapshot before, Snapshot after)
        : QUndoCommand(name)
        , _store(store)
        , _before(std::move(before))
        , _after(std::move(after))
    {}

    void undo() override { _store.restorePlan(_before.plan, _before.selectedIndex); }

    // The stack redoes a step as it takes it; that first time the change has happened already.
    void redo() override
    {
        if (_done)
            _store.restorePlan(_after.plan, _after.selectedIndex);
        _done = true;
    }

    const AlarmPlan &planBefore() const { return _before.plan; }
    const AlarmPlan &planAfter() const { return _after.plan; }

private:
    AlarmProvider &_store;
    Snapshot _before;
    Snapshot _after;
    bool _done = false;
};

PlanHistory::PlanHistory(ModelRegistry &models, QObject *parent)
    : QObject(parent)
    , _models(models)
{
    _stack.setUndoLimit(kMaxSteps);
}

void PlanHistory::record(const QString &stepName, const std::function<void()> &change)
{
    if (_recording || !_store().settings())
        return change();
    Snapshot before = _snapshot();
    _recording = true;
    try {
        change();
    } catch (...) {
        _recording = false;
        throw;
    }
    _recording = false;
    Snapshot after = _snapshot();
    if (!_store().settings() || _samePlan(before, after))
        return;
    _stack.push(new Step(_store(), stepName, std::move(before), std::move(after)));
    emit recorded(stepName);
    emit changed();
}

void PlanHistory::undo()
{
    if (!canUndo())
        return;
    const QString name = undoStepName();
    _stack.undo();
    emit undone(name);
    emit changed();
}

void PlanHistory::redo()
{
    if (!canRedo())
        return;
    const QString name = redoStepName();
    _stack.redo();
    emit redone(name);
    emit changed();
}

AlarmProvider &PlanHistory::_store() const
{
    return _models.lookup<AlarmProvider>();
}

PlanHistory::Snapshot PlanHistory::_snapshot() const
{
    const AlarmProvider &store = _store();
    Snapshot snapshot;
    snapshot.plan.metricUnits = store.settings()->metricUnits;
    snapshot.plan.climbBeeps = store.settings()->climbBeeps;
    snapshot.plan.hardDeckSpeedHigh = store.settings()->hardDeckSpeedHigh;
    snapshot.plan.alarms = store.alarms();
    snapshot.selectedIndex = store.selectedIndex();
    return snapshot;
}

// The selection is kept to be put back, but choosing a row changes no plan.
bool PlanHistory::_samePlan(const Snapshot &a, const Snapshot &b)
{
    return a.plan == b.plan;
}

void PlanHistory::clear()
{
    _stack.clear();
    emit changed();
}

bool PlanHistory::anyPlan(const std::function<bool(const AlarmPlan &)> &test) const
{
    for (int index = 0; index < _stack.count(); ++index) {
        const auto *step = static_cast<const Step *>(_stack.command(index));
        if (test(step->planBefore()) || test(step->planAfter()))
            return true;
    }
    return false;
}
