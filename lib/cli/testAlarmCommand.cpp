/*
 * Sends the trial alarm to one chosen altimeter and reports whether every byte went out. The
 * result goes on standard output as text or JSON. When the alarm was not sent, the reason also
 * goes on the error stream, and the status is Failed.
 */
#include "cli/testAlarmCommand.h"

#include "cli/altimeterChoice.h"
#include "cli/altimeterJson.h"
#include "providers/coreTexts.h"
#include "providers/serialPortProvider/serialError.h"
#include "providers/serialPortProvider/serialPortProvider.h"

namespace {

// Empty when every byte went out, else why not.
std::string sendTrial(AltimeterSession &session, const CliOptions &options)
{
    // A SendReport that fell short and a thrown SerialError both become one reason string, so the
    // caller only tells empty from not.
    try {
        const SendReport report =
            session.connection().testAlarm(options.tone, options.durationMs, options.volume);
        if (report.sent())
            return {};
        if (report.outcome == SendReport::Outcome::CutShort)
            return CoreTexts::fill(
                OSTREVAN_TEXT("TestAlarmCommand", "only %1 of %2 bytes went out"),
                {std::to_string(std::max(report.written, 0)), std::to_string(report.given)});
        // Any unsent outcome other than CutShort and Away is reported as not connected.
        return report.outcome == SendReport::Outcome::Away
                   ? OSTREVAN_TEXT("TestAlarmCommand", "the altimeter was unplugged")
                   : OSTREVAN_TEXT("TestAlarmCommand", "the altimeter is not connected");
    } catch (const SerialError &error) {
        return error.what();
    }
}

} // namespace

CliStatus runTestAlarmCommand(const CliOptions &options,
                              const std::shared_ptr<SerialLibrary> &library, CliConsole &console)
{
    const ConnectedAltimeter altimeter = connectOneAltimeter(library, options);
    if (!altimeter.session) {
        console.errors << "ostrevan-cli: " << altimeter.failure << "\n";
        return altimeter.status;
    }
    AltimeterSession &session = *altimeter.session;
    const std::string failure = sendTrial(session, options);
    // With --json the object is printed whether or not the alarm went out: "sent" and "reason"
    // carry the result.
    if (options.json) {
        nlohmann::json object = AltimeterJson::identity(session.portName(), *session.device());
        object["sent"] = failure.empty();
        if (!failure.empty())
            object["reason"] = failure;
        AltimeterJson::print(console.out, object);
    } else if (failure.empty()) {
        console.out << session.portName() << ": " << describeAltimeter(*session.device()) << ": "
                    << OSTREVAN_TEXT("TestAlarmCommand", "trial alarm sent") << "\n";
    }
    if (failure.empty())
        return CliStatus::Done;
    console.errors << "ostrevan-cli: " << session.portName() << ": "
                   << CoreTexts::fill(
                          OSTREVAN_TEXT("TestAlarmCommand", "the trial alarm was not sent: %1"),
                          {failure})
                   << "\n";
    return CliStatus::Failed;
}
