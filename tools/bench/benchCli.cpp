// ostrevan-cli write --all against 1, 3 and 10 simulated altimeters through the real
// libserialport (and against --demo=10, the program's own simulated hub), each on a fake USB port in a private mount namespace (start it with the ioctl
// shim preloaded). The program's own run (runCli) in this process, timed from the command
// line to its exit status. Prints the median of the runs for each count, in milliseconds:
//   ostrevan-bench-cli [RUNS]
#include "cli/cliProgram.h"
#include "fakeUsb.h"
#include "providers/alarmProvider/planFileDisk.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

std::vector<FakeUsb::PortSpec> altimeters(int count)
{
    std::vector<FakeUsb::PortSpec> ports;
    for (int index = 0; index < count; ++index) {
        FakeUsb::PortSpec portSpec;
        portSpec.name = "ttyACM" + std::to_string(index);
        portSpec.manufacturer = "KYR7";
        portSpec.image = DeviceSimulator::image(1000 + index, 0x01, 10 * index,
                                                {{3000, 1, 200, 1500}, {1000, 2, 128, 1250}});
        ports.push_back(portSpec);
    }
    return ports;
}

// Two plans in turn: an altimeter that already holds the plan is not written again.
AlarmPlan teamPlan(int run)
{
    AlarmPlan plan;
    plan.alarms = {{3500, 4, 90 + run % 2, 2000}, {1200, 1, 255, 1000}, {900, 2, 200, 800}};
    plan.serialNumber = 1;
    plan.savedAt = "2026-12-17T12:00:00Z";
    plan.programName = "Ostrevan Classic 2.0.0";
    return plan;
}

// The median time of `runs` writes to `count` altimeters, in ms; negative when one failed. Every
// port's lock is taken (by its handshake) before the first write. With `demo`, the run's own
// simulated hub (--demo=count) in place of the fake USB ports.
double medianWriteMs(int count, int runs, const std::filesystem::path &work, bool demo = false)
{
    std::optional<FakeUsb> fake;
    if (!demo)
        fake.emplace(altimeters(count));
    const std::string plan = (work / "team.altplan").string();
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        PlanFileDisk::store(plan, teamPlan(run));
        std::ostringstream out, errors;
        std::istringstream in;
        CliConsole console{out, errors, in, false, work / "backups"};
        std::vector<std::string> arguments{"write", plan, "--all", "--yes"};
        if (demo)
            arguments.insert(arguments.begin(), "--demo=" + std::to_string(count));
        const auto start = std::chrono::steady_clock::now();
        const int status = runCli(arguments, makeLibSerialPort(), console);
        const auto end = std::chrono::steady_clock::now();
        if (status != 0) {
            std::fprintf(stderr, "write --all to %d altimeters ended with %d: %s\n", count,
                         status, errors.str().c_str());
            return -1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 9;
    try {
        FakeUsb::enterPrivateMountNamespace();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("ostrevan-bench-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(work);
    double medians[3];
    const int counts[3] = {1, 3, 10};
    for (int i = 0; i < 3; ++i) {
        medians[i] = medianWriteMs(counts[i], runs, work);
        if (medians[i] < 0)
            return 1;
    }
    const double demo = medianWriteMs(10, runs, work, true);
    if (demo < 0)
        return 1;
    std::filesystem::remove_all(work);
    std::printf("one_ms=%.3f three_ms=%.3f ten_ms=%.3f demo_ten_ms=%.3f runs=%d\n", medians[0],
                medians[1], medians[2], demo, runs);
    return 0;
}
