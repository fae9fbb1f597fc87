#pragma once

#include "providers/serialPortProvider/serialLibrary.h"

#include <optional>
#include <string>
#include <vector>

// The serial ports as the library lists them, each with its USB manufacturer; a listing opens
// no port. A failed listing throws SerialError with the system's reason.
struct ListedPort
{
    std::string name;                        // as the library names it: /dev/ttyACM0
    std::optional<std::string> manufacturer; // none: no USB manufacturer string

    // The altimeter's manufacturer string, exactly.
    bool isAltimeter() const;
};

std::vector<ListedPort> surveyPorts(SerialLibrary &library);

// The listed port that `given` names: the same name, or the same last part (ttyACM0 for
// /dev/ttyACM0); none when no listed port has that name.
std::optional<ListedPort> findPort(const std::vector<ListedPort> &ports, const std::string &given);
