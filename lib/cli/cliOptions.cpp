/*
 * Turns the command line into a CliOptions in one pass, then checks the whole before returning it.
 * Parser walks the arguments with the cursor `_next`, which `_takeOption` also advances when an
 * option's value is the following argument. Each argument is a global flag, an option checked
 * against the command read so far, or a word (first the command, then a plan file). Because
 * allowed options depend on the command, a command's options count only after its name. Every
 * mistake throws CliUsageError, and parseCliOptions rethrows it with the command read before the
 * mistake, so the caller can point to that command's help.
 */
#include "cli/cliOptions.h"

#include "cli/demoHub.h"
#include "providers/alarmProvider/numberReading.h"
#include "providers/coreTexts.h"

#include <algorithm>
#include <map>

namespace {

using Command = CliOptions::Command;

// The names as typed; commandName searches this map by value, so each Command has one name here.
const std::map<std::string, Command> &commandsByName()
{
    static const std::map<std::string, Command> kCommands{
        {"list", Command::List},       {"read", Command::Read},
        {"write", Command::Write},     {"test-alarm", Command::TestAlarm},
        {"backups", Command::Backups}, {"restore", Command::Restore}};
    return kCommands;
}

// Which options each command takes (those that every command takes are not listed).
const std::map<Command, std::vector<std::string>> &optionsByCommand()
{
    // Looked up with at(), so every Command, None included, needs an entry. None allows nothing,
    // so "--port x list" fails as an unknown option because the command has not been read yet. The
    // global flags (--help, --json, --demo and the like) are taken in _take before this list is
    // consulted.
    static const std::map<Command, std::vector<std::string>> kOptions{
        {Command::None, {}},
        {Command::List, {"--serial"}},
        {Command::Read, {"--port", "--serial", "-o", "--output"}},
        {Command::Write, {"--port", "--serial", "--all", "--dry-run", "--yes", "--force"}},
        {Command::TestAlarm, {"--port", "--serial", "--tone", "--seconds", "--volume"}},
        {Command::Backups, {"--serial"}},
        {Command::Restore, {"--serial", "--dry-run", "--yes"}}};
    return kOptions;
}

// These options take "=VALUE" or else the next argument; every other option refuses a value.
bool takesValue(const std::string &option)
{
    return option == "--port" || option == "-o" || option == "--output" || option == "--tone" ||
           option == "--seconds" || option == "--volume" || option == "--serial";
}

// Unreadable text and a number outside the closed range least..most give the same message; "--tone
// 300" fails with "from 0 to 255".
int wholeNumber(const std::string &option, const std::string &text, int least, int most)
{
    const auto value = NumberReading::readWholeNumber(text);
    if (!value || *value < least || *value > most)
        throw CliUsageError(
            CoreTexts::fill(OSTREVAN_TEXT("CliOptions", "%1 takes a whole number from %2 to %3, "
                                                        "not \"%4\""),
                            {option, std::to_string(least), std::to_string(most), text}));
    return static_cast<int>(*value);
}

// Seconds become whole milliseconds, rounded half away from zero: "1.5" gives 1500, "0.0004"
// rounds to 0 and is refused, and "65.5355" rounds to 65536 and is refused.
int durationMsOf(const std::string &text)
{
    const auto seconds = NumberReading::readDecimalNumber(text);
    // -1 for unreadable text lets one test below refuse both cases.
    const double ms = seconds ? NumberReading::roundHalfAwayFromZero(*seconds * 1000.0) : -1;
    // Written negated, so a NaN would also fail the range test.
    if (!seconds || !(ms >= 1 && ms <= 0xFFFF))
        throw CliUsageError(CoreTexts::fill(
            OSTREVAN_TEXT("CliOptions",
                          "--seconds takes a number of seconds from 0.001 to 65.535, not \"%1\""),
            {text}));
    return static_cast<int>(ms);
}

// The short options stand for their long ones: -y --yes, -n --dry-run, -p --port, -s --serial
// (-o stays itself).
std::string longForm(const std::string &option)
{
    // The whole argument is looked up, so only an exact "-y", "-n", "-p" or "-s" is mapped.
    static const std::map<std::string, std::string> kLong{
        {"-y", "--yes"}, {"-n", "--dry-run"}, {"-p", "--port"}, {"-s", "--serial"}};
    const auto found = kLong.find(option);
    return found == kLong.end() ? option : found->second;
}

// Keeps a reference to the argument list, which must outlive it.
class Parser
{
public:
    explicit Parser(const std::vector<std::string> &arguments)
        : _arguments(arguments)
    {}

