#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Locale-independent readers for the alarm dialog's fields. Both ignore white space around the
// text and take one optional sign.
namespace NumberReading {

// Decimal digits, or 0x/0X and hex digits; the value must fit a signed 64-bit integer, except
// that an unsigned hex value may use all 64 bits (taken as the signed value with those bits).
std::optional<std::int64_t> readWholeNumber(std::string_view text);

// Digits with at most one point and at least one digit, then an optional exponent (e or E, an
// optional sign, digits); or the words "Infinity" and "NaN". Too large reads as infinity.
std::optional<double> readDecimalNumber(std::string_view text);

// Halves away from zero, as every rounding of the tool.
double roundHalfAwayFromZero(double value);

} // namespace NumberReading
