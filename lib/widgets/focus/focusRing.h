#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>

class QPainter;
class QWidget;

// The focus mark of every control: a ring of white with ink inside it. Against any colour one
// of the two has at least 3.7:1 contrast, on the gradient and on a white dialog alike.
void paintFocusRing(QPainter &painter, const QRectF &area, qreal radius);

// Draws the focus mark around whichever control has the keyboard focus, inside the window it
// watches: an overlay on the window, above the screens and the dialogs, that follows focus
// changes and the moves and resizes of the control and of everything it sits in.
// Controls that mark their own focus (the alarm table rings its current row) set the property
// "ownFocusMark" to true.
class FocusRing : public QObject
{
    Q_OBJECT

public:
    explicit FocusRing(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _follow(QWidget *focused);
    void _watch(bool on);
    void _place();

    QWidget &_window;
    QPointer<QWidget> _target;
    QList<QPointer<QWidget>> _watched; // the control and its ancestors below the window
    QPointer<QWidget> _overlay;        // a child of the window, raised over the dialog host
};
