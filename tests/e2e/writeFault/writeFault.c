/* Preloaded into the program by the end-to-end scenarios that need a port whose writes fail
 * while it is still listed, as a dying cable or a hub that drops power gives: while the file
 * named by OSTREVAN_E2E_WRITE_FAULT exists, every write to a /dev/ttyACM* descriptor fails
 * with EIO. The scenario makes the file to start the fault and removes it to end it; nothing
 * else changes. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int isAltimeterPort(int fd)
{
    char link[64];
    char path[256];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length < 0)
        return 0;
    path[length] = '\0';
    return strncmp(path, "/dev/ttyACM", strlen("/dev/ttyACM")) == 0;
}

static int faulting(int fd)
{
    const char *flag = getenv("OSTREVAN_E2E_WRITE_FAULT");
    return flag && access(flag, F_OK) == 0 && isAltimeterPort(fd);
}

typedef ssize_t (*WriteFunction)(int, const void *, size_t);

ssize_t write(int fd, const void *buffer, size_t count)
{
    if (faulting(fd)) {
        errno = EIO;
        return -1;
    }
    WriteFunction real = (WriteFunction)dlsym(RTLD_NEXT, "write");
    return real(fd, buffer, count);
}
