/*
 * Advances a fractional frame position by time and shows the texture at its whole part.
 */
#include "platform/display/FrameAnimation.h"

#include <algorithm>
#include <cmath>

FrameAnimation::FrameAnimation(std::vector<Ref<Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), mFrames(std::move(frames)), mFps(fps) {}

void FrameAnimation::dispose() {
    mFrames.clear();
    Image::dispose();
}

void FrameAnimation::stop() {
    pause();
    setCurrentFrame(0);
}

int FrameAnimation::currentFrame() const {
    // At the end of 4 frames the position is 4, and the last frame, 3, still shows.
    return std::max(0, std::min(int(mPosition), numFrames() - 1));
}

void FrameAnimation::setCurrentFrame(int frame) {
    mPosition = std::max(frame, 0);
    showCurrentFrame();
}

bool FrameAnimation::advanceTime(double seconds) {
    const double end = numFrames();
    if (!mPlaying || mFrames.empty() || !(mFps > 0) || (!mLoop && mPosition >= end))
        return true;
    mPosition += seconds * mFps;
    const bool complete = mPosition >= end;
    // From 3.5 of 4 frames, 0.1 seconds at 12 fps gives 4.7: a loop goes on from 0.7, otherwise
    // the position rests at 4.
    if (complete)
        mPosition = mLoop ? std::fmod(mPosition, end) : end;
    showCurrentFrame();
    if (complete)
        dispatchEvent(COMPLETE);
    return true;
}

void FrameAnimation::showCurrentFrame() {
    if (!mFrames.empty())
        setTexture(mFrames[size_t(currentFrame())]);
}
