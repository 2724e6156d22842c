#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace korvel {

/// Durations in milliseconds, for their median and their tail.
class Samples {
public:
    void Add(double milliseconds) { values.push_back(milliseconds); }
    bool IsEmpty() const { return values.empty(); }

    /// The nearest-rank percentile: at least `percent` of the samples are no greater.
    double Percentile(double percent) const {
        if (values.empty()) return 0;
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = static_cast<size_t>(percent / 100 * static_cast<double>(sorted.size()));
        return sorted[std::min(rank, sorted.size() - 1)];
    }
    double Median() const { return Percentile(50); }

private:
    std::vector<double> values;
};

using BenchClock = std::chrono::steady_clock;

inline double MillisecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

/// This process's peak resident memory so far.
double PeakMemoryMib();

}  // namespace korvel
