#pragma once

#include <QObject>

// While it lives, mouse, keyboard, wheel and touch input anywhere in the application is
// swallowed. The connect screen holds one across an attempt, so that presses made while the
// attempt held the thread do nothing when it ends.
class InputDropper : public QObject
{
    Q_OBJECT

public:
    InputDropper();
    ~InputDropper() override;

    // Delivers (and so drops) the input that queued up meanwhile.
    static void drainPendingInput();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
