#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"

/// A rectangle of one colour, and the base of pictures.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, uint32_t color = 0xFFFFFF);

    /// 0xRRGGBB; a picture is multiplied by it.
    uint32_t color() const { return mStyle.color; }
    void setColor(uint32_t color) { change(mStyle.color, color & 0xFFFFFF); }
    /// 0xRRGGBB, added after the tint.
    uint32_t colorOffset() const { return mStyle.colorOffset; }
    void setColorOffset(uint32_t offset) { change(mStyle.colorOffset, offset & 0xFFFFFF); }

    Rect localBounds() const override { return mArea; }
    void render(Painter& painter) override;

protected:
    Rect mArea;
    QuadStyle mStyle;
};
