#include "providers/models.h"
#include "main/myApp.h"
#include "providers/serialPortProvider/serialLibrary.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    MyApp shell(makeModels(makeLibSerialPort()));
    return shell.run();
}
