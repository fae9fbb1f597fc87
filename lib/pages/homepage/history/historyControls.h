#pragma once

class AnnouncedNote;
class PlanHistory;
class QPushButton;

// The history's face on the home screen: the Undo and Redo buttons of the top bar and the note
// that says each step taken back or made again.
namespace HistoryControls {

// Keeps each button enabled only while there is a step for it, its tooltip and accessible
// description naming that step ("Undo: delete the alarm at 1000 m"). Ctrl+Y presses `redo`
// too, beside its own shortcut; like a button's own shortcut it works only while the button
// does, so never under a dialog. The presses themselves are the caller's.
void followSteps(PlanHistory &history, QPushButton *undo, QPushButton *redo);

// After each undo or redo `note` says the step ("Undone: delete the alarm at 1000 m.") without
// taking the focus; the next step recorded withdraws it.
void announceSteps(PlanHistory &history, AnnouncedNote *note);

} // namespace HistoryControls
