#include "pages/homepage/ladder/ladderScale.h"

#include <algorithm>
#include <numeric>

namespace LadderScale {

std::int64_t tickStep(std::int64_t highest)
{
    constexpr std::int64_t kMostSteps = 5;
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            const std::int64_t step = factor * power;
            if ((std::max<std::int64_t>(highest, 0) / step) + 1 <= kMostSteps)
                return step;
        }
    }
}

std::int64_t topOf(std::int64_t highest)
{
    const std::int64_t step = tickStep(highest);
    return (std::max<std::int64_t>(highest, 0) / step + 1) * step;
}

double yFor(std::int64_t altitude, std::int64_t top, double topY, double bottomY)
{
    return bottomY - (bottomY - topY) * static_cast<double>(altitude) / static_cast<double>(top);
}

// Top to bottom: each label no higher than its mark allows and at least a label below the one
// above; then, from the bottom up, none past the bottom; then none above the top.
std::vector<double> spreadLabels(const std::vector<double> &markYs, double labelHeight, double topY,
                                 double bottomY)
{
    std::vector<std::size_t> order(markYs.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return markYs[a] < markYs[b]; });
    std::vector<double> ys(markYs.size());
    double previous = -1e300;
    for (const std::size_t i : order) {
        ys[i] = std::max(markYs[i], previous + labelHeight);
        previous = ys[i];
    }
    double next = 1e300;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        ys[*it] = std::min({ys[*it], next - labelHeight, bottomY});
        next = ys[*it];
    }
    previous = -1e300;
    for (const std::size_t i : order) {
        ys[i] = std::max({ys[i], topY, previous + labelHeight});
        previous = ys[i];
    }
    return ys;
}

} // namespace LadderScale
