/*
 * Builds the dialogs shown when the altimeter's serial port fails or goes away.
 * makePortErrorDialog turns a SerialError into paragraphs: first what failed, either the listing
 * of ports or the named port, with the system's reason; then advice chosen by the error's errno
 * code. The disconnected dialog and the other places that say the altimeter is away share one
 * sentence from disconnectedText, so they always use the same words. Every text goes through the
 * PortErrorDialog translation context.
 */
#include "widgets/portError/portErrorDialog.h"

#include "providers/serialPortProvider/serialError.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/messageDialog.h"

#include <QCoreApplication>
#include <QStringList>
#include <cerrno>

namespace {

// The port, the reason, and how to get on.
QStringList portErrorParagraphs(const SerialError &error)
{
    // Both come from the error as std::string; an empty port name selects the sentence about
    // listing the ports rather than the one naming a port.
    const QString reason = QString::fromStdString(error.what());
    const QString port = QString::fromStdString(error.portName());
    const QString what =
        port.isEmpty()
            //: %1 is the system's reason, as the serial library gives it.
            ? QCoreApplication::translate("PortErrorDialog",
                                          "Ostrevan Classic could not list the serial ports: %1.")
                  .arg(reason)
            //: %1 is the port's name (/dev/ttyACM0, COM3), %2 the system's reason, as the
            //: serial library gives it.
            : QCoreApplication::translate("PortErrorDialog",
                                          "Ostrevan Classic could not use the port %1: %2.")
                  .arg(port, reason);
    // The advice depends only on the code: EACCES and EPERM get the access advice plus a last
    // step, EBUSY gets the other program's hold, and any other code, zero included, gets the
    // replug advice.
    switch (error.code()) {
    case EACCES:
    case EPERM:
        // Three paragraphs here, because the access advice ends with a logout or replug and the
        // user still has to press Connect afterwards.
        return {what,
                //: Keep the package name, the group name and the command as they are.
                QCoreApplication::translate(
                    "PortErrorDialog",
                    "You may not open this port yet. Install the ostrevan-classic package, "
                    "whose udev rule gives you access, then unplug the altimeter and plug it "
                    "in again. Or join the dialout group (sudo usermod -aG dialout $USER) and "
                    "log out and in again."),
                QCoreApplication::translate("PortErrorDialog", "Then press Connect again.")};
    case EBUSY:
        return {what, QCoreApplication::translate(
                          "PortErrorDialog",
                          "Another program holds the port, such as a serial terminal or another "
                          "copy of this tool. Close it, then press Connect again.")};
    // Already ends with pressing Connect, so no separate last step is added.
    default:
        return {what, QCoreApplication::translate(
                          "PortErrorDialog",
                          "Unplug the altimeter, plug it in again and press Connect.")};
    }
}

} // namespace

// The caller owns the returned frame; the error is read here and not kept.
std::unique_ptr<DialogFrame> makePortErrorDialog(const SerialError &error)
{
    return makeMessageDialog(
        "portErrorDialog",
        QCoreApplication::translate("PortErrorDialog", "Cannot use the altimeter's port"),
        portErrorParagraphs(error));
}

QString disconnectedText()
{
    return QCoreApplication::translate(
        "PortErrorDialog", "Altimeter disconnected. Plug it in again: your changes are kept.");
}

// A single paragraph, the same sentence disconnectedText gives elsewhere.
std::unique_ptr<DialogFrame> makeDisconnectedDialog()
{
    return makeMessageDialog(
        "disconnectedDialog",
        QCoreApplication::translate("PortErrorDialog", "Altimeter disconnected"),
        {disconnectedText()});
}
