// Times a program's start as a user waits for it, from outside: from the moment it is spawned
// until the X server reports its window mapped.
//   spawn-to-map PROGRAM [ARGUMENTS...]
// Watches the root window of $DISPLAY for MapNotify (SubstructureNotify), spawns the program with
// this environment and, at the first top-level window mapped, prints
//   map_ns=<nanoseconds from the spawn> spawned_at_ns=<CLOCK_MONOTONIC at the spawn>
// then kills the program and waits until the server has destroyed that window, so that the next
// start finds the server idle. Exits 1 if the program ends, or maps nothing within 30 s.
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int kPatienceMs = 30000;

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "spawn-to-map: %s\n", what);
    std::exit(1);
}

struct EventFree
{
    void operator()(xcb_generic_event_t *event) const { std::free(event); }
};
using Event = std::unique_ptr<xcb_generic_event_t, EventFree>;

// Asks for the root window's SubstructureNotify and waits until the server has taken it.
void watchRoot(xcb_connection_t *x, xcb_window_t root)
{
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

// The next event, or null when the program ended (its pidfd became readable) or time ran out.
Event nextEvent(xcb_connection_t *x, int programFd, long long deadlineNs)
{
    for (;;) {
        if (Event event{xcb_poll_for_event(x)})
            return event;
        if (xcb_connection_has_error(x))
            fail("lost the X connection");
        pollfd fds[2] = {{xcb_get_file_descriptor(x), POLLIN, 0}, {programFd, POLLIN, 0}};
        const long long leftMs = (deadlineNs - nowNs()) / 1000000;
        if (leftMs <= 0)
            return nullptr;
        if (poll(fds, programFd < 0 ? 1 : 2, static_cast<int>(leftMs)) < 0 && errno != EINTR)
            fail("poll failed");
        if (programFd >= 0 && (fds[1].revents & POLLIN))
            return nullptr;
    }
}

int eventType(const Event &event)
{
    return event->response_type & 0x7f;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        fail("usage: spawn-to-map PROGRAM [ARGUMENTS...]");
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (const int error = xcb_connection_has_error(x)) {
        std::fprintf(stderr, "spawn-to-map: cannot open the display %s (xcb error %d, %s)\n",
                     std::getenv("DISPLAY"), error, std::strerror(errno));
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    watchRoot(x, root);

    pid_t program = 0;
    const long long spawnedNs = nowNs();
    if (posix_spawn(&program, argv[1], nullptr, nullptr, argv + 1, environ) != 0)
        fail("cannot spawn the program");
    const int programFd = static_cast<int>(syscall(SYS_pidfd_open, program, 0));

    xcb_window_t mapped = XCB_NONE;
    long long mappedNs = 0;
    while (mapped == XCB_NONE) {
        const Event event = nextEvent(x, programFd, spawnedNs + kPatienceMs * 1000000LL);
        if (!event)
            fail("the program ended, or mapped no window in time");
        if (eventType(event) != XCB_MAP_NOTIFY)
            continue;
        const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
        if (map->event == root && !map->override_redirect) {
            mappedNs = nowNs();
            mapped = map->window;
        }
    }
    std::printf("map_ns=%lld spawned_at_ns=%lld\n", mappedNs - spawnedNs, spawnedNs);
    std::fflush(stdout);

    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    for (;;) {
        const Event event = nextEvent(x, -1, nowNs() + kPatienceMs * 1000000LL);
        if (!event)
            fail("the window was not destroyed");
        if (eventType(event) == XCB_DESTROY_NOTIFY &&
            reinterpret_cast<const xcb_destroy_notify_event_t *>(event.get())->window == mapped)
            break;
    }
    xcb_disconnect(x);
    return 0;
}
