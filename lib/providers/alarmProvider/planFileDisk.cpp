#include "providers/alarmProvider/planFileDisk.h"

#include "providers/coreTexts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

// Empty when all of `text` is in the file and on the disk, else the system's reason.
std::string writeWhole(const fs::path &path, const std::string &text)
{
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.get() < 0)
        return systemReason(errno);
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = ::write(file.get(), text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return systemReason(errno);
        done += static_cast<std::size_t>(written);
    }
    if (::fsync(file.get()) != 0)
        return systemReason(errno);
    return {};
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
    fs::path part = path;
    part += ".part";
    std::error_code ignored;
    if (std::string failure = writeWhole(part, PlanFile::write(plan)); !failure.empty()) {
        fs::remove(part, ignored);
        return failure;
    }
    std::error_code error;
    fs::rename(part, path, error);
    if (!error)
        return {};
    fs::remove(part, ignored);
    return error.message();
}
