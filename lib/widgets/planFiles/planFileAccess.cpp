#include "widgets/planFiles/planFileAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// As many links as the system itself follows before it says "Too many levels of symbolic links".
constexpr int kMaxLinkHops = 40;
// <name>.part, <name>.part2, ... <name>.part100: past that, the folder is full of parts.
constexpr int kMaxPartNames = 100;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file that `path` names: a symbolic link, or a chain of them, is followed to its target,
// which need not exist yet. The save replaces that file and leaves the links as they are.
QString fileBehindLinks(const QString &path)
{
    QString file = path;
    for (int hop = 0; hop < kMaxLinkHops && QFileInfo(file).isSymLink(); ++hop)
        file = QFileInfo(file).symLinkTarget();
    return file;
}

QString partName(const QString &file, int attempt)
{
    return file + (attempt == 1 ? QStringLiteral(".part") : QStringLiteral(".part%1").arg(attempt));
}

#if defined(Q_OS_UNIX)

// Asks as the effective user, the one whose rights the writes below use. A rename needs only the
// folder's write right, so without this a read-only file would be replaced without a word.
// Empty when `file` may be written or is not there yet.
QString whyNotWritable(const QString &file)
{
    const QByteArray name = QFile::encodeName(file);
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0 || errno == ENOENT)
        return QString();
    return systemReason(errno);
}

// Opens a file that did not exist under any name tried, so no one else's file is overwritten or
// removed. It starts readable by the owner only and takes the old file's rights before the
// rename; a new plan gets the rights a new file gets (0666 less the umask).
QString openNewPart(QFile &part, QString &partPath, const QString &file, const struct stat *old)
{
    for (int attempt = 1; attempt <= kMaxPartNames; ++attempt) {
        const QByteArray name = QFile::encodeName(partName(file, attempt));
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old ? 0600 : 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return systemReason(errno);
        partPath = QFile::decodeName(name);
        part.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
        return QString();
    }
    return systemReason(EEXIST);
}

// The old file's owner where the system lets this user give it (root; a group the user is in),
// then its rights. Neither is a reason to fail: the plan is saved either way.
void takeOwnerAndRights(QFile &part, const struct stat &old)
{
    if (::fchown(part.handle(), old.st_uid, old.st_gid) != 0)
        (void)!::fchown(part.handle(), uid_t(-1), old.st_gid);
    ::fchmod(part.handle(), old.st_mode & 07777);
}

bool syncToDisk(QFile &file)
{
    return ::fsync(file.handle()) == 0;
}

#else

QString whyNotWritable(const QString &file)
{
    const QFileInfo info(file);
    return info.exists() && !info.isWritable() ? systemReason(EACCES) : QString();
}

QString openNewPart(QFile &part, QString &partPath, const QString &file, const void *)
{
    for (int attempt = 1; attempt <= kMaxPartNames; ++attempt) {
        part.setFileName(partName(file, attempt));
        partPath = part.fileName();
        if (part.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return QString();
        if (!QFileInfo(part.fileName()).exists() && !QFileInfo(part.fileName()).isSymLink())
            return part.errorString();
    }
    return systemReason(EEXIST);
}

bool syncToDisk(QFile &file)
{
    return file.flush();
}

#endif

QString writeWhole(QFile &file, const std::string &text)
{
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.flush())
        return file.errorString();
    if (!syncToDisk(file))
        return systemReason(errno);
    return QString();
}

QString renameOver(const QString &part, const QString &file)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(part.toStdU16String()),
                            std::filesystem::path(file.toStdU16String()), error);
    return error ? QString::fromStdString(error.message()) : QString();
}

// Writes the new part and puts it in place of `file`; the part is gone whatever fails.
QString replaceWithPart(const QString &file, const std::string &text)
{
    QFile part;
    QString partPath;
#if defined(Q_OS_UNIX)
    struct stat old;
    const bool hadOld = ::stat(QFile::encodeName(file).constData(), &old) == 0;
    if (QString failure = openNewPart(part, partPath, file, hadOld ? &old : nullptr);
        !failure.isEmpty())
        return failure;
    if (hadOld)
        takeOwnerAndRights(part, old);
#else
    if (QString failure = openNewPart(part, partPath, file, nullptr); !failure.isEmpty())
        return failure;
#endif
    QString failure = writeWhole(part, text);
    part.close();
    if (failure.isEmpty())
        failure = renameOver(partPath, file);
    if (!failure.isEmpty())
        QFile::remove(partPath);
    return failure;
}

} // namespace

PlanFileReading readPlanFile(const QString &path)
{
    if (QFileInfo(path).isDir())
        //: Why a plan file could not be opened, said after "team.altplan could not be opened: ".
        return {std::nullopt, QCoreApplication::translate("PlanFileAccess", "it is a folder")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString()};
    const QByteArray bytes = file.read(static_cast<qint64>(PlanFile::kMaxFileBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, file.errorString()};
    try {
        return {PlanFile::read(std::string_view(bytes.constData(), bytes.size())), QString()};
    } catch (const PlanFileError &error) {
        return {std::nullopt, QString::fromStdString(error.what())};
    }
}

QString writePlanFile(const QString &path, const AlarmPlan &plan)
{
    const QString file = fileBehindLinks(path);
    if (const QString failure = whyNotWritable(file); !failure.isEmpty())
        return failure;
    return replaceWithPart(file, PlanFile::write(plan));
}
