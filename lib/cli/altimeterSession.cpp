/*
 * Runs one altimeter's connection. Each session builds its own model registry with its own log and
 * error streams, and reaches the store and the serial connection through it. connect() does the
 * handshake, keeps the settings or the reason it failed, and reports the step through CliSteps.
 * close() disposes the registry's models, and the destructor calls it too. formatFirmwareId and
 * describeAltimeter turn settings into printed text.
 */
#include "cli/altimeterSession.h"

#include "cli/cliSteps.h"

#include "providers/alarmProvider/alarmProvider.h"
#include "providers/coreTexts.h"
#include "providers/models.h"
#include "providers/serialPortProvider/serialError.h"
#include "providers/serialPortProvider/serialPortProvider.h"

#include <cerrno>

// _log and _errors are declared before _registry, so they are built before makeModels is given
// them.
AltimeterSession::AltimeterSession(std::shared_ptr<SerialLibrary> library, std::string portName)
    : _portName(std::move(portName))
    , _registry(makeModels(std::move(library), _log, _errors))
{}

AltimeterSession::~AltimeterSession()
{
    close();
}

AlarmProvider &AltimeterSession::store()
{
    return _registry->lookup<AlarmProvider>();
}

SerialPortProvider &AltimeterSession::connection()
{
    return _registry->lookup<SerialPortProvider>();
}

bool AltimeterSession::connect()
{
    // The handshake runs first, so the step reported sees either the device it set or the failure
    // it left.
    const bool answered = _handshake();
    CliSteps::handshake(_portName, _device, _failure);
    return answered;
}

bool AltimeterSession::_handshake()
{
    try {
        if (connection().connectToPort(_portName, *_registry)) {
            // The settings are copied out of the store, so device() still holds them after close()
            // disposes the models.
            _device = store().deviceSettings();
            return true;
        }
        // A reply that came, with a wrong tag, is in the store; none came otherwise.
        _failure = _registry->isMade<AlarmProvider>() && store().receivedMessage()
                       ? OSTREVAN_TEXT("AltimeterSession", "its reply's tag is wrong (not this "
                                                           "program's altimeter, or another key)")
                       : CoreTexts::fill(OSTREVAN_TEXT("AltimeterSession",
                                                       "no settings in its reply within %1 ms"),
                                         {std::to_string(SerialPortProvider::kReplyTimeoutMs)});
    } catch (const SerialError &error) {
        _failure = error.what();
        // Only EBUSY sets the flag: another holder of the port's lock. Other error codes just
        // leave their text.
        _heldElsewhere = error.code() == EBUSY;
    }
    return false;
}

void AltimeterSession::close()
{
    _registry->disposeAll();
}

std::string formatFirmwareId(const std::array<std::uint8_t, 4> &bytes)
{
    // Each byte gives two uppercase hex digits, high nibble first: {0x01, 0xAB, 0x00, 0xFF} gives
    // "01AB00FF".
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

std::string describeAltimeter(const DeviceSettings &device)
{
    // The jump count picks the singular or plural text and fills %n; %1 and %2 take the serial
    // number and firmware ID.
    return CoreTexts::fill(
        OSTREVAN_COUNTED("AltimeterSession", "altimeter %1, firmware %2, %n jumps",
                         "altimeter %1, firmware %2, %n jump", device.jumpCount),
        {std::to_string(device.serialNumber), formatFirmwareId(device.firmwareId)});
}
