#pragma once

#include "base/Ref.h"

class SoundChannel;

/// What the sound system needs to know of a train. The train owns it and keeps it current.
struct TrainVoice final : Object {
    static constexpr double SLOW_UP_TO_KMH = 70;

    /// Of the engine, counted from 0.
    int era = 0;
    /// The train is on a leg, at no more than `SLOW_UP_TO_KMH`.
    bool isSlow = false;
    bool isIdle = false;
    /// Its engine loop, from `playTrainLoop`; null while it makes no sound.
    Ref<SoundChannel> channel;
    /// The mixer that counts it among the trains that report their place; null before its first report.
    const void* listedBy = nullptr;

    /// Steam, heavier or modern: 1 to 3.
    int engineSound() const { return era / 2 + 1; }
};
