#include "cli/escapingStream.h"

#include <cerrno>

namespace {

// Lowercase hexadecimal, most significant digit first and padded with zeros: hex(0x1b, 2) gives
// "1b".
std::string hex(unsigned value, int digits)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        text += kDigits[(value >> shift) & 0xF];
    return text;
}

} // namespace

bool EscapingBuffer::_put(const std::string &text)
{
    // Cleared first, so that an errno left by an earlier call is not taken for this write's.
    errno = 0;
    _target.write(text.data(), static_cast<std::streamsize>(text.size()));
    return _checked();
}

bool EscapingBuffer::_checked()
{
    if (_target)
        return true;
    // Only the first failure is kept; a failed target with no errno set reports EIO.
    if (_failure == 0)
        _failure = errno != 0 ? errno : EIO;
    return false;
}

bool EscapingBuffer::_take(unsigned char byte)
{
    if (_afterC2) {
        _afterC2 = false;
        if (byte >= 0x80 && byte <= 0x9F)
            return _put("\\u00" + hex(byte, 2));
        if (!_put("\xC2"))
            return false;
    }
    if (byte == 0xC2) {
        _afterC2 = true;
        return true;
    }
    if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F)
        return _put("\\u00" + hex(byte, 2));
    return _put(std::string(1, static_cast<char>(byte)));
}

EscapingBuffer::int_type EscapingBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    return _take(static_cast<unsigned char>(traits_type::to_char_type(c))) ? c : traits_type::eof();
}

std::streamsize EscapingBuffer::xsputn(const char *text, std::streamsize count)
{
    for (std::streamsize i = 0; i < count; ++i) {
        // The count of bytes taken before the failure, which makes the ostream fail.
        if (!_take(static_cast<unsigned char>(text[i])))
            return i;
    }
    return count;
}

int EscapingBuffer::sync()
{
    // A 0xC2 still held at a flush goes out raw, since no byte has come to pair with it.
    if (_afterC2) {
        _afterC2 = false;
        if (!_put("\xC2"))
            return -1;
    }
    errno = 0;
    _target.flush();
    return _checked() ? 0 : -1;
}
