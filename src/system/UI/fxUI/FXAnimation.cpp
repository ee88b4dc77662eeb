/*
 * Shows a sequence of textures as an element's layer. `calc` compares the wanted animation name
 * with the one last built, replaces the animation when they differ, and then copies the element's
 * size, colours and visibility onto it. The element disposes the animation it holds when another
 * takes its place or when it is itself disposed.
 */
#include "system/UI/fxUI/FXAnimation.h"

#include "base/Log.h"
#include "platform/display/FrameAnimation.h"
#include "platform/display/Texture.h"
#include "system/UI/fxUI/FXLibrary.h"
#include "system/UI/fxUI/LibraryManager.h"

FXAnimation::FXAnimation(const Ref<FXLibrary>& library, std::string_view name, int fps)
    : FXElement(library), mFPS(fps) {
    if (!name.empty())
        setProperty(PROPERTY_MOVIECLIP, name);
}

void FXAnimation::create() {
    constexpr double START_SIZE = 100;
    setWidth(START_SIZE);
    setHeight(START_SIZE);
}

Ref<FrameAnimation> FXAnimation::createAnimation(std::vector<Ref<Texture>> frames, int fps) {
    const std::string name = animationName();
    if (!truthyProperty(PROPERTY_MOVIECLIP))
        return nullptr;
    // Frames passed in take precedence; otherwise the element's own library is searched, or the
    // library manager if it has none.
    if (frames.empty()) {
        const Ref<FXLibrary> library = getLibrary();
        frames = library ? library->findAssets(name) : LibraryManager::getInstance()->getAssets(name);
    }
    if (frames.empty()) {
        logErrorOnce("Textures {} not found", name);
        return nullptr;
    }
    mFPS = fps;
    const Ref<FrameAnimation> animation = make<FrameAnimation>(std::move(frames), fps);
    // A library's template is never shown: its copies play their own.
    if (!isInTemplate())
        Animator::shared().add(animation);
    // Calls the base `calc` explicitly. The animation's name isn't recorded yet, so this class's
    // `calc` would start creating the animation again.
    if (takeSizeIfUnset(animation->width(), animation->height()))
        FXElement::calc();
    return animation;
}

bool FXAnimation::isInTemplate() const {
    // Starts with the element itself and climbs to the root, as a template's children count as
    // part of it.
    for (const FXElement* element = this; element; element = element->parent().get()) {
        if (element->isTemplate())
            return true;
    }
    return false;
}

void FXAnimation::setAnimation(const Ref<FrameAnimation>& animation, bool inheritSize) {
    // Setting the same animation again must not dispose it.
    if (animation != mAnimation)
        releaseAnimation();
    mAnimation = animation;
    // A failed creation records an empty name, so a later `calc` tries again.
    mCurrentAnimationName = animation ? animationName() : "";
    replaceLayer2D(animation);
    if (!animation)
        return;
    if (inheritSize) {
        setWidth(animation->width());
        setHeight(animation->height());
    }
    invalidate();
}

void FXAnimation::play() {
    if (mAnimation)
        mAnimation->play();
}

void FXAnimation::stop() {
    if (mAnimation)
        mAnimation->stop();
}

void FXAnimation::setLoop(bool loop) {
    if (mAnimation)
        mAnimation->setLoop(loop);
}

void FXAnimation::setFps(int fps) {
    if (mAnimation)
        mAnimation->setFps(fps);
}

void FXAnimation::calc() {
    // The base goes first, so that the absolute values copied below are current.
    FXElement::calc();
    if (isValid() && animationName() != mCurrentAnimationName)
        setAnimation(createAnimation({}, mFPS));
    if (mAnimation)
        applyToAnimation(*mAnimation);
}

void FXAnimation::applyAlpha() {
    if (mAnimation)
        mAnimation->setAlpha(passedAlpha());
}

void FXAnimation::applyToAnimation(FrameAnimation& animation) const {
    animation.setVisible(getAbsoluteVisibility());
    animation.setSize(getAbsoluteWidth(), getAbsoluteHeight());
    animation.setColor(getAbsoluteColor());
    animation.setColorOffset(getAbsoluteColorOffset());
    animation.setAlpha(passedAlpha());
}

void FXAnimation::releaseAnimation() {
    // The member is emptied before the animation is disposed, so a second call finds nothing to
    // release.
    if (const Ref<FrameAnimation> animation = std::exchange(mAnimation, nullptr)) {
        Animator::shared().remove(animation);
        animation->dispose();
    }
}

void FXAnimation::dispose() {
    releaseAnimation();
    FXElement::dispose();
}
