#pragma once

#include "providers/alarmProvider/planChanges.h"

#include <QString>
#include <functional>
#include <memory>

class DialogFrame;

// The preview every plan passes before it reaches the window: where it comes from
// (`source`, "From team.altplan, saved 2024-05-01 14:34:56."), the note when it was saved from
// another altimeter, and one row per change ("Added: 1500 m, tone 2, volume 128, 2.5 s").
// "Apply" runs `apply` and closes; "Cancel" (Escape, the backdrop) closes and changes nothing.
std::unique_ptr<DialogFrame> makePlanPreviewDialog(const QString &source,
                                                   const PlanChanges &changes,
                                                   std::function<void()> apply);

// The rows of the changes list: the switches, then the alarms changed, removed and added.
QStringList planChangeRows(const PlanChanges &changes);
