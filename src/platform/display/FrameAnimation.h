#pragma once

#include "platform/display/Animator.h"
#include "platform/display/Image.h"

#include <vector>

/// An image that shows a list of textures in turn. It plays and loops at first, once added to an `Animator`.
class FrameAnimation final : public Image, public Animatable {
public:
    static constexpr double DEFAULT_FPS = 12;
    /// Sent after the last frame, also when the animation loops.
    static constexpr const char* COMPLETE = "complete";

    explicit FrameAnimation(std::vector<Ref<Texture>> frames, double fps = DEFAULT_FPS);
    void dispose() override;

    void play() { mPlaying = true; }
    void pause() { mPlaying = false; }
    /// Pauses on the first frame.
    void stop();
    bool isPlaying() const { return mPlaying; }

    bool loop() const { return mLoop; }
    void setLoop(bool loop) { mLoop = loop; }
    double fps() const { return mFps; }
    void setFps(double fps) { mFps = fps; }
    int numFrames() const { return int(mFrames.size()); }
    int currentFrame() const;
    void setCurrentFrame(int frame);

    bool advanceTime(double seconds) override;

private:
    void showCurrentFrame();

    std::vector<Ref<Texture>> mFrames;
    double mFps;
    double mPosition = 0; ///< In frames.
    bool mPlaying = true;
    bool mLoop = true;
};
