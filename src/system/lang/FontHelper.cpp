/*
 * Walks the local templates of the loaded libraries and swaps the font of each text between a
 * Latin face and its Japanese counterpart. Fonts outside the table are left alone.
 */
#include "system/lang/FontHelper.h"

#include "system/UI/fxUI/FXLibrary.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/basic/Globals.h"

namespace {

constexpr std::string_view JAPANESE_LOCALE = "ja-JP";

struct FontPair {
    std::string_view latin;
    std::string_view japanese;
};
constexpr FontPair SWITCHED_FONTS[] = {{"Tahoma", "MPlusRegular"}, {"Tahoma Bold", "MPlusBold"}};

void switchFont(FXText& text, bool toJapanese) {
    for (const auto& [latin, japanese] : SWITCHED_FONTS) {
        // Matching either name lets the switch run in both directions and be repeated without
        // harm.
        if (text.font() == latin || text.font() == japanese) {
            text.setEmbedFonts(true);
            text.setFont(toJapanese ? japanese : latin);
        }
    }
}

} // namespace

void FontHelper::helpFonts(std::string_view localeStr) {
    // Either source is enough: with a Japanese SKU, "en-GB" still gets the Japanese fonts.
    const bool isJapanese = localeStr == JAPANESE_LOCALE || LaunchVars::get(LaunchVars::SKU) == JAPANESE_LOCALE;
    for (const auto& [name, library] : LibraryManager::getInstance()->libraries()) {
        for (const Ref<FXElement>& element : library->getLocalTemplates()) {
            if (const Ref<FXText> text = element.as<FXText>())
                switchFont(*text, isJapanese);
        }
    }
}
