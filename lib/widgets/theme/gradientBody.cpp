/*
 * Paints the widget's whole rectangle with a vertical gradient, kGradientTop at the top edge
 * blending to kGradientBottom at the bottom.
 */
#include "widgets/theme/gradientBody.h"

#include "widgets/theme/colours.h"

#include <QLinearGradient>
#include <QPainter>

void GradientBody::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().bottomLeft());
    gradient.setColorAt(0, Colours::kGradientTop);
    gradient.setColorAt(1, Colours::kGradientBottom);
    painter.fillRect(rect(), gradient);
}
