/*
 * Wraps one port record. open marks the session opened whatever the library returns, and close
 * calls the library's close once after that. The destructor closes before it frees the
 * configuration record and the port record.
 */
#include "providers/serialPortProvider/portSession.h"

PortSession::PortSession(SerialLibrary &library, sp_port *record, std::string name)
    : _library(library)
    , _record(record)
    , _name(std::move(name))
{}

PortSession::~PortSession()
{
    close();
    if (_config)
        _library.freeConfig(_config);
    if (_record)
        _library.freePort(_record);
}

void PortSession::open()
{
    _library.open(_record, kSerialModeReadWrite);
    _opened = true;
}

void PortSession::close()
{
    if (!_opened)
        return;
    _opened = false;
    _library.close(_record);
}

void PortSession::adoptConfig(sp_port_config *config)
{
    _config = config;
    _hasConfig = true;
}
