/*
 * Draws come from one 64-bit state that nextBits advances, and the other draws are scaled from it,
 * so the same seed and order of calls repeat the same results.
 */
#include "base/Random.h"

#include <random>

Random& Random::shared() {
    static Random random = [] {
        std::random_device device;
        return Random(std::uint64_t{device()} << 32 | device());
    }();
    return random;
}

// FNV-1a.
std::uint64_t Random::seedFrom(std::string_view name) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char character : name)
        hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001b3;
    return hash;
}

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t Random::nextBits() {
    std::uint64_t bits = mState += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

double Random::next() {
    // Keeps the top 53 bits, as many as a double holds exactly, so rounding cannot reach 1.
    return static_cast<double>(nextBits() >> 11) * 0x1p-53;
}

int Random::below(int bound) {
    return bound > 0 ? static_cast<int>(next() * bound) : 0;
}

int Random::between(int low, int high) {
    // For 3 to 5, below(3) adds 0, 1 or 2; with high under low the result is low, without a draw.
    return low + below(high - low + 1);
}

double Random::uniform(double low, double high) {
    return low + next() * (high - low);
}

bool Random::chance(double probability) {
    return next() < probability;
}
