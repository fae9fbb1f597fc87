#pragma once

#include <QUrl>

class DialogHost;
class ModelRegistry;
class WebPageOpener;

// What every screen and dialog reaches: the models (through the registry), the dialog host of
// the window and the web-page opener. Owned by the shell; lives as long as the window.
struct UiContext
{
    ModelRegistry &registry;
    DialogHost &dialogs;
    WebPageOpener &webPageOpener;
    QUrl upgradeAddress;
};
