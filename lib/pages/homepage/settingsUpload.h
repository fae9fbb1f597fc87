#pragma once

#include <QString>
#include <functional>

struct WindowServices;

// Upload as the user asks for it, from the Upload button or from the question before closing.
// With more alarms than the device has slots it first asks whether to write the first 20,
// naming the alarms that would not be written; Cancel there sends nothing. Before the first
// byte goes out, what the device holds is saved as a backup (PlanBackups, under
// `services.backupFolder`); when that fails it asks whether to upload anyway. It then sends
// the tagged settings image. A failure is shown in a dialog and the edits stay as they are;
// when every byte went out the store takes the message as the device's and `onSent` runs.
void uploadSettings(WindowServices &services, std::function<void()> onSent);
