/*
 * Filters every event in the application from construction to destruction, swallowing the listed
 * input types and passing the rest, so painting and timers go on.
 */
#include "widgets/inputDropper/inputDropper.h"

#include <QCoreApplication>
#include <QEvent>

InputDropper::InputDropper()
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputDropper::~InputDropper()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void InputDropper::drainPendingInput()
{
    // Posted events go first, then the window system's queued input, which reaches the filter and
    // is dropped.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool InputDropper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
