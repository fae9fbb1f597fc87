#pragma once

#include "providers/serialPortProvider/serialLibrary.h"

#include <filesystem>
#include <memory>

// ostrevan-cli --demo[=N]: N simulated altimeters on a hub of their own (ttyACM0, ttyACM1, ...),
// through the simulator of the window's demo, so that every command can be tried without
// hardware. Each has its own serial number, firmware ID, jump count and alarms. The hub lives
// as long as the run: each run starts from the same altimeters.
namespace DemoHub {

constexpr int kDefaultCount = 3;
constexpr int kMaxCount = 20;

std::shared_ptr<SerialLibrary> make(int count);

// The demo's backups, beside the real ones and never among them: <root>-demo, the folder the
// window's demo keeps its backups in.
std::filesystem::path backupRoot(const std::filesystem::path &realRoot);

} // namespace DemoHub
