/*
 * Watches the device folder through a non-blocking inotify descriptor and turns its records into
 * Appeared, Went and Changed events for names that may be serial ports. The constructor either
 * leaves a usable descriptor or sets _whyNot and leaves it at -1. take drains what is queued, and
 * closes the descriptor once the folder itself stops being watched, so later takes return nothing.
 */
#include "providers/serialPortProvider/portEvents.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__linux__)
#include <sys/inotify.h>
#include <unistd.h>
#endif

PortEvents::PortEvents(std::string folder)
    : _folder(std::move(folder))
{
#if defined(__linux__)
    // IN_NONBLOCK lets take read until the queue is empty without waiting; IN_CLOEXEC keeps the
    // descriptor from passing to child programs.
    _fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (_fd < 0) {
        _whyNot = std::string("inotify: ") + std::strerror(errno);
        return;
    }
    // IN_ATTRIB: udev's mode, group and access list (an extended attribute) on a new node.
    const std::uint32_t mask = IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM |
                               IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    if (::inotify_add_watch(_fd, _folder.c_str(), mask) < 0) {
        _whyNot = "inotify on " + _folder + ": " + std::strerror(errno);
        ::close(_fd);
        // Reset to -1 so that fd() reports no events, and take and the destructor leave the closed
        // descriptor alone.
        _fd = -1;
    }
#else
    _whyNot = "no port events on this system";
#endif
}

PortEvents::~PortEvents()
{
#if defined(__linux__)
    if (_fd >= 0)
        ::close(_fd);
#endif
}

bool PortEvents::mayBePort(const std::string &name)
{
    return name.starts_with("tty") || name.starts_with("rfcomm");
}

std::vector<PortEvents::Event> PortEvents::take()
{
    std::vector<Event> events;
#if defined(__linux__)
    if (_fd < 0)
        return events;
    alignas(inotify_event) char buffer[4096];
    // Reads until a read returns nothing or fails (EAGAIN once drained, the descriptor being
    // non-blocking), since one buffer may not hold every queued record.
    for (;;) {
        const ssize_t count = ::read(_fd, buffer, sizeof buffer);
        if (count <= 0)
            break;
        for (ssize_t at = 0; at < count;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // Records vary in length: a fixed header, then len bytes of padded name, so the next
            // record starts past both.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if ((event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) != 0) {
                // The folder itself went (a mount over it): nothing more will come.
                _whyNot = _folder + " is no longer watched";
                ::close(_fd);
                _fd = -1;
                return events;
            }
            if ((event->mask & IN_Q_OVERFLOW) != 0) {
                // Some were lost: a change of every port that may be there.
                events.push_back({Event::Kind::Changed, {}});
                continue;
            }
            if (event->len == 0 || (event->mask & IN_ISDIR) != 0)
                continue;
            const std::string name(event->name);
            if (!mayBePort(name))
                continue;
            Event::Kind kind = Event::Kind::Changed;
            if ((event->mask & (IN_CREATE | IN_MOVED_TO)) != 0)
                kind = Event::Kind::Appeared;
            else if ((event->mask & (IN_DELETE | IN_MOVED_FROM)) != 0)
                kind = Event::Kind::Went;
            events.push_back({kind, _folder + "/" + name});
        }
    }
#endif
    return events;
}
