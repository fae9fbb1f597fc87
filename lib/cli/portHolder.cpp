/*
 * Names the process that holds a port's lock on Linux. It finds the port's file in /proc/locks by
 * device and inode, then reads that process's name from /proc/<pid>/comm. On other systems it
 * always returns empty.
 */
#include "cli/portHolder.h"
#include "providers/coreTexts.h"

#if defined(__linux__)
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

#if defined(__linux__)
namespace {

// "1: FLOCK  ADVISORY  WRITE 1234 00:05:123 0 EOF": the file is named by its file system's
// device (major:minor, in hexadecimal) and its inode. Lines of waiters ("1: -> FLOCK ...") are
// not holders.
std::string holderPid(const struct stat &file)
{
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number;
        std::string kind;
        std::string advisory;
        std::string access;
        std::string pid;
        std::string where;
        // A line with fewer than six fields, or a waiter's line whose second field is "->", is
        // skipped.
        if (!(fields >> number >> kind >> advisory >> access >> pid >> where) || kind == "->")
            continue;
        unsigned major = 0;
        unsigned minor = 0;
        unsigned long inode = 0;
        // "00:05:123" reads as major 0, minor 5 and inode 123: the first two are hexadecimal, the
        // inode decimal.
        if (std::sscanf(where.c_str(), "%x:%x:%lu", &major, &minor, &inode) != 3)
            continue;
        // st_dev is the device of the file system that holds the port's file, the device
        // /proc/locks names.
        if (major == ::major(file.st_dev) && minor == ::minor(file.st_dev) && inode == file.st_ino)
            return pid;
    }
    return {};
}

} // namespace
#endif

std::string portHolder(const std::string &portPath)
{
#if defined(__linux__)
    struct stat file = {};
    // A path with no file gives empty text.
    if (::stat(portPath.c_str(), &file) != 0)
        return {};
    const std::string pid = holderPid(file);
    if (pid.empty())
        return {};
    // If the process has left, the file does not open and comm stays empty: only the pid is named.
    std::ifstream commFile("/proc/" + pid + "/comm");
    std::string comm;
    std::getline(commFile, comm);
    return comm.empty()
               ? CoreTexts::fill(OSTREVAN_TEXT("PortHolder", "process %1"), {pid})
               : CoreTexts::fill(OSTREVAN_TEXT("PortHolder", "%1, process %2"), {comm, pid});
#else
    (void)portPath;
    return {};
#endif
}
