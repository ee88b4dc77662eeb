/*
 * Caches glyph pictures under rounded requests and packs them into texture pages. A request that
 * misses the cache is rasterised by the font, blurred if it has a filter, and placed by store on
 * the current shelf, a row filled from left to right. Full shelves lead to a new shelf below, and
 * a full page to a new page.
 */
#include "platform/text/GlyphAtlas.h"

#include "base/Teardown.h"
#include "platform/gpu/Bitmap.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/text/OutlineFont.h"
#include "platform/text/TextFilter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int ATLAS_PAGE_SIZE = 1024;
constexpr int MAX_ATLAS_PAGES = 3;
constexpr int GLYPH_GAP = 1;
constexpr double STEPS_PER_UNIT = 4;
/// Small glyphs are kept for several pen positions within a pixel, or their spacing would look uneven.
constexpr int SMALL_GLYPH_PHASES = 3;
constexpr double SMALL_GLYPH_LIMIT = 32;

int toSteps(double value) {
    return static_cast<int>(std::lround(value * STEPS_PER_UNIT));
}

} // namespace

Ref<GlyphAtlas> GlyphAtlas::instance() {
    return Singleton<GlyphAtlas>::instance();
}

// Strength and quality are left out of the hash; keys that differ only there collide and are told
// apart by operator==.
size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const void*>()(key.font);
    for (const int part : {static_cast<int>(key.id), key.sizeSteps, key.penPhase, key.blurSteps}) {
        hash = hash * 8191 + part;
    }
    return hash;
}

GlyphImage GlyphAtlas::image(const OutlineFont& font, const GlyphRequest& request) {
    const int phases = request.size < SMALL_GLYPH_LIMIT ? SMALL_GLYPH_PHASES : 1;
    // The phase can round up to a whole pixel. With 3 phases, a fraction of 0.9 gives phase 3,
    // which is stored as phase 0 and moved right by 3 / 3 = 1 pixel below; 0.4 gives phase 1, and
    // 1 / 3 adds nothing.
    const int phase = static_cast<int>(std::lround(request.fraction * phases));
    const TextFilter filter = request.filter ? *request.filter : TextFilter{};
    const Key key{&font,          request.id,           toSteps(request.size),
                  phase % phases, toSteps(filter.blur), toSteps(filter.strength),
                  filter.quality};

    auto found = mImages.find(key);
    if (found == mImages.end()) {
        const Coverage coverage = font.rasterize(key.id, key.sizeSteps / STEPS_PER_UNIT, 1.0 * key.penPhase / phases);
        GlyphImage stored = store(request.filter && coverage.width > 0 ? coverage.blurred(filter) : coverage);
        // Inserted after store, which may clear the map when it starts a page. Blanks are kept
        // too, so they are not rasterised again.
        found = mImages.emplace(key, std::move(stored)).first;
    }
    GlyphImage result = found->second;
    result.bounds.x += phase / phases;
    return result;
}

GlyphImage GlyphAtlas::store(const Coverage& coverage) {
    if (coverage.alpha.empty() || std::max(coverage.width, coverage.height) > ATLAS_PAGE_SIZE) {
        return {};
    }
    // The shelf must wrap before the height is tested, since wrapping moves mShelfY: a shelf 20
    // high at 0 is followed by one at 21.
    if (mShelfX + coverage.width > ATLAS_PAGE_SIZE) {
        mShelfX = 0;
        mShelfY += std::exchange(mShelfHeight, 0) + GLYPH_GAP;
    }
    if (!mPage || mShelfY + coverage.height > ATLAS_PAGE_SIZE) {
        startPage();
    }

    Bitmap bitmap(coverage.width, coverage.height);
    // Coverage in all four channels is white with premultiplied alpha.
    std::ranges::transform(coverage.alpha, bitmap.data(), [](uint8_t a) { return Pixel{a, a, a, a}; });
    mPage->upload(bitmap, mShelfX, mShelfY);

    const auto rectAt = [&](double x, double y) { return Rect{x, y, 1.0 * coverage.width, 1.0 * coverage.height}; };
    const GlyphImage stored{mPage, rectAt(mShelfX, mShelfY), rectAt(coverage.left, coverage.top)};
    mShelfX += coverage.width + GLYPH_GAP;
    mShelfHeight = std::max(mShelfHeight, coverage.height);
    return stored;
}

void GlyphAtlas::startPage() {
    // Forgetting the images drops the cache's references to the old pages, and the count starts
    // again.
    if (mPageCount == MAX_ATLAS_PAGES) {
        mImages.clear();
        mPageCount = 0;
    }
    mPage = make<GpuTexture>(ATLAS_PAGE_SIZE, ATLAS_PAGE_SIZE);
    ++mPageCount;
    mShelfX = mShelfY = mShelfHeight = 0;
}

void GlyphAtlas::dispose() {
    mImages.clear();
    mPage = nullptr;
    Object::dispose();
}
