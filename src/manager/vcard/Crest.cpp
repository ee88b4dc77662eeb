/*
 * Draws a crest as a stack of tinted layers and flattens them into one texture. The drawings come
 * from a shared library that is fetched once, and whenReady holds callers back until that fetch
 * has settled. draw does not wait: a drawing that is not there is left out, so call it from
 * whenReady.
 */
#include "manager/vcard/Crest.h"

#include "base/Teardown.h"
#include "manager/core/Core.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "system/tools/LibraryFileLoader.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr int CREST_WIDTH = 128;
constexpr std::uint32_t UNTINTED = 0xFFFFFF;

/// The drawings, loaded once for all games of a run.
class CrestLibrary final : public RootObject {
public:
    void load() {
        // An existing loader is kept even while it is still busy, so repeated calls start a single
        // fetch.
        if (mLoader)
            return;
        const LibraryFileLoader::Handler onSettled{this, &CrestLibrary::onSettled};
        mLoader = registerChild(
            make<LibraryFileLoader>(core()->appURL() + "emblem/EmblemBig", onSettled, Value(), onSettled));
    }

    void whenReady(const Callback<>& callback) {
        if (mIsSettled) {
            callback();
            return;
        }
        // Queued before the load starts, so that a load which settles at once still finds it.
        mWaiting.push_back(callback);
        load();
    }

    /// Centred on its origin; null when there is no such drawing.
    Ref<Image> drawing(const std::string& name, std::uint32_t tint = UNTINTED) const {
        if (!mLoader || !mLoader->isValidDefinition(name))
            return nullptr;
        const auto image = make<Image>(mLoader->getClass(name));
        image->setPivot(image->texture()->width() / 2, image->texture()->height() / 2);
        image->setColor(tint);
        return image;
    }

private:
    void onSettled() {
        // Set before the callbacks run, so that one which calls whenReady again is served at once.
        mIsSettled = true;
        for (const Callback<>& callback : std::exchange(mWaiting, {}))
            callback();
    }

    Ref<LibraryFileLoader> mLoader;
    bool mIsSettled = false;
    std::vector<Callback<>> mWaiting;
};

// The order of the calls is the stacking order, from back to front: background, pattern, icon,
// border.
Ref<DisplayContainer> composeCrest(const CrestLibrary& library, const Crest& crest) {
    const auto layers = make<DisplayContainer>();
    const auto add = [&](const Ref<Image>& layer) {
        if (layer)
            layers->addChild(layer);
    };
    const std::string shape = fmt::format("BG{}", crest.background);
    add(library.drawing(shape, crest.backgroundColor));
    // A number above PATTERN_COUNT gives the last pattern.
    const std::string patternName = fmt::format("pattern{}", std::min(crest.pattern, Crest::PATTERN_COUNT));
    if (const Ref<Image> pattern = library.drawing(patternName, crest.patternColor)) {
        const auto masked = make<DisplayContainer>();
        masked->addChild(pattern);
        // A second, untinted image of the background shape keeps the pattern within its outline.
        masked->setMask(library.drawing(shape));
        layers->addChild(masked);
    }
    add(library.drawing(fmt::format("icon{}", crest.icon), crest.iconColor));
    add(library.drawing(shape + "_BORDER"));
    return layers;
}

} // namespace

void CrestPainter::loadLibrary() {
    Singleton<CrestLibrary>::instance()->load();
}

void CrestPainter::whenReady(const Callback<>& callback) {
    Singleton<CrestLibrary>::instance()->whenReady(callback);
}

Ref<Texture> CrestPainter::draw(const Crest& crest) {
    const Ref<DisplayContainer> layers = composeCrest(*Singleton<CrestLibrary>::instance(), crest);
    const Rect bounds = layers->localBounds();
    // Without any layers the width is 0, and a scale of 1 avoids dividing by it. Otherwise the
    // height follows the width: bounds of 64 by 80 give a scale of 2 and a texture of 128 by 160.
    const double scale = bounds.width > 0 ? CREST_WIDTH / bounds.width : 1;
    const auto texture =
        make<RenderTexture>(CREST_WIDTH, static_cast<int>(bounds.height * scale), TextureOptions{.mipmaps = true});
    layers->setScale(scale);
    // The drawings are centred on their origin, so the origin is moved to the middle of the
    // texture.
    layers->setPosition(texture->width() / 2, texture->height() / 2);
    texture->draw(*layers);
    layers->dispose();
    return texture;
}
