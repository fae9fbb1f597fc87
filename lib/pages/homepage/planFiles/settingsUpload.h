#pragma once

#include "providers/serialPortProvider/serialPortProvider.h"

#include <QString>
#include <functional>

struct WindowServices;

// Upload as the user asks for it, from the Upload button or from the question before closing.
// With more alarms than the device has slots it first asks whether to write the first 20,
// naming the alarms that would not be written; Cancel there sends nothing. Before the first
// byte goes out, what the device holds is saved as a backup (PlanBackups, under
// `services.backupFolder`); when that fails it asks whether to upload anyway. It then sends
// the tagged settings image, and the connection reads the settings back. A failure is shown in
// a dialog and the edits stay as they are. When every byte went out `onSent` runs with what the
// read-back found: only when the device holds what was sent does the store take the message
// as the device's; settings that differ are named in a dialog first, and the edits stay
// unsent; a read-back without an answer leaves them unsent too (nothing claims success).
void uploadSettings(WindowServices &services, std::function<void(const ReadBack &)> onSent);
