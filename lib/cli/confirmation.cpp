/*
 * Decides whether a write goes on. --yes answers at once, and without a terminal nobody can
 * answer. Otherwise the question goes on the error stream and one line is read from input.
 */
#include "cli/confirmation.h"

#include <algorithm>
#include <cctype>

namespace {

std::string trimmedLower(std::string text)
{
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

Confirmation confirm(CliConsole &console, bool yes, const std::string &question)
{
    if (yes)
        return Confirmation::Given;
    if (!console.terminal)
        return Confirmation::NeedsYes;
    console.errors << question << std::flush;
    std::string answer;
    // End of input or a failed read counts as no, as when an interrupt has emptied standard input;
    // the newline keeps the next message off the question's line.
    if (!std::getline(console.in, answer)) {
        console.errors << "\n";
        return Confirmation::Refused;
    }
    // " YES\n" trims and lowers to "yes", which is a yes; "yep" or an empty line is a no.
    answer = trimmedLower(answer);
    return answer == "y" || answer == "yes" ? Confirmation::Given : Confirmation::Refused;
}
