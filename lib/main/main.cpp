#include "myApp.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/modelRegistry.h"
#include "providers/serialPortProvider/serialPortProvider.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    auto registry = std::make_unique<ModelRegistry>();
    registry->registerFactory<AlarmProvider>([] { return std::make_unique<AlarmProvider>(); });
    registry->registerFactory<SerialPortProvider>(
        [] { return std::make_unique<SerialPortProvider>(makeLibSerialPort()); });
    MyApp shell(std::move(registry));
    return shell.run();
}
