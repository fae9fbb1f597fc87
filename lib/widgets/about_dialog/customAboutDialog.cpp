#include "widgets/about_dialog/customAboutDialog.h"

#include "buildSettings.h"

#include <QLabel>

CustomAboutDialog::CustomAboutDialog(QWidget *parent)
    : DialogFrame(tr("About the app"), parent)
{
    setObjectName("aboutDialog");
    QLabel *version = addText(tr("Version: %1").arg(OstrevanBuild::kVersion));
    version->setObjectName("aboutVersion");
    // Orca says the lines of a dialog as it opens, but only those of three words or more: it
    // takes shorter ones for the captions of fields. Said with the program's name, the version
    // is heard with the rest.
    //: Read by a screen reader in place of "Version: %1"; keep it three words or more.
    version->setAccessibleName(tr("Ostrevan Classic version %1").arg(OstrevanBuild::kVersion));
    addText(tr("\u00A9 2026 Ostrevan Instruments Ltd. All rights reserved."))
        ->setObjectName("aboutCopyright");
    addText(tr("Ostrevan Classic Desktop is a configuration tool for Ostrevan audible "
               "altimeters."))
        ->setObjectName("aboutDescription");
    addButton("closeButton", tr("Close"), ButtonKind::Plain, [this] { reject(); });
}
