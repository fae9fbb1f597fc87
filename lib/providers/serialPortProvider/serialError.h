#pragma once

#include <stdexcept>
#include <string>

// A failed serial-library call: the operating system's message and error code.
class SerialError : public std::runtime_error
{
public:
    SerialError(const std::string &message, int code)
        : std::runtime_error(message)
        , _code(code)
    {}

    int code() const { return _code; }

private:
    int _code;
};
