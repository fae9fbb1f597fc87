#include "main/coverPicture.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QResource>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// One decode's state, on the heap: a libjpeg error jumps back to the setjmp below, and only
// what lives outside that frame keeps its value across the jump.
struct JpegDecode
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};
    QImage image;
};

void onJpegError(j_common_ptr info)
{
    std::longjmp(static_cast<JpegDecode *>(info->client_data)->failed, 1);
}

// A blank RGB32 image to decode into. On Linux its memory is mapped and populated in one call:
// written row by row as it is decoded, each of its pages (640 at the window's default size)
// would otherwise fault on its own, which on a virtual machine costs more than the decoding.
QImage blankImage(int width, int height)
{
#if defined(Q_OS_LINUX)
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    const auto bytes = size_t(bytesPerLine) * size_t(height);
    if (width > 0 && height > 0 && width <= 1 << 14 && height <= 1 << 14) {
        void *memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (memory != MAP_FAILED) {
            struct Mapping
            {
                void *memory;
                size_t bytes;
            };
            const auto unmap = [](void *info) {
                const std::unique_ptr<Mapping> mapping(static_cast<Mapping *>(info));
                ::munmap(mapping->memory, mapping->bytes);
            };
            auto *mapping = new Mapping{memory, bytes};
            QImage image(static_cast<uchar *>(memory), width, height, bytesPerLine,
                         QImage::Format_RGB32, unmap, mapping);
            if (image.isNull())
                unmap(mapping);
            return image;
        }
    }
#endif
    return QImage(width, height, QImage::Format_RGB32);
}

enum class JpegPart { Header, Whole };

// The JPEG in `bytes`: its size from the header alone, or the whole picture as an RGB32 image
// (libjpeg-turbo writes its 0xff filler bytes), with the defaults of Qt's own JPEG reader, so
// the pixels are the same as QImage's. An invalid size and a null image where it cannot be
// read whole.
std::pair<QSize, QImage> readJpeg(const QByteArray &bytes, JpegPart part)
{
    const auto decode = std::make_unique<JpegDecode>();
    decode->info.err = jpeg_std_error(&decode->errors);
    decode->errors.error_exit = onJpegError;
    decode->errors.output_message = [](j_common_ptr) {};
    decode->info.client_data = decode.get();
    if (setjmp(decode->failed)) {
        jpeg_destroy_decompress(&decode->info);
        return {};
    }
    jpeg_create_decompress(&decode->info);
    jpeg_mem_src(&decode->info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&decode->info, TRUE);
    const QSize size(int(decode->info.image_width), int(decode->info.image_height));
    if (part == JpegPart::Whole) {
        decode->info.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&decode->info);
        decode->image =
            blankImage(int(decode->info.output_width), int(decode->info.output_height));
        if (decode->image.isNull())
            std::longjmp(decode->failed, 1);
        while (decode->info.output_scanline < decode->info.output_height) {
            JSAMPROW row = decode->image.scanLine(int(decode->info.output_scanline));
            jpeg_read_scanlines(&decode->info, &row, 1);
        }
        jpeg_finish_decompress(&decode->info);
    }
    jpeg_destroy_decompress(&decode->info);
    return {size, std::move(decode->image)};
}

QByteArray coverBytes()
{
    return QResource(QString::fromLatin1(CoverPicture::kFile)).uncompressedData();
}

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
#if defined(Q_OS_LINUX)
        // This thread alone (Linux gives each thread its own nice value).
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
#endif
        QImage image = readJpeg(coverBytes(), JpegPart::Whole).second;
        std::function<void()> whenDone;
        {
            const std::lock_guard lock(state.mutex);
            state.image = std::move(image);
            state.done = true;
            whenDone = std::move(state.whenDone);
        }
        // Given only while the application is there, which then outlives this thread's post.
        if (whenDone && QCoreApplication::instance())
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(whenDone),
                                      Qt::QueuedConnection);
    }).detach();
}

QSize CoverPicture::size()
{
    static const QSize size = readJpeg(coverBytes(), JpegPart::Header).first;
    return size;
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
