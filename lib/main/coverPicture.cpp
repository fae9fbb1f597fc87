#include "main/coverPicture.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QMetaObject>
#include <mutex>
#include <thread>

namespace {

struct Decoding
{
    std::mutex mutex;
    bool started = false;
    bool done = false;
    QImage image;
    std::function<void()> whenDone;
};

// Never destroyed: the thread may still decode while a program that ends early exits.
Decoding &decoding()
{
    static auto *state = new Decoding;
    return *state;
}

} // namespace

void CoverPicture::startDecoding()
{
    Decoding &state = decoding();
    {
        const std::lock_guard lock(state.mutex);
        if (state.started)
            return;
        state.started = true;
    }
    std::thread([&state] {
        QImageReader reader(QString::fromLatin1(kFile));
        QImage image = reader.read();
        std::function<void()> whenDone;
        {
            const std::lock_guard lock(state.mutex);
            state.image = std::move(image);
            state.done = true;
            whenDone = std::move(state.whenDone);
        }
        // Given only while the application is there, which then outlives this thread's post.
        if (whenDone)
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(whenDone),
                                      Qt::QueuedConnection);
    }).detach();
}

CoverPicture::Taken CoverPicture::take(QImage &image, std::function<void()> whenDone)
{
    Decoding &state = decoding();
    const std::lock_guard lock(state.mutex);
    if (!state.started || (state.done && state.image.isNull()))
        return Taken::NotStarted;
    if (!state.done) {
        state.whenDone = std::move(whenDone);
        return Taken::Pending;
    }
    image = std::move(state.image);
    state.image = QImage();
    return Taken::Ready;
}
