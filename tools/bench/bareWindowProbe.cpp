// The reference: a bare Qt Widgets window with one button, the program's window size, reporting
// when its first frame is painted (both modes alike).
#include "probeApplication.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    ProbeApplication application(argc, argv,
                                 [](ProbeApplication &) { ProbeApplication::reportAndExit(); });
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton("Connect"));
    window.resize(1024, 640);
    window.show();
    return QApplication::exec();
}
