#include "widgets/about_dialog/customAboutDialog.h"

#include "buildSettings.h"

#include <QLabel>

CustomAboutDialog::CustomAboutDialog(QWidget *parent)
    : DialogFrame("About the app", parent)
{
    setObjectName("aboutDialog");
    QLabel *version = addText(QString("Version: ") + OstrevanBuild::kVersion);
    version->setObjectName("aboutVersion");
    // Orca says the lines of a dialog as it opens, but only those of three words or more: it
    // takes shorter ones for the captions of fields. Said with the program's name, the version
    // is heard with the rest.
    version->setAccessibleName(QString("Ostrevan Classic version ") + OstrevanBuild::kVersion);
    addText("\u00A9 2026 Ostrevan Instruments Ltd. All rights reserved.")
        ->setObjectName("aboutCopyright");
    addText("Ostrevan Classic Desktop is a configuration tool for Ostrevan audible altimeters.")
        ->setObjectName("aboutDescription");
    addButton("Close", ButtonKind::Plain, [this] { reject(); });
}
