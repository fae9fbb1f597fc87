/*
 * Writes one alarm plan to the altimeters chosen: write takes the plan from a file, and restore
 * from a file or from a backup of one serial number. writePlan checks the terminal rule, opens
 * sessions for the choice and hands them to WriteRun under an Interruption::Scope. WriteRun
 * prepares every altimeter at once and refuses the run if any port is held elsewhere. It shows
 * previews, asks, then writes to all at once under one FolderLocks and reports each outcome with a
 * summary status. The interruption flag is read between these steps.
 */
#include "cli/writeCommand.h"

#include "cli/altimeterChoice.h"
#include "cli/altimeterJson.h"
#include "cli/altimeterWrite.h"
#include "cli/confirmation.h"
#include "cli/eachAtOnce.h"
#include "cli/interruption.h"
#include "cli/portHolder.h"
#include "cli/writeReport.h"
#include "providers/alarmProvider/alarmLimits.h"
#include "providers/alarmProvider/planBackupStore.h"
#include "providers/alarmProvider/planFileDisk.h"
#include "providers/alarmProvider/settingsImage.h"
#include "providers/coreTexts.h"

#include <algorithm>
#include <optional>

namespace {

using Outcome = AltimeterWrite::Outcome;

// Either the plan, or the reason why it could not be read.
struct PlanReading
{
    std::optional<AlarmPlan> plan;
    std::string failure;
};

// The values the alarm dialog would refuse pass only with --force; the settings image's own
// limits hold whatever is forced (the plan file's reading checks them).
PlanReading readPlan(const std::string &file, bool force)
{
    PlanFileLoad load = PlanFileDisk::load(file);
    if (!load.plan)
        return {std::nullopt,
                CoreTexts::fill(OSTREVAN_TEXT("WriteCommand", "%1 could not be read: %2"),
                                {file, load.failure})};
    // Checked even with --force: more alarms than a settings image has slots cannot be written at
    // all.
    if (load.plan->alarms.size() > SettingsImage::kSlotCount)
        return {
            std::nullopt,
            CoreTexts::fill(OSTREVAN_COUNTED("WriteCommand",
                                             "%1 holds %n alarms, and an altimeter has room for %2",
                                             "%1 holds %n alarm, and an altimeter has room for %2",
                                             load.plan->alarms.size()),
                            {file, std::to_string(SettingsImage::kSlotCount)})};
    // force is --force or --dry-run for write, and always true for restore: a dry run previews
    // even a plan outside the dialog's limits.
    if (!force) {
        std::string outside;
        for (const AlarmLimits::Breach &breach :
             AlarmLimits::breaches(load.plan->alarms, load.plan->metricUnits))
            outside += (outside.empty() ? "" : "; ") + breach.text;
        if (!outside.empty())
            return {std::nullopt,
                    CoreTexts::fill(
                        OSTREVAN_TEXT("WriteCommand", "%1: %2 (--force writes it all the same)"),
                        {file, outside})};
    }
    return {std::move(load.plan), {}};
}

// "Write this plan to 2 altimeters (4660 on /dev/ttyACM0, 2718 on /dev/ttyACM1)? [y/N] "
std::string question(const std::vector<AltimeterWrite> &writes)
{
    std::string named;
    std::size_t count = 0;
    for (const AltimeterWrite &write : writes) {
        // Only the Previewed ones are to be written; the rest are left out of both the list and
        // the count.
        if (write.outcome() != AltimeterWrite::Outcome::Previewed)
            continue;
        ++count;
        named += (named.empty() ? "" : ", ") + serialAndPort(write.session());
    }
    return CoreTexts::fill(OSTREVAN_COUNTED("WriteCommand",
                                            "Write this plan to %n altimeters (%1)? [y/N] ",
                                            "Write this plan to %n altimeter (%1)? [y/N] ", count),
                           {named});
}

class WriteRun
{
public:
    // Options and console are only referred to, and must outlive the run; the plan and the writes
    // are its own.
    WriteRun(const CliOptions &options, CliConsole &console, AlarmPlan plan,
             std::vector<AltimeterWrite> writes)
        : _options(options)
        , _console(console)
        , _plan(std::move(plan))
        , _writes(std::move(writes))
    {}

