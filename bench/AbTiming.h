#pragma once

#include <functional>
#include <vector>

// Interleaved timing of a baseline and a subject (A B A B ...), so that a quiet or busy spell of
// the machine falls on both alike. The figure is the ratio of the medians; the spread is how far
// the ratios of single pairs stray from it, and a result whose spread is larger than its effect
// proves little.
class AbTiming {
public:
    // One run of the baseline or the subject, returning its time in milliseconds.
    using Run = std::function<double()>;

    struct Result {
        std::vector<double> baseline; // ms, in run order
        std::vector<double> subject;
        double baselineMedian = 0;
        double subjectMedian = 0;
        double ratio = 0;       // subject median / baseline median
        double lowestRatio = 0; // of single A B pairs
        double highestRatio = 0;
        // Half the range of the pairs' ratios, relative to the ratio (0.1 = ±10 %).
        double spread() const;
        // |ratio - 1|: how far the subject stands from the baseline.
        double effect() const;
        bool unsteady() const { return spread() > effect(); }
    };

    static Result measure(int rounds, const Run& baseline, const Run& subject);
    static double median(std::vector<double> values);
};
