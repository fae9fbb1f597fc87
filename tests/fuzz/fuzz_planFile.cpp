// The plan file reader, two ways, by the first byte of the input.
// Even: the rest is a file's text. The reader either refuses it with a PlanFileError that says
// something, or gives a plan whose every value fits its field in the settings image, which the
// writer turns into a file that reads back as the same plan, byte for byte the same again.
// Odd: the rest describes a plan whose numbers may be out of range, negative, fractions,
// decimals, text or missing; the fuzzer writes it as JSON and knows, as a reference, whether
// the reader must take it and what it must read.
#include "providers/alarmProvider/planFile.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace {

using Json = nlohmann::ordered_json;

struct Input
{
    const std::uint8_t *data;
    std::size_t size;

    int byte() { return size ? (--size, *data++) : 0; }
    int word() { return byte() << 8 | byte(); }
};

// One number field: what is written, and what a correct reader reads (none: it refuses).
struct Field
{
    std::optional<Json> written; // none: the key is left out
    std::optional<int> read;
};

Field numberField(Input &in, int max)
{
    const int kind = in.byte() % 9;
    const int value = in.word();
    const std::optional<int> ifFits = value <= max ? std::optional<int>(value) : std::nullopt;
    switch (kind) {
    case 3:
        return {Json(-value - 1), std::nullopt};
    case 4:
        return {Json(value + 0.5), std::nullopt};
    case 5:
        return {Json(static_cast<double>(value)), ifFits};
    case 6:
        return {Json(std::to_string(value)), std::nullopt};
    case 7:
        return {Json(max + 1 + value), std::nullopt};
    case 8:
        return {std::nullopt, std::nullopt};
    default:
        return {Json(value), ifFits};
    }
}

// Puts the field into `object`; false when the reader must refuse it.
bool put(Json &object, const char *key, const Field &field, int &into)
{
    if (field.written)
        object[key] = *field.written;
    if (field.read)
        into = *field.read;
    return field.read.has_value();
}

bool describedAlarm(Input &in, Json &alarms, AlarmPlan &expected)
{
    Json entry = Json::object();
    Alarm alarm;
    bool fine = put(entry, "altitudeMetres", numberField(in, 65535), alarm.altitude);
    fine &= put(entry, "tone", numberField(in, 255), alarm.tone);
    fine &= put(entry, "volume", numberField(in, 255), alarm.volume);
    fine &= put(entry, "durationMs", numberField(in, 65535), alarm.duration);
    alarms.push_back(entry);
    expected.alarms.push_back(alarm);
    return fine;
}

// The described plan as a file, and whether the reader must take it.
bool describedPlan(Input &in, Json &file, AlarmPlan &expected)
{
    const int switches = in.byte();
    expected = AlarmPlan{(switches & 1) != 0,
                         (switches & 2) != 0,
                         (switches & 4) != 0,
                         {},
                         0,
                         {1, 2, 3, 4},
                         0,
                         "2024-05-01T12:34:56Z",
                         "fuzz"};
    Json altimeter = {{"firmwareId", "01020304"}};
    bool fine = put(altimeter, "serialNumber", numberField(in, 65535), expected.serialNumber);
    fine &= put(altimeter, "jumpCount", numberField(in, 65535), expected.jumpCount);
    Json alarms = Json::array();
    for (int count = in.byte() % 25; count > 0; --count)
        fine &= describedAlarm(in, alarms, expected);
    file = {{"format", "ostrevan-alarm-plan"},
            {"version", 1},
            {"saved", expected.savedAt},
            {"program", "fuzz"},
            {"altimeter", altimeter},
            {"switches",
             {{"metricUnits", expected.metricUnits},
              {"climbBeeps", expected.climbBeeps},
              {"hardDeckSpeed", expected.hardDeckSpeedHigh ? "High" : "Low"}}},
            {"alarms", alarms}};
    return fine;
}

bool fitsTheImage(const AlarmPlan &plan)
{
    const auto within = [](int value, int max) { return value >= 0 && value <= max; };
    for (const Alarm &alarm : plan.alarms) {
        if (!within(alarm.altitude, 65535) || !within(alarm.tone, 255) ||
            !within(alarm.volume, 255) || !within(alarm.duration, 65535))
            return false;
    }
    return within(plan.serialNumber, 65535) && within(plan.jumpCount, 65535);
}

std::optional<AlarmPlan> readOrRefuse(std::string_view text)
{
    try {
        return PlanFile::read(text);
    } catch (const PlanFileError &error) {
        if (std::string_view(error.what()).empty())
            std::abort();
        return std::nullopt;
    }
}

void checkText(std::string_view text)
{
    const std::optional<AlarmPlan> plan = readOrRefuse(text);
    if (!plan)
        return;
    if (text.size() > PlanFile::kMaxFileBytes || text.find(PlanFile::kFormatName) == text.npos ||
        !fitsTheImage(*plan))
        std::abort();
    const std::string written = PlanFile::write(*plan);
    const AlarmPlan again = PlanFile::read(written);
    if (!(again == *plan) || PlanFile::write(again) != written)
        std::abort();
}

void checkDescribed(Input in)
{
    Json file;
    AlarmPlan expected;
    const bool fine = describedPlan(in, file, expected);
    const std::optional<AlarmPlan> plan = readOrRefuse(file.dump(in.size % 2 ? 2 : -1));
    if (plan.has_value() != fine || (plan && !(*plan == expected)))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0)
        checkText(std::string_view(reinterpret_cast<const char *>(data + 1), size - 1));
    else
        checkDescribed(Input{data + 1, size - 1});
    return 0;
}
