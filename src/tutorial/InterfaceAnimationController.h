#pragma once

#include "system/basic/RootObject.h"

class FXElement;

/// Moves one numeric property of one element ("x", "y", "alpha", "scaleX" or "scaleY") linearly from a start to an end
/// value, once or back and forth for ever. Its owner calls `update` every frame; the speed follows the clock, not the
/// frame rate.
class InterfaceAnimationController final : public RootObject {
public:
    /// Sent at the end of a run that does not loop, with the record {element}.
    static constexpr const char* ANIMATION_FINISHED = "ANIMATION_FINISHED";
    static constexpr const char* ANIMATION_STARTED = "ANIMATION_STARTED";

    InterfaceAnimationController(const Ref<FXElement>& target, double start, double stop, double seconds,
                                 std::string property, bool loop = false);

    void start();
    /// Writes the property for the clock's time. The last value of a run may pass the end by what the last frame
    /// ran over.
    void update(double delta = 0);
    void restart(const Ref<FXElement>& target, double start, double stop, double seconds, std::string property);
    /// Runs back from the end to the start.
    void reverse();
    bool running() const { return mRunning; }
    void stop() { mRunning = false; }

    void dispose() override;

private:
    void write(double value) const;

    Ref<FXElement> mElement;
    std::string mProperty;
    double mStart;
    double mEnd;
    double mTime;
    std::int64_t mStartTime = 0;
    std::int64_t mCurrentTick = 0;
    bool mRunning = false;
    bool mLoop;
};
