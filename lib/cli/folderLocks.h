#pragma once

#include <map>
#include <mutex>

// One lock per altimeter's backup folder, for the writes of one run that go side by side: two
// altimeters that share a serial number share a folder, and their saves (the newest's name, the
// trim) go one at a time; saves into different folders, each synced to the disk, go at once.
class FolderLocks
{
public:
    std::mutex &of(int serialNumber)
    {
        const std::lock_guard lock(_guard);
        return _locks[serialNumber];
    }

private:
    std::mutex _guard;
    std::map<int, std::mutex> _locks; // a map's elements stay where they are
};