    CliStatus run()
    {
        // _prepare returns a status only when the choice is refused; otherwise it may have
        // narrowed _writes.
        if (const std::optional<CliStatus> refused = _prepare())
            return *refused;
        // A port held by another program stops the run before any preview, question or backup.
        if (_anyHeld())
            return _refuseHeld();
        if (Interruption::requested())
            return _interrupted();
        _showPreviews();
        // A dry run ends here, expecting Previewed: no question and no write.
        if (_options.dryRun)
            return _finish(Outcome::Previewed);
        // With nothing previewed there is nothing to write, and no question is asked.
        if (_count(Outcome::Previewed) == 0)
            return _noneToWrite();
        const Confirmation answer = confirm(_console, _options.yes, question(_writes));
        // A signal during the question empties standard input, so confirm returns Refused;
        // checking the flag first reports an interruption instead of a refusal.
        if (Interruption::requested())
            return _interrupted();
        switch (answer) {
        case Confirmation::Given:
            break;
        case Confirmation::Refused:
            _console.errors << "ostrevan-cli: "
                            << OSTREVAN_TEXT("WriteCommand", "nothing was written") << "\n";
            return CliStatus::Declined;
        case Confirmation::NeedsYes:
            _console.errors << "ostrevan-cli: "
                            << OSTREVAN_TEXT("WriteCommand", "nothing was written: without a "
                                                             "terminal, write needs --yes")
                            << "\n";
            return CliStatus::Usage;
        }
        // folderLocks lives on this frame for as long as the threads use it, since eachAtOnce
        // returns only after all have joined.
        FolderLocks folderLocks;
        eachAtOnce(_writes, [&](AltimeterWrite &write) {
            write.write(_plan, _console.backupRoot, folderLocks);
        });
        // Writes that began have finished; any still Previewed is forgone in _interrupted.
        if (Interruption::requested())
            return _interrupted();
        return _finish(Outcome::Checked);
    }

private:
    // Every altimeter of the choice is asked at once. With --all each is written, with --port
    // that one, with --serial those of these serial numbers, and without any of them the only
    // one that answers: several answering with none named is refused (status 2), listed.
    std::optional<CliStatus> _prepare()
    {
        // Every altimeter is prepared, including those the choice will drop, since choosing needs
        // each one's serial number.
        eachAtOnce(_writes, [this](AltimeterWrite &write) { write.prepare(_plan); });
        // With --all or --port every write stays; a held port is kept too, for run to refuse next.
        if (_options.all || _options.port || _anyHeld())
            return std::nullopt;
        const std::vector<int> &wanted = _options.serialNumbers;
        std::vector<AltimeterWrite> chosen;
        std::string failures;
        for (AltimeterWrite &write : _writes) {
            // Altimeters that could not be prepared are gathered into failures for the messages
            // below.
            if (write.outcome() != Outcome::Previewed) {
                failures +=
                    (failures.empty() ? "" : "; ") + write.portName() + ": " + write.reason();
                continue;
            }
            if (wanted.empty() || std::find(wanted.begin(), wanted.end(),
                                            write.device()->serialNumber) != wanted.end())
                chosen.push_back(std::move(write));
            else
                write.forgo(OSTREVAN_TEXT("WriteCommand", "not chosen"));
        }
        // Each serial number asked for must be among the chosen; if one is missing, the run stops
        // with NoAltimeter, naming the failed ports, since one of them may have been it.
        for (const int serialNumber : wanted) {
            if (std::none_of(chosen.begin(), chosen.end(), [serialNumber](const auto &write) {
                    return write.device()->serialNumber == serialNumber;
                })) {
                _console.errors
                    << "ostrevan-cli: "
                    << (failures.empty()
                            ? CoreTexts::fill(OSTREVAN_TEXT("WriteCommand",
                                                            "nothing was written: no altimeter "
                                                            "answered with serial number %1"),
                                              {std::to_string(serialNumber)})
                            : CoreTexts::fill(OSTREVAN_TEXT("WriteCommand",
                                                            "nothing was written: no altimeter "
                                                            "answered with serial number %1 (%2)"),
                                              {std::to_string(serialNumber), failures}))
                    << "\n";
                return CliStatus::NoAltimeter;
            }
        }
        // No --serial and more than one answering: refused with status Usage, with the answering
        // ones listed.
        if (wanted.empty() && chosen.size() > 1) {
            std::vector<const AltimeterSession *> answering;
            for (const AltimeterWrite &write : chosen)
                answering.push_back(&write.session());
            _console.errors << "ostrevan-cli: "
                            << CoreTexts::fill(
                                   OSTREVAN_TEXT("WriteCommand", "nothing was written: %1"),
                                   {whichAltimeter(answering, "write")})
                            << "\n";
            return CliStatus::Usage;
        }
        // chosen can be empty here only with no --serial and nothing previewed; _writes then keeps
        // every failed port for the report.
        if (!chosen.empty())
            _writes = std::move(chosen); // else the ports that failed, each named with its reason
        return std::nullopt;
    }

