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

// The one writer of plan files: the window's Save plan, ostrevan-cli's read -o and the backups.
// Writes the plan in place of the file that `path` names, as it was: through symbolic links to
// their target (the links stay), with the old file's rights and, where this user may give it,
// its owner. A file this user may not write is refused with the system's reason, though the
// folder would allow the rename. The plan goes to a new file beside the target, named
// <name>.part (or .part2, .part3, ... when that name is taken, never someone else's file),
// synced to the disk and renamed over the target, which the system does at once, then the
// folder is synced: the file is always the old one or the new one, whole, and a write that
// fails leaves the old one as it was and the part removed. Empty when written, else the
// system's reason ("Permission denied", "File name too long").
std::string store(const std::filesystem::path &path, const AlarmPlan &plan);

} // namespace PlanFileDisk
