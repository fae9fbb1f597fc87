#pragma once

#include <QWidget>
#include <vector>

class AlarmProvider;

// The alarm plan as a picture: a vertical altitude scale from the ground up to a round value
// above the highest alarm, labelled in the table's units, and one mark per alarm with a label
// like the table's row (altitude, tone, duration), spread apart with leader lines where alarms
// lie close. The selected alarm's mark stands out; alarms after the 20th are dimmed. A click
// on a mark selects that alarm. Drawn from the store at every paint; redraw() after each
// notification. Too short to say anything (a small window), it draws nothing. For assistive
// technology it is a picture, "Alarm plan", whose description
// lists the alarms from the highest down; it takes no focus (the table is the keyboard path).
class AlarmLadder : public QWidget
{
    Q_OBJECT

public:
    explicit AlarmLadder(AlarmProvider &store, QWidget *parent = nullptr);

    void redraw();
    // Where the mark of the alarm at `position` is drawn, for the current size.
    QPointF markAt(std::size_t position) const;

    QSize sizeHint() const override { return {360, 240}; }
    QSize minimumSizeHint() const override { return {160, 0}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Plan;
    Plan _plan() const;
    void _paintScale(QPainter &painter, const Plan &plan) const;
    void _paintMarks(QPainter &painter, const Plan &plan) const;
    QString _description() const;
    QString _labelOf(std::size_t position) const;
    bool _metricUnits() const;

    AlarmProvider &_store;
};
