/*
 * Records an object's drawing as stored quads and replays them later, skipping the replay when the
 * united bounds are out of view.
 */
#include "platform/display/QuadBatch.h"

void QuadBatch::dispose() {
    reset();
    DisplayObject::dispose();
}

void QuadBatch::add(DisplayObject& object) {
    Painter(mQuads).draw(object);
    mBounds = mBounds.united(object.bounds());
    markChanged();
}

void QuadBatch::reset() {
    mQuads.clear();
    mBounds = {};
    markChanged();
}

void QuadBatch::render(Painter& painter) {
    if (painter.isVisible(mBounds))
        painter.drawStored(mQuads);
}
