#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace bench {

/// The real time that the work takes.
double timeMs(const std::function<void()>& work);
/// The value that `share` (0 to 1) of the samples do not exceed.
double percentile(std::vector<double> samples, double share);
/// The median time of that many runs, after one that warms the caches.
double medianMs(int runs, const std::function<void()>& work);

/// Prints a "name value" line.
void report(std::string_view name, double value);

} // namespace bench
