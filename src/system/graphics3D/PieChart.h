#pragma once

#include "platform/display/DisplayObject.h"

#include <cstdint>

/// A progress ring or pie that fills clockwise, drawn by a program of its own. Its top left corner lies at its
/// position, and its diameter is `width` stage pixels whatever the scale of its ancestors.
///
/// All charts share one program and one ring of vertices; everything that sets a chart apart is a shader constant.
class PieChart final : public DisplayObject {
public:
    static constexpr int ORIGIN_Y_TOP = 0;
    static constexpr int ORIGIN_Y_BOTTOM = 1;
    static constexpr int DEFAULT_ORIGIN_Y = ORIGIN_Y_TOP;
    static constexpr double DEFAULT_INNER_RADIUS_RATIO = 0.667;

    double width() const override { return mWidth; }
    void setWidth(double width) override { change(mWidth, width); }
    /// Plays no part in the drawing.
    double height() const override { return mHeight; }
    void setHeight(double height) override { mHeight = height; }
    uint32_t color() const { return mColor; }
    void setColor(uint32_t color) { change(mColor, color); }
    /// The filled share of the full turn.
    double progress() const { return mProgress; }
    void setProgress(double progress) { change(mProgress, progress); }
    /// Whether the fill starts at twelve or at six o'clock.
    int originY() const { return mOriginY; }
    void setOriginY(int origin) { change(mOriginY, origin); }
    /// 0 gives a full pie.
    double innerRadiusRatio() const { return mInnerRadiusRatio; }
    void setInnerRadiusRatio(double ratio) { change(mInnerRadiusRatio, ratio); }

    /// A point, so that a chart neither takes touches nor widens its parent.
    Rect localBounds() const override { return {}; }
    void render(Painter& painter) override;

private:
    double mProgress = 0.8;
    double mWidth = 100;
    double mHeight = 100;
    uint32_t mColor = 0xFFFFFF;
    double mInnerRadiusRatio = DEFAULT_INNER_RADIUS_RATIO;
    int mOriginY = DEFAULT_ORIGIN_Y;
};
