#pragma once

#include <QApplication>
#include <functional>

// A QApplication that calls `onFrame` once the first frame after it was armed has been
// painted: at the first paint event it queues the call, which then runs when the event loop
// is back, after the whole frame is drawn and flushed. Armed at start; `arm()` re-arms it.
class ProbeApplication : public QApplication
{
public:
    ProbeApplication(int &argc, char **argv, std::function<void(ProbeApplication &)> onFrame);

    bool notify(QObject *receiver, QEvent *event) override;
    void arm() { _armed = true; }

    // Prints "frame_ns=<CLOCK_MONOTONIC ns> peak_rss_kb=<VmHWM>" and ends the process at once.
    [[noreturn]] static void reportAndExit();

private:
    std::function<void(ProbeApplication &)> _onFrame;
    bool _armed = true;
};
