#pragma once

#include <QImage>
#include <functional>

// The connect screen's picture at its own size (cover_photo.jpg: the window's default size on a
// 1x screen), decoded on a thread of its own from the top of main, while the application and
// the window are made: the first frame does not wait for it. libjpeg decodes it straight from
// the resource, so no image plugin is looked up (Qt's plugin search reads the library paths
// that the application's start rewrites without a lock: a crash in about one start of 30, seen
// in Qt 6.4), and the thread runs at the lowest priority, on what the start leaves of the
// processors: where every core is busy it waits for them rather than slowing the start.
class CoverPicture
{
public:
    static constexpr const char *kFile = ":/lib/images/cover_photo.jpg";

    enum class Taken { Ready, Pending, NotStarted };

    // Starts the decoding; once per program, on the main thread, before or after the
    // QApplication is made.
    static void startDecoding();
    // The picture's size, from its header alone (invalid when it cannot be read): no decoding,
    // and no image plugin loaded on the way to the first frame.
    static QSize size();
    // Ready: `image` is the decoded picture, handed over once (a second take is NotStarted).
    // Pending: still decoding; `whenDone` runs on the UI thread once it is (the last one given).
    // NotStarted: nothing decodes it, the caller does.
    static Taken take(QImage &image, std::function<void()> whenDone);
};
