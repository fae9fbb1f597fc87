#pragma once

// Fontconfig's configuration and font list, read on a thread of its own from the top of main
// while the platform plugin loads and the X connection is made. The toolkit's font database,
// at the first widget that measures a text, then finds them read; it would otherwise read them
// itself on the UI thread, one of the largest steps before the first frame. Reading them twice
// at once is safe (fontconfig keeps whichever read ends first), only wasted: the UI thread
// waits for this one before it makes the window.
class FontWarmUp
{
public:
    // Once per program, on the main thread, before the QApplication is made.
    static void start();
    // Returns once the read that start() began has ended (at once if none was begun).
    static void wait();
};
