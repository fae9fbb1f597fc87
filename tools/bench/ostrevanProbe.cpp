// The program, built as its main() builds it, reporting when its first frame is painted:
//   ostrevan-probe startup   the connect screen's first frame
//   ostrevan-probe home      Connect pressed against a device with 20 alarms (the scripted
//                            seam, as in the demo), then the home screen's first frame
#include "demo/deviceSimulator.h"
#include "providers/models.h"
#include "main/myApp.h"
#include "probeApplication.h"
#include "providers/serialPortProvider/serialLibrary.h"
#include "demo/scriptedSerialLibrary.h"

#include <QPushButton>
#include <QWidget>
#include <cstring>

namespace {

ByteString twentyAlarms()
{
    std::vector<std::vector<int>> alarms;
    for (int i = 0; i < 20; ++i)
        alarms.push_back({4000 - 150 * i, i % 8, 255 - 5 * i, 1000 + 100 * i});
    return DeviceSimulator::image(2718, SettingsImage::kClimbBeepsBit, 487, alarms);
}

} // namespace

int main(int argc, char **argv)
{
    const bool home = argc > 1 && std::strcmp(argv[1], "home") == 0;
    MyApp *shell = nullptr;
    ProbeApplication application(argc, argv, [&](ProbeApplication &app) {
        if (!home || !shell)
            ProbeApplication::reportAndExit();
        // The connect screen is up: press Connect, and report after the home screen's frame.
        for (auto *button : shell->window().findChildren<QPushButton *>()) {
            if (button->text() == "Connect") {
                app.arm();
                shell = nullptr;
                button->click();
                return;
            }
        }
        std::fprintf(stderr, "no Connect button\n");
        std::_Exit(1);
    });

    MyApp app(makeModels(home ? ScriptedSerialLibrary::withOneDevice(twentyAlarms())
                              : makeLibSerialPort()));
    shell = &app;
    return app.run();
}
