// The demo: the same window as the real program, wired to a simulated altimeter on one serial
// port inside the process, so the tool can be tried without a device. The simulated device
// answers, takes uploads (a later read returns what was uploaded) and sounds trial alarms as
// the firmware does; the device connection prints its "bytes written: " lines as usual.
// Keys play the cable and the device: F6 pulls the cable out or plugs it in again, Shift+F6
// plugs it in under the next port name (ttyACM1, ttyACM2, ...), F7 has the device drop the
// uploads it gets from then on, or take them again, and F8, with the cable out, plugs in
// another altimeter (serial number 1001) in its place, so that the window asks which
// settings to keep.

#include "demo/deviceSimulator.h"
#include "demo/scriptedSerialLibrary.h"
#include "main/commandLine.h"
#include "main/coverPicture.h"
#include "main/fontWarmUp.h"
#include "main/myApp.h"
#include "main/translations.h"
#include "providers/models.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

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

// Another altimeter, set up in metres: its own serial number, jump count and two alarms.
ByteString anotherImage()
{
    return DeviceSimulator::image(1001, SettingsImage::kMetricUnitsBit, 52,
                                  {{1200, 0, 200, 2000}, {900, 6, 255, 1500}});
}

// Where the simulated cable is: the port name the device has now, and whether it is in.
// Each change is told to the window as the system tells of a real port's node.
struct Cable
{
    using Kind = PortEvents::Event::Kind;

    ScriptedSerialLibrary &library;
    MyApp &shell;
    std::string name = "ttyACM0";
    bool plugged = true;
    int nextNumber = 1;

    void toggle()
    {
        if (plugged)
            library.unplug(name);
        else
            library.plug(name);
        plugged = !plugged;
        shell.hear({{plugged ? Kind::Appeared : Kind::Went, name}});
    }
    void plugUnderNextName()
    {
        std::vector<PortEvents::Event> told;
        if (plugged) {
            library.unplug(name);
            told.push_back({Kind::Went, name});
        }
        const std::string next = "ttyACM" + std::to_string(nextNumber++);
        library.plug(name, next);
        told.push_back({Kind::Appeared, next});
        name = next;
        plugged = true;
        shell.hear(told);
    }
    void plugAnother()
    {
        if (plugged)
            return;
        library.port(name).device->setImage(anotherImage());
        library.plug(name);
        plugged = true;
        shell.hear({{Kind::Appeared, name}});
    }
    void toggleDroppedUploads()
    {
        DeviceSimulator &device = *library.port(name).device;
        device.dropsUploads = !device.dropsUploads;
    }
};

void addKey(QWidget &window, const QKeySequence &key, std::function<void()> action)
{
    auto *shortcut = new QShortcut(key, &window);
    shortcut->setContext(Qt::ApplicationShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(action));
}

} // namespace

int main(int argc, char **argv)
{
    const CommandLine asked = readCommandLineInLanguage(argc, argv, "ostrevan-classic-demo");
    if (asked.exitStatus)
        return *asked.exitStatus;
    FontWarmUp::start();
    CoverPicture::startDecoding();
    QApplication application(argc, argv);
    Translations::install(application, QLocale::system());
    FontWarmUp::wait();

    const auto library = ScriptedSerialLibrary::withOneDevice(demoImage());
    MyApp shell(makeModels(library));
    Cable cable{*library, shell};
    addKey(shell.window(), Qt::Key_F6, [&cable] { cable.toggle(); });
    addKey(shell.window(), Qt::SHIFT | Qt::Key_F6, [&cable] { cable.plugUnderNextName(); });
    addKey(shell.window(), Qt::Key_F7, [&cable] { cable.toggleDroppedUploads(); });
    addKey(shell.window(), Qt::Key_F8, [&cable] { cable.plugAnother(); });
    //: The demo's window title; %1 is the program's name, Ostrevan Classic.
    const QString title = QCoreApplication::translate("DemoMain", "%1 (demo)").arg(MyApp::kTitle);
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
