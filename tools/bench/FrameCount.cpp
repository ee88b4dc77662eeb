#include "bench/FrameCount.h"

#include "bench/Measure.h"
#include "drive/Driver.h"
#include "platform/gpu/GpuContext.h"

#include <ctime>

namespace bench {

double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

FrameCount::FrameCount(drive::Driver& driver) : mDriver(driver) {
    mDriver.wrapFrames([this](const std::function<void()>& frame) {
        if (!mIsCounting) {
            frame();
            return;
        }
        const Counted counted;
        const double start = threadMs();
        const uint64_t startAllocations = allocations();
        frame();
        mSample.ms += threadMs() - start;
        mSample.allocations += double(allocations() - startAllocations);
    });
}

FrameCount::~FrameCount() {
    mDriver.wrapFrames(nullptr);
}

void FrameCount::start() {
    mIsCounting = false;
    mDriver.runFrame(Stage::Drawing::ALWAYS);
    GpuContext::current().finish();
    mSample = {};
    mIsCounting = true;
}

FrameSample FrameCount::finish() {
    mDriver.runFrame(Stage::Drawing::ALWAYS);
    {
        const Counted counted;
        const double start = threadMs();
        GpuContext::current().finish();
        mSample.ms += threadMs() - start;
    }
    mIsCounting = false;
    return mSample;
}

} // namespace bench
