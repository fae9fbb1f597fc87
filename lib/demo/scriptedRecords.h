#pragma once

#include "providers/serialPortProvider/serialLibrary.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The records ScriptedSerialLibrary hands out as its own objects under the library's type names
// (port records, configurations, port lists, names, error texts), each known from when it is
// made until it is freed: a test counts those never freed, and a call on a record that is not
// live fails loudly.
class ScriptedRecords
{
public:
    // Records made and not yet freed: port records, configs, lists, error messages.
    int liveRecords() const;
    // Whether some record of the named port is open.
    bool isOpen(const std::string &name) const;
    // The descriptor of the named port's open record, or -1.
    int openDescriptor(const std::string &name) const;

protected:
    struct Record
    {
        std::string name;
        bool open = false;
        int descriptor = -1; // while open: a descriptor of its own on the port's lock file
        int plugIn = 0;      // the port's plugIns when the record was made
        int portIndex = -1;  // the scripted port it was made for, whatever it is called later
    };
    struct Config
    {
        int id;
    };

    ScriptedRecords() = default;
    // Closes the descriptors that open records still hold.
    ~ScriptedRecords();
    ScriptedRecords(const ScriptedRecords &) = delete;
    ScriptedRecords &operator=(const ScriptedRecords &) = delete;

    // The live record behind `port`; throws std::logic_error for one that is not.
    Record &_record(const sp_port *port);
    std::string _nameOf(const sp_port *port);
    std::string _configName(const sp_port_config *config) const;
    void _closeDescriptor(Record &record);

    std::vector<std::unique_ptr<Record>> _records; // every record ever made (addresses stay)
    std::vector<std::unique_ptr<Config>> _configs;
    std::vector<std::unique_ptr<sp_port *[]>> _lists;
    std::map<const void *, bool> _live;                        // made and not yet freed
    std::vector<std::unique_ptr<std::string>> _listed;         // names handed out with a list
    std::map<const char *, std::unique_ptr<char[]>> _messages; // error texts not yet freed
};
