/*
 * Turns each AltimeterWrite into what the write command prints: preview lines built from its
 * PlanChanges, an outcome line, a JSON record, and a final status. previewLines is the one source
 * of the change wording, so printPreview, printPreviews and jsonOf all list the same changes.
 * printPreviews groups altimeters whose change lines match. summarize counts those that did not
 * end as expected and names them on the error stream.
 */
#include "cli/writeReport.h"

#include "cli/altimeterJson.h"
#include "providers/coreTexts.h"

namespace {

using Outcome = AltimeterWrite::Outcome;

// The port alone when no altimeter answered; otherwise the port with the serial number, as
// "/dev/ttyACM0 (altimeter 4660)".
std::string nameOf(const AltimeterWrite &write)
{
    return write.device()
               ? CoreTexts::fill(OSTREVAN_TEXT("WriteReport", "%1 (altimeter %2)"),
                                 {write.portName(), std::to_string(write.device()->serialNumber)})
               : write.portName();
}

// The names used in the JSON "outcome" field. Previewed reads "not-written" here, and jsonOf
// replaces it with "dry-run" under a dry run; Failed, and any value the switch does not name,
// gives "failed".
std::string outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Checked:
        return "checked";
    case Outcome::Differs:
        return "differs";
    case Outcome::Unanswered:
        return "unanswered";
    case Outcome::AlreadyHeld:
        return "already-held";
    case Outcome::Previewed:
        return "not-written";
    case Outcome::Failed:
        break;
    }
    return "failed";
}

} // namespace

// The order is fixed: the other-altimeter note, the switches, then changed, removed and added
// alarms, the reorder note, the nothing-changes line, and last the limit notes.
std::vector<std::string> WriteReport::previewLines(const PlanChanges &changes)
{
    std::vector<std::string> lines;
    if (!changes.otherAltimeter.empty())
        lines.push_back(changes.otherAltimeter);
    lines.insert(lines.end(), changes.switches.begin(), changes.switches.end());
    for (const std::string &line : changes.changed)
        lines.push_back(CoreTexts::fill(OSTREVAN_TEXT("WriteReport", "Changed: %1"), {line}));
    for (const std::string &line : changes.removed)
        lines.push_back(CoreTexts::fill(OSTREVAN_TEXT("WriteReport", "Removed: %1"), {line}));
    for (const std::string &line : changes.added)
        lines.push_back(CoreTexts::fill(OSTREVAN_TEXT("WriteReport", "Added: %1"), {line}));
    if (changes.reordered)
        lines.push_back(OSTREVAN_TEXT("WriteReport", "The same alarms, in another order"));
    if (changes.none())
        lines.push_back(OSTREVAN_TEXT("WriteReport",
                                      "Nothing changes: the plan holds what the altimeter holds."));
    for (const std::string &line : changes.outsideLimits)
        lines.push_back(CoreTexts::fill(OSTREVAN_TEXT("WriteReport", "Note: %1"), {line}));
    return lines;
}

void WriteReport::printPreview(std::ostream &out, const AltimeterWrite &write)
{
    // An altimeter that did not answer has no changes to show, only the reason it gave none.
    if (!write.device()) {
        out << write.portName() << ": "
            << CoreTexts::fill(OSTREVAN_TEXT("WriteReport", "did not answer: %1"), {write.reason()})
            << "\n";
        return;
    }
    out << write.portName() << ": " << describeAltimeter(*write.device()) << "\n";
    for (const std::string &line : previewLines(write.changes()))
        out << "  " << line << "\n";
}

// The altimeters whose changes read the same are listed together above one copy of the lines:
// the ten altimeters of one fleet make one block, not ten. Where the plan was saved from another
// altimeter, a lone one says so as the window's preview does, a group in one line.
void WriteReport::printPreviews(std::ostream &out, const std::vector<AltimeterWrite> &writes)
{
    // The otherAltimeter note is cleared before comparing, so altimeters that differ only in that
    // note still group together; the group gets one combined note instead.
    const auto changeLines = [](const AltimeterWrite &write) {
        PlanChanges changes = write.changes();
        changes.otherAltimeter.clear();
        return previewLines(changes);
    };
    // Marks altimeters already printed in an earlier group, so each is printed once.
    std::vector<bool> shown(writes.size(), false);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (shown[i])
            continue;
        // Altimeters that did not answer are printed alone and never grouped, since the inner loop
        // also skips them.
        if (!writes[i].device()) {
            printPreview(out, writes[i]);
            continue;
        }
        const std::vector<std::string> lines = changeLines(writes[i]);
        std::vector<std::size_t> group;
        // Starts at i, so the group always holds writes[i]. Example: if altimeters 0, 2 and 4 read
        // the same, all three print at i = 0, and 2 and 4 are skipped later.
        for (std::size_t j = i; j < writes.size(); ++j) {
            if (!shown[j] && writes[j].device() && changeLines(writes[j]) == lines) {
                group.push_back(j);
                shown[j] = true;
            }
        }
        // A lone altimeter keeps printPreview's output, with its own otherAltimeter line worded as
        // previewLines words it.
        if (group.size() == 1) {
            printPreview(out, writes[i]);
            continue;
        }
        // Serial numbers of group members whose plan came from another altimeter, joined as "4660,
        // 4661"; the planned serial is taken from the group's first member.
        std::string others;
        for (const std::size_t j : group) {
            out << writes[j].portName() << ": " << describeAltimeter(*writes[j].device()) << "\n";
            if (!writes[j].changes().otherAltimeter.empty())
                others +=
                    (others.empty() ? "" : ", ") + std::to_string(writes[j].device()->serialNumber);
        }
        if (!others.empty())
            out << "  "
                << CoreTexts::fill(
                       OSTREVAN_TEXT("WriteReport", "This plan was saved from "
                                                    "altimeter %1; not from %2"),
                       {std::to_string(writes[group.front()].plannedSerialNumber()), others})
                << "\n";
        for (const std::string &line : lines)
            out << "  " << line << "\n";
    }
}

