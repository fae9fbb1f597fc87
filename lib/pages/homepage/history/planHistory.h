#pragma once

#include "providers/alarmProvider/planFile.h"

#include <QObject>
#include <QUndoStack>
#include <functional>
#include <optional>

class AlarmProvider;
class ModelRegistry;

// The window's history: each change to its plan (the three switches and the alarm list in
// table order) is a step that Undo takes back and Redo makes again, at most kMaxSteps, the
// oldest dropped first. A step keeps the store's plan and selection from before and after its
// change and puts them back through the store's restorePlan: the store's operations stay the
// only way to change it, and what is unsent follows the plan the store holds. Upload, Test and
// a reconnect of the same altimeter change no plan and leave the history as it is. UI thread.
class PlanHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxSteps = 100;

    // The store is looked up in `models` at the first step, not before.
    explicit PlanHistory(ModelRegistry &models, QObject *parent = nullptr);

    // Runs `change`. When the plan differs afterwards it becomes the step `stepName` ("delete
    // the alarm at 1000 m"), and the steps that were undone can no longer be redone; a change
    // that leaves the plan as it was (a selection, a sort of a sorted list) is no step. A change
    // recorded inside another is part of that one. Before the store holds settings it just runs.
    void record(const QString &stepName, const std::function<void()> &change);

    bool canUndo() const { return _stack.canUndo(); }
    bool canRedo() const { return _stack.canRedo(); }
    // The step Undo (Redo) would take: its name, or empty when there is none.
    QString undoStepName() const { return _stack.undoText(); }
    QString redoStepName() const { return _stack.redoText(); }
    // Steps that can be undone.
    int undoableSteps() const { return _stack.index(); }

    // True when `test` is true for a plan that a step holds (from before or after it): one
    // that Undo or Redo may bring back.
    bool anyPlan(const std::function<bool(const AlarmPlan &)> &test) const;

    // Each does nothing when there is nothing to do.
    void undo();
    void redo();
    // Every step forgotten: the plan was replaced by what the altimeter holds, not by the user.
    void clear();

signals:
    // After every step, undo and redo: what canUndo and the names say may have changed.
    void changed();
    void recorded(const QString &stepName);
    void undone(const QString &stepName);
    void redone(const QString &stepName);

private:
    struct Snapshot
    {
        AlarmPlan plan; // the switches and the alarms alone
        std::optional<std::size_t> selectedIndex;
    };
    class Step;

    AlarmProvider &_store() const;
    Snapshot _snapshot() const;
    static bool _samePlan(const Snapshot &a, const Snapshot &b);

    ModelRegistry &_models;
    QUndoStack _stack;
    bool _recording = false;
};
