#include "pages/homepage/ladder/alarmLadder.h"

#include "pages/homepage/table/alarmTableModel.h"
#include "pages/homepage/ladder/ladderScale.h"
#include "providers/alarmProvider/alarmDisplay.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "widgets/theme/colours.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <numeric>

namespace {

constexpr double kMarginY = 12;    // room above the top tick and below the ground
constexpr double kScaleX = 64;     // the scale's line, right of its tick labels
constexpr double kMarkLength = 22; // a mark, right of the scale's line
constexpr double kLabelX = kScaleX + kMarkLength + 28;
constexpr double kLabelHeight = 18;   // a label's room when there is room
constexpr double kTightestLabel = 12; // below this a label is unreadable: only the selected
constexpr double kDrawingWidth = 330; // what the scale and its labels take, centred
constexpr double kShortestScale = 80;  // below this the picture would say nothing: none
constexpr double kHitRadius = 12;     // a click this near a mark, or on its label, selects it

QFont sized(QFont font, int pixels, bool bold = false)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// The plan for one paint: the scale's top value, and for each alarm its display altitude,
// the y of its mark and of its label.
struct AlarmLadder::Plan
{
    double left = 0; // the drawing's offset, centring it
    double labelHeight = kLabelHeight;
    bool allLabels = true; // else only the selected alarm's
    std::int64_t top = 0;
    double topY = 0;
    double bottomY = 0;
    std::vector<std::int64_t> altitudes;
    std::vector<double> markYs;
    std::vector<double> labelYs;
};

AlarmLadder::AlarmLadder(AlarmProvider &store, QWidget *parent)
    : QWidget(parent)
    , _store(store)
{
    setObjectName("alarmLadder");
    //: The name of the picture of the alarms on an altitude scale.
    setAccessibleName(tr("Alarm plan"));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    redraw();
}

void AlarmLadder::redraw()
{
    setAccessibleDescription(_description());
    update();
}

bool AlarmLadder::_metricUnits() const
{
    const auto &settings = _store.settings();
    return settings ? settings->metricUnits : true;
}

QString AlarmLadder::_labelOf(std::size_t position) const
{
    const Alarm &alarm = _store.alarms()[position];
    QString label;
    if (_metricUnits())
        //: An alarm's label: altitude in metres, tone number, duration in seconds ("1500 m,
        //: tone 2, 2.5 s").
        label = tr("%1 m, tone %2, %3 s");
    else
        //: An alarm's label: altitude in feet, tone number, duration in seconds ("4000 ft,
        //: tone 2, 2.5 s").
        label = tr("%1 ft, tone %2, %3 s");
    return label.arg(AlarmDisplay::displayAltitude(alarm.altitude, _metricUnits()))
        .arg(alarm.tone)
        .arg(QString::fromStdString(AlarmDisplay::formatDuration(alarm.duration)));
}

// Highest first, as the eye reads the picture, whatever order the table is in.
QString AlarmLadder::_description() const
{
    const AlarmList &alarms = _store.alarms();
    if (!_store.settings() || alarms.empty())
        return tr("No alarms");
    std::vector<std::size_t> order(alarms.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return alarms[a].altitude > alarms[b].altitude;
    });
    QStringList lines;
    for (const std::size_t position : order) {
        const bool uploaded = position < static_cast<std::size_t>(AlarmTableModel::kDeviceSlots);
        //: %1 is an alarm's label ("300 m, tone 2, 2.5 s") of an alarm after the 20th.
        lines << (uploaded ? _labelOf(position) : tr("%1 (not uploaded)").arg(_labelOf(position)));
    }
    return lines.join("; ");
}

AlarmLadder::Plan AlarmLadder::_plan() const
{
    Plan plan;
    const AlarmList &alarms = _store.alarms();
    plan.topY = kMarginY + kLabelHeight / 2;
    plan.bottomY = height() - kMarginY - kLabelHeight / 2;
    std::int64_t highest = 0;
    for (const Alarm &alarm : alarms) {
        plan.altitudes.push_back(AlarmDisplay::displayAltitude(alarm.altitude, _metricUnits()));
        highest = std::max(highest, plan.altitudes.back());
    }
    plan.top = LadderScale::topOf(highest);
    for (const std::int64_t altitude : plan.altitudes)
        plan.markYs.push_back(LadderScale::yFor(std::max<std::int64_t>(altitude, 0), plan.top,
                                                plan.topY, plan.bottomY));
    plan.left = std::max(0.0, (width() - kDrawingWidth) / 2);
    // Many alarms in a short picture: tighter labels, and past readable only the selected one.
    const double room =
        (plan.bottomY - plan.topY + kLabelHeight) / std::max<std::size_t>(alarms.size(), 1);
    plan.allLabels = room >= kTightestLabel;
    plan.labelHeight = plan.allLabels ? std::min(room, kLabelHeight) : kLabelHeight;
    plan.labelYs = plan.allLabels ? LadderScale::spreadLabels(plan.markYs, plan.labelHeight,
                                                              plan.topY, plan.bottomY)
                                  : plan.markYs; // the one label shown stands at its mark
    return plan;
}

