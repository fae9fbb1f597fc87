// The reference: a bare Qt Widgets window with one button, the program's window size. Built
// three ways:
//   bare-window-probe   reports when its first frame is painted (the offscreen and memory rows)
//   bare-window         a plain program that only shows its window, timed from outside like the
//                       program itself (the desktop rows)
//   empty-window        the same without the button: with no text to measure or draw it never
//                       reads the fonts (./bench --phases shows what they cost the others)
#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#if defined(BARE_WINDOW_PROBE)
#include "probeApplication.h"
#endif

int main(int argc, char **argv)
{
#if defined(BARE_WINDOW_PROBE)
    ProbeApplication application(argc, argv,
                                 [](ProbeApplication &) { ProbeApplication::reportAndExit(); });
#else
    QApplication application(argc, argv);
#endif
    QWidget window;
#if !defined(BARE_WINDOW_EMPTY)
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton("Connect"));
#endif
    window.resize(1024, 640);
    window.show();
    return QApplication::exec();
}
