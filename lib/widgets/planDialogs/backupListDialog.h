#pragma once

#include <QStringList>
#include <functional>
#include <memory>

class DialogFrame;

// The backups of the connected altimeter to choose from, one row each, newest first
// ("2024-05-01 14:34:56, 6 alarms, feet"). "Open" (or Enter or a double click on a row)
// closes it and hands on the chosen row's number; "Cancel" closes it.
std::unique_ptr<DialogFrame> makeBackupListDialog(int serialNumber, const QStringList &rows,
                                                  std::function<void(int row)> open);
