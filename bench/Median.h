#pragma once
// The median of a few figures: the middle one, or the mean of the middle two.
#include <algorithm>
#include <vector>

namespace bench {

inline double Median(std::vector<double> figures) {
    if (figures.empty()) return 0;
    std::sort(figures.begin(), figures.end());
    const size_t half = figures.size() / 2;
    return figures.size() % 2 ? figures[half] : (figures[half - 1] + figures[half]) / 2;
}

} // namespace bench
