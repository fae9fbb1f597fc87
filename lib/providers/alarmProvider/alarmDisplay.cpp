#include "providers/alarmProvider/alarmDisplay.h"

#include <cmath>

namespace AlarmDisplay {

std::int64_t displayAltitude(std::int64_t metres, bool metricUnits)
{
    if (metricUnits)
        return metres;
    return std::llround(static_cast<double>(metres) * kFeetPerMetre);
}

double metresFromFeet(double feet)
{
    return std::round(feet / kFeetPerMetre);
}

std::string formatDuration(std::int64_t durationMs)
{
    const double seconds = static_cast<double>(durationMs) / 1000.0;
    // Tenths below the quotient, then the exact comparison of the quotient with the midpoint
    // (2n + 1) / 20: fma rounds once, so the sign of its result is the sign of the exact
    // difference. printf's "%.1f" would round exact ties to even instead.
    std::int64_t tenths = durationMs >= 0 ? durationMs / 100 : -((-durationMs + 99) / 100);
    if (std::fma(seconds, 20.0, -static_cast<double>(2 * tenths + 1)) >= 0)
        ++tenths;
    const std::int64_t whole = tenths / 10;
    const std::int64_t decimal = tenths % 10;
    const bool negative = tenths < 0;
    return (negative ? "-" : "") + std::to_string(negative ? -whole : whole) + "." +
           std::to_string(negative ? -decimal : decimal);
}

} // namespace AlarmDisplay
