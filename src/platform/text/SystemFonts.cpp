/*
 * Turns font names and characters into opened outline fonts through Fontconfig. Both lookups share
 * one cache keyed by family and weight, which finds and opens a font file on the first request.
 * Lookup by name falls back from the wanted family to the UI family and then to whatever the
 * machine offers, while lookup by character tries a fixed list and may find nothing. The cache
 * owns the fonts, so callers hold plain references to them.
 */
#include "platform/text/SystemFonts.h"

#include "base/Text.h"
#include "platform/text/OutlineFont.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace systemfonts {
namespace {

constexpr const char* UI_FAMILY = "Open Sans";
constexpr const char* FALLBACK_FAMILIES[] = {UI_FAMILY, "Droid Sans Fallback", "DejaVu Sans"};
/// Names that mean the UI font even on a machine that has a family called so.
constexpr std::string_view UI_FONT_ALIASES[] = {"Tahoma", "MPlus", "DejaVu Sans Condensed", "DejaVuSansCondensed"};

using FontPattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

const FcChar8* asFontconfigText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// A font can carry several family names, so they are compared one after another, ignoring case,
// until Fontconfig has no more.
bool belongsToFamily(const FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    for (int index = 0; FcPatternGetString(font, FC_FAMILY, index, &name) == FcResultMatch; ++index) {
        if (FcStrCmpIgnoreCase(name, asFontconfigText(family)) == 0) {
            return true;
        }
    }
    return false;
}

class InstalledFonts {
public:
    ~InstalledFonts() { FcConfigDestroy(mConfig); }

    /// Null when the family is not installed or is damaged. The empty name is whatever the machine prefers.
    const Font* get(const std::string& family, bool bold) {
        const auto [entry, isNew] = mFonts.try_emplace({family, bold});
        if (isNew) {
            const std::string path = pathOf(family, bold);
            // A failure is stored as null, so a missing family is not searched for again.
            entry->second = path.empty() ? nullptr : OutlineFont::open(path, bold);
        }
        return entry->second.get();
    }

private:
    /// The machine's substitution rules are not applied, so a name gives the same face everywhere.
    std::string pathOf(const std::string& family, bool bold) const {
        const FontPattern wanted(FcPatternCreate(), &FcPatternDestroy);
        FcPatternAddString(wanted.get(), FC_FAMILY, asFontconfigText(family));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcDefaultSubstitute(wanted.get());

        FcResult result{};
        const FontPattern font(FcFontMatch(mConfig, wanted.get(), &result), &FcPatternDestroy);
        FcChar8* path = nullptr;
        // Fontconfig answers an unknown family with its nearest match, so a named request counts
        // only if the font found really bears that name.
        const bool found = font && (family.empty() || belongsToFamily(font.get(), family)) &&
                           FcPatternGetString(font.get(), FC_FILE, 0, &path) == FcResultMatch;
        // The path lies inside the matched pattern and has to be copied before that pattern is
        // destroyed on return.
        return found ? reinterpret_cast<const char*>(path) : "";
    }

    FcConfig* mConfig = FcInitLoadConfigAndFonts();
    std::map<std::pair<std::string, bool>, std::unique_ptr<OutlineFont>> mFonts;
};

InstalledFonts& installedFonts() {
    static InstalledFonts fonts;
    return fonts;
}

} // namespace

const Font& find(std::string_view name, bool bold) {
    const bool isAlias = std::ranges::any_of(UI_FONT_ALIASES, [&](auto alias) { return name.starts_with(alias); });
    // "Droid Sans Bold" looks for the family "Droid Sans"; the weight is taken from the full name
    // below.
    const std::string family = isAlias || name.empty() ? UI_FAMILY : replaceFirst(name, " Bold", "");
    // The empty name comes last because it accepts a font of any family.
    for (const char* candidate : {family.c_str(), UI_FAMILY, ""}) {
        if (const Font* font = installedFonts().get(candidate, bold || contains(name, "Bold"))) {
            return *font;
        }
    }
    throw std::runtime_error("no usable font is installed");
}

const Font* fallbackFor(char32_t character, bool bold) {
    for (const char* family : FALLBACK_FAMILIES) {
        if (const Font* font = installedFonts().get(family, bold); font && font->hasGlyph(character)) {
            return font;
        }
    }
    return nullptr;
}

} // namespace systemfonts
