#pragma once

#include "platform/display/DisplayContainer.h"

#include <cstdint>

class FXUI;

/// The root of the interface's display layer. It holds the UI root's container, feeds that root its frames and chooses
/// the scale at which the whole design area fits the stage.
class Layer2DUI final : public DisplayContainer {
public:
    /// The design size in landscape.
    static constexpr int DEFAULT_MIN_WIDTH = 2048;
    static constexpr int DEFAULT_MIN_HEIGHT = 1536;
    static constexpr int PORTRAIT_WIDTH = 640;
    static constexpr int PORTRAIT_HEIGHT = 960;

    /// The host made last; null once that is disposed.
    static Ref<Layer2DUI> getInstance();

    /// Off, a design pixel is a stage pixel. A size that is not positive keeps the old one.
    void enableDynamicDisplay(bool enable, int minWidth = DEFAULT_MIN_WIDTH, int minHeight = DEFAULT_MIN_HEIGHT);
    /// The design width in landscape that the interface is scaled to fit now.
    int designWidth() const { return mDesignWidth; }
    void dispose() override;

private:
    void onCreate() override;
    void onAddedToStage();
    void onResize();
    void onEnterFrame();
    void registerTextFilters();

    Ref<FXUI> mRoot;
    bool mDynamicDisplay = true;
    int mDesignWidth = DEFAULT_MIN_WIDTH;
    int mDesignHeight = DEFAULT_MIN_HEIGHT;
    int64_t mLastFrameTime = 0;
};
