#pragma once

#include <QString>
#include <memory>

class DialogFrame;
class SerialError;

// The dialog for a serial error of a connection attempt (Connect, Reconnect, or the altimeter
// coming back by itself): the port, the system's reason, and what to do about that reason.
std::unique_ptr<DialogFrame> makePortErrorDialog(const SerialError &error);

// Said wherever the altimeter is away: on the home screen, and instead of Upload and Test.
QString disconnectedText();

// "Altimeter disconnected", for Upload and Test while the altimeter is away; nothing was sent.
std::unique_ptr<DialogFrame> makeDisconnectedDialog();
