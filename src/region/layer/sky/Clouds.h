#pragma once

#include "platform/display/DisplayContainer.h"
#include "platform/display/Image.h"

class TextureAtlas;

/// One cloud. The faster it drifts, the more it also moves when the map scrolls, which makes it seem nearer.
class Cloud final : public Image {
public:
    Cloud(Point position, const Ref<Texture>& picture);

    /// `scrolled` is the opposite of the layer's position, and `tilt` the device's motion across and down.
    void update(double seconds, Point scrolled, Point tilt, Point halfExtent);

private:
    Point mPosition;
    double mSpeed;
};

/// The clouds over a map. The view keeps this layer at its camera's point.
class Clouds final : public DisplayContainer {
public:
    explicit Clouds(Ref<TextureAtlas> atlas);
    void dispose() override;

    void showClouds(bool show);
    bool isShowing() const { return mShow; }
    void update(double seconds, Point tilt = {});

private:
    void addCloud(Point position);

    Ref<TextureAtlas> mAtlas;
    std::vector<Ref<Cloud>> mVecClouds;
    bool mShow = true;
};