QPointF AlarmLadder::markAt(std::size_t position) const
{
    const Plan plan = _plan();
    return {plan.left + kScaleX + kMarkLength / 2,
            position < plan.markYs.size() ? plan.markYs[position] : 0};
}

void AlarmLadder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!_store.settings() || _store.alarms().empty()) {
        painter.setPen(Qt::white);
        painter.setFont(sized(font(), 16));
        painter.drawText(rect(), Qt::AlignCenter, tr("No alarms"));
        return;
    }
    const Plan plan = _plan();
    if (plan.bottomY - plan.topY < kShortestScale)
        return;
    painter.translate(plan.left, 0);
    _paintScale(painter, plan);
    _paintMarks(painter, plan);
}

void AlarmLadder::_paintScale(QPainter &painter, const Plan &plan) const
{
    const QColor faint(255, 255, 255, 150);
    painter.setPen(QPen(faint, 1.5));
    painter.drawLine(QPointF(kScaleX, plan.topY), QPointF(kScaleX, plan.bottomY));
    painter.setFont(sized(font(), 12));
    const std::int64_t step = LadderScale::tickStep(plan.top - 1);
    QString tick;
    if (_metricUnits())
        //: A tick of the altitude scale, in metres.
        tick = tr("%1 m");
    else
        //: A tick of the altitude scale, in feet.
        tick = tr("%1 ft");
    for (std::int64_t value = 0; value <= plan.top; value += step) {
        const double y = LadderScale::yFor(value, plan.top, plan.topY, plan.bottomY);
        painter.setPen(QPen(faint, 1));
        painter.drawLine(QPointF(kScaleX - 5, y), QPointF(kScaleX, y));
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, y - kLabelHeight / 2, kScaleX - 8, kLabelHeight),
                         Qt::AlignRight | Qt::AlignVCenter, tick.arg(value));
    }
}

void AlarmLadder::_paintMarks(QPainter &painter, const Plan &plan) const
{
    const auto selected = _store.selectedIndex();
    for (std::size_t i = 0; i < plan.markYs.size(); ++i) {
        const bool dimmed = i >= static_cast<std::size_t>(AlarmTableModel::kDeviceSlots);
        const bool chosen = selected == i;
        const QColor ink = dimmed ? QColor(255, 255, 255, 110) : QColor(Qt::white);
        const double markY = plan.markYs[i];
        const double labelY = plan.labelYs[i];
        painter.setPen(QPen(ink, chosen ? 3 : 1.5));
        painter.drawLine(QPointF(kScaleX, markY), QPointF(kScaleX + kMarkLength, markY));
        // The leader runs from the mark's end to its label, wherever the label was pushed.
        painter.setPen(QPen(ink, 1));
        if (plan.allLabels || chosen)
            painter.drawLine(QPointF(kScaleX + kMarkLength, markY), QPointF(kLabelX - 4, labelY));
        painter.setPen(chosen ? QPen(Colours::kInk, 2) : Qt::NoPen);
        painter.setBrush(ink);
        const double radius = chosen ? 6 : 3.5;
        painter.drawEllipse(QPointF(kScaleX + kMarkLength / 2, markY), radius, radius);
        if (!plan.allLabels && !chosen)
            continue;
        const double labelTop = labelY - plan.labelHeight / 2;
        painter.setPen(ink);
        painter.setFont(sized(font(), static_cast<int>(plan.labelHeight) - 5, chosen));
        painter.drawText(QRectF(kLabelX, labelTop, kDrawingWidth - kLabelX, plan.labelHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, _labelOf(i));
    }
}

// The nearest mark within reach of the click, or the label under it.
void AlarmLadder::mousePressEvent(QMouseEvent *event)
{
    if (!_store.settings() || _store.alarms().empty())
        return;
    const Plan plan = _plan();
    if (plan.bottomY - plan.topY < kShortestScale)
        return;
    const QPointF at = event->position() - QPointF(plan.left, 0);
    std::optional<std::size_t> hit;
    double nearest = kHitRadius;
    for (std::size_t i = 0; i < plan.markYs.size(); ++i) {
        const double markDistance = std::abs(at.y() - plan.markYs[i]);
        const bool onMark = at.x() >= kScaleX - 4 && at.x() <= kLabelX && markDistance < nearest;
        const bool onLabel = plan.allLabels && at.x() >= kLabelX &&
                             std::abs(at.y() - plan.labelYs[i]) < plan.labelHeight / 2;
        if (onLabel || onMark) {
            hit = i;
            nearest = onLabel ? 0 : markDistance;
        }
    }
    if (hit)
        _store.selectAlarm(*hit);
}
