#pragma once

// Ctrl+C (SIGINT) and SIGTERM during a write are asked for, not obeyed at once: a write in
// flight finishes (it lasts under half a second), none starts after, and the run then reports
// every altimeter. Only write takes them so; the other commands end at once, as by default.
namespace Interruption {

// For as long as it lives, SIGINT and SIGTERM set the flag (the handlers before are put back
// after). System calls they interrupt are not restarted, and standard input is emptied: a
// question waiting for its answer ends, as one answered no.
class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
};

bool requested();
// What the handlers do; a test asks for it itself.
void request();
// The flag down again, for a new run in the same process.
void clear();

} // namespace Interruption
