#include "cli/interruption.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

std::atomic<bool> flag{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from a signal handler");

#if defined(__unix__)
struct sigaction previousInterrupt;
struct sigaction previousTerminate;

// The question may be on its way to its read: a signal that comes just before the read starts
// would not interrupt it, and the run would wait for an answer that never comes. So standard
// input becomes empty (/dev/null): the read, whenever it starts, ends at once. Only what is
// safe in a signal handler is called.
extern "C" void onSignal(int)
{
    const int saved = errno;
    flag.store(true);
    const int empty = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (empty >= 0) {
        ::dup2(empty, STDIN_FILENO);
        ::close(empty);
    }
    errno = saved;
}
#endif

} // namespace

namespace Interruption {

Scope::Scope()
{
#if defined(__unix__)
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART
    ::sigaction(SIGINT, &action, &previousInterrupt);
    ::sigaction(SIGTERM, &action, &previousTerminate);
#endif
}

Scope::~Scope()
{
#if defined(__unix__)
    ::sigaction(SIGINT, &previousInterrupt, nullptr);
    ::sigaction(SIGTERM, &previousTerminate, nullptr);
#endif
}

bool requested()
{
    return flag.load();
}

void request()
{
    flag.store(true);
}

void clear()
{
    flag.store(false);
}

} // namespace Interruption
