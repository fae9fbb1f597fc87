#pragma once

#include "providers/modelRegistry.h"

#include <memory>

class SerialLibrary;

// The program's two long-lived models, registered in their order: the alarm store first, then
// the device connection over `serial`. Each is made at its first lookup.
std::unique_ptr<ModelRegistry> makeModels(std::shared_ptr<SerialLibrary> serial);
