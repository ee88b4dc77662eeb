#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"

#include <vector>

/// Many pictures that do not change, kept as bare quads. A batch out of view costs one rectangle test.
class QuadBatch final : public DisplayObject {
public:
    void dispose() override;

    /// Copies what the object (usually an `Image`) draws now, with its placement, tint and alpha. The object is not
    /// kept, so one image can be moved and added again and again.
    void add(DisplayObject& object);
    void reset();

    Rect localBounds() const override { return mBounds; }
    void render(Painter& painter) override;

private:
    std::vector<StoredQuad> mQuads;
    Rect mBounds;
};
