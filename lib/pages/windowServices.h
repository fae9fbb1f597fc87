#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class DialogHost;
class FileChooser;
class KnownPlanFiles;
class ModelRegistry;
class PlanHistory;
class WebPageOpener;

// What the screens reach of the window they are in: the registered models, the dialog host,
// the web-page opener with the upgrade address, the file chooser for plans and the folder of
// the backups (<AppDataLocation>/backups; empty when the system names no data folder), the
// history of the window's plan (every change to it goes through history.record) and what the
// plan files hold. Owned by the shell; lives as long as the window. (The "context" of the device
// connection's operations is the model registry alone.) `lookedAtPorts` runs after a look of
// the screens' own (Reconnect): a port it found failing is due again in the window's rhythm.
struct WindowServices
{
    ModelRegistry &models;
    DialogHost &dialogs;
    WebPageOpener &webPageOpener;
    QUrl upgradeAddress;
    FileChooser &fileChooser;
    QString backupFolder;
    PlanHistory &history;
    KnownPlanFiles &planFiles;
    std::function<void()> lookedAtPorts = [] {};
};
