#pragma once

#include "system/UI/fxUI/FXElement.h"

class FrameAnimation;

/// Plays, in a loop, the atlas pictures whose names begin with "movieclip".
class FXAnimation : public FXElement {
public:
    static constexpr std::string_view TYPE = "movieclip";
    static constexpr PropertyKey PROPERTY_MOVIECLIP = "movieclip";
    static constexpr int DEFAULT_FPS = 12;

    explicit FXAnimation(const Ref<FXLibrary>& library = {}, std::string_view name = {}, int fps = DEFAULT_FPS);

    std::string_view getType() const override { return TYPE; }
    void create() override;

    std::string animationName() const { return getProperty(PROPERTY_MOVIECLIP).toString(); }
    void setAnimationName(std::string_view name) { setPropertyAndInvalidate(PROPERTY_MOVIECLIP, name); }
    /// Builds and starts an animation of the given frames, or of the named ones. Null without a name or frames.
    Ref<FrameAnimation> createAnimation(std::vector<Ref<Texture>> frames = {}, int fps = DEFAULT_FPS);
    /// Shows a ready animation, and owns it, until the name changes.
    void setAnimation(const Ref<FrameAnimation>& animation, bool inheritSize = false);

    // These act on the running animation only, which the first layout pass builds.
    void play();
    void stop();
    void setLoop(bool loop);
    void setFps(int fps);

    void calc() override;
    void applyAlpha() override;
    void dispose() override;

private:
    /// It or one of its parents is a library's template.
    bool isInTemplate() const;
    void applyToAnimation(FrameAnimation& animation) const;
    void releaseAnimation();

    std::string mCurrentAnimationName;
    Ref<FrameAnimation> mAnimation;
    int mFPS;
};
