#pragma once

#include "platform/display/Image.h"

/// The picture of one track tile. It is named after its texture.
class RailImage final : public Image {
public:
    explicit RailImage(Ref<Texture> texture) : Image(std::move(texture)) { setTouchable(false); }

    /// The origin of the chunk in which the picture's position counts.
    double chunkX() const { return mChunkOrigin.x; }
    double chunkY() const { return mChunkOrigin.y; }
    void setChunkOrigin(Point origin) { mChunkOrigin = origin; }

private:
    Point mChunkOrigin;
};
