#pragma once

#include "providers/serialPortProvider/serialPortProvider.h"

#include <QString>
#include <functional>
#include <optional>

class DialogHost;

// What the user is told when a command does not reach the altimeter, already translated.
struct SendFailureTexts
{
    QString objectName; // of the dialog
    QString title;      // "Upload failed"
    QString whatFailed; // "The altimeter did not get the settings."
    QString nextStep;   // what to do about it
};

// Runs `send`. A serial error or a write cut short opens a dialog through `dialogs` (when there
// is one) that says what did not happen, why and what to do; the error has already gone to the
// error stream. With the altimeter away it says so instead ("Altimeter disconnected"). The
// report, or none after a serial error. With no port held nothing is shown.
std::optional<SendReport> sendShowingFailure(DialogHost *dialogs, const SendFailureTexts &texts,
                                             const std::function<SendReport()> &send);
