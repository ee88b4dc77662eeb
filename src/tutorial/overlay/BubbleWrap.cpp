/*
 * Finds each width by bisecting between one that keeps the height and one that adds to it, then
 * starts again from the latter.
 */
#include "tutorial/overlay/BubbleWrap.h"

#include <cmath>

namespace BubbleWrap {

std::vector<double> balancedWidths(double widest, double narrowest, const std::function<double(double)>& heightAt,
                                   std::size_t most) {
    std::vector<double> widths;
    double width = widest;
    while (width >= narrowest && widths.size() < most) {
        const double height = heightAt(width);
        // The words keep their lines at `keeps` and take more at `wraps`.
        double keeps = width;
        double wraps = narrowest - PRECISION;
        if (heightAt(narrowest) <= height)
            keeps = narrowest;
        else
            wraps = narrowest;
        // With 300 keeping, 100 wrapping and the lines really kept down to 180, this tries 200,
        // 150, 175, 187, 181, 178 and 179, and ends at 181.
        while (keeps - wraps > PRECISION) {
            const double middle = std::floor((keeps + wraps) / 2);
            if (middle <= wraps || middle >= keeps)
                break;
            (heightAt(middle) <= height ? keeps : wraps) = middle;
        }
        widths.push_back(keeps);
        if (keeps <= narrowest)
            break;
        width = wraps;
    }
    return widths;
}

} // namespace BubbleWrap