    CliOptions parse()
    {
        for (_next = 0; _next < _arguments.size();) {
            // `_next` is already past this argument, so _takeOption finds the option's value at
            // `_next`.
            const std::string &argument = _arguments[_next++];
            if (_wordsOnly)
                _takeWord(argument);
            else if (argument == "--")
                _wordsOnly = true; // a file's name may start with "-"
            else
                _take(argument);
        }
        // Runs only after every argument is read, so --help anywhere on the line counts.
        _checkWhole();
        return _options;
    }

    // The command, once one is read: a usage mistake points to its own help.
    Command command() const { return _options.command; }

private:
    // Global flags are taken in any position, before or after the command. A lone "-" is a word (a
    // file name for standard input or output).
    void _take(const std::string &argument)
    {
        if (argument == "--help" || argument == "-h")
            _options.help = true;
        else if (argument == "--version" || argument == "-V")
            _options.version = true;
        else if (argument == "--json")
            _options.json = true;
        else if (argument == "--quiet" || argument == "-q")
            _options.quiet = true;
        else if (argument == "--verbose" || argument == "-v")
            _options.verbose = true;
        else if (argument == "--demo")
            _options.demo = DemoHub::kDefaultCount;
        else if (argument.rfind("--demo=", 0) == 0)
            _options.demo = wholeNumber("--demo", argument.substr(7), 1, DemoHub::kMaxCount);
        else if (!argument.empty() && argument[0] == '-' && argument != "-")
            _takeOption(argument);
        else
            _takeWord(argument);
    }

    // The first word is the command; write and restore then take one more word as the plan file,
    // and any further word throws.
    void _takeWord(const std::string &word)
    {
        if (_options.command == Command::None) {
            const auto found = commandsByName().find(word);
            if (found == commandsByName().end())
                throw CliUsageError(
                    CoreTexts::fill(OSTREVAN_TEXT("CliOptions", "there is no command \"%1\" "
                                                                "(list, read, write, test-alarm, "
                                                                "backups, restore)"),
                                    {word}));
            _options.command = found->second;
        } else if ((_options.command == Command::Write || _options.command == Command::Restore) &&
                   _options.planFile.empty()) {
            _options.planFile = word;
        } else {
            throw CliUsageError(CoreTexts::fill(OSTREVAN_TEXT("CliOptions", "%1 takes no \"%2\""),
                                                {commandName(_options.command), word}));
        }
    }

    // Short forms are mapped first, then "--option=value" is split at the first '='. Only the name
    // before '=' is checked against the command.
    void _takeOption(const std::string &given)
    {
        const std::string written = longForm(given);
        std::string option = written;
        std::optional<std::string> value;
        if (const auto equals = written.find('='); equals != std::string::npos) {
            option = written.substr(0, equals);
            value = written.substr(equals + 1);
        }
        // at() cannot miss: every Command is a key of optionsByCommand.
        const auto &allowed = optionsByCommand().at(_options.command);
        if (std::find(allowed.begin(), allowed.end(), option) == allowed.end())
            throw CliUsageError(
                _options.command == Command::None
                    ? CoreTexts::fill(OSTREVAN_TEXT("CliOptions", "unknown option %1"), {option})
                    : CoreTexts::fill(OSTREVAN_TEXT("CliOptions", "%1 takes no option %2"),
                                      {commandName(_options.command), option}));
        if (takesValue(option) && !value) {
            // An option that needs a value as the last argument has nothing to take.
            if (_next >= _arguments.size())
                throw CliUsageError(
                    CoreTexts::fill(OSTREVAN_TEXT("CliOptions", "%1 needs a value"), {option}));
            // The next argument is taken as it is, even when it starts with "-": "--port --yes"
            // sets the port to "--yes".
            value = _arguments[_next++];
        }
        // A flag given "=value", such as "--yes=1", is refused.
        if (!takesValue(option) && value)
            throw CliUsageError(
                CoreTexts::fill(OSTREVAN_TEXT("CliOptions", "%1 takes no value"), {option}));
        // Flags get an empty value, which _set ignores.
        _set(option, value.value_or(""));
    }

