#pragma once

#include "base/Ref.h"
#include "platform/text/TextFormat.h"

#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>

class Font;
struct ShapedText;

/// Chooses fonts for a text, shapes it and remembers the result, so a text seen before costs one look-up.
class TextShaper final : public Object {
public:
    static Ref<TextShaper> instance();

    /// Texts that ask for this font name from now on are drawn with the bitmap font. It replaces an earlier one.
    void registerBitmapFont(const std::string& name, std::shared_ptr<const Font> font);
    bool hasBitmapFont(const std::string& name) const { return mBitmapFonts.contains(name); }

    std::shared_ptr<const ShapedText> shape(std::string_view text, const TextFormat& format);

    void dispose() override;

private:
    std::shared_ptr<const ShapedText> shapeAnew(std::string_view text, const TextFormat& format) const;
    void forgetTexts();

    std::map<std::string, std::shared_ptr<const Font>> mBitmapFonts;
    std::unordered_map<std::string, std::shared_ptr<const ShapedText>> mTexts;
    size_t mRememberedBytes = 0;
    std::string mKey; ///< A field so that a look-up allocates nothing.
};
