#include "providers/alarmProvider/planFileDisk.h"

#include "providers/coreTexts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string systemReason(int code)
{
    return std::generic_category().message(code);
}

// The descriptor closes with it, whatever way the function leaves.
class Descriptor
{
public:
    explicit Descriptor(int descriptor)
        : _descriptor(descriptor)
    {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (_descriptor >= 0)
            ::close(_descriptor);
    }
    int get() const { return _descriptor; }

private:
    int _descriptor;
};

// As many links as the system itself follows before it says "Too many levels of symbolic links".
constexpr int kMaxLinkHops = 40;
// <name>.part, <name>.part2, ... <name>.part100: past that, the folder is full of parts.
constexpr int kMaxPartNames = 100;

// The file that `path` names: a symbolic link, or a chain of them, is followed to its target,
// which need not exist yet. The save replaces that file and leaves the links as they are.
fs::path fileBehindLinks(const fs::path &path)
{
    fs::path file = path;
    std::error_code error;
    for (int hop = 0; hop < kMaxLinkHops && fs::is_symlink(file, error); ++hop) {
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            break;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

fs::path partName(const fs::path &file, int attempt)
{
    fs::path part = file;
    part += attempt == 1 ? std::string(".part") : ".part" + std::to_string(attempt);
    return part;
}

// Asks as the effective user, the one whose rights the writes below use. A rename needs only the
// folder's write right, so without this a read-only file would be replaced without a word.
// Empty when `file` may be written or is not there yet.
std::string whyNotWritable(const fs::path &file)
{
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT)
        return {};
    return systemReason(errno);
}

// Opens a file that did not exist under any name tried, so no one else's file is overwritten or
// removed. It starts readable by the owner only when it will take an old file's rights; a new
// plan gets the rights a new file gets (0666 less the umask).
int openNewPart(fs::path &partPath, const fs::path &file, bool hadOld, std::string &failure)
{
    for (int attempt = 1; attempt <= kMaxPartNames; ++attempt) {
        const fs::path name = partName(file, attempt);
        const int descriptor =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, hadOld ? 0600 : 0666);
        if (descriptor < 0 && errno == EEXIST)
            continue;
        if (descriptor < 0) {
            failure = systemReason(errno);
            return -1;
        }
        partPath = name;
        return descriptor;
    }
    failure = systemReason(EEXIST);
    return -1;
}

// The old file's owner where the system lets this user give it (root; a group the user is in),
// then its rights. Neither is a reason to fail: the plan is saved either way.
void takeOwnerAndRights(int descriptor, const struct stat &old)
{
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0)
        (void)!::fchown(descriptor, uid_t(-1), old.st_gid);
    ::fchmod(descriptor, old.st_mode & 07777);
}

// Empty when all of `text` is in the file and on the disk, else the system's reason.
std::string writeWhole(int descriptor, const std::string &text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return systemReason(errno);
        done += static_cast<std::size_t>(written);
    }
    if (::fsync(descriptor) != 0)
        return systemReason(errno);
    return {};
}

// The rename itself is on the disk only once the folder is: a crash just after it would
// otherwise bring back the old file, or none.
void syncFolder(const fs::path &file)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.get() >= 0)
        ::fsync(descriptor.get());
}

} // namespace

PlanFileLoad PlanFileDisk::load(const fs::path &path)
{
    std::error_code ignored;
    if (fs::is_directory(path, ignored))
        //: Why a plan file could not be opened, said after "team.altplan could not be opened: ".
        return {std::nullopt, OSTREVAN_TEXT("PlanFileAccess", "it is a folder")};
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return {std::nullopt, systemReason(errno)};
    std::string bytes(PlanFile::kMaxFileBytes + 1, '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return {std::nullopt, systemReason(errno)};
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    bytes.resize(done);
    try {
        return {PlanFile::read(bytes), {}};
    } catch (const PlanFileError &error) {
        return {std::nullopt, error.what()};
    }
}

std::string PlanFileDisk::store(const fs::path &path, const AlarmPlan &plan)
{
    const fs::path file = fileBehindLinks(path);
    if (std::string failure = whyNotWritable(file); !failure.empty())
        return failure;
    struct stat old = {};
    const bool hadOld = ::stat(file.c_str(), &old) == 0;
    fs::path part;
    std::string failure;
    const Descriptor descriptor(openNewPart(part, file, hadOld, failure));
    if (descriptor.get() < 0)
        return failure;
    if (hadOld)
        takeOwnerAndRights(descriptor.get(), old);
    failure = writeWhole(descriptor.get(), PlanFile::write(plan));
    if (failure.empty()) {
        std::error_code error;
        fs::rename(part, file, error);
        if (error)
            failure = error.message();
    }
    std::error_code ignored;
    if (!failure.empty()) {
        fs::remove(part, ignored);
        return failure;
    }
    syncFolder(file);
    return {};
}
