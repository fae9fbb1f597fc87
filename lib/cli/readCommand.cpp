/*
 * Connects to one altimeter and turns its settings into a plan. The plan goes to the -o file or to
 * standard output. With --json, the object describes the altimeter and carries either the file's
 * name or the plan itself.
 */
#include "cli/readCommand.h"

#include "cli/altimeterChoice.h"
#include "cli/altimeterJson.h"
#include "providers/alarmProvider/planFileDisk.h"
#include "providers/coreTexts.h"

CliStatus runReadCommand(const CliOptions &options, const std::shared_ptr<SerialLibrary> &library,
                         CliConsole &console)
{
    const ConnectedAltimeter altimeter = connectOneAltimeter(library, options);
    if (!altimeter.session) {
        console.errors << "ostrevan-cli: " << altimeter.failure << "\n";
        // The status that connectOneAltimeter chose passes on unchanged.
        return altimeter.status;
    }
    const DeviceSettings &device = *altimeter.session->device();
    // "-o -": standard output, as without -o.
    const std::optional<std::string> outputFile =
        options.outputFile == std::optional<std::string>("-") ? std::nullopt : options.outputFile;
    const AlarmPlan plan = PlanFile::planOf(device);
    if (outputFile) {
        // A non-empty text from store is why the file was not written; the plan is then neither
        // printed nor put into JSON.
        if (const std::string failure = PlanFileDisk::store(*outputFile, plan); !failure.empty()) {
            console.errors << "ostrevan-cli: "
                           << CoreTexts::fill(
                                  OSTREVAN_TEXT("ReadCommand", "%1 could not be written: %2"),
                                  {*outputFile, failure})
                           << "\n";
            return CliStatus::Failed;
        }
    }
    if (options.json) {
        nlohmann::json object = AltimeterJson::identity(altimeter.session->portName(), device);
        if (outputFile)
            object["file"] = *outputFile;
        else
            object["plan"] = nlohmann::json::parse(PlanFile::write(plan));
        AltimeterJson::print(console.out, object);
    } else if (outputFile) {
        console.out << altimeter.session->portName() << ": " << describeAltimeter(device) << ": "
                    << CoreTexts::fill(OSTREVAN_TEXT("ReadCommand", "plan written to %1"),
                                       {*outputFile})
                    << "\n";
    } else {
        // Without -o and --json, standard output holds only the plan file, so it can be redirected
        // into one.
        console.out << PlanFile::write(plan);
    }
    return CliStatus::Done;
}
