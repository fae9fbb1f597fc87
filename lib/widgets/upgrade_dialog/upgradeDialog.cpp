#include "widgets/upgrade_dialog/upgradeDialog.h"

#include "widgets/webPageOpener/webPageOpener.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
constexpr int kPictureMaxWidth = 440;
constexpr int kPictureMaxHeight = 300;
} // namespace

UpgradeDialog::UpgradeDialog(WebPageOpener &opener, QUrl address, QWidget *parent)
    : DialogFrame(tr("Upgrade to Wireless"), parent)
    , _opener(opener)
    , _address(std::move(address))
{
    setObjectName("upgradeDialog");
    // The content is a picture alone; a screen reader says a dialog's description where it
    // finds no text in it, so the dialog is heard with what it offers.
    setAccessibleDescription(tr("A picture of the wireless Ostrevan altimeter. Visit Website "
                                "opens its page in your web browser."));
    auto *picture = new QLabel(this);
    picture->setObjectName("upgradePicture");
    picture->setAccessibleName(tr("A wireless Ostrevan altimeter"));
    const QPixmap image(":/lib/images/blue_ostrevan.png");
    picture->setPixmap(image.scaled(QSize(kPictureMaxWidth, kPictureMaxHeight), Qt::KeepAspectRatio,
                                    Qt::SmoothTransformation));
    picture->setAlignment(Qt::AlignCenter);
    contentLayout()->addWidget(picture);
    addButton("visitwebsiteButton", tr("Visit Website"), ButtonKind::Plain,
              [this] { _launchWebsite(); });
    addButton("closeButton", tr("Close"), ButtonKind::Emphasized, [this] { reject(); });
}

// The answers may come after this dialog is gone: they hold the opener, never the dialog.
void UpgradeDialog::_launchWebsite()
{
    WebPageOpener *opener = &_opener;
    const QUrl address = _address;
    opener->canOpen(address, [opener, address](bool canOpen) {
        if (canOpen)
            opener->open(address, [] {});
    });
}
