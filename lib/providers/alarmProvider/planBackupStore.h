#pragma once

#include "providers/alarmProvider/planFile.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The backups of the altimeters' settings, one plan file per upload, in
// <root>/<serial number>/ and named by the UTC time to the millisecond
// (20240501T123456.789Z.altplan), so that their names sort as their times do. The newest
// kKept of each altimeter are kept. The window and the command-line program share them.
class PlanBackupStore
{
public:
    static constexpr int kKept = 100;
    using Clock = std::chrono::system_clock;
    using Milliseconds = std::chrono::time_point<Clock, std::chrono::milliseconds>;

    struct Backup
    {
        std::filesystem::path path;
        Milliseconds saved; // UTC, from the name
        AlarmPlan plan;
    };

    // An empty root stands for a data folder the system could not name.
    explicit PlanBackupStore(std::filesystem::path root);

    // Where the window keeps them: <data home>/Ostrevan Classic/backups, the data home being
    // $XDG_DATA_HOME when set and not empty, else $HOME/.local/share ("/" for an empty HOME).
    // `environment` gives a variable's value, or nothing when it is not set.
    static std::filesystem::path
    defaultRoot(const std::function<const char *(const char *)> &environment);
    static std::filesystem::path defaultRoot();

    // Saves the plan as the newest backup of its altimeter, unless the newest one holds the
    // same settings, then removes the oldest beyond kKept. Empty when that went well, else
    // the reason ("cannot make the folder ...: Not a directory").
    std::string save(const AlarmPlan &plan, Clock::time_point now = Clock::now()) const;

    // The backups of one altimeter, newest first; a file that does not read is left out.
    std::vector<Backup> list(int serialNumber) const;
    // The serial numbers that have a folder of backups, in increasing order.
    std::vector<int> serialNumbers() const;

    std::filesystem::path folderOf(int serialNumber) const;
    const std::filesystem::path &root() const { return _root; }

    // 20240501T123456.789Z.altplan for that millisecond (UTC).
    static std::string nameOf(Milliseconds time);

private:
    std::vector<std::string> _names(const std::filesystem::path &folder) const; // oldest first
    std::string _nameAfterNewest(const std::filesystem::path &folder, Milliseconds time) const;
    bool _newestHolds(const std::filesystem::path &folder, const AlarmPlan &plan) const;
    void _trim(const std::filesystem::path &folder) const;

    std::filesystem::path _root;
};
