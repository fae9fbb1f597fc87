#pragma once

#include "providers/alarmProvider/planFile.h"

#include <filesystem>
#include <optional>
#include <string>

// A plan read from disk, or why not: the system's reason ("No such file or directory") or the
// reader's ("alarm 3: volume 300 is more than 255").
struct PlanFileLoad
{
    std::optional<AlarmPlan> plan;
    std::string failure;
};

namespace PlanFileDisk {

// Reads at most one byte more than a plan file may hold, so a huge file costs nothing.
PlanFileLoad load(const std::filesystem::path &path);

// Writes the plan to <path>.part beside it, syncs it to the disk and renames it over `path`,
// which the system does at once: `path` is always the old file or the new one, whole, and a
// write that fails leaves the old one as it was (and no part behind). Empty when written,
// else the system's reason ("Permission denied", "File name too long").
std::string store(const std::filesystem::path &path, const AlarmPlan &plan);

} // namespace PlanFileDisk
