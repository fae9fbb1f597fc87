#pragma once

#include "cli/altimeterWrite.h"
#include "cli/cliConsole.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

// What ostrevan-cli write says of each altimeter: its preview, its outcome, as text or as a
// JSON object, and the summary of those that did not end as they should.
namespace WriteReport {

// The preview's lines, as the window's preview words them ("Changed: 3000 m: volume from 200
// to 180").
std::vector<std::string> previewLines(const PlanChanges &changes);
// "/dev/ttyACM0: altimeter 4660, firmware 01AB00FF, 321 jumps", then its lines, indented.
void printPreview(std::ostream &out, const AltimeterWrite &write);
// Every preview, those that read the same grouped under one copy of their lines.
void printPreviews(std::ostream &out, const std::vector<AltimeterWrite> &writes);
// "/dev/ttyACM0 (altimeter 4660): written and checked (backup ...)"
void printOutcome(std::ostream &out, const AltimeterWrite &write);
nlohmann::json jsonOf(const AltimeterWrite &write, bool dryRun);
// Every altimeter that did not end as `expected`, with its reason, on the error stream; status
// 1 when there is one.
CliStatus summarize(const std::vector<AltimeterWrite> &writes, AltimeterWrite::Outcome expected,
                    CliConsole &console);

} // namespace WriteReport
