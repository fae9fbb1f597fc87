// A plan file's text read strictly and whole: the reading side of plan files (planFile.cpp
// writes them).
#include "providers/alarmProvider/planFile.h"

#include "providers/coreTexts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

namespace PlanFile {

namespace {

using Json = nlohmann::json;

// A plan nests three deep (the root, the alarm list, an alarm); deeper input is refused as it
// is met, long before it costs anything, yet not so soon that a list given for a number is
// not named as such.
constexpr int kDeepestNesting = 16;
// A token of the file quoted in a message (a key, the parser's last read) is cut to this many
// characters and "…": enough to recognise, and a dialog never lays out a whole file's line.
constexpr std::size_t kMaxQuotedCharacters = 60;

// Reading: every check names where it looked ("alarm 3", "switches") so the message says
// where the fault is.

// The field and section names are the file's own words ("altitudeMetres", "switches") and
// stay as they are in every language.
using CoreTexts::fill;

// `token` cut after its 60th character (counted in UTF-8, never within one) with "…".
std::string shortened(std::string_view token)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < token.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(token[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == kMaxQuotedCharacters)
            return std::string(token.substr(0, i)) + "…";
    }
    return std::string(token);
}

// The parser quotes the text it stopped on ("...; last read: '"abc'; expected string literal",
// "number overflow parsing '1e400'"); that text is shortened, the rest kept.
std::string withTokenShortened(const std::string &said)
{
    std::size_t start = std::string::npos;
    for (const char *marker : {"last read: '", "parsing '"}) {
        if (const auto at = said.find(marker); at != std::string::npos) {
            start = at + std::strlen(marker);
            break;
        }
    }
    if (start == std::string::npos)
        return said;
    std::size_t end = said.rfind("'; expected ");
    if (end == std::string::npos || end < start)
        end = said.size() - 1;
    if (end < start || said[end] != '\'')
        return said;
    return said.substr(0, start) + shortened(std::string_view(said).substr(start, end - start)) +
           said.substr(end);
}

[[noreturn]] void refuse(const std::string &where, const std::string &what)
{
    //: A fault in a plan file: %1 where it is ("alarm 3", "switches"), %2 what it is.
    throw PlanFileError(where.empty() ? what
                                      : fill(OSTREVAN_TEXT("PlanFile", "%1: %2"), {where, what}));
}

const Json &field(const Json &object, const std::string &where, const char *name)
{
    const auto found = object.find(name);
    if (found == object.end())
        //: %1 is a field's name in the file.
        refuse(where, fill(OSTREVAN_TEXT("PlanFile", "%1 is missing"), {name}));
    return *found;
}

void onlyFields(const Json &object, const std::string &where,
                std::initializer_list<const char *> names)
{
    for (const auto &item : object.items()) {
        const std::string &key = item.key();
        if (std::none_of(names.begin(), names.end(), [&](const char *name) { return key == name; }))
            refuse(where,
                   fill(OSTREVAN_TEXT("PlanFile", "unknown field \"%1\""), {shortened(key)}));
    }
}

const Json &objectField(const Json &object, const std::string &where, const char *name)
{
    const Json &value = field(object, where, name);
    if (!value.is_object())
        refuse(where, fill(OSTREVAN_TEXT("PlanFile", "%1 must be an object: { ... }"), {name}));
    return value;
}

// A whole number from 0 to `max`. A number written with a point or an exponent is taken when
// its value is whole (3.0, 1e3): the value, not its spelling, has to fit the image.
int wholeNumber(const Json &object, const std::string &where, const char *name, long long max)
{
    const Json &value = field(object, where, name);
    // %1 is the field's name, %2 its value as written, %3 the largest allowed.
    const auto say = [&](const std::string &text) {
        return fill(text, {name, value.dump(), std::to_string(max)});
    };
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
            refuse(where, say(OSTREVAN_TEXT("PlanFile", "%1 %2 is more than %3")));
        return static_cast<int>(value.get<std::uint64_t>());
    }
    if (value.is_number_integer() && value.get<std::int64_t>() == 0)
        return 0; // -0, a zero with a sign
    if (value.is_number_integer())
        refuse(where, say(OSTREVAN_TEXT("PlanFile", "%1 %2 is less than 0")));
    if (!value.is_number_float())
        refuse(where, say(OSTREVAN_TEXT("PlanFile", "%1 must be a whole number")));
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::trunc(number) != number)
        refuse(where, say(OSTREVAN_TEXT("PlanFile", "%1 %2 is not a whole number")));
    if (number < 0)
        refuse(where, say(OSTREVAN_TEXT("PlanFile", "%1 %2 is less than 0")));
    if (number > static_cast<double>(max))
        refuse(where, say(OSTREVAN_TEXT("PlanFile", "%1 %2 is more than %3")));
    return static_cast<int>(number);
}