    // A repeated option overwrites the earlier one ("--port a --port b" keeps b), except --serial,
    // which appends.
    void _set(const std::string &option, const std::string &value)
    {
        if (option == "--port")
            _options.port = value;
        else if (option == "-o" || option == "--output")
            _options.outputFile = value;
        else if (option == "--all")
            _options.all = true;
        else if (option == "--dry-run")
            _options.dryRun = true;
        else if (option == "--yes")
            _options.yes = true;
        else if (option == "--force")
            _options.force = true;
        else if (option == "--tone")
            _options.tone = wholeNumber(option, value, 0, 255);
        else if (option == "--volume")
            _options.volume = wholeNumber(option, value, 0, 255);
        else if (option == "--seconds")
            _options.durationMs = durationMsOf(value);
        else if (option == "--serial")
            _options.serialNumbers.push_back(wholeNumber(option, value, 0, 0xFFFF));
    }

    // Checks that depend on several arguments; their order decides which message the user sees
    // when more than one applies.
    void _checkWhole() const
    {
        // --help and --version skip every check, so "ostrevan-cli --help" needs no command.
        if (_options.help || _options.version)
            return;
        if (_options.command == Command::None)
            throw CliUsageError(OSTREVAN_TEXT(
                "CliOptions",
                "a command is needed (list, read, write, test-alarm, backups, restore)"));
        if (_options.quiet && _options.verbose)
            throw CliUsageError(
                OSTREVAN_TEXT("CliOptions", "--quiet and --verbose do not go together: give one"));
        if (_options.command == Command::Write && _options.planFile.empty())
            throw CliUsageError(OSTREVAN_TEXT("CliOptions", "write needs a plan file"));
        if (_options.command == Command::Restore && _options.serialNumbers.size() != 1)
            throw CliUsageError(OSTREVAN_TEXT(
                "CliOptions", "restore needs one --serial N: the altimeter to restore"));
        // Counts the distinct ways of picking altimeters: "write --all --serial 5" makes 2 and is
        // refused.
        const int picks = (_options.all ? 1 : 0) + (_options.port ? 1 : 0) +
                          (_options.serialNumbers.empty() ? 0 : 1);
        if (picks > 1 && _options.command != Command::Backups)
            throw CliUsageError(CoreTexts::fill(
                _options.command == Command::Write
                    ? OSTREVAN_TEXT("CliOptions", "%1 takes one of --port, --serial and --all")
                    : OSTREVAN_TEXT("CliOptions", "%1 takes --port or --serial, not both"),
                {commandName(_options.command)}));
        if ((_options.command == Command::Read || _options.command == Command::TestAlarm) &&
            _options.serialNumbers.size() > 1)
            throw CliUsageError(CoreTexts::fill(
                OSTREVAN_TEXT("CliOptions", "%1 serves one altimeter: one --serial"),
                {commandName(_options.command)}));
        // -1, the default, means "not given"; every accepted value is 0 or above (1 or above for
        // the duration).
        if (_options.command == Command::TestAlarm &&
            (_options.tone < 0 || _options.durationMs < 0 || _options.volume < 0))
            throw CliUsageError(
                OSTREVAN_TEXT("CliOptions", "test-alarm needs --tone, --seconds and --volume"));
        // "--port=" gives an empty name, which is refused here.
        if (_options.port && _options.port->empty())
            throw CliUsageError(OSTREVAN_TEXT("CliOptions", "--port needs a port's name"));
    }

    const std::vector<std::string> &_arguments;
    std::size_t _next = 0;
    bool _wordsOnly = false; // after "--"
    CliOptions _options;
};

} // namespace

// The parser sits outside the try so that command() is still reachable in the catch.
CliOptions parseCliOptions(const std::vector<std::string> &arguments)
{
    Parser parser(arguments);
    try {
        return parser.parse();
    } catch (const CliUsageError &error) {
        // Errors thrown inside the parser carry None; this rethrow adds the command read before
        // the mistake.
        throw CliUsageError(error.what(), parser.command());
    }
}

// A linear search of commandsByName; None has no entry and gives the empty string.
std::string commandName(Command command)
{
    for (const auto &[name, each] : commandsByName()) {
        if (each == command)
            return name;
    }
    return {};
}
