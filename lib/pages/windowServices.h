#pragma once

#include <QString>
#include <QUrl>

class DialogHost;
class FileChooser;
class ModelRegistry;
class WebPageOpener;

// What the screens reach of the window they are in: the registered models, the dialog host,
// the web-page opener with the upgrade address, the file chooser for plans and the folder of
// the backups (<AppDataLocation>/backups; empty when the system names no data folder). Owned
// by the shell; lives as long as the window. (The "context" of the device connection's
// operations is the model registry alone.)
struct WindowServices
{
    ModelRegistry &models;
    DialogHost &dialogs;
    WebPageOpener &webPageOpener;
    QUrl upgradeAddress;
    FileChooser &fileChooser;
    QString backupFolder;
};