bool yesOrNo(const Json &object, const std::string &where, const char *name)
{
    const Json &value = field(object, where, name);
    if (!value.is_boolean())
        refuse(where, fill(OSTREVAN_TEXT("PlanFile", "%1 must be true or false"), {name}));
    return value.get<bool>();
}

std::string text(const Json &object, const std::string &where, const char *name)
{
    const Json &value = field(object, where, name);
    if (!value.is_string())
        refuse(where, fill(OSTREVAN_TEXT("PlanFile", "%1 must be a text in quotes"), {name}));
    return value.get<std::string>();
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::array<std::uint8_t, 4> firmwareId(const Json &altimeter)
{
    const std::string hex = text(altimeter, "altimeter", "firmwareId");
    if (hex.size() != 8 || !std::all_of(hex.begin(), hex.end(), isHexDigit))
        refuse("altimeter",
               OSTREVAN_TEXT("PlanFile", "firmwareId must be 8 hex digits, such as 01AB00FF"));
    std::array<std::uint8_t, 4> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return bytes;
}

// 2024-05-01T12:34:56Z and nothing else: digits where digits stand.
bool isTimestamp(const std::string &stamp)
{
    static const std::string kForm = "0000-00-00T00:00:00Z";
    if (stamp.size() != kForm.size())
        return false;
    for (std::size_t i = 0; i < kForm.size(); ++i) {
        const bool digit = stamp[i] >= '0' && stamp[i] <= '9';
        if (kForm[i] == '0' ? !digit : stamp[i] != kForm[i])
            return false;
    }
    return true;
}

void readAltimeter(const Json &root, AlarmPlan &plan)
{
    const Json &altimeter = objectField(root, "", "altimeter");
    onlyFields(altimeter, "altimeter", {"serialNumber", "firmwareId", "jumpCount"});
    plan.serialNumber = wholeNumber(altimeter, "altimeter", "serialNumber", kWordMax);
    plan.firmwareId = firmwareId(altimeter);
    plan.jumpCount = wholeNumber(altimeter, "altimeter", "jumpCount", kWordMax);
}

void readSwitches(const Json &root, AlarmPlan &plan)
{
    const Json &switches = objectField(root, "", "switches");
    onlyFields(switches, "switches", {"metricUnits", "climbBeeps", "hardDeckSpeed"});
    plan.metricUnits = yesOrNo(switches, "switches", "metricUnits");
    plan.climbBeeps = yesOrNo(switches, "switches", "climbBeeps");
    const Json &speed = field(switches, "switches", "hardDeckSpeed");
    if (speed != "Low" && speed != "High")
        refuse("switches", OSTREVAN_TEXT("PlanFile", "hardDeckSpeed must be \"Low\" or \"High\""));
    plan.hardDeckSpeedHigh = speed == "High";
}

Alarm readAlarm(const Json &entry, std::size_t number)
{
    //: Where a fault in a plan file is: %1 is the alarm's number in the file, from 1.
    const std::string where = fill(OSTREVAN_TEXT("PlanFile", "alarm %1"), {std::to_string(number)});
    if (!entry.is_object())
        refuse(where,
               OSTREVAN_TEXT("PlanFile", "must be an object: { \"altitudeMetres\": ..., ... }"));
    onlyFields(entry, where, {"altitudeMetres", "tone", "volume", "durationMs"});
    return Alarm{wholeNumber(entry, where, "altitudeMetres", kWordMax),
                 wholeNumber(entry, where, "tone", kByteMax),
                 wholeNumber(entry, where, "volume", kByteMax),
                 wholeNumber(entry, where, "durationMs", kWordMax)};
}

void readAlarms(const Json &root, AlarmPlan &plan)
{
    const Json &alarms = field(root, "", "alarms");
    if (!alarms.is_array())
        refuse("", OSTREVAN_TEXT("PlanFile", "alarms must be a list: [ ... ]"));
    for (std::size_t i = 0; i < alarms.size(); ++i)
        plan.alarms.push_back(readAlarm(alarms[i], i + 1));
}

void checkFormat(const Json &root)
{
    const auto format = root.is_object() ? root.find("format") : root.end();
    if (!root.is_object() || format == root.end() || *format != kFormatName)
        refuse("", OSTREVAN_TEXT("PlanFile", "not an alarm plan"));
    const Json &version = field(root, "", "version");
    if (!version.is_number_integer())
        refuse("", OSTREVAN_TEXT("PlanFile", "version must be a whole number"));
    if (version.is_number_unsigned() && version.get<std::uint64_t>() > kFormatVersion)
        refuse("", fill(OSTREVAN_TEXT("PlanFile", "made by a newer version (format %1)"),
                        {version.dump()}));
    if (version != kFormatVersion)
        refuse("", fill(OSTREVAN_TEXT("PlanFile", "format %1 is not known"), {version.dump()}));
}

AlarmPlan planFrom(const Json &root)
{
    checkFormat(root);
    onlyFields(root, "",
               {"format", "version", "saved", "program", "altimeter", "switches", "alarms"});
    AlarmPlan plan;
    plan.savedAt = text(root, "", "saved");
    if (!isTimestamp(plan.savedAt))
        refuse("",
               OSTREVAN_TEXT("PlanFile", "saved must be a UTC time such as 2024-05-01T12:34:56Z"));
    plan.programName = text(root, "", "program");
    readAltimeter(root, plan);
    readSwitches(root, plan);
    readAlarms(root, plan);
    return plan;
}

// The parser's own message without its position ("syntax error while parsing value - ..."),
// behind the line it stopped on, counted from the byte it stopped at.
PlanFileError syntaxError(std::string_view text, const Json::parse_error &error)
{
    const std::size_t stoppedAt = std::min<std::size_t>(error.byte, text.size() + 1);
    const auto before = text.substr(0, stoppedAt > 0 ? stoppedAt - 1 : 0);
    const std::size_t line = 1 + std::count(before.begin(), before.end(), '\n');
    std::string said = withTokenShortened(error.what());
    if (const auto column = said.find("column "); column != std::string::npos) {
        if (const auto colon = said.find(": ", column); colon != std::string::npos)
            said = said.substr(colon + 2);
    }
    // The parser's own words stay in English: they come from the JSON library.
    //: Where a plan file cannot be read as JSON: %1 is the line number, %2 the parser's reason.
    return PlanFileError(
        fill(OSTREVAN_TEXT("PlanFile", "line %1: %2"), {std::to_string(line), said}));
}

// Refuses, as the parser meets them, a key given twice in one object (the parser would keep
// the last) and nesting deeper than a plan has.
Json::parser_callback_t strictKeys(std::vector<std::set<std::string>> &open)
{
    return [&open](int depth, Json::parse_event_t event, Json &parsed) {
        if (depth > kDeepestNesting)
            refuse("", OSTREVAN_TEXT("PlanFile", "not an alarm plan: nested too deep"));
        if (event == Json::parse_event_t::object_start)
            open.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            open.pop_back();
        else if (event == Json::parse_event_t::key &&
                 !open.back().insert(parsed.get<std::string>()).second)
            refuse("", fill(OSTREVAN_TEXT("PlanFile", "field \"%1\" is given twice"),
                            {shortened(parsed.get<std::string>())}));
        return true;
    };
}

bool isBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

AlarmPlan read(std::string_view text)
{
    if (text.size() > kMaxFileBytes)
        refuse("", OSTREVAN_TEXT("PlanFile", "the file is larger than 1 MiB"));
    if (isBlank(text))
        refuse("", OSTREVAN_TEXT("PlanFile", "the file is empty"));
    std::vector<std::set<std::string>> open;
    Json root;
    try {
        root = Json::parse(text, strictKeys(open));
    } catch (const Json::parse_error &error) {
        throw syntaxError(text, error);
    } catch (const Json::exception &error) {
        // A number beyond a double ("number overflow parsing '1e400'"), said without the
        // library's tag.
        const std::string said = withTokenShortened(error.what());
        throw PlanFileError(said.substr(said.find("] ") + 2));
    }
    return planFrom(root);
}

} // namespace PlanFile
