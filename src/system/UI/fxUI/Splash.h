#pragma once

#include "platform/display/Image.h"

/// The start-up picture, for the stage's overlay, before any layer or library is there. It shows once it is decoded,
/// which goes on beside the start.
class Splash final : public Image {
public:
    Splash();
    void dispose() override;

private:
    /// The picture, shared with the other splashes shown now when they show the same.
    class Picture;

    /// Shows the picture across the window, as wide as the window.
    void show(Ref<Texture> picture);

    bool mIsShared = false;
};
