// Any text through the dialog's two readers: no crash, and what the whole-number reader accepts
// in decimal form reads back the same from its own decimal rendering.
#include "widgets/alarmDetails/numberReading.h"

#include <cmath>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    if (const auto whole = NumberReading::readWholeNumber(text)) {
        if (NumberReading::readWholeNumber(std::to_string(*whole)) != whole)
            std::abort();
    }
    if (const auto decimal = NumberReading::readDecimalNumber(text)) {
        if (text.find_first_of("0123456789IN") == std::string::npos)
            std::abort(); // a number needs a digit or one of the two words
    }
    return 0;
}
