#pragma once

#include "platform/text/Font.h"

#include <unordered_map>

class OutlineFont;
struct Coverage;

/// The glyphs rasterised so far, white on shared textures, so that texts of any font and colour draw together.
///
/// When it has filled its pages it starts afresh; a text on screen keeps the pages that it uses alive.
class GlyphAtlas final : public Object {
public:
    static Ref<GlyphAtlas> instance();

    GlyphImage image(const OutlineFont& font, const GlyphRequest& request);

    void dispose() override;

private:
    /// A request, rounded so that near-identical ones share a picture.
    struct Key {
        const OutlineFont* font;
        uint32_t id;
        int sizeSteps;
        int penPhase;
        int blurSteps;
        int strengthSteps;
        int quality;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    GlyphImage store(const Coverage& coverage);
    void startPage();

    std::unordered_map<Key, GlyphImage, KeyHash> mImages;
    Ref<GpuTexture> mPage;
    int mPageCount = 0;
    int mShelfX = 0;
    int mShelfY = 0;
    int mShelfHeight = 0;
};
