/*
 * Tracks the objects handed out under the serial library's types: the owning vectors keep each one
 * allocated for this object's lifetime, while _live marks whether callers may still use it, so a
 * freed address stays checkable.
 */
#include "demo/scriptedRecords.h"

#include <algorithm>
#include <stdexcept>
#if defined(__linux__)
#include <unistd.h>
#endif

ScriptedRecords::~ScriptedRecords()
{
    // Records are never removed, so this reaches every one; closed ones already hold -1.
    for (const auto &record : _records)
        _closeDescriptor(*record);
}

int ScriptedRecords::openDescriptor(const std::string &name) const
{
    for (const auto &record : _records) {
        if (record->name == name && record->open)
            return record->descriptor;
    }
    return -1;
}

bool ScriptedRecords::isOpen(const std::string &name) const
{
    return std::any_of(_records.begin(), _records.end(),
                       [&](const auto &record) { return record->name == name && record->open; });
}

int ScriptedRecords::liveRecords() const
{
    return static_cast<int>(
        std::count_if(_live.begin(), _live.end(), [](const auto &entry) { return entry.second; }));
}

ScriptedRecords::Record &ScriptedRecords::_record(const sp_port *port)
{
    auto *record = reinterpret_cast<Record *>(const_cast<sp_port *>(port));
    // A pointer never made reads as false in _live and throws like a freed one.
    if (!record || !_live[record])
        throw std::logic_error("call on a port record that is not live");
    return *record;
}

std::string ScriptedRecords::_nameOf(const sp_port *port)
{
    return _record(port).name;
}

std::string ScriptedRecords::_configName(const sp_port_config *config) const
{
    const auto *c = reinterpret_cast<const Config *>(config);
    // Configs are numbered from 1 in making order, giving log names such as "config1".
    return c ? "config" + std::to_string(c->id) : "config-null";
}

void ScriptedRecords::_closeDescriptor(Record &record)
{
#if defined(__linux__)
    if (record.descriptor >= 0)
        ::close(record.descriptor);
#endif
    // Reset so a later close or the destructor does not close the number again.
    record.descriptor = -1;
}
