/*
 * Builds the registry with the alarm store's factory first and the serial connection's second. The
 * second captures `log` and `errors` by reference, so both streams must still be alive at the
 * lookup that makes it.
 */
#include "providers/models.h"

#include "providers/alarmProvider/alarmProvider.h"
#include "providers/serialPortProvider/serialPortProvider.h"

std::unique_ptr<ModelRegistry> makeModels(std::shared_ptr<SerialLibrary> serial, std::ostream &log,
                                          std::ostream &errors)
{
    auto registry = std::make_unique<ModelRegistry>();
    registry->registerFactory<AlarmProvider>([] { return std::make_unique<AlarmProvider>(); });
    registry->registerFactory<SerialPortProvider>([serial = std::move(serial), &log, &errors] {
        return std::make_unique<SerialPortProvider>(serial, log, errors);
    });
    return registry;
}
