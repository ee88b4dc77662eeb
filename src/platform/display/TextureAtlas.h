#pragma once

#include "base/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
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
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    Ref<Texture> mSheet;
    /// In name order, for the prefixes.
    std::map<std::string, Ref<Texture>, std::less<>> mTextures;
    /// The same pictures by name: a screen asks for each of its pictures by name as it is built.
    std::unordered_map<std::string, Texture*, NameHash, std::equal_to<>> mByName;
};
