#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Bench {

/// The value below which `share` (0 to 1) of the values lie.
inline double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

inline double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values) sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

/// The process's largest resident size so far, in MiB.
double PeakResidentMiB();

/// What the heap holds now, in MiB.
double LiveHeapMiB();

/// Milliseconds since this process was started by the system.
double MillisecondsSinceProcessStart();

}  // namespace Bench
