/*
 * Implements the backups command. It reads the backup store under the console's backup root, and
 * takes either the serial numbers given or every one the store knows. For each, it prints the
 * altimeter's backups as text lines or as one JSON object. Helpers turn a saved time into a stamp,
 * summarise a plan and quote a path for a shell; no port is opened.
 */
#include "cli/backupsCommand.h"

#include "cli/altimeterJson.h"
#include "providers/alarmProvider/planBackupStore.h"
#include "providers/coreTexts.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// 2024-05-01T12:34:56.789Z
std::string stampOf(PlanBackupStore::Milliseconds saved)
{
    // The stamp is cut out of the file name by position. From "20240501T123456.789Z" come 2024,
    // 05, 01, then 12, 34 and "56.789Z" (seven characters), giving 2024-05-01T12:34:56.789Z. The
    // name's layout must not change without this.
    const std::string name = PlanBackupStore::nameOf(saved); // 20240501T123456.789Z.altplan
    return name.substr(0, 4) + "-" + name.substr(4, 2) + "-" + name.substr(6, 2) + "T" +
           name.substr(9, 2) + ":" + name.substr(11, 2) + ":" + name.substr(13, 7);
}

std::string summaryOf(const AlarmPlan &plan)
{
    return OSTREVAN_COUNTED("BackupsCommand", "%n alarms", "%n alarm", plan.alarms.size()) + ", " +
           (plan.metricUnits ? OSTREVAN_TEXT("BackupsCommand", "metric")
                             : OSTREVAN_TEXT("BackupsCommand", "feet")) +
           ", " + OSTREVAN_COUNTED("BackupsCommand", "%n jumps", "%n jump", plan.jumpCount);
}

// A path as a shell takes it back: as it is when it holds nothing a shell reads otherwise, else in
// single quotes ("Ostrevan Classic" holds a space), so that it can be pasted into a command.
std::string shellWord(const std::string &path)
{
    // An empty path is never plain, so it becomes '' and still reads as one word.
    const bool plain = !path.empty() && std::all_of(path.begin(), path.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::strchr("_./-:+@%,=", c) != nullptr;
    });
    if (plain)
        return path;
    std::string quoted = "'";
    for (const char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

void printText(std::ostream &out, const PlanBackupStore &store, int serialNumber,
               const std::vector<PlanBackupStore::Backup> &backups)
{
    out << CoreTexts::fill(
        OSTREVAN_TEXT("BackupsCommand", "altimeter %1 (%2):"),
        {std::to_string(serialNumber), shellWord(store.folderOf(serialNumber).string())});
    // With no backups, the heading line ends with "no backups yet" and no lines follow.
    if (backups.empty())
        out << " " << OSTREVAN_TEXT("BackupsCommand", "no backups yet");
    out << "\n";
    for (const PlanBackupStore::Backup &backup : backups)
        out << "  " << stampOf(backup.saved) << "  " << summaryOf(backup.plan) << "  "
            << shellWord(backup.path.string()) << "\n";
}

void printJson(std::ostream &out, const PlanBackupStore &store, int serialNumber,
               const std::vector<PlanBackupStore::Backup> &backups)
{
    // The array is built even when empty, so an altimeter with no backups still prints "backups":
    // [].
    nlohmann::json list = nlohmann::json::array();
    for (const PlanBackupStore::Backup &backup : backups)
        list.push_back({{"saved", stampOf(backup.saved)},
                        {"path", backup.path.string()},
                        {"alarms", backup.plan.alarms.size()},
                        {"jumpCount", backup.plan.jumpCount}});
    AltimeterJson::print(out, {{"serialNumber", serialNumber},
                               {"folder", store.folderOf(serialNumber).string()},
                               {"backups", list}});
}

} // namespace

CliStatus runBackupsCommand(const CliOptions &options, CliConsole &console)
{
    const PlanBackupStore store(console.backupRoot);
    // Serial numbers given are printed even when the store holds nothing for them, each then
    // showing no backups.
    const std::vector<int> serialNumbers =
        options.serialNumbers.empty() ? store.serialNumbers() : options.serialNumbers;
    // Only text output says the store is empty; with --json an empty store prints nothing.
    if (serialNumbers.empty() && !options.json)
        console.out << CoreTexts::fill(OSTREVAN_TEXT("BackupsCommand", "no backups yet in %1"),
                                       {store.root().string()})
                    << "\n";
    for (const int serialNumber : serialNumbers) {
        const auto backups = store.list(serialNumber);
        options.json ? printJson(console.out, store, serialNumber, backups)
                     : printText(console.out, store, serialNumber, backups);
    }
    // Listing cannot fail here: the status is Done whatever was found.
    return CliStatus::Done;
}
