#include "cli/writeCommand.h"

#include "cli/altimeterChoice.h"
#include "cli/altimeterJson.h"
#include "cli/altimeterWrite.h"
#include "cli/confirmation.h"
#include "cli/eachAtOnce.h"
#include "providers/alarmProvider/planFileDisk.h"
#include "providers/alarmProvider/settingsImage.h"

#include <algorithm>

namespace {

using Outcome = AltimeterWrite::Outcome;

// The preview's lines, as the window's preview words them.
std::vector<std::string> previewLines(const PlanChanges &changes)
{
    std::vector<std::string> lines;
    if (!changes.otherAltimeter.empty())
        lines.push_back(changes.otherAltimeter);
    lines.insert(lines.end(), changes.switches.begin(), changes.switches.end());
    for (const std::string &line : changes.changed)
        lines.push_back("Changed: " + line);
    for (const std::string &line : changes.removed)
        lines.push_back("Removed: " + line);
    for (const std::string &line : changes.added)
        lines.push_back("Added: " + line);
    if (changes.reordered)
        lines.push_back("The same alarms, in another order");
    if (changes.none())
        lines.push_back("Nothing changes: the plan holds what the altimeter holds.");
    return lines;
}

std::string nameOf(const AltimeterWrite &write)
{
    return write.device() ? write.portName() + " (altimeter " +
                                std::to_string(write.device()->serialNumber) + ")"
                          : write.portName();
}

void printPreview(std::ostream &out, const AltimeterWrite &write)
{
    if (!write.device()) {
        out << write.portName() << ": did not answer: " << write.reason() << "\n";
        return;
    }
    out << write.portName() << ": " << describeAltimeter(*write.device()) << "\n";
    for (const std::string &line : previewLines(write.changes()))
        out << "  " << line << "\n";
}

std::string outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Checked:
        return "checked";
    case Outcome::NotChecked:
        return "not-checked";
    case Outcome::Previewed:
        return "not-written";
    case Outcome::Failed:
        break;
    }
    return "failed";
}

void printOutcome(std::ostream &out, const AltimeterWrite &write)
{
    out << nameOf(write) << ": ";
    if (write.outcome() == Outcome::Checked)
        out << "written and checked";
    else if (write.outcome() == Outcome::NotChecked)
        out << "NOT CHECKED: " << write.reason();
    else
        out << "FAILED: " << write.reason();
    if (!write.backup().empty())
        out << " (backup " << write.backup().string() << ")";
    out << "\n";
}

nlohmann::json jsonOf(const AltimeterWrite &write, bool dryRun)
{
    nlohmann::json object = write.device()
                                ? AltimeterJson::identity(write.portName(), *write.device())
                                : AltimeterJson::port(write.portName());
    object["outcome"] =
        dryRun && write.outcome() == Outcome::Previewed ? "dry-run" : outcomeName(write.outcome());
    if (write.device())
        object["changes"] = previewLines(write.changes());
    object["written"] = write.written();
    if (!write.reason().empty())
        object["reason"] = write.reason();
    if (!write.backup().empty())
        object["backup"] = write.backup().string();
    return object;
}

struct PlanReading
{
    std::optional<AlarmPlan> plan;
    std::string failure;
};

PlanReading readPlan(const std::string &file)
{
    PlanFileLoad load = PlanFileDisk::load(file);
    if (!load.plan)
        return {std::nullopt, file + " could not be read: " + load.failure};
    if (load.plan->alarms.size() > SettingsImage::kSlotCount)
        return {std::nullopt, file + " holds " + std::to_string(load.plan->alarms.size()) +
                                  " alarms, and an altimeter has room for " +
                                  std::to_string(SettingsImage::kSlotCount)};
    return {std::move(load.plan), {}};
}

std::string question(std::size_t altimeters)
{
    return "Write this plan to " + std::to_string(altimeters) +
           (altimeters == 1 ? " altimeter" : " altimeters") + "? [y/N] ";
}

// Every altimeter that did not end as `expected`, with its reason; status 1 when there is one.
CliStatus summarize(const std::vector<AltimeterWrite> &writes, Outcome expected,
                    CliConsole &console)
{
    std::string named;
    std::size_t failed = 0;
    for (const AltimeterWrite &write : writes) {
        if (write.outcome() == expected)
            continue;
        ++failed;
        named += (named.empty() ? "" : "; ") + nameOf(write) + ": " + write.reason();
    }
    if (failed == 0)
        return CliStatus::Done;
    console.errors << "ostrevan-cli: " << failed << " of " << writes.size()
                   << (writes.size() == 1 ? " altimeter was" : " altimeters were") << " not "
                   << (expected == Outcome::Checked ? "written and checked" : "read") << ": "
                   << named << "\n";
    return CliStatus::Failed;
}

