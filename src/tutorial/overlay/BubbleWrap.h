#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <vector>

/// How the conductor's bubbles wrap their words: at the narrowest width that keeps as many lines, so that the lines
/// come out of even length rather than leave a word alone on the last.
namespace BubbleWrap {

/// How close to the narrowest width that keeps its lines a balanced width comes, in the caller's units.
inline constexpr double PRECISION = 2;

/// The widths between `widest` and `narrowest` at which the words take one line more than at the width before, each
/// the narrowest that keeps its lines; the first keeps the lines that they take at `widest`. At most `most` widths.
/// `heightAt` lays the words out at a width and gives their height, which grows as the width shrinks.
std::vector<double> balancedWidths(double widest, double narrowest, const std::function<double(double)>& heightAt,
                                   std::size_t most = std::numeric_limits<std::size_t>::max());

} // namespace BubbleWrap
