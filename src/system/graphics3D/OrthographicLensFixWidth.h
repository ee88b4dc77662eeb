#pragma once

#include "platform/scene/Lens.h"

/// An orthographic lens whose visible width and height are set apart from each other and from the window's shape, so
/// that the 3D models line up with the foreshortened 2D map at every zoom.
class OrthographicLensFixWidth final : public Lens {
public:
    static constexpr double DEFAULT_EXTENT = 500;

    explicit OrthographicLensFixWidth(double projectionHeight = DEFAULT_EXTENT, double projectionWidth = DEFAULT_EXTENT)
        : mProjectionHeight(projectionHeight), mProjectionWidth(projectionWidth) {}

    double projectionHeight() const { return mProjectionHeight; }
    double projectionWidth() const { return mProjectionWidth; }
    void setProjectionHeight(double height) { change(mProjectionHeight, height); }
    void setProjectionWidth(double width) { change(mProjectionWidth, width); }

    glm::dvec3 unproject(double nX, double nY, double sZ) override;
    Ref<Lens> clone() const override;

private:
    void updateMatrix() override;

    double mProjectionHeight;
    double mProjectionWidth;
};
