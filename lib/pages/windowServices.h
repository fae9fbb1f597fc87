#pragma once

#include <QUrl>

class DialogHost;
class ModelRegistry;
class WebPageOpener;

// What the screens reach of the window they are in: the registered models, the dialog host
// and the web-page opener with the upgrade address. Owned by the shell; lives as long as the
// window. (The "context" of the device connection's operations is the model registry alone.)
struct WindowServices
{
    ModelRegistry &models;
    DialogHost &dialogs;
    WebPageOpener &webPageOpener;
    QUrl upgradeAddress;
};
