#pragma once

#include "widgets/dialogHost/dialogFrame.h"

#include <QUrl>

class WebPageOpener;

// "Upgrade to Wireless": a picture of the wireless altimeter and a button that opens its
// product page in the browser.
class UpgradeDialog : public DialogFrame
{
    Q_OBJECT

public:
    UpgradeDialog(WebPageOpener &opener, QUrl address, QWidget *parent = nullptr);

private:
    void _launchWebsite();

    WebPageOpener &_opener;
    QUrl _address;
};
