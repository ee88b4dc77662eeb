#pragma once

#include "system/UI/fxUI/FXImage.h"

#include <optional>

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

    /// Scratches where it is pressed.
    void onMouseDown(const FXPointer& pointer) override;
    /// Keeps the move to itself, so that scratching neither scrolls nor swipes.
    void onMouseOver(const FXPointer& pointer) override;
    /// A finger that comes back after it left rubs on from where it came back, not across the way it went outside.
    void onMouseOut(const Ref<FXElement>& newElement, const FXPointer& pointer) override;
    void dispose() override;

private:
    Ref<DisplayObject> createImage(const Ref<Texture>& texture) override;
    void releaseSurface();
    static Point localPoint(const FXPointer& pointer);
    /// Rubs the way from the last point to this one; how much of it lies over the middle counts the touches.
    void scratch(Point point);

    Ref<RenderTexture> mEraseSurface;
    Ref<DisplayObject> mMainPic;
    Ref<DisplayObject> mEraser;
    int mNumTouches = 0;
    int mNumTouchesNeeded = 130;
    /// The way rubbed over the middle since the layer was covered, in its pixels.
    double mRubbed = 0;
    std::optional<Point> mLastPoint;
};
