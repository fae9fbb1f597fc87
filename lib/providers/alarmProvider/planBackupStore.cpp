/*
 * Keeps plan backups as files, in one folder per serial number under a root, each named by its UTC
 * time to the millisecond in fixed-width digits so that sorting the names sorts the times. save
 * makes the folder and skips the write when the newest backup holds the same settings. Otherwise
 * it picks a name strictly after the newest, writes through PlanFileDisk, then trims the oldest
 * beyond kKept. Every listing goes through _names, which rereads the folder on each call and keeps
 * only regular files with the exact backup-name shape; the root is the only state. Folder read
 * errors are swallowed, so a missing folder reads as empty.
 */
#include "providers/alarmProvider/planBackupStore.h"

#include "providers/alarmProvider/planFileDisk.h"
#include "providers/coreTexts.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

constexpr const char *kApplicationFolder = "Ostrevan Classic";
// yyyymmddThhmmss.mmmZ.altplan
constexpr std::size_t kStampLength = 20;

bool allDigits(const std::string &text, std::size_t from, std::size_t count)
{
    // Callers pass ranges already inside the text: isBackupName checks the length first, and
    // serialNumbers passes the whole name.
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                       text.begin() + static_cast<std::ptrdiff_t>(from + count),
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool isBackupName(const std::string &name)
{
    const std::string extension = std::string(".") + PlanFile::kExtension;
    // Every digit and separator is checked at its fixed place, so timeOf can later read the fields
    // with stoi without it throwing.
    return name.size() == kStampLength + extension.size() && allDigits(name, 0, 8) &&
           name[8] == 'T' && allDigits(name, 9, 6) && name[15] == '.' && allDigits(name, 16, 3) &&
           name[19] == 'Z' && name.compare(kStampLength, extension.size(), extension) == 0;
}

int numberAt(const std::string &text, std::size_t from, std::size_t count)
{
    return std::stoi(text.substr(from, count));
}

// Read as UTC field by field, as it was written.
PlanBackupStore::Milliseconds timeOf(const std::string &name)
{
    const year_month_day date{year(numberAt(name, 0, 4)),
                              month(static_cast<unsigned>(numberAt(name, 4, 2))),
                              day(static_cast<unsigned>(numberAt(name, 6, 2)))};
    // sys_days counts days from the epoch with no time zone: 20240501T123456.789Z gives midnight
    // of that day plus 12 h 34 min 56 s 789 ms.
    return time_point_cast<milliseconds>(sys_days(date)) + hours(numberAt(name, 9, 2)) +
           minutes(numberAt(name, 11, 2)) + seconds(numberAt(name, 13, 2)) +
           milliseconds(numberAt(name, 16, 3));
}

std::string twoDigits(long value)
{
    // Pads with a single zero only; nameOf adds one more zero for milliseconds below 100.
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// A home folder as the toolkit cleans it: no doubled or trailing slashes, "." and ".." taken
// out.
std::string cleanedHome(const char *home)
{
    if (!home || !*home)
        return "/";
    // lexically_normal keeps a trailing slash ("/home/u/" stays so), which the loop strips; a lone
    // "/" is kept.
    std::string cleaned = fs::path(home).lexically_normal().string();
    while (cleaned.size() > 1 && cleaned.back() == '/')
        cleaned.pop_back();
    return cleaned;
}

} // namespace

PlanBackupStore::PlanBackupStore(fs::path root)
    : _root(std::move(root))
{}

fs::path PlanBackupStore::defaultRoot(const std::function<const char *(const char *)> &environment)
{
    const char *dataHome = environment("XDG_DATA_HOME");
    // XDG_DATA_HOME is used as given; only HOME is cleaned, and an unset or empty HOME yields "/".
    const std::string data = dataHome && *dataHome
                                 ? std::string(dataHome)
                                 : cleanedHome(environment("HOME")) + "/.local/share";
    return fs::path(data + "/" + kApplicationFolder + "/backups");
}

fs::path PlanBackupStore::defaultRoot()
{
    // getenv returns null for an unset variable, which defaultRoot takes as not set.
    return defaultRoot([](const char *name) { return std::getenv(name); });
}

fs::path PlanBackupStore::folderOf(int serialNumber) const
{
    // The serial number is written in decimal without padding, the only form serialNumbers accepts
    // back.
    return fs::path(_root.string() + "/" + std::to_string(serialNumber));
}

std::string PlanBackupStore::nameOf(Milliseconds time)
{
    // Uses floor rather than a cast, so a time before the epoch still falls on its own day and the
    // remainder stays between zero and one day.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    // Milliseconds get three digits: 7 gives "0" + "07", 45 gives "0" + "45", and 789 stays "789".
    const long ms = static_cast<long>(clock.subseconds().count());
    return std::to_string(static_cast<int>(date.year())) +
           twoDigits(static_cast<unsigned>(date.month())) +
           twoDigits(static_cast<unsigned>(date.day())) + "T" + twoDigits(clock.hours().count()) +
           twoDigits(clock.minutes().count()) + twoDigits(clock.seconds().count()) + "." +
           (ms < 100 ? "0" : "") + twoDigits(ms) + "Z." + PlanFile::kExtension;
}

std::string PlanBackupStore::save(const AlarmPlan &plan, Clock::time_point now) const
{
    // An empty root would make folderOf name a folder at the file-system root, so save stops
    // first.
    if (_root.empty())
        //: A reason, said after "No backup could be saved: ".
        return OSTREVAN_TEXT("PlanBackups", "the system names no folder for this user's data");
    const fs::path folder = folderOf(plan.serialNumber);
    std::error_code error;
    // create_directories succeeds when the folder already exists; it fails when, for example, a
    // file sits where a folder should be.
    fs::create_directories(folder, error);
    if (error)
        //: A reason, said after "No backup could be saved: "; %1 is the folder, %2 the system's
        //: reason.
        return CoreTexts::fill(OSTREVAN_TEXT("PlanBackups", "cannot make the folder %1: %2"),
                               {folder.string(), error.message()});
    // Runs after the folder exists and before naming, so an unchanged plan writes no file and
    // trims nothing.
    if (_newestHolds(folder, plan))
        return {};
    const fs::path path = folder / _nameAfterNewest(folder, time_point_cast<milliseconds>(now));
    if (const std::string failure = PlanFileDisk::store(path, plan); !failure.empty())
        //: A reason, said after "No backup could be saved: "; %1 is the file, %2 the system's
        //: reason.
        return CoreTexts::fill(OSTREVAN_TEXT("PlanBackups", "cannot write %1: %2"),
                               {path.string(), failure});
    // Trimming after the write counts the new file among the kKept; a failed write returns before
    // this and trims nothing.
    _trim(folder);
    return {};
}

std::vector<PlanBackupStore::Backup> PlanBackupStore::list(int serialNumber) const
{
    const fs::path folder = folderOf(serialNumber);
    const std::vector<std::string> names = _names(folder);
    std::vector<Backup> backups;
    // _names is oldest first, so walking it backwards gives newest first.
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        const fs::path path = folder / *name;
        // A file that fails to load is skipped, not reported; its time comes from the name, not
        // from the file.
        if (PlanFileLoad load = PlanFileDisk::load(path); load.plan)
            backups.push_back({path, timeOf(*name), std::move(*load.plan)});
    }
    return backups;
}

