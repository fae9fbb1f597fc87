/*
 * Keeps the Undo and Redo buttons and the step note in line with PlanHistory. followSteps sets
 * each button's enabled state, tooltip and accessible description from the history's step names,
 * once at once and again on every changed signal. announceSteps has the note say each undone or
 * redone step and withdraws it when a new step is recorded. Nothing is stored here: the state
 * lives in the connections, which end when the history or the receiving widget is destroyed.
 */
#include "pages/homepage/history/historyControls.h"

#include "pages/homepage/history/planHistory.h"
#include "pages/homepage/history/planSteps.h"
#include "widgets/announcedNote/announcedNote.h"
#include "widgets/plainToolTip/plainToolTip.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QShortcut>

namespace HistoryControls {

namespace {

void show(QPushButton *button, const QString &step, const QString &label, const QString &nothing)
{
    // An empty step name means there is none, so the button is disabled and its tooltip says there
    // is nothing to do.
    button->setEnabled(!step.isEmpty());
    const QString says = step.isEmpty() ? nothing : label;
    button->setToolTip(says);
    // Screen readers get the same text the tooltip shows.
    button->setAccessibleDescription(says);
}

void redraw(const PlanHistory &history, QPushButton *undo, QPushButton *redo)
{
    const QString undoStep = history.undoStepName();
    const QString redoStep = history.redoStepName();
    show(undo, undoStep, PlanSteps::undoLabel(undoStep),
         //: The Undo button's tooltip while there is no step to take back.
         QCoreApplication::translate("HistoryControls", "Nothing to undo"));
    show(redo, redoStep, PlanSteps::redoLabel(redoStep),
         //: The Redo button's tooltip while there is no step to make again.
         QCoreApplication::translate("HistoryControls", "Nothing to redo"));
}

} // namespace

void followSteps(PlanHistory &history, QPushButton *undo, QPushButton *redo)
{
    auto *alsoRedo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), redo);
    // The shortcut belongs to the redo button and clicks it, so Ctrl+Y goes through the same click
    // handlers as the button.
    QObject::connect(alsoRedo, &QShortcut::activated, redo, &QPushButton::click);
    // A step may be named after a plan file, whatever its name holds.
    showToolTipPlainly(undo);
    showToolTipPlainly(redo);
    // The lambda holds the history by reference; the undo button as context ends the connection
    // when that button is destroyed.
    QObject::connect(&history, &PlanHistory::changed, undo,
                     [&history, undo, redo] { redraw(history, undo, redo); });
    // Once now, so the buttons match the history before its first change signal.
    redraw(history, undo, redo);
}

void announceSteps(PlanHistory &history, AnnouncedNote *note)
{
    QObject::connect(&history, &PlanHistory::undone, note,
                     [note](const QString &step) { note->announce(PlanSteps::undoneNote(step)); });
    QObject::connect(&history, &PlanHistory::redone, note,
                     [note](const QString &step) { note->announce(PlanSteps::redoneNote(step)); });
    // A new step makes the last undone or redone note stale, so it is withdrawn.
    QObject::connect(&history, &PlanHistory::recorded, note, [note] { note->withdraw(); });
}

} // namespace HistoryControls
