#pragma once

namespace drive {
class Driver;
}

namespace bench {

/// What the frames of one opening took.
struct FrameSample {
    /// Real time, the frames' whole work and the renderer's until the last picture is presented: what the player waits.
    double ms = 0;
    /// The main thread's own time in the same frames.
    double threadMs = 0;
    double allocations = 0;
};

/// Counts the real time, the main thread's own time and its allocations in the frames that the driver runs between
/// `start` and `finish`, and under callgrind its instructions: the driver's searches between the frames are left out,
/// as the game makes none. The real time holds the waits for pictures and answers that a frame settles, the texture
/// uploads and the renderer's work; the thread time leaves them out, and so most of a loaded machine's noise too.
class FrameCount {
public:
    explicit FrameCount(drive::Driver& driver);
    ~FrameCount();
    FrameCount(const FrameCount&) = delete;
    FrameCount& operator=(const FrameCount&) = delete;

    /// Draws a picture first, uncounted, as the player sees what is there before the press: what waits for a drawn
    /// frame, such as the map's water after a screen that hid it, is not the next opening's.
    void start();
    /// Draws the first picture of what shows, counted too, until the renderer has finished it, and ends the count.
    FrameSample finish();

private:
    drive::Driver& mDriver;
    FrameSample mSample;
    bool mIsCounting = false;
};

/// The time that this thread has run, whatever else the machine does.
double threadMs();
/// The machine's steady clock, in ms: the same in every process.
double realMs();

} // namespace bench
