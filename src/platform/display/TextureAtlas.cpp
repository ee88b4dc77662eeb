/*
 * Cuts a texture sheet into named pictures by an XML description. parse fills an ordered map that
 * owns the pictures, then a hash map of bare pointers to them. Single lookups use the hash map and
 * prefix searches the ordered one. The pictures share the sheet's storage without owning it, so
 * disposing the sheet is what frees it.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/display/Texture.h"

#include <pugixml.hpp>

namespace {

/// The colour of a sprite whose texels are all of it, as the content tool writes it.
constexpr std::string_view OPAQUE_WHITE = "#ffffffff";

} // namespace

TextureAtlas::TextureAtlas(Ref<Texture> sheet) : mSheet(std::move(sheet)) {}

Ref<TextureAtlas> TextureAtlas::parse(Ref<Texture> sheet, std::string_view xml) {
    pugi::xml_document document;
    if (!sheet || !document.load_buffer(xml.data(), xml.size()) || !document.child("TextureAtlas"))
        return nullptr;

    const auto atlas = make<TextureAtlas>(sheet);
    for (const pugi::xml_node entry : document.child("TextureAtlas").children("SubTexture")) {
        const auto number = [&](const char* name, double fallback = 0) {
            return entry.attribute(name).as_double(fallback);
        };
        const Rect source{number("x"), number("y"), number("width"), number("height")};
        // One rectangle that reaches outside the sheet rejects the whole description.
        if (!sheet->source().contains(source))
            return nullptr;
        if (std::string_view(entry.attribute("color").as_string()) == OPAQUE_WHITE)
            sheet->storage().addWhiteArea(source);
        if (entry.attribute("opaque").as_bool())
            sheet->storage().addOpaqueArea(source);
        // The frame is the untrimmed picture as seen from the texels, so its origin is never positive.
        atlas->mTextures[entry.attribute("name").as_string()] =
            make<Texture>(&sheet->storage(), source, Point{-number("frameX"), -number("frameY")},
                          number("frameWidth", source.width), number("frameHeight", source.height));
    }
    // Filled only after the loop, because a repeated name replaces the earlier picture and would
    // leave a pointer to it here.
    atlas->mByName.reserve(atlas->mTextures.size());
    for (const auto& [name, texture] : atlas->mTextures)
        atlas->mByName.emplace(name, texture.get());
    return atlas;
}

void TextureAtlas::dispose() {
    if (mSheet)
        mSheet->dispose();
    mSheet = nullptr;
    // The bare pointers go before the references that keep their pictures alive.
    mByName.clear();
    mTextures.clear();
    Object::dispose();
}

Ref<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto found = mByName.find(name);
    return found == mByName.end() ? nullptr : Ref<Texture>(found->second);
}

std::vector<Ref<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<Ref<Texture>> textures;
    for (const std::string& name : getNames(prefix))
        textures.push_back(getTexture(name));
    return textures;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> names;
    // Names with a common prefix are neighbours in the ordered map, so the walk starts at the
    // first name not below the prefix and stops at the first mismatch. An empty prefix gives every
    // name.
    for (auto entry = mTextures.lower_bound(prefix); entry != mTextures.end() && entry->first.starts_with(prefix);
         ++entry)
        names.push_back(entry->first);
    return names;
}
