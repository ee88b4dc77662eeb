/*
 * Keeps the props of each chunk in view and flattens them into one sorted list of quads. Showing
 * or hiding a chunk only drops that list, and the next draw builds it again.
 */
#include "region/PropBatch.h"

#include <algorithm>

void PropBatch::dispose() {
    mChunks.clear();
    mMerged.clear();
    DisplayObject::dispose();
}

void PropBatch::show(int chunk, std::vector<Prop> props) {
    mChunks[chunk] = std::move(props);
    mMerged.clear();
    markChanged();
}

void PropBatch::hide(int chunk) {
    mChunks.erase(chunk);
    mMerged.clear();
    markChanged();
}

void PropBatch::merge() {
    std::vector<const Prop*> all;
    for (const auto& [chunk, props] : mChunks) {
        for (const Prop& prop : props)
            all.push_back(&prop);
    }
    // The map yields chunks by ascending number, and the stable sort keeps that order within a
    // layer.
    std::ranges::stable_sort(all, {}, &Prop::layer);
    for (const Prop* prop : all)
        mMerged.push_back(prop->quad);
}

void PropBatch::render(Painter& painter) {
    if (mMerged.empty())
        merge();
    painter.drawStored(mMerged);
}
