/*
 * Wraps another SerialLibrary so its calls run one at a time under one mutex, and keeps the last
 * error per thread. Calls with an int result go through _failing, which on a negative result reads
 * the inner library's code and message while still holding the lock, so another thread's call
 * cannot overwrite them first. lastErrorCode and lastErrorMessage answer from that per-thread copy
 * and never reach the inner library. The rest go through _locked.
 */
#include "demo/serializedSerialLibrary.h"

#include <cstring>

SerializedSerialLibrary::SerializedSerialLibrary(std::shared_ptr<SerialLibrary> inner)
    : _inner(std::move(inner))
{}

template<class Call> auto SerializedSerialLibrary::_locked(Call call)
{
    const std::lock_guard lock(_mutex);
    // The lock is held through the whole inner call, blocking reads and writes included, so one
    // slow call holds up every other thread.
    return call();
}

template<class Call> int SerializedSerialLibrary::_failing(Call call)
{
    const std::lock_guard lock(_mutex);
    const int result = call();
    // Success leaves the thread's last error as it was.
    if (result < 0) {
        LastError &error = _lastErrors[std::this_thread::get_id()];
        error.code = _inner->lastErrorCode();
        char *message = _inner->lastErrorMessage();
        // A null message is kept as empty text; the inner buffer is given back at once and only
        // the copy stays.
        error.message = message ? message : "";
        _inner->freeErrorMessage(message);
    }
    return result;
}

int SerializedSerialLibrary::listPorts(sp_port ***list)
{
    return _failing([&] { return _inner->listPorts(list); });
}

const char *SerializedSerialLibrary::portName(const sp_port *port)
{
    return _locked([&] { return _inner->portName(port); });
}

int SerializedSerialLibrary::portByName(const char *name, sp_port **port)
{
    return _failing([&] { return _inner->portByName(name, port); });
}

const char *SerializedSerialLibrary::usbManufacturer(const sp_port *port)
{
    return _locked([&] { return _inner->usbManufacturer(port); });
}

int SerializedSerialLibrary::open(sp_port *port, int mode)
{
    return _failing([&] { return _inner->open(port, mode); });
}

int SerializedSerialLibrary::portHandle(const sp_port *port, void *handle)
{
    return _failing([&] { return _inner->portHandle(port, handle); });
}

int SerializedSerialLibrary::newConfig(sp_port_config **config)
{
    return _failing([&] { return _inner->newConfig(config); });
}

int SerializedSerialLibrary::getConfig(sp_port *port, sp_port_config *config)
{
    return _failing([&] { return _inner->getConfig(port, config); });
}

int SerializedSerialLibrary::setConfigBaudrate(sp_port_config *config, int baudrate)
{
    return _failing([&] { return _inner->setConfigBaudrate(config, baudrate); });
}

int SerializedSerialLibrary::setConfigBits(sp_port_config *config, int bits)
{
    return _failing([&] { return _inner->setConfigBits(config, bits); });
}

int SerializedSerialLibrary::setConfigStopbits(sp_port_config *config, int stopbits)
{
    return _failing([&] { return _inner->setConfigStopbits(config, stopbits); });
}

int SerializedSerialLibrary::setConfigXonXoff(sp_port_config *config, int xonXoff)
{
    return _failing([&] { return _inner->setConfigXonXoff(config, xonXoff); });
}

int SerializedSerialLibrary::setConfig(sp_port *port, const sp_port_config *config)
{
    return _failing([&] { return _inner->setConfig(port, config); });
}

int SerializedSerialLibrary::nonblockingWrite(sp_port *port, const void *bytes, std::size_t count)
{
    return _failing([&] { return _inner->nonblockingWrite(port, bytes, count); });
}

int SerializedSerialLibrary::blockingRead(sp_port *port, void *buffer, std::size_t count,
                                          unsigned int timeoutMs)
{
    return _failing([&] { return _inner->blockingRead(port, buffer, count, timeoutMs); });
}

int SerializedSerialLibrary::blockingWrite(sp_port *port, const void *bytes, std::size_t count,
                                           unsigned int timeoutMs)
{
    return _failing([&] { return _inner->blockingWrite(port, bytes, count, timeoutMs); });
}

int SerializedSerialLibrary::flush(sp_port *port, int buffers)
{
    return _failing([&] { return _inner->flush(port, buffers); });
}

int SerializedSerialLibrary::close(sp_port *port)
{
    return _failing([&] { return _inner->close(port); });
}

int SerializedSerialLibrary::lastErrorCode()
{
    const std::lock_guard lock(_mutex);
    // A thread that has never failed gets a new default entry here.
    return _lastErrors[std::this_thread::get_id()].code;
}

char *SerializedSerialLibrary::lastErrorMessage()
{
    const std::lock_guard lock(_mutex);
    const std::string &text = _lastErrors[std::this_thread::get_id()].message;
    // Each call makes its own copy, owned in _messages until freed, so threads never share a
    // buffer.
    auto message = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(message.get(), text.c_str(), text.size() + 1);
    char *handedOut = message.get();
    _messages[handedOut] = std::move(message);
    return handedOut;
}

void SerializedSerialLibrary::freeErrorMessage(char *message)
{
    const std::lock_guard lock(_mutex);
    // Erasing a pointer not in _messages does nothing.
    _messages.erase(message);
}

void SerializedSerialLibrary::freePort(sp_port *port)
{
    // Frees have no result to check, so they take only the lock.
    _locked([&] { _inner->freePort(port); });
}

void SerializedSerialLibrary::freeConfig(sp_port_config *config)
{
    _locked([&] { _inner->freeConfig(config); });
}

void SerializedSerialLibrary::freePortList(sp_port **list)
{
    _locked([&] { _inner->freePortList(list); });
}
