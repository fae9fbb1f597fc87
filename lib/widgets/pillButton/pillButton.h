#pragma once

#include <QPushButton>

// A raised white pill with its text in the ink colour, over a soft shadow: tinted under the
// pointer and while held, with the focus ring around it while it has the focus. It paints itself
// rather than through a style sheet or a graphics effect, each of which costs the first frame a few
// milliseconds (the style-sheet machinery, an off-screen blur).
class PillButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PillButton(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF _pill() const;
};
