#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

/// A small seeded generator that gives the same sequence on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : mState(seed) {}

    /// The game thread's source. It is seeded by the system; tests and journeys assign their own.
    static Random& shared();
    /// A seed that depends on a name, for one independent sequence per thing.
    static std::uint64_t seedFrom(std::string_view name);

    std::uint64_t nextBits();
    /// From 0 up to, but not including, 1.
    double next();
    /// From 0 up to, but not including, `bound`; 0 when the bound is not positive.
    int below(int bound);
    /// Both ends included.
    int between(int low, int high);
    double uniform(double low, double high);
    bool chance(double probability);

    template <class List> const auto& pick(const List& list) { return list[below(static_cast<int>(std::size(list)))]; }

    template <class List> void shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count)
            std::swap(list[count - 1], list[below(count)]);
    }

private:
    std::uint64_t mState;
};
