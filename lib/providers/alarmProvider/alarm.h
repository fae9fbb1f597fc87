#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// One altitude alarm, a value record: an edit makes a new Alarm. The fields are wider than the
// settings image; encoding keeps their low 16 (altitude, duration) or 8 (tone, volume) bits.
struct Alarm
{
    int altitude = 0; // metres
    int tone = 0;     // tone number; the dialog offers 0 to 7
    int volume = 0;   // 0 to 255
    int duration = 0; // milliseconds

    friend bool operator==(const Alarm &, const Alarm &) = default;
};

using AlarmList = std::vector<Alarm>;

// The decoded settings image, a value record replaced whole on every change. `alarms` is the
// very list the store holds, shared, not a copy.
struct DeviceSettings
{
    int serialNumber = 0; // 16 bits
    std::array<std::uint8_t, 4> firmwareId{};
    bool metricUnits = false;
    bool climbBeeps = false;
    bool hardDeckSpeedHigh = false;
    int jumpCount = 0; // 16 bits
    std::shared_ptr<AlarmList> alarms;
};
