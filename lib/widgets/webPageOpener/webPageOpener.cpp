/*
 * Answers both requests through zero-delay single-shot timers whose context is the opener. Each
 * callback therefore runs later from the event loop, and is dropped if the opener is destroyed
 * first.
 */
#include "widgets/webPageOpener/webPageOpener.h"

#include <QtGlobal>
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#endif
#include <QDesktopServices>
#include <QStandardPaths>
#include <QTimer>

void DesktopWebPageOpener::canOpen(const QUrl &address, std::function<void(bool)> answer)
{
    QTimer::singleShot(0, this, [address, answer = std::move(answer)] {
        // Only https addresses pass; an http address answers false even when a handler exists.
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
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true; // the system's own handler of web addresses is always there
#else
    // xdg-open on the PATH is enough. Otherwise the desktop portal must be registered on the
    // session bus, and value() waits for the bus's reply.
    if (!QStandardPaths::findExecutable("xdg-open").isEmpty())
        return true;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered("org.freedesktop.portal.Desktop").value();
#endif
}
