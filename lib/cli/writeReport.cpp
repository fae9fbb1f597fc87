#include "cli/writeReport.h"

#include "cli/altimeterJson.h"

namespace {

using Outcome = AltimeterWrite::Outcome;

std::string nameOf(const AltimeterWrite &write)
{
    return write.device() ? write.portName() + " (altimeter " +
                                std::to_string(write.device()->serialNumber) + ")"
                          : write.portName();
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

} // namespace

std::vector<std::string> WriteReport::previewLines(const PlanChanges &changes)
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
    for (const std::string &line : changes.outsideLimits)
        lines.push_back("Note: " + line);
    return lines;
}

void WriteReport::printPreview(std::ostream &out, const AltimeterWrite &write)
{
    if (!write.device()) {
        out << write.portName() << ": did not answer: " << write.reason() << "\n";
        return;
    }
    out << write.portName() << ": " << describeAltimeter(*write.device()) << "\n";
    for (const std::string &line : previewLines(write.changes()))
        out << "  " << line << "\n";
}

void WriteReport::printOutcome(std::ostream &out, const AltimeterWrite &write)
{
    out << nameOf(write) << ": ";
    if (write.outcome() == Outcome::Checked)
        out << "written and checked";
    else if (write.outcome() == Outcome::NotChecked)
        out << "NOT CHECKED: " << write.reason();
    else if (write.outcome() == Outcome::Previewed)
        out << write.reason();
    else
        out << "FAILED: " << write.reason();
    if (!write.backup().empty())
        out << " (backup " << write.backup().string() << ")";
    out << "\n";
}

nlohmann::json WriteReport::jsonOf(const AltimeterWrite &write, bool dryRun)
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

CliStatus WriteReport::summarize(const std::vector<AltimeterWrite> &writes, Outcome expected,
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
