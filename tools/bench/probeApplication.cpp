/*
 * Watches every event the application dispatches for a paint while armed and then hands control to
 * the frame callback; reportAndExit() prints the monotonic time and peak resident memory, then
 * ends the process at once with _Exit, so no destructor or Qt teardown runs after the mark.
 */
#include "probeApplication.h"

#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

ProbeApplication::ProbeApplication(int &argc, char **argv,
                                   std::function<void(ProbeApplication &)> onFrame)
    : QApplication(argc, argv)
    , _onFrame(std::move(onFrame))
{}

bool ProbeApplication::notify(QObject *receiver, QEvent *event)
{
    const bool paint = event->type() == QEvent::Paint;
    const bool result = QApplication::notify(receiver, event);
    // The paint is dispatched first, so the check runs only after that widget has handled it.
    if (paint && _armed) {
        // Disarmed before queuing, so the later paints of the same frame queue nothing more until
        // arm() is called again.
        _armed = false;
        QTimer::singleShot(0, this, [this] { _onFrame(*this); });
    }
    return result;
}

void ProbeApplication::reportAndExit()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long peakKb = -1;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // rfind with position 0 is a prefix test; stol then skips the spaces after the colon and
        // stops at the " kB" unit.
        if (line.rfind("VmHWM:", 0) == 0)
            peakKb = std::stol(line.substr(6));
    }
    std::printf("frame_ns=%lld peak_rss_kb=%ld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, peakKb);
    std::fflush(stdout);
    std::_Exit(0);
}