class WriteRun
{
public:
    WriteRun(const CliOptions &options, CliConsole &console, AlarmPlan plan,
             std::vector<AltimeterWrite> writes)
        : _options(options)
        , _console(console)
        , _plan(std::move(plan))
        , _writes(std::move(writes))
    {}

    CliStatus run()
    {
        _prepare();
        _showPreviews();
        if (_options.dryRun)
            return _finish(Outcome::Previewed);
        const std::size_t ready = _count(Outcome::Previewed);
        if (ready == 0)
            return _finish(Outcome::Checked);
        switch (confirm(_console, _options.yes, question(ready))) {
        case Confirmation::Given:
            break;
        case Confirmation::Refused:
            _console.errors << "ostrevan-cli: nothing was written\n";
            return CliStatus::Failed;
        case Confirmation::NeedsYes:
            _console.errors << "ostrevan-cli: nothing was written: without a terminal, write "
                               "needs --yes\n";
            return CliStatus::Usage;
        }
        FolderLocks folderLocks;
        eachAtOnce(_writes, [&](AltimeterWrite &write) {
            write.write(_plan, _console.backupRoot, folderLocks);
        });
        return _finish(Outcome::Checked);
    }

private:
    // With --all, every altimeter at once; else the one on --port, or the first that answers,
    // in the listing's order (all of them are named when none does).
    void _prepare()
    {
        if (_options.all || _options.port) {
            eachAtOnce(_writes, [this](AltimeterWrite &write) { write.prepare(_plan); });
            return;
        }
        for (AltimeterWrite &write : _writes) {
            write.prepare(_plan);
            if (write.outcome() == Outcome::Previewed) {
                std::vector<AltimeterWrite> first;
                first.push_back(std::move(write));
                _writes = std::move(first);
                return;
            }
        }
    }

    // In JSON the previews come with the outcomes; on a terminal they go before the question.
    void _showPreviews()
    {
        const bool asking = !_options.dryRun && !_options.yes && _console.terminal;
        if (_options.json && !asking)
            return;
        std::ostream &out = _options.json ? _console.errors : _console.out;
        for (const AltimeterWrite &write : _writes)
            printPreview(out, write);
        out << std::flush;
    }

    CliStatus _finish(Outcome expected)
    {
        for (const AltimeterWrite &write : _writes) {
            if (_options.json)
                AltimeterJson::print(_console.out, jsonOf(write, _options.dryRun));
            else if (expected == Outcome::Checked)
                printOutcome(_console.out, write);
        }
        if (_options.dryRun && !_options.json)
            _console.out << "dry run: nothing was written\n";
        return summarize(_writes, expected, _console);
    }

    std::size_t _count(Outcome outcome) const
    {
        return static_cast<std::size_t>(
            std::count_if(_writes.begin(), _writes.end(), [outcome](const AltimeterWrite &write) {
                return write.outcome() == outcome;
            }));
    }

    const CliOptions &_options;
    CliConsole &_console;
    AlarmPlan _plan;
    std::vector<AltimeterWrite> _writes;
};

} // namespace

CliStatus runWriteCommand(const CliOptions &options, const std::shared_ptr<SerialLibrary> &library,
                          CliConsole &console)
{
    PlanReading reading = readPlan(options.planFile);
    if (!reading.plan) {
        console.errors << "ostrevan-cli: " << reading.failure << "; nothing was written\n";
        return CliStatus::Usage;
    }
    if (!options.dryRun && !options.yes && !console.terminal) {
        console.errors << "ostrevan-cli: without a terminal, write needs --yes (or --dry-run)\n";
        return CliStatus::Usage;
    }
    AltimeterChoice choice = chooseAltimeters(library, options.port);
    if (choice.sessions.empty()) {
        console.errors << "ostrevan-cli: " << choice.failure << "\n";
        return choice.status;
    }
    std::vector<AltimeterWrite> writes;
    for (std::unique_ptr<AltimeterSession> &session : choice.sessions)
        writes.emplace_back(std::move(session));
    return WriteRun(options, console, std::move(*reading.plan), std::move(writes)).run();
}