std::vector<int> PlanBackupStore::serialNumbers() const
{
    std::vector<int> numbers;
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(_root, error)) {
        const std::string name = entry.path().filename().string();
        std::error_code notFolder;
        // At most five digits and at most 0xFFFF keep stoi inside int. The round trip through
        // to_string refuses leading zeros, so "00042" is skipped while "42" and "0" are taken.
        if (!name.empty() && name.size() <= 5 && allDigits(name, 0, name.size()) &&
            entry.is_directory(notFolder) && std::stoi(name) <= 0xFFFF &&
            std::to_string(std::stoi(name)) == name)
            numbers.push_back(std::stoi(name));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<std::string> PlanBackupStore::_names(const fs::path &folder) const
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(folder, error)) {
        std::error_code notFile;
        // Filters on the name first, so other files and folders in the backup folder are never
        // listed, loaded or trimmed.
        if (isBackupName(entry.path().filename().string()) && entry.is_regular_file(notFile))
            names.push_back(entry.path().filename().string());
    }
    // The digits have fixed width, so text order is time order.
    std::sort(names.begin(), names.end());
    return names;
}

// Two uploads within one millisecond, or a clock set back: the new backup takes the
// millisecond after the newest, so the names still sort as the uploads came.
std::string PlanBackupStore::_nameAfterNewest(const fs::path &folder, Milliseconds time) const
{
    const std::vector<std::string> names = _names(folder);
    // If the newest is …T120000.500Z and now is that millisecond or earlier, the new name takes
    // …T120000.501Z.
    if (!names.empty() && time <= timeOf(names.back()))
        time = timeOf(names.back()) + milliseconds(1);
    return nameOf(time);
}

bool PlanBackupStore::_newestHolds(const fs::path &folder, const AlarmPlan &plan) const
{
    const std::vector<std::string> names = _names(folder);
    if (names.empty())
        return false;
    const PlanFileLoad newest = PlanFileDisk::load(folder / names.back());
    // sameSettings ignores the saved time and the program name, so a plan saved again unchanged is
    // no new backup; an unreadable newest file counts as different.
    return newest.plan && PlanFile::sameSettings(*newest.plan, plan);
}

void PlanBackupStore::_trim(const fs::path &folder) const
{
    const std::vector<std::string> names = _names(folder);
    std::error_code ignored;
    // With 103 names, i runs from 0 to 2 and removes the three oldest, leaving 100; a failed
    // removal is ignored and left for the next save.
    for (std::size_t i = 0; i + kKept < names.size(); ++i)
        fs::remove(folder / names[i], ignored);
}
