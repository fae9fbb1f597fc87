#include "cli/demoHub.h"

#include "demo/deviceSimulator.h"
#include "demo/scriptedSerialLibrary.h"
#include "demo/serializedSerialLibrary.h"
#include "providers/alarmProvider/settingsImage.h"

namespace {

// Altimeter i of the hub: a serial number, firmware ID, jump count and alarms of its own; the
// even ones set up in metres, the odd ones in feet with climb beeps.
ByteString demoImage(int i)
{
    const std::uint8_t flags =
        i % 2 == 0 ? SettingsImage::kMetricUnitsBit : SettingsImage::kClimbBeepsBit;
    std::vector<std::vector<int>> alarms{{1200 + 100 * i, 1, 230, 2000},
                                         {900 + 50 * i, 2 + i % 5, 200, 1500},
                                         {300 + 20 * i, 7, 255, 5000}};
    alarms.resize(static_cast<std::size_t>(2 + i % 2));
    ByteString image = DeviceSimulator::image(2718 + 1111 * i, flags, 487 + 37 * i, alarms);
    image[5] = static_cast<std::uint8_t>(0x10 + i); // the firmware ID's last byte
    return image;
}

} // namespace

namespace DemoHub {

std::shared_ptr<SerialLibrary> make(int count)
{
    std::vector<ScriptedSerialLibrary::Port> ports;
    for (int i = 0; i < count; ++i) {
        ScriptedSerialLibrary::Port port{"ttyACM" + std::to_string(i), std::string("KYR7")};
        port.device->setImage(demoImage(i));
        ports.push_back(std::move(port));
    }
    // The scripted seam takes one call at a time; the commands ask every altimeter at once.
    return std::make_shared<SerializedSerialLibrary>(
        std::make_shared<ScriptedSerialLibrary>(std::move(ports)));
}

std::filesystem::path backupRoot(const std::filesystem::path &realRoot)
{
    if (realRoot.empty())
        return realRoot;
    std::filesystem::path root = realRoot;
    root += "-demo";
    return root;
}

} // namespace DemoHub
