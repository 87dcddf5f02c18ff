/*
 * Turns interleaved timings into medians and ratios: measure calls baseline and subject
 * alternately, keeps every time, then compares the medians and finds the range of single-pair
 * ratios from the same rounds.
 */
#include "AbTiming.h"

#include <algorithm>
#include <cmath>

// values is taken by copy, so sorting leaves the caller's vector alone; for sorted {1, 2, 3, 9}
// the middle index is 2 and the median is (2 + 3) / 2 = 2.5.
double AbTiming::median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double AbTiming::Result::spread() const {
    return ratio > 0 ? (highestRatio - lowestRatio) / (2 * ratio) : 0;
}

double AbTiming::Result::effect() const {
    return std::abs(ratio - 1);
}

AbTiming::Result AbTiming::measure(int rounds, const Run& baseline, const Run& subject) {
    Result result;
    // A rounds value of zero or below still runs one pair.
    for (int round = 0; round < std::max(1, rounds); ++round) {
        result.baseline.push_back(baseline());
        result.subject.push_back(subject());
    }
    result.baselineMedian = median(result.baseline);
    result.subjectMedian = median(result.subject);
    result.ratio = result.baselineMedian > 0 ? result.subjectMedian / result.baselineMedian : 0;
    // Starting both bounds at the median ratio keeps that ratio inside the range; pairs with a
    // zero baseline are skipped rather than divided by.
    result.lowestRatio = result.highestRatio = result.ratio;
    for (size_t i = 0; i < result.baseline.size(); ++i) {
        if (result.baseline[i] <= 0)
            continue;
        const double pair = result.subject[i] / result.baseline[i];
        result.lowestRatio = std::min(result.lowestRatio, pair);
        result.highestRatio = std::max(result.highestRatio, pair);
    }
    return result;
}
