// Any text through the alarm dialog's two readers: no crash, and both agree with a plain
// reference of the same grammar written here with std::regex and wide integers.
#include "providers/alarmProvider/numberReading.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <regex>
#include <string>

namespace {

// Any run of space, tab, newline, return, vertical tab or form feed is allowed before and after
// the number in both grammars.
const char *const kBlank = "[ \\t\\n\\r\\v\\f]*";

// Decimal or 0x-prefixed hex with an optional sign. A negative value reaches −2^63, a positive
// decimal 2^63−1, and a positive hex 2^64−1, whose bits are then taken as signed, so
// "0xFFFFFFFFFFFFFFFF" gives −1.
std::optional<std::int64_t> referenceWhole(const std::string &text)
{
    static const std::regex grammar(std::string("^") + kBlank +
                                    "([+-]?)(?:0[xX]([0-9a-fA-F]+)|([0-9]+))" + kBlank + "$");
    std::smatch match;
    if (!std::regex_match(text, match, grammar))
        return std::nullopt;
    const bool negative = match[1] == "-";
    const bool hex = match[2].matched;
    const std::string digits = hex ? match[2].str() : match[3].str();
    // Exact while it matters: anything past 2^64 fails whatever the sign.
    unsigned __int128 value = 0;
    for (const char c : digits) {
        // Or-ing 0x20 lowercases A–F, so 'B' and 'b' both give 11.
        const unsigned digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        value = value * (hex ? 16 : 10) + digit;
        // Every limit below is under 2^65, so stopping here gives the same answer while keeping a
        // long run of digits from overflowing 128 bits.
        if (value > (static_cast<unsigned __int128>(1) << 65))
            return std::nullopt;
    }
    const unsigned __int128 limit = negative ? (static_cast<unsigned __int128>(1) << 63)
                                    : hex    ? (static_cast<unsigned __int128>(1) << 64) - 1
                                             : (static_cast<unsigned __int128>(1) << 63) - 1;
    if (value > limit)
        return std::nullopt;
    const auto bits = static_cast<std::uint64_t>(value);
    // Two's complement by hand: "-5" becomes ~5+1, and "-0x8000000000000000" becomes the smallest
    // int64.
    return static_cast<std::int64_t>(negative ? ~bits + 1 : bits);
}

bool sameDouble(double a, double b)
{
    // Comparing bits makes +0.0 and −0.0 differ; any two NaNs count as equal whatever their
    // payload.
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// Checks the decimal reader's answer against the grammar and, where std::from_chars gives a
// value, against that value.
bool decimalAgrees(const std::string &text, const std::optional<double> &read)
{
    static const std::regex grammar(std::string("^") + kBlank +
                                    "([+-]?)(Infinity|NaN|(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)"
                                    "(?:[eE][+-]?[0-9]+)?)" +
                                    kBlank + "$");
    std::smatch match;
    // Text outside the grammar, such as "1e" or "inf", must be refused.
    if (!std::regex_match(text, match, grammar))
        return !read;
    if (!read)
        return false;
    const bool negative = match[1] == "-";
    const std::string body = match[2].str();
    double value = 0;
    if (body == "Infinity") {
        value = std::numeric_limits<double>::infinity();
    } else if (body == "NaN") {
        value = std::numeric_limits<double>::quiet_NaN();
    } else {
        const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
        if (end != body.data() + body.size())
            return false;
        if (error == std::errc::result_out_of_range) // too large: infinity; too small: tiny
            return std::isinf(*read) || std::fabs(*read) < std::numeric_limits<double>::min();
        if (error != std::errc())
            return false;
    }
    // The sign is applied after parsing, so "-0" must read as −0.0 bit for bit.
    return sameDouble(*read, negative ? -value : value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    // The string is built with its size, so embedded NUL bytes reach both readers.
    if (NumberReading::readWholeNumber(text) != referenceWhole(text))
        std::abort();
    if (!decimalAgrees(text, NumberReading::readDecimalNumber(text)))
        std::abort();
    return 0;
}
