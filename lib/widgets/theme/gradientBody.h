#pragma once

#include <QWidget>

// A body on the dark-to-light blue gradient, top to bottom, on which every text is white.
class GradientBody : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};
