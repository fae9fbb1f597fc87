#pragma once

#include <cstdint>
#include <vector>

// The geometry of the alarm plan's altitude scale, in the units the table shows (metres, or
// feet as they are displayed) and in pixels down from the top of the drawing.
namespace LadderScale {

// The distance between two labelled ticks: 1, 2 or 5 times a power of ten, the smallest that
// puts at most five steps below `top`.
std::int64_t tickStep(std::int64_t highest);
// The round value above the highest alarm at which the scale ends: the next tick above it
// (a tick more when the highest lies on a tick). At least one step.
std::int64_t topOf(std::int64_t highest);
// Where an altitude stands: `bottomY` for the ground (0), `topY` for `top`, linear between.
double yFor(std::int64_t altitude, std::int64_t top, double topY, double bottomY);
// Label positions for marks at `markYs` (in any order): each label as near its mark as it can
// be, none closer than `labelHeight` to the next, all within topY..bottomY where there is
// room. Given back in the order of `markYs`.
std::vector<double> spreadLabels(const std::vector<double> &markYs, double labelHeight, double topY,
                                 double bottomY);

} // namespace LadderScale
