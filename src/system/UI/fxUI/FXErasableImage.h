#pragma once

#include "system/UI/fxUI/FXImage.h"

class RenderTexture;

/// A picture that the player scratches away.
class FXErasableImage : public FXImage {
public:
    static constexpr std::string_view TYPE = "erasableimage";
    /// Dispatched by every scratch once enough of the middle has been scratched.
    static constexpr const char* IMAGE_IS_ERASED = "imageIsErased";

    explicit FXErasableImage(const Ref<FXLibrary>& library = {}, std::string_view imageName = {})
        : FXImage(library, imageName) {}

    std::string_view getType() const override { return TYPE; }

    /// Covers everything again.
    void refresh();
    void eraseCompletely(bool clearTexture = true);
    void setNumTouchesNeeded(int value) { mNumTouchesNeeded = value; }

    /// Keeps the move to itself, so that scratching neither scrolls nor swipes.
    void onMouseOver(const FXPointer& pointer) override;
    void dispose() override;

private:
    Ref<DisplayObject> createImage(const Ref<Texture>& texture) override;
    void releaseSurface();

    Ref<RenderTexture> mEraseSurface;
    Ref<DisplayObject> mMainPic;
    Ref<DisplayObject> mEraser;
    int mNumTouches = 0;
    int mNumTouchesNeeded = 130;
};