void WriteReport::printOutcome(std::ostream &out, const AltimeterWrite &write)
{
    out << nameOf(write) << ": ";
    if (write.outcome() == Outcome::Checked)
        out << OSTREVAN_TEXT("WriteReport", "written and checked");
    else if (write.outcome() == Outcome::Differs)
        out << CoreTexts::fill(OSTREVAN_TEXT("WriteReport", "written, but it DIFFERS: %1"),
                               {write.reason()});
    else if (write.outcome() == Outcome::Unanswered)
        out << CoreTexts::fill(OSTREVAN_TEXT("WriteReport", "written, but UNANSWERED: %1"),
                               {write.reason()});
    else if (write.outcome() == Outcome::Previewed || write.outcome() == Outcome::AlreadyHeld)
        out << write.reason();
    else
        out << CoreTexts::fill(OSTREVAN_TEXT("WriteReport", "FAILED: %1"), {write.reason()});
    // The backup path is shown whenever one was made, whatever the outcome.
    if (!write.backup().empty())
        out << " "
            << CoreTexts::fill(OSTREVAN_TEXT("WriteReport", "(backup %1)"),
                               {write.backup().string()});
    out << "\n";
    // Differences, if any, go indented under the outcome line.
    for (const std::string &line : write.differences())
        out << "  " << line << "\n";
}

// Every record has the same keys, whatever its outcome: what is not known or not there is null.
nlohmann::json WriteReport::jsonOf(const AltimeterWrite &write, bool dryRun)
{
    // Gives null in place of a value that is not known.
    const auto orNull = [](bool known, auto value) {
        return known ? nlohmann::json(std::move(value)) : nlohmann::json(nullptr);
    };
    const bool device = write.device().has_value();
    nlohmann::json object = device ? AltimeterJson::identity(write.portName(), *write.device())
                                   : AltimeterJson::port(write.portName());
    // A record for a port that did not answer gets the identity fields as nulls.
    if (!device) {
        object["serialNumber"] = nullptr;
        object["firmwareId"] = nullptr;
        object["jumpCount"] = nullptr;
    }
    // Under a dry run a Previewed write reads "dry-run"; otherwise it reads "not-written".
    object["outcome"] =
        dryRun && write.outcome() == Outcome::Previewed ? "dry-run" : outcomeName(write.outcome());
    // Null without a device, since nothing was compared.
    object["changes"] = orNull(device, previewLines(write.changes()));
    object["written"] = write.written();
    object["reason"] = orNull(!write.reason().empty(), write.reason());
    object["backup"] = orNull(!write.backup().empty(), write.backup().string());
    // Differences appear only for the Differs outcome; in every other case the field is null.
    object["differences"] = orNull(write.outcome() == Outcome::Differs, write.differences());
    return object;
}

CliStatus WriteReport::summarize(const std::vector<AltimeterWrite> &writes, Outcome expected,
                                 CliConsole &console)
{
    // AlreadyHeld counts as success alongside `expected`. Each other altimeter is counted and
    // named with its reason, joined by "; ". Example: one of three failing gives "1 of 3
    // altimeters were not written and checked: /dev/ttyUSB1: ...".
    std::string named;
    std::size_t failed = 0;
    for (const AltimeterWrite &write : writes) {
        if (write.outcome() == expected || write.outcome() == Outcome::AlreadyHeld)
            continue;
        ++failed;
        named += (named.empty() ? "" : "; ") + nameOf(write) + ": " + write.reason();
    }
    // When nothing failed, nothing is printed.
    if (failed == 0)
        return CliStatus::Done;
    console.errors
        << "ostrevan-cli: "
        << CoreTexts::fill(
               expected == Outcome::Checked
                   ? OSTREVAN_COUNTED("WriteReport",
                                      "%1 of %n altimeters were not written and "
                                      "checked: %2",
                                      "%1 of %n altimeter was not written and checked: %2",
                                      writes.size())
                   : OSTREVAN_COUNTED("WriteReport", "%1 of %n altimeters were not read: %2",
                                      "%1 of %n altimeter was not read: %2", writes.size()),
               {std::to_string(failed), named})
        << "\n";
    return CliStatus::Failed;
}
