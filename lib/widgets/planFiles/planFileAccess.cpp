#include "widgets/planFiles/planFileAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

bool syncToDisk(QFile &file)
{
#if defined(Q_OS_UNIX)
    return ::fsync(file.handle()) == 0;
#else
    return file.flush();
#endif
}

QString writeWhole(const QString &path, const std::string &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.flush())
        return file.errorString();
    if (!syncToDisk(file))
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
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
    const QString part = path + ".part";
    if (const QString failure = writeWhole(part, PlanFile::write(plan)); !failure.isEmpty()) {
        QFile::remove(part);
        return failure;
    }
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(part.toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), error);
    if (!error)
        return QString();
    QFile::remove(part);
    return QString::fromStdString(error.message());
}
