#pragma once

#include <ostream>
#include <streambuf>
#include <string>

// What the program writes for a terminal, with the control characters that a device or a file
// may have put into it shown escaped: a manufacturer string, a reason, a file's name that starts
// with the sequence that clears the screen prints as "\u001b[2J". Line ends and tabs pass. The
// C0 controls, DEL and the C1 controls in UTF-8 (U+0080 to U+009F) print as JSON writes them,
// "\u009b": a JSON text stays the same JSON (its encoder escapes the C0 controls itself, and
// leaves DEL and C1 raw). Every byte goes on to `target` as it comes; a failed write there makes
// this stream fail too.
class EscapingBuffer : public std::streambuf
{
public:
    explicit EscapingBuffer(std::ostream &target)
        : _target(target)
    {}

    // The system's error code of the first write to `target` that failed; 0 while none has.
    int failure() const { return _failure; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *text, std::streamsize count) override;
    int sync() override;

private:
    bool _put(const std::string &text);
    bool _checked();
    bool _take(unsigned char byte);

    std::ostream &_target;
    bool _afterC2 = false; // the last byte was 0xC2, held until the next one tells
    int _failure = 0;
};

class EscapingStream : public std::ostream
{
public:
    explicit EscapingStream(std::ostream &target)
        : std::ostream(nullptr)
        , _buffer(target)
    {
        rdbuf(&_buffer);
    }

    int failure() const { return _buffer.failure(); }

private:
    EscapingBuffer _buffer;
};
