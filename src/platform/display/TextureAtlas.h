#pragma once

#include "base/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Texture;

/// The named pictures of one texture sheet.
class TextureAtlas final : public Object {
public:
    explicit TextureAtlas(Ref<Texture> sheet);

    /// Reads `<TextureAtlas><SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>…`.
    /// Null when the description is damaged (the caller logs, it knows the name).
    static Ref<TextureAtlas> parse(Ref<Texture> sheet, std::string_view xml);

    /// Disposes the sheet too.
    void dispose() override;

    Ref<Texture> sheet() const { return mSheet; }
    /// Null for an unknown name.
    Ref<Texture> getTexture(std::string_view name) const;
    /// The pictures whose names begin with `prefix`, in name order.
    std::vector<Ref<Texture>> getTextures(std::string_view prefix = {}) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;

private:
    Ref<Texture> mSheet;
    std::map<std::string, Ref<Texture>, std::less<>> mTextures;
};