    bool _anyHeld() const
    {
        return std::any_of(_writes.begin(), _writes.end(),
                           [](const AltimeterWrite &write) { return write.heldElsewhere(); });
    }

    // One run owns the hub: each handshake locks its port, and every chosen port is locked
    // before the first backup or write. One that another program holds (another run, a
    // window) stops the run whole, and every port is let go: two runs never leave a hub
    // holding two plans.
    CliStatus _refuseHeld()
    {
        std::string named;
        for (AltimeterWrite &write : _writes) {
            if (!write.heldElsewhere())
                continue;
            // When portHolder cannot tell, the write's own reason is named instead.
            const std::string holder = portHolder(write.portName());
            const std::string held =
                holder.empty()
                    ? CoreTexts::fill(
                          OSTREVAN_TEXT("WriteCommand", "%1 is held by another program (%2)"),
                          {write.portName(), write.reason()})
                    : CoreTexts::fill(OSTREVAN_TEXT("WriteCommand", "%1 is held by %2"),
                                      {write.portName(), holder});
            named += (named.empty() ? "" : "; ") + held;
            write.forgo(held);
        }
        for (AltimeterWrite &write : _writes) {
            // The ports not held are forgone too, so that nothing is written anywhere; with --json
            // every port, held or not, gets its line.
            if (!write.heldElsewhere())
                write.forgo(
                    OSTREVAN_TEXT("WriteCommand",
                                  "nothing was written: another program holds a port of this run"));
            if (_options.json)
                AltimeterJson::print(_console.out, WriteReport::jsonOf(write, false));
        }
        _console.errors << "ostrevan-cli: "
                        << CoreTexts::fill(
                               OSTREVAN_TEXT("WriteCommand",
                                             "nothing was written, to any altimeter: %1"),
                               {named})
                        << "\n";
        return CliStatus::Failed;
    }

    // In JSON the previews come with the outcomes; on a terminal they go before the question.
    void _showPreviews()
    {
        // asking: a question on the terminal will follow the previews.
        const bool asking = !_options.dryRun && !_options.yes && _console.terminal;
        // JSON with no question to come leaves the previews to the outcomes in _finish; --quiet
        // hides them except in a dry run, where they are the output.
        if ((_options.json && !asking) || (_options.quiet && !_options.dryRun))
            return;
        // With --json, standard output is kept for JSON, so previews shown before a question go to
        // the error stream.
        std::ostream &out = _options.json ? _console.errors : _console.out;
        WriteReport::printPreviews(out, _writes);
        // Flushed so that the previews appear before the question that confirm writes.
        out << std::flush;
    }

    // Ctrl+C or SIGTERM: the writes in flight have finished, none started after. Every
    // altimeter is named with what it holds now; 130, or 1 where a write failed.
    CliStatus _interrupted()
    {
        for (AltimeterWrite &write : _writes) {
            // Only writes not yet done are forgone; written, differing and failed ones keep their
            // outcome.
            if (write.outcome() == Outcome::Previewed)
                write.forgo(OSTREVAN_TEXT("WriteCommand",
                                          "not written: the run was interrupted before its write"));
        }
        // The status of _finish is not used here: the status is chosen below.
        _finish(Outcome::Checked);
        _console.errors << "ostrevan-cli: "
                        << OSTREVAN_TEXT("WriteCommand", "interrupted; each altimeter is named "
                                                         "above with what it holds")
                        << "\n";
        // Three altimeters, one checked, one Failed and one forgone, give Failed; with none
        // failed, Interrupted.
        const bool failed = std::any_of(_writes.begin(), _writes.end(), [](const auto &write) {
            return write.outcome() == Outcome::Failed || write.outcome() == Outcome::Differs ||
                   write.outcome() == Outcome::Unanswered;
        });
        return failed ? CliStatus::Failed : CliStatus::Interrupted;
    }

