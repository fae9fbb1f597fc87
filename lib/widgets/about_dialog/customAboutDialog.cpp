#include "widgets/about_dialog/customAboutDialog.h"

#include "buildSettings.h"

#include <QLabel>

CustomAboutDialog::CustomAboutDialog(QWidget *parent)
    : DialogFrame("About the app", parent)
{
    setObjectName("aboutDialog");
    addText(QString("Version: ") + OstrevanBuild::kVersion)->setObjectName("aboutVersion");
    addText("\u00A9 2026 Ostrevan Instruments Ltd. All rights reserved.")
        ->setObjectName("aboutCopyright");
    addText("Ostrevan Classic Desktop is a configuration tool for Ostrevan audible altimeters.")
        ->setObjectName("aboutDescription");
    addButton("Close", ButtonKind::Plain, [this] { reject(); });
}
