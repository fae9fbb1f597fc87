#include "widgets/portError/portErrorDialog.h"

#include "providers/serialPortProvider/serialError.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/messageDialog.h"

#include <QStringList>
#include <cerrno>

namespace {

// The port, the reason, and how to get on.
QStringList portErrorParagraphs(const SerialError &error)
{
    const QString reason = QString::fromStdString(error.what());
    const QString port = QString::fromStdString(error.portName());
    const QString what =
        port.isEmpty() ? "Ostrevan Classic could not list the serial ports: " + reason + "."
                       : "Ostrevan Classic could not use the port " + port + ": " + reason + ".";
    switch (error.code()) {
    case EACCES:
    case EPERM:
        return {what,
                "You may not open this port yet. Install the ostrevan-classic package, "
                "whose udev rule gives you access, then unplug the altimeter and plug it "
                "in again. Or join the dialout group (sudo usermod -aG dialout $USER) and "
                "log out and in again.",
                "Then press Connect again."};
    case EBUSY:
        return {what, "Another program holds the port, such as a serial terminal or another copy "
                      "of this tool. Close it, then press Connect again."};
    default:
        return {what, "Unplug the altimeter, plug it in again and press Connect."};
    }
}

} // namespace

std::unique_ptr<DialogFrame> makePortErrorDialog(const SerialError &error)
{
    return makeMessageDialog("portErrorDialog", "Cannot use the altimeter's port",
                             portErrorParagraphs(error), "OK");
}

QString disconnectedText()
{
    return "Altimeter disconnected. Plug it in again: your changes are kept.";
}

std::unique_ptr<DialogFrame> makeDisconnectedDialog()
{
    return makeMessageDialog("disconnectedDialog", "Altimeter disconnected", {disconnectedText()},
                             "OK");
}
