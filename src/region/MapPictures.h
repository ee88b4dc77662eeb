#pragma once

#include "base/Ref.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class Image;
class Texture;
class TextureAtlas;

/// The pictures of the props atlas. Its images are stamps: a chunk moves one into place and copies it into a batch.
class MapPictures final : public Object {
public:
    /// Map pixels to a pixel of the small atlas.
    static constexpr double NOT_EXT_SCALE = 2;

    MapPictures(Ref<TextureAtlas> atlas, bool extendedMode);
    void dispose() override;

    /// Null when there is none.
    Ref<Texture> getTexture(std::string_view name) const;
    bool containsTile(std::string_view name) const { return bool(getTexture(name)); }
    /// That ground picture, or one of its variants. Throws when there is none.
    Ref<Image> getTile(const std::string& name);
    Ref<Image> getRandomWater();
    /// The picture of a prop without regard to the era; null when there is none.
    Ref<Image> getFlat(int propID);
    /// A new stamp.
    Ref<Image> imageOf(const Ref<Texture>& texture) const;

    /// Gives an image of the atlas its scale and smoothing, and keeps touches from it.
    void prepare(Image& image) const;

private:
    Ref<TextureAtlas> mAtlas;
    bool mExtendedMode;
    std::map<std::string, std::vector<Ref<Image>>> mTileImages;
    std::map<int, Ref<Image>> mWaterImages;
};
