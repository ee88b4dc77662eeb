#pragma once

namespace drive {
class Driver;
}

namespace bench {

/// What the main thread did in the frames of one opening.
struct FrameSample {
    double ms = 0;
    double allocations = 0;
};

/// Counts the main thread's own time and allocations in the frames that the driver runs between `start` and `finish`,
/// and under callgrind its instructions: the local world's work, the waits for it and the driver's searches between
/// the frames are left out. Thread time rather than real time keeps most of a loaded machine's noise out too.
class FrameCount {
public:
    explicit FrameCount(drive::Driver& driver);
    ~FrameCount();
    FrameCount(const FrameCount&) = delete;
    FrameCount& operator=(const FrameCount&) = delete;

    /// Draws a picture first, uncounted, as the player sees what is there before the press: what waits for a drawn
    /// frame, such as the map's water after a screen that hid it, is not the next opening's.
    void start();
    /// Draws the first picture of what shows, counted too, and ends the count.
    FrameSample finish();

private:
    drive::Driver& mDriver;
    FrameSample mSample;
    bool mIsCounting = false;
};

/// The time that this thread has run, whatever else the machine does.
double threadMs();

} // namespace bench
