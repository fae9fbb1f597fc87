/*
 * Implements the connection's transitions over one kind, port, held image and window serial
 * number. _next is the one step that changes kind, port and image together and counts a
 * generation.
 */
#include "providers/serialPortProvider/connectionState.h"

int ConnectionState::serialNumberOf(const ByteString &image)
{
    // Big-endian from the first two bytes: an image starting 0x01 0x2C gives 1*256+44 = 300, and
    // an image under two bytes gives -1.
    return image.size() < 2 ? -1 : image[0] * 256 + image[1];
}

int ConnectionState::heldSerialNumber() const
{
    return holdsPort() ? serialNumberOf(_heldImage) : -1;
}

void ConnectionState::_next(Kind kind, std::string port, ByteString image)
{
    _kind = kind;
    _portName = std::move(port);
    _heldImage = std::move(image);
    ++_generation;
}

bool ConnectionState::connect(const std::string &port, const ByteString &image)
{
    if (serialNumberOf(image) < 0)
        return false;
    _windowSerialNumber = serialNumberOf(image);
    _next(Kind::Holding, port, image);
    return true;
}

bool ConnectionState::lose()
{
    if (!holdsPort())
        return false;
    _next(Kind::Away, {}, {});
    return true;
}

bool ConnectionState::find(const std::string &port, const ByteString &image)
{
    // `same` is taken before anything changes; find never updates _windowSerialNumber, so finding
    // another altimeter while away keeps the window's one.
    const bool same = serialNumberOf(image) == _windowSerialNumber;
    if (serialNumberOf(image) < 0 ||
        !(_kind == Kind::Away || (_kind == Kind::HoldingOther && same)))
        return false;
    _next(same ? Kind::Holding : Kind::HoldingOther, port, image);
    return true;
}

bool ConnectionState::settle()
{
    if (_kind != Kind::HoldingOther)
        return false;
    _windowSerialNumber = heldSerialNumber();
    _next(Kind::Holding, _portName, _heldImage);
    return true;
}

bool ConnectionState::reread(const ByteString &image)
{
    if (!holdsPort() || serialNumberOf(image) != heldSerialNumber())
        return false;
    // The image is set here directly, not through _next, so the generation does not move.
    _heldImage = image;
    return true;
}

void ConnectionState::disconnect()
{
    if (_kind == Kind::NotConnected)
        return;
    _next(Kind::NotConnected, {}, {});
}
