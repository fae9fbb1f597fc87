/* Preloaded into processes that talk to a simulated device over a pseudo-terminal. A pty has
 * no modem-control lines, so TIOCMGET/TIOCMSET/TIOCMBIS/TIOCMBIC fail with ENOTTY there; this
 * answers them from a per-process word instead. Every other call goes through unchanged. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdarg.h>
#include <sys/ioctl.h>

static int modemLines = TIOCM_DTR | TIOCM_RTS | TIOCM_CTS | TIOCM_DSR | TIOCM_CD;

typedef int (*IoctlFunction)(int, unsigned long, ...);

int ioctl(int fd, unsigned long request, ...)
{
    static IoctlFunction realIoctl;
    va_list arguments;
    va_start(arguments, request);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    if (!realIoctl)
        realIoctl = (IoctlFunction)dlsym(RTLD_NEXT, "ioctl");
    const int result = realIoctl(fd, request, argument);
    if (result != -1 || errno != ENOTTY || !argument)
        return result;
    int *lines = (int *)argument;
    switch (request) {
    case TIOCMGET:
        *lines = modemLines;
        return 0;
    case TIOCMSET:
        modemLines = *lines;
        return 0;
    case TIOCMBIS:
        modemLines |= *lines;
        return 0;
    case TIOCMBIC:
        modemLines &= ~*lines;
        return 0;
    default:
        return result;
    }
}
