#pragma once

#include "providers/modelRegistry.h"

#include <iostream>
#include <memory>

class SerialLibrary;

// The program's two long-lived models, registered in their order: the alarm store first, then
// the device connection over `serial`. Each is made at its first lookup.
// `log` and `errors` are the connection's streams for its "bytes written" and error lines.
std::unique_ptr<ModelRegistry> makeModels(std::shared_ptr<SerialLibrary> serial,
                                          std::ostream &log = std::cout,
                                          std::ostream &errors = std::cerr);
