#pragma once

#include <cstdint>
#include <string>

// How alarm values are shown and typed: altitudes in metres or feet (factor 3.28, not 3.2808),
// durations in seconds with one decimal. Every rounding is halves away from zero.
namespace AlarmDisplay {

constexpr double kFeetPerMetre = 3.28;

// Metres unchanged, or metres x 3.28 rounded to whole feet.
std::int64_t displayAltitude(std::int64_t metres, bool metricUnits);
// Feet / 3.28, rounded to whole metres (as a double, so any typed number fits).
double metresFromFeet(double feet);
// The one-decimal number nearest to ms / 1000 (the exact double), of two equally near the
// larger: 1250 gives "1.3", 150 gives "0.1", 65535 gives "65.5".
std::string formatDuration(std::int64_t durationMs);

} // namespace AlarmDisplay
