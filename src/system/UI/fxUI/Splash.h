#pragma once

#include "platform/display/Image.h"

/// The start-up picture, for the stage's overlay. It is there at once, before any layer or library is.
class Splash final : public Image {
public:
    Splash();
    void dispose() override;

private:
    /// The picture, shared with the other splashes shown now when they show the same.
    static Ref<Texture> takePicture();

    bool mIsShared = false;
};
