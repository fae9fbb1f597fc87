#pragma once

#include <QAbstractButton>

// An on/off switch drawn as a track with a sliding knob. Checkable: Space toggles it, and
// assistive technology sees a check control with its on/off state.
class ToggleSwitch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ToggleSwitch(const QString &accessibleName, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &position) const override;
};
