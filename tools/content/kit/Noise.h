#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>

namespace content::kit {

/// A repeatable number in [0, 1) for a lattice point.
inline float hash(int x, int y, int seed = 0) {
    uint32_t bits = uint32_t(x) * 0x8DA6B343u + uint32_t(y) * 0xD8163841u + uint32_t(seed) * 0xCB1AB31Fu + 0x9E3779B9u;
    bits = (bits ^ (bits >> 16)) * 0x7FEB352Du;
    bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
    return float((bits ^ (bits >> 16)) >> 8) / float(1 << 24);
}

/// Smooth noise in [-1, 1] with features one unit wide. With a period it repeats after that many units.
inline float noise(glm::vec2 at, int seed = 0, glm::ivec2 period = {0, 0}) {
    const glm::vec2 cell = glm::floor(at);
    const glm::vec2 inside = at - cell;
    const glm::vec2 weight = inside * inside * (3.0f - 2.0f * inside);
    const auto wrap = [](int index, int length) { return length > 0 ? (index % length + length) % length : index; };
    const int left = wrap(int(cell.x), period.x), right = wrap(int(cell.x) + 1, period.x);
    const int top = wrap(int(cell.y), period.y), bottom = wrap(int(cell.y) + 1, period.y);
    const float upper = glm::mix(hash(left, top, seed), hash(right, top, seed), weight.x);
    const float lower = glm::mix(hash(left, bottom, seed), hash(right, bottom, seed), weight.x);
    return 2 * glm::mix(upper, lower, weight.y) - 1;
}

/// Several octaves of noise, each twice as fine and half as strong as the one before.
inline float fractal(glm::vec2 at, int octaves, int seed = 0, glm::ivec2 period = {0, 0}) {
    float sum = 0;
    float strength = 0.6f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * noise(at, seed + 101 * octave, period);
        at *= 2.0f;
        period *= 2;
        strength *= 0.5f;
    }
    return sum;
}

} // namespace content::kit
