/*
 * Reads whole and decimal numbers from text without depending on the process locale. The text is
 * trimmed of white space, one sign is taken off, and the rest must match an exact form before any
 * value is made. Whole numbers are built digit by digit in an unsigned 64-bit value, checked
 * against a limit before each step, then given their sign by two's complement. Decimal numbers are
 * checked by isDecimalForm and only then handed to strtod under the C locale, so the sign is
 * applied after parsing and the parser only ever sees unsigned text.
 */
#include "providers/alarmProvider/numberReading.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>
#if defined(__APPLE__)
#include <xlocale.h>
#endif

namespace {

bool isBlank(char c)
{
    // The same six characters isspace takes in the C locale, fixed here so the user's locale
    // cannot widen the set.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the sign and gives the text after it.
std::string_view takeSign(std::string_view text, bool &negative)
{
    negative = false;
    // Only one sign is taken: "--5" leaves "-5", which magnitude and isDecimalForm then refuse.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return text;
}

// The magnitude in the given base, or nothing when a character is not a digit of it or the
// value passes `limit`.
std::optional<std::uint64_t> magnitude(std::string_view digits, unsigned base, std::uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = base == 16 ? hexValue(c) : (isDigit(c) ? c - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        // Checks before multiplying, so the value never wraps. With base 10 and the limit
        // 9223372036854775807, a value of 922337203685477580 takes a final 7 but refuses an 8,
        // because (limit - 8) / 10 is 922337203685477579.
        if (value > (limit - static_cast<std::uint64_t>(digit)) / base)
            return std::nullopt;
        value = value * base + static_cast<std::uint64_t>(digit);
    }
    return value;
}

// Digits with at most one point and at least one digit, then an optional exponent.
bool isDecimalForm(std::string_view text)
{
    std::size_t i = 0;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    // A form with no exponent ends here: "5", ".5" and "5." pass, while "." alone has no digit and
    // failed above.
    if (i == text.size())
        return true;
    if (text[i] != 'e' && text[i] != 'E')
        return false;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    // An exponent needs a digit after its letter and sign: "1e" and "1e+" are refused.
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return false;
    }
    return true;
}

double parseInCLocale(const std::string &text)
{
#if defined(_WIN32)
    // Made once, on the first call, and kept for the process; the read takes '.' as the point
    // whatever locale the program runs in.
    static const _locale_t cLocale = _create_locale(LC_ALL, "C");
    return _strtod_l(text.c_str(), nullptr, cLocale);
#else
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text.c_str(), nullptr, cLocale);
#endif
}

} // namespace

namespace NumberReading {

std::optional<std::int64_t> readWholeNumber(std::string_view text)
{
    bool negative = false;
    std::string_view rest = takeSign(trimmed(text), negative);
    constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int64_t>::max();
    // One past the largest positive value, so "-9223372036854775808" reads as the least int64.
    constexpr std::uint64_t kMaxNegative = kMaxPositive + 1;
    std::optional<std::uint64_t> value;
    // Needs a digit after the prefix: "0x" alone goes to the decimal path, where the 'x' makes it
    // fail.
    if (rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        // A negative hex value has the same bound as a decimal one; only an unsigned hex value may
        // use all 64 bits, so "0xFFFFFFFFFFFFFFFF" reads as -1.
        value = magnitude(rest.substr(2), 16,
                          negative ? kMaxNegative : std::numeric_limits<std::uint64_t>::max());
    } else {
        value = magnitude(rest, 10, negative ? kMaxNegative : kMaxPositive);
    }
    if (!value)
        return std::nullopt;
    // Two's complement: the same bits as a signed value, and negation modulo 2^64.
    const std::uint64_t bits = negative ? (~*value + 1) : *value;
    return static_cast<std::int64_t>(bits);
}

std::optional<double> readDecimalNumber(std::string_view text)
{
    bool negative = false;
    const std::string_view rest = takeSign(trimmed(text), negative);
    double value = 0;
    // The words must match exactly, capital letter included; "inf" and "nan" are refused rather
    // than left to strtod.
    if (rest == "Infinity")
        value = std::numeric_limits<double>::infinity();
    else if (rest == "NaN")
        value = std::numeric_limits<double>::quiet_NaN();
    else if (isDecimalForm(rest))
        value = parseInCLocale(std::string(rest));
    else
        return std::nullopt;
    // Negating after the parse gives "-0" as negative zero.
    return negative ? -value : value;
}

double roundHalfAwayFromZero(double value)
{
    // std::round already rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return std::round(value);
}

} // namespace NumberReading
