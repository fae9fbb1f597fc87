#pragma once

#include <stdexcept>
#include <string>

// A failed serial-library call: the operating system's message and error code, and the port
// it happened on when there was one (empty while the ports are listed).
class SerialError : public std::runtime_error
{
public:
    SerialError(const std::string &message, int code, std::string portName = {})
        : std::runtime_error(message)
        , _code(code)
        , _portName(std::move(portName))
    {}

    int code() const { return _code; }
    const std::string &portName() const { return _portName; }

private:
    int _code;
    std::string _portName;
};
