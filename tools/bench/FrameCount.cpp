/*
 * Sums the cost of the frames that a driver runs while counting is on, through a wrapper that the
 * constructor installs and the destructor removes, because it holds `this`.
 */
#include "bench/FrameCount.h"

#include "bench/Measure.h"
#include "drive/Driver.h"
#include "platform/gpu/GpuContext.h"

#include <chrono>
#include <ctime>

namespace bench {

double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

double realMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

/// Adds the work's real and thread time to the sample.
template <typename Work> void count(FrameSample& sample, Work&& work) {
    const Counted counted;
    const double startReal = realMs();
    const double startThread = threadMs();
    work();
    sample.threadMs += threadMs() - startThread;
    sample.ms += realMs() - startReal;
}

} // namespace

FrameCount::FrameCount(drive::Driver& driver) : mDriver(driver) {
    mDriver.wrapFrames([this](const std::function<void()>& frame) {
        // The frame must run in either case, or the game would stand still while nothing is
        // counted.
        if (!mIsCounting) {
            frame();
            return;
        }
        const uint64_t startAllocations = allocations();
        count(mSample, frame);
        mSample.allocations += double(allocations() - startAllocations);
    });
}

FrameCount::~FrameCount() {
    mDriver.wrapFrames(nullptr);
}

void FrameCount::start() {
    // Off first, so that the warm-up picture is not counted; the renderer then finishes its work
    // before the sample is cleared.
    mIsCounting = false;
    mDriver.runFrame(Stage::Drawing::ALWAYS);
    GpuContext::current().finish();
    mSample = {};
    mIsCounting = true;
}

FrameSample FrameCount::finish() {
    // Still counting, so the wrapper adds this frame. The wait for the renderer lies outside it
    // and is added separately, without its allocations.
    mDriver.runFrame(Stage::Drawing::ALWAYS);
    count(mSample, [] { GpuContext::current().finish(); });
    mIsCounting = false;
    return mSample;
}

} // namespace bench
