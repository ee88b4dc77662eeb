#pragma once

#include <atomic>
#include <cstdint>

/// The source of all time. Usable from any thread, so that game and local world can share one.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the program started; never goes back.
    virtual std::int64_t monotonicMs() const = 0;
    /// Milliseconds since 1970, UTC.
    virtual std::int64_t wallMs() const = 0;

    static Clock& current();
    /// The caller keeps the clock alive. Null brings back the system's.
    static void install(Clock* clock);
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    /// Noon on 15 June 2026, UTC.
    static constexpr std::int64_t DEFAULT_START_MS = 1'781'524'800'000;

    explicit ManualClock(std::int64_t wallStartMs = DEFAULT_START_MS) : mWallStartMs(wallStartMs) {}

    std::int64_t monotonicMs() const override { return mElapsedMs; }
    std::int64_t wallMs() const override { return mWallStartMs + mElapsedMs; }
    void advance(std::int64_t ms) { mElapsedMs += ms; }

private:
    std::int64_t mWallStartMs;
    std::atomic<std::int64_t> mElapsedMs = 0;
};

/// `monotonicMs` of the current clock.
std::int64_t nowMs();
/// `wallMs` of the current clock.
std::int64_t wallNowMs();
