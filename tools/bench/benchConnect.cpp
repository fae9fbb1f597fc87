// A whole connectToDevice against the simulator through the real libserialport, on a fake USB
// port in a private mount namespace (start it with the ioctl shim preloaded). Prints the
// median, the fastest and the slowest of the runs in milliseconds:
//   ostrevan-bench-connect [RUNS]
#include "fakeUsb.h"
#include "providers/models.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/serialPortProvider/serialPortProvider.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 25;
    try {
        FakeUsb::enterPrivateMountNamespace();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    FakeUsb::PortSpec portSpec;
    portSpec.name = "ttyACM0";
    portSpec.manufacturer = "KYR7";
    FakeUsb fake({portSpec});

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        std::ostringstream log, errors;
        const std::unique_ptr<ModelRegistry> models = makeModels(makeLibSerialPort(), log, errors);
        ModelRegistry &registry = *models;
        auto &connection = registry.lookup<SerialPortProvider>();
        const auto start = std::chrono::steady_clock::now();
        const bool accepted = connection.connectToDevice(registry);
        const auto end = std::chrono::steady_clock::now();
        if (!accepted) {
            std::fprintf(stderr, "the simulated device was not accepted\n");
            return 1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        registry.disposeAll();
    }
    std::sort(times.begin(), times.end());
    std::printf("median_ms=%.3f min_ms=%.3f max_ms=%.3f runs=%d\n", times[times.size() / 2],
                times.front(), times.back(), runs);
    return 0;
}
