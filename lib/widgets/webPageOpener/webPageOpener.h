#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

// Opens web pages in the user's browser. Both requests are answered later, from the event
// loop, never while the caller waits; an answer arrives even when the asker is gone, so a
// launch that has begun goes on.
class WebPageOpener : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void canOpen(const QUrl &address, std::function<void(bool)> answer) = 0;
    virtual void open(const QUrl &address, std::function<void()> done) = 0;
};

// The desktop's opener: "can open" is yes when a handler for https exists (xdg-open on the
// path, or the desktop portal on the session bus); opening goes through QDesktopServices.
class DesktopWebPageOpener : public WebPageOpener
{
    Q_OBJECT

public:
    using WebPageOpener::WebPageOpener;

    void canOpen(const QUrl &address, std::function<void(bool)> answer) override;
    void open(const QUrl &address, std::function<void()> done) override;

private:
    static bool _hasHttpsHandler();
};
