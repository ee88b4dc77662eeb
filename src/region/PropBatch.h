#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"

#include <map>
#include <vector>

/// The props of the chunks in view, drawn as one list by layer. Drawn chunk by chunk, a wood would lie over the nearer
/// trees of its neighbour.
class PropBatch final : public DisplayObject {
public:
    /// A picture in its place on the map.
    struct Prop {
        int layer;
        StoredQuad quad;
    };

    void dispose() override;

    /// `chunk` tells the sets apart, and orders props of equal layer.
    void show(int chunk, std::vector<Prop> props);
    void hide(int chunk);

    Rect localBounds() const override { return {}; }
    void render(Painter& painter) override;

private:
    void merge();

    std::map<int, std::vector<Prop>> mChunks;
    /// Empty when the chunks have changed.
    std::vector<StoredQuad> mMerged;
};
