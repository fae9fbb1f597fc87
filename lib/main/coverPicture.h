#pragma once

#include <QImage>
#include <functional>

// The connect screen's picture at its own size (cover_photo.jpg: the window's default size on a
// 1x screen), decoded on a thread of its own from the moment the application is made, while
// the window is built: the first frame does not wait for it. Not before the QApplication: the
// image reader's plugin search reads the library paths that the application's start rewrites
// without a lock (a crash in about one start of 30, seen in Qt 6.4).
class CoverPicture
{
public:
    static constexpr const char *kFile = ":/lib/images/cover_photo.jpg";

    enum class Taken { Ready, Pending, NotStarted };

    // Starts the decoding; once per program, on the main thread, right after the QApplication.
    static void startDecoding();
    // Ready: `image` is the decoded picture, handed over once (a second take is NotStarted).
    // Pending: still decoding; `whenDone` runs on the UI thread once it is (the last one given).
    // NotStarted: nothing decodes it, the caller does.
    static Taken take(QImage &image, std::function<void()> whenDone);
};
