#pragma once

#include "platform/display/Image.h"

/// A picture whose centre stretches to fill a size while its borders keep theirs.
class Scale9Image final : public Image {
public:
    /// `centerRect` is in pixels of the texture.
    Scale9Image(const Ref<Texture>& texture, const Rect& centerRect);

    /// The size to fill; a negative one mirrors.
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// How large a texel of the borders is drawn. Borders that do not fit shrink until they meet.
    void setBorderScale(double scaleX, double scaleY);

    void render(Painter& painter) override;

private:
    Rect mScale9Frame;
    Point mBorderScale = {1, 1};
};
