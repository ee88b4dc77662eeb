/*
 * Turns textures of the props atlas into scaled images. Ground tiles and water come from caches,
 * so callers get the same image again and must not keep its position or treat it as their own,
 * while getFlat and imageOf make a new one for each call. After dispose the atlas is gone and
 * getTexture returns null.
 */
#include "region/MapPictures.h"

#include "base/Random.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "region/mapdata/Region2DProperties.h"
#include "system/graphics3D/ClipImage.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr int WATER_PICTURES = 6;
/// Water is drawn without blending, so its edges must not pick up their neighbours in the atlas.
constexpr double WATER_TEXTURE_SHIFT = -1.5;

} // namespace

MapPictures::MapPictures(Ref<TextureAtlas> atlas, bool extendedMode)
    : mAtlas(std::move(atlas)), mExtendedMode(extendedMode) {}

void MapPictures::dispose() {
    mTileImages.clear();
    mWaterImages.clear();
    mAtlas = nullptr;
    Object::dispose();
}

Ref<Texture> MapPictures::getTexture(std::string_view name) const {
    return mAtlas ? mAtlas->getTexture(name) : nullptr;
}

Ref<Image> MapPictures::getTile(const std::string& name) {
    std::vector<Ref<Image>>& variants = mTileImages[name];
    if (!variants.empty())
        return Random::shared().pick(variants);
    // Ensures that the loop below adds at least one image, without which front() would be invalid.
    if (!containsTile(name))
        throw std::runtime_error("Invalid Tile: " + name);
    // The plain picture comes first, then the variants until a number is missing. The count so far
    // gives the next number: after the plain picture and _01 are stored, _02 is tried.
    for (Ref<Texture> texture = getTexture(name); texture;
         texture = getTexture(fmt::format("{}_0{}", name, variants.size())))
        variants.push_back(imageOf(texture));
    return variants.front();
}

Ref<Image> MapPictures::getRandomWater() {
    const int number = Random::shared().between(1, WATER_PICTURES);
    Ref<Image>& image = mWaterImages[number];
    if (!image) {
        image = make<ClipImage>(getTexture(fmt::format("Water_Tiles/water{}", number)), WATER_TEXTURE_SHIFT);
        image->setBlendMode(BlendMode::NONE);
        prepare(*image);
    }
    return image;
}

Ref<Image> MapPictures::getFlat(int propID) {
    const Ref<Texture> texture = getTexture(std::to_string(propID));
    return texture ? imageOf(texture) : nullptr;
}

Ref<Image> MapPictures::imageOf(const Ref<Texture>& texture) const {
    const auto image = make<Image>(texture);
    prepare(*image);
    return image;
}

void MapPictures::prepare(Image& image) const {
    // In the small mode a picture 60 pixels wide covers 120 map pixels.
    image.setScale(mExtendedMode ? Region2DProperties::TEX_SCALE : NOT_EXT_SCALE);
    image.setSmoothing(mExtendedMode);
    image.setTouchable(false);
}
