// The demo: the same window as the real program, wired to a simulated altimeter on one serial
// port inside the process, so the tool can be tried without a device. The simulated device
// answers, takes uploads (a later read returns what was uploaded) and sounds trial alarms as
// the firmware does; the device connection prints its "bytes written: " lines as usual.

#include "deviceSimulator.h"
#include "main/commandLine.h"
#include "main/myApp.h"
#include "providers/models.h"
#include "scriptedSerialLibrary.h"

#include <QApplication>
#include <QWidget>

namespace {

// A device that has been set up in feet: six alarms typed as 4000, 3500, 3000, 2500, 2000
// and 1000 ft, which the device holds in whole metres.
ByteString demoImage()
{
    return DeviceSimulator::image(
        2718, SettingsImage::kClimbBeepsBit, 487,
        {{1220, 1, 230, 2000}, {1067, 2, 200, 1500}, {915, 3, 255, 1500}, {762, 4, 180, 1000},
         {610, 5, 255, 3000}, {305, 7, 255, 5000}});
}

} // namespace

int main(int argc, char **argv)
{
    const CommandLine asked = readCommandLine(argumentsOf(argc, argv), "ostrevan-classic-demo");
    if (asked.exitStatus)
        return *asked.exitStatus;
    QApplication application(argc, argv);

    MyApp shell(makeModels(ScriptedSerialLibrary::withOneDevice(demoImage())));
    const QString title = QStringLiteral("%1 (demo)").arg(MyApp::kTitle);
    QApplication::setApplicationDisplayName(title); // or the title bar adds the plain name
    shell.window().setWindowTitle(title);
    shell.window().setAccessibleName(title);
    // The simulated altimeter's backups stay apart from those of real ones.
    if (QString &backups = shell.services().backupFolder; !backups.isEmpty())
        backups += "-demo";
    if (!asked.planFile.isEmpty())
        shell.openPlanFile(asked.planFile);
    return shell.run();
}
