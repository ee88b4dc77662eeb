#include "platform/text/Coverage.h"

#include "platform/text/TextFilter.h"

#include <algorithm>
#include <cmath>

namespace {

/// In a small window a scaled outline would otherwise vanish beneath its text.
constexpr float MIN_BLUR_RADIUS = 0.25f;

/// One box blur along the rows, written out transposed, so that a second call does the columns and turns it back.
/// The outermost pixels of the box count in part, which allows any radius.
std::vector<float> blurRowsTransposed(const std::vector<float>& source, int width, int height, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<float> result(source.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (int from = std::max(x - reach, 0); from <= std::min(x + reach, width - 1); ++from) {
                sum += source[y * width + from] * std::min(radius + 1 - static_cast<float>(std::abs(from - x)), 1.0f);
            }
            result[x * height + y] = sum / (2 * radius + 1);
        }
    }
    return result;
}

} // namespace

Coverage Coverage::blurred(const TextFilter& filter) const {
    const float radius = filter.blur > 0 ? std::max(static_cast<float>(filter.blur - 1) / 2, MIN_BLUR_RADIUS) : 0;
    const int margin = static_cast<int>(std::ceil(radius)) * filter.quality;
    Coverage result{left - margin, top - margin, width + 2 * margin, height + 2 * margin, {}};

    std::vector<float> values(static_cast<size_t>(result.width) * result.height);
    for (int y = 0; y < height; ++y) {
        std::copy_n(alpha.begin() + y * width, width, values.begin() + (y + margin) * result.width + margin);
    }
    for (int pass = 0; pass < filter.quality; ++pass) {
        values = blurRowsTransposed(values, result.width, result.height, radius);
        values = blurRowsTransposed(values, result.height, result.width, radius);
    }
    result.alpha.reserve(values.size());
    for (const float value : values) {
        result.alpha.push_back(static_cast<uint8_t>(std::min(value * filter.strength + 0.5, 255.0)));
    }
    return result;
}
