#pragma once

#include <filesystem>
#include <iostream>

// Where ostrevan-cli talks and listens, and where it keeps the backups: the program's own
// streams, or a test's.
struct CliConsole
{
    std::ostream &out;     // what was asked for: lines, plan files, JSON objects
    std::ostream &errors;  // usage mistakes, the question, what went wrong
    std::istream &in;      // the answer to the question
    bool terminal = false; // standard input is a terminal: the question may be asked
    std::filesystem::path backupRoot;
};

// What the program ends with; scripts read it.
enum class CliStatus {
    Done = 0,          // every altimeter served and checked
    Failed = 1,        // at least one failed or was not checked, each named with its reason
    Usage = 2,         // a command line, plan file or answer the program does not take
    NoAltimeter = 3,   // no altimeter found, or none that answered
    Declined = 4,      // write: the question was answered no; nothing was written
    Interrupted = 130, // Ctrl+C or SIGTERM during a write, and no write failed (128 + SIGINT)
};
