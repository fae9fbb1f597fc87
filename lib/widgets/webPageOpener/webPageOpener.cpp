#include "webPageOpener.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QTimer>

void DesktopWebPageOpener::canOpen(const QUrl &address, std::function<void(bool)> answer)
{
    QTimer::singleShot(0, this, [address, answer = std::move(answer)] {
        answer(address.scheme() == "https" && _hasHttpsHandler());
    });
}

void DesktopWebPageOpener::open(const QUrl &address, std::function<void()> done)
{
    QTimer::singleShot(0, this, [address, done = std::move(done)] {
        QDesktopServices::openUrl(address);
        done();
    });
}

bool DesktopWebPageOpener::_hasHttpsHandler()
{
    if (!QStandardPaths::findExecutable("xdg-open").isEmpty())
        return true;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered("org.freedesktop.portal.Desktop").value();
}
