/* Preloaded into processes that talk to a simulated device over a pseudo-terminal. A pty has
 * no modem-control lines, so TIOCMGET/TIOCMSET/TIOCMBIS/TIOCMBIC fail with ENOTTY there; this
 * answers them from a per-process word instead. With OSTREVAN_FAKEUSB_REFUSE_OPEN set to
 * "PATH:ERRNO" (ostrevan-fakeusb --refuse-open sets it), opening exactly PATH fails with ERRNO,
 * as for a port the user may not open or one that another program holds; open and the
 * fortified __open_2 (and their 64-bit names) are both answered. Every other call goes through
 * unchanged. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>

/* The errno with which `path` is refused, or 0. */
static int refusal(const char *path)
{
    const char *rule = getenv("OSTREVAN_FAKEUSB_REFUSE_OPEN");
    if (!rule || !path)
        return 0;
    const char *colon = strrchr(rule, ':');
    if (!colon || (size_t)(colon - rule) != strlen(path) || strncmp(rule, path, colon - rule) != 0)
        return 0;
    return atoi(colon + 1);
}

typedef int (*OpenFunction)(const char *, int, ...);

static int openOrRefuse(const char *name, const char *path, int flags, mode_t mode)
{
    const int refused = refusal(path);
    if (refused) {
        errno = refused;
        return -1;
    }
    OpenFunction real = (OpenFunction)dlsym(RTLD_NEXT, name);
    return real(path, flags, mode);
}

static mode_t modeArgument(int flags, va_list arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(arguments, int) : 0;
}

int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openOrRefuse("open", path, flags, mode);
}

int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openOrRefuse("open64", path, flags, mode);
}

int __open_2(const char *path, int flags)
{
    return openOrRefuse("open", path, flags, 0);
}

int __open64_2(const char *path, int flags)
{
    return openOrRefuse("open64", path, flags, 0);
}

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
