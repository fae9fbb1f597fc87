#pragma once

#include "providers/serialPortProvider/serialLibrary.h"

#include <string>

// One port record obtained by name, with the configuration record made for it on its first
// configuration. The session owns both: it closes the port if it was opened and not closed,
// then frees the configuration record and the port record (the library's free calls do not
// close, so the close must come first).
class PortSession
{
public:
    PortSession(SerialLibrary &library, sp_port *record, std::string name);
    PortSession(const PortSession &) = delete;
    PortSession &operator=(const PortSession &) = delete;
    ~PortSession();

    sp_port *record() const { return _record; }
    const std::string &name() const { return _name; }
    sp_port_config *config() const { return _config; }
    bool hasConfig() const { return _hasConfig; }

    // The library's open in read-write mode; its result is not looked at.
    void open();
    // Closes the port if this session opened it; the result is not looked at.
    void close();
    // Takes ownership of the configuration record made for this port record.
    void adoptConfig(sp_port_config *config);

private:
    SerialLibrary &_library;
    sp_port *_record;
    std::string _name;
    sp_port_config *_config = nullptr;
    bool _hasConfig = false;
    bool _opened = false;
};
