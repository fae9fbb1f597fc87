/*
 * Holds the help texts of ostrevan-cli and hands out the one for a command, translated, along with
 * the version line. Each text is a constant marked with OSTREVAN_TEXT_NOOP under the "CliHelp"
 * context. It is passed to CoreTexts::translate under the same context only when usage() is
 * called. The texts state options, ranges and statuses that this file does not check, so a change
 * to a command's behaviour means changing its text here too.
 */
#include "cli/cliHelp.h"

#include "buildSettings.h"
#include "providers/coreTexts.h"

namespace {

// Shown for Command::None and for any command value without a case in usage(). Its exit statuses
// mirror CliStatus: Done 0, Failed 1, Usage 2, NoAltimeter 3, Declined 4 and Interrupted 130. A
// change to that enum needs the same change in this text. The --demo limits it names are text
// only; nothing in this file applies them.
constexpr const char *kProgram = OSTREVAN_TEXT_NOOP(
    "CliHelp", "Usage: ostrevan-cli [--json] COMMAND [OPTIONS]\n"
               "Reads, writes, checks and backs up Ostrevan audible altimeters over USB, every\n"
               "altimeter of a hub at once.\n"
               "\n"
               "Commands:\n"
               "  list        every serial port, and what each altimeter answers\n"
               "  read        an altimeter's plan, as a plan file or on standard output\n"
               "  write       a plan file to one altimeter or to all, each backed up and checked\n"
               "  test-alarm  sounds a trial alarm on an altimeter\n"
               "  backups     the backups kept before each write, newest first\n"
               "  restore     writes an altimeter's newest backup (or a plan file) back to it\n"
               "\n"
               "Options:\n"
               "  --json      one JSON object per altimeter, one per line, in English\n"
               "  -q, --quiet only the result lines (write shows no previews; the question\n"
               "              still names each altimeter)\n"
               "  -v, --verbose  each step on standard error: the ports looked at, each\n"
               "              handshake and port lock, backup, write and read-back (not\n"
               "              with -q); standard output stays the same\n"
               "  --demo[=N]  N simulated altimeters (default 3, at most 20) in place of the\n"
               "              USB ports, to try every command without hardware; each run\n"
               "              starts from the same altimeters, and their backups go to a\n"
               "              folder of their own (backups-demo)\n"
               "  --help      this text; after a command, the command's own\n"
               "  -V, --version  the version\n"
               "Short options: -p --port, -s --serial, -n --dry-run, -y --yes, -h --help;\n"
               "\"--\" ends the options (a file name may then start with -).\n"
               "\n"
               "Exit status: 0 every altimeter served and checked (or already holding the\n"
               "plan), 1 at least one failed or was not checked (each is named with its\n"
               "reason), 2 a usage mistake (or several altimeters answering and none named),\n"
               "3 no altimeter found or none answered, 4 write's question answered no, 130\n"
               "write interrupted (Ctrl+C, SIGTERM) with no write failed: a write in flight\n"
               "finishes, none starts after, and each altimeter is named.\n");

// list's text. Like backups, it takes --serial repeatedly, while read and test-alarm take one
// altimeter. The manufacturer it names is the one chooseAltimeters matches through
// SerialPortProvider::kManufacturer, so the two should agree.
constexpr const char *kList = OSTREVAN_TEXT_NOOP(
    "CliHelp", "Usage: ostrevan-cli list [--serial N]... [--json]\n"
               "Every serial port with its USB manufacturer; each port of the altimeter's\n"
               "manufacturer (KYR7) is asked for its settings, all at once, and shows its\n"
               "serial number, firmware ID, jump count and number of alarms, or why it did\n"
               "not answer.\n"
               "  --serial N   only the altimeters of serial number N (repeatable)\n");

// read's text. The status 2 it promises when several altimeters answer is the Usage status that
// connectOneAltimeter returns with the list from whichAltimeter.
constexpr const char *kRead = OSTREVAN_TEXT_NOOP(
    "CliHelp", "Usage: ostrevan-cli read [--port PORT | --serial N] [-o FILE] [--json]\n"
               "The altimeter's plan (its three switches and its alarms), as a plan file\n"
               "(.altplan) written to FILE, or on standard output. With several altimeters\n"
               "plugged in, say which: without --port or --serial it refuses (status 2) and\n"
               "lists them.\n"
               "  -p, --port PORT   the altimeter on PORT (/dev/ttyACM0 or ttyACM0)\n"
               "  -s, --serial N    the altimeter of serial number N\n"
               "  -o, --output FILE the plan file to write (replaced whole, never in place, as\n"
               "                    the window's Save plan does: links followed, rights kept);\n"
               "                    - for standard output\n");

// write's text. Its choice of --port, a repeatable --serial or --all is the same wording as the
// write branch of whichAltimeter, so the two change together. The --force limits it states are not
// enforced in this file.
constexpr const char *kWrite = OSTREVAN_TEXT_NOOP(
    "CliHelp", "Usage: ostrevan-cli write FILE [--port PORT | --serial N... | --all] [--dry-run]\n"
               "                           [--yes] [--force] [--json]\n"
               "Writes the plan file FILE to the altimeter, or with --all to every altimeter,\n"
               "each on its own connection at the same time. For each: what the plan changes,\n"
               "a backup of what it holds, the write, and a read-back compared with what was\n"
               "sent. Each altimeter keeps its own serial number, firmware ID and jump count.\n"
               "Every port is locked before the first write: when another program holds one,\n"
               "nothing is written to any altimeter, and the run says who holds which port.\n"
               "  -p, --port PORT  the altimeter on PORT\n"
               "  -s, --serial N   the altimeter of serial number N (repeatable: each of them)\n"
               "  --all        every altimeter plugged in\n"
               "               Without any of these, the only altimeter that answers; with\n"
               "               several, nothing is written (status 2) and they are listed.\n"
               "  -n, --dry-run  shows what would change and writes nothing, backups neither\n"
               "  --force      writes values the window's alarm dialog refuses (an altitude\n"
               "               above 8000 m, a tone above 7, a duration of 0 or above 10 s);\n"
               "               without it such a plan is refused, with status 2\n"
               "  -y, --yes    writes without asking; needed when standard input is not a\n"
               "               terminal (on one, the program asks once before writing)\n");

// test-alarm's text. The tone, seconds and volume ranges are given here as text only; nothing in
// this file checks them.
constexpr const char *kTestAlarm = OSTREVAN_TEXT_NOOP(
    "CliHelp", "Usage: ostrevan-cli test-alarm --tone N --seconds S --volume V\n"
               "                               [--port PORT | --serial N] [--json]\n"
               "Sounds a trial alarm on the altimeter.\n"
               "  --tone N      the tone, 0 to 255 (the window offers 0 to 7)\n"
               "  --seconds S   how long, 0.001 to 65.535 seconds\n"
               "  --volume V    0 to 255\n"
               "  --port PORT   the altimeter on PORT\n"
               "  --serial N    the altimeter of serial number N\n"
               "                Without either, the only altimeter that answers; with several,\n"
               "                nothing is sent (status 2) and they are listed.\n");

// backups' text. The folder named here is only described; the folder the command actually reads is
// the console's backupRoot.
constexpr const char *kBackups = OSTREVAN_TEXT_NOOP(
    "CliHelp", "Usage: ostrevan-cli backups [--serial N]... [--json]\n"
               "The backups that the window and ostrevan-cli keep before each write, newest\n"
               "first, for every altimeter or for altimeter N (repeatable). They are in\n"
               "$XDG_DATA_HOME/Ostrevan Classic/backups/<serial>/ (~/.local/share unless\n"
               "XDG_DATA_HOME is set).\n");

// restore's text: --serial is required, and FILE takes the place of the newest backup.
constexpr const char *kRestore = OSTREVAN_TEXT_NOOP(
    "CliHelp", "Usage: ostrevan-cli restore --serial N [FILE] [--dry-run] [--yes] [--json]\n"
               "Writes back to altimeter N its newest backup, or the plan file FILE, as write\n"
               "does: the preview, the question, a backup of what it holds now, the write and\n"
               "the read-back. What an altimeter held goes back as it was, even values the\n"
               "window's alarm dialog refuses. See \"ostrevan-cli backups --serial N\" for its\n"
               "backups.\n"
               "  -s, --serial N  the altimeter to restore (needed)\n"
               "  -n, --dry-run   shows what would change and writes nothing\n"
               "  -y, --yes       writes without asking\n");

} // namespace

std::string CliHelp::usage(CliOptions::Command command)
{
    // The switch has no default case, so a compiler that warns on unhandled enum values flags a
    // new command that has no text here.
    switch (command) {
    case CliOptions::Command::List:
        // Translated at each call, so the text is in the language in effect at that moment.
        return CoreTexts::translate("CliHelp", kList);
    case CliOptions::Command::Read:
        return CoreTexts::translate("CliHelp", kRead);
    case CliOptions::Command::Write:
        return CoreTexts::translate("CliHelp", kWrite);
    case CliOptions::Command::TestAlarm:
        return CoreTexts::translate("CliHelp", kTestAlarm);
    case CliOptions::Command::Backups:
        return CoreTexts::translate("CliHelp", kBackups);
    case CliOptions::Command::Restore:
        return CoreTexts::translate("CliHelp", kRestore);
    case CliOptions::Command::None:
        // None breaks out of the switch to the program's text below.
        break;
    }
    return CoreTexts::translate("CliHelp", kProgram);
}

std::string CliHelp::version()
{
    // The version line ends with a newline, so callers can print it as it is.
    return std::string("ostrevan-cli ") + OstrevanBuild::kVersion + "\n";
}
