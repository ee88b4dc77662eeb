#pragma once

#include "platform/display/DisplayContainer.h"

class QuadBatch;
class Texture;

/// A small copy of the overview picture in the corner of the screen, with a dot for every city and a frame round the
/// part of the map in view.
class Radar final : public DisplayContainer {
public:
    static constexpr int MAP_WIDTH = 28800;
    static constexpr int MAP_HEIGHT = 16200;
    static constexpr int WIDTH = 230;
    static constexpr int HEIGHT = 129;

    /// The overview picture stays its holder's.
    explicit Radar(const Ref<Texture>& texture);

    /// At a map position.
    void addCityDot(double x, double y);
    /// Takes the map's scale. Also puts the radar into its corner of the stage.
    void updateFrame(double scale = 1);
    /// Takes the map view's position on the stage.
    void framePos(double x, double y);

private:
    Ref<QuadBatch> mQB;
    Ref<DisplayContainer> mFrame;
    int mFrameHeight = 0;
    double mScale = 1;
};