    // Each holds the plan already (status 0), or none answered: alone that is no altimeter
    // found (3), as a listing with none plugged in.
    CliStatus _noneToWrite()
    {
        const CliStatus status = _finish(Outcome::Checked);
        const bool noneAnswered =
            std::none_of(_writes.begin(), _writes.end(),
                         [](const AltimeterWrite &write) { return write.device().has_value(); });
        // Two ports that both failed their handshake give NoAltimeter; two that both hold the plan
        // give the status of _finish.
        return noneAnswered ? CliStatus::NoAltimeter : status;
    }

    CliStatus _finish(Outcome expected)
    {
        for (const AltimeterWrite &write : _writes) {
            // Every write gets a JSON line; text outcome lines come only after writing, since the
            // previews already show a dry run.
            if (_options.json)
                AltimeterJson::print(_console.out, WriteReport::jsonOf(write, _options.dryRun));
            else if (expected == Outcome::Checked)
                WriteReport::printOutcome(_console.out, write);
        }
        if (_options.dryRun && !_options.json)
            _console.out << OSTREVAN_TEXT("WriteCommand", "dry run: nothing was written") << "\n";
        // summarize picks the status from each outcome against the one expected.
        return WriteReport::summarize(_writes, expected, _console);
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

namespace {

CliStatus writePlan(const CliOptions &options, const std::shared_ptr<SerialLibrary> &library,
                    CliConsole &console, AlarmPlan plan)
{
    // Checked before any port is opened: without a terminal, and without --yes or --dry-run, the
    // run could never be confirmed.
    if (!options.dryRun && !options.yes && !console.terminal) {
        console.errors << "ostrevan-cli: "
                       << CoreTexts::fill(OSTREVAN_TEXT("WriteCommand",
                                                        "without a terminal, %1 "
                                                        "needs --yes (or --dry-run)"),
                                          {commandName(options.command)})
                       << "\n";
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
    // The handlers are put in only here, and the old ones are put back when writePlan returns, so
    // every earlier step still ends at once on Ctrl+C.
    const Interruption::Scope interruption;
    return WriteRun(options, console, std::move(plan), std::move(writes)).run();
}

} // namespace

CliStatus runWriteCommand(const CliOptions &options, const std::shared_ptr<SerialLibrary> &library,
                          CliConsole &console)
{
    // A dry run reads the plan as with --force, so a preview is shown even outside the limits.
    PlanReading reading = readPlan(options.planFile, options.force || options.dryRun);
    if (!reading.plan) {
        console.errors << "ostrevan-cli: "
                       << CoreTexts::fill(OSTREVAN_TEXT("WriteCommand", "%1; nothing was written"),
                                          {reading.failure})
                       << "\n";
        return CliStatus::Usage;
    }
    return writePlan(options, library, console, std::move(*reading.plan));
}

CliStatus runRestoreCommand(const CliOptions &options,
                            const std::shared_ptr<SerialLibrary> &library, CliConsole &console)
{
    // Restore expects at least one serial number; the first names the backup folder, and in
    // _prepare every number given also limits which altimeters are written.
    const int serialNumber = options.serialNumbers.front();
    std::optional<AlarmPlan> plan;
    if (!options.planFile.empty()) {
        // A plan file given to restore is read as with --force.
        PlanReading reading = readPlan(options.planFile, true);
        if (!reading.plan) {
            console.errors << "ostrevan-cli: "
                           << CoreTexts::fill(
                                  OSTREVAN_TEXT("WriteCommand", "%1; nothing was written"),
                                  {reading.failure})
                           << "\n";
            return CliStatus::Usage;
        }
        plan = std::move(reading.plan);
    } else {
        const PlanBackupStore store(console.backupRoot);
        const auto backups = store.list(serialNumber);
        if (backups.empty()) {
            console.errors << "ostrevan-cli: "
                           << CoreTexts::fill(OSTREVAN_TEXT("WriteCommand",
                                                            "there is no backup of altimeter %1 "
                                                            "in %2; nothing was written"),
                                              {std::to_string(serialNumber),
                                               store.folderOf(serialNumber).string()})
                           << "\n";
            return CliStatus::Usage;
        }
        // The first backup that list returns is restored, and its path is named on the error
        // stream before the run.
        plan = backups.front().plan;
        console.errors << "ostrevan-cli: "
                       << CoreTexts::fill(OSTREVAN_TEXT("WriteCommand", "restoring %1"),
                                          {backups.front().path.string()})
                       << "\n";
    }
    return writePlan(options, library, console, std::move(*plan));
}
