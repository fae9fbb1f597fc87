#include "providers/alarmProvider/readBackDifferences.h"

#include "providers/alarmProvider/alarmProvider.h"
#include "providers/alarmProvider/planChanges.h"
#include "providers/alarmProvider/settingsImage.h"
#include "providers/coreTexts.h"

using CoreTexts::fill;

std::vector<std::string> readBackDifferences(const ByteString &sent, const ByteString &held)
{
    const ByteString sentImage(sent.begin(),
                               sent.end() - std::min(sent.size(), SettingsImage::kTagLength));
    const PlanChanges changes = planChanges(PlanFile::planOf(AlarmProvider::decodeImage(held)),
                                            AlarmProvider::decodeImage(sentImage));
    std::vector<std::string> lines;
    // `line` holds %1 for each row.
    const auto add = [&lines](const std::vector<std::string> &rows, const std::string &line) {
        for (const std::string &row : rows)
            lines.push_back(fill(line, {row}));
    };
    add(changes.switches, "%1");
    add(changes.changed, "%1");
    //: %1 is an alarm that was sent but that the altimeter does not hold ("1000 m, tone 2,
    //: volume 128, 1.3 s").
    add(changes.removed, OSTREVAN_TEXT("SettingsUpload", "Sent, not on the altimeter: %1"));
    //: %1 is an alarm that the altimeter holds but that was not sent.
    add(changes.added, OSTREVAN_TEXT("SettingsUpload", "On the altimeter, not sent: %1"));
    if (changes.reordered)
        lines.push_back(OSTREVAN_TEXT("SettingsUpload", "The alarms are in another order."));
    if (held.size() >= 2 && sentImage.size() >= 2 &&
        (held[0] != sentImage[0] || held[1] != sentImage[1]))
        //: %1 is the serial number sent, %2 the one the altimeter holds.
        lines.push_back(fill(OSTREVAN_TEXT("SettingsUpload", "Serial number: from %1 to %2"),
                             {std::to_string(sentImage[0] * 256 + sentImage[1]),
                              std::to_string(held[0] * 256 + held[1])}));
    if (lines.empty())
        lines.push_back(OSTREVAN_TEXT("SettingsUpload",
                                      "The difference is in bytes the window does not show."));
    return lines;
}
