/*
 * Runs the real program over the system's serial ports: the command line is read first, fontconfig
 * and the cover picture start reading before the application exists, and a plan file that was
 * given is opened before the event loop runs.
 */
#include "main/commandLine.h"
#include "main/coverPicture.h"
#include "main/fontWarmUp.h"
#include "main/myApp.h"
#include "main/translations.h"
#include "providers/models.h"
#include "providers/serialPortProvider/serialLibrary.h"

#include <QApplication>

int main(int argc, char **argv)
{
    const CommandLine asked = readCommandLineInLanguage(argc, argv, "ostrevan-classic");
    if (asked.exitStatus)
        return *asked.exitStatus;
    FontWarmUp::start();
    CoverPicture::startDecoding();
    QApplication application(argc, argv);
    Translations::install(application, QLocale::system());
    // This wait comes before MyApp builds the window, so its first widget finds fontconfig already
    // read.
    FontWarmUp::wait();
    MyApp shell(makeModels(makeLibSerialPort()));
    if (!asked.planFile.isEmpty())
        shell.openPlanFile(asked.planFile);
    return shell.run();
}
