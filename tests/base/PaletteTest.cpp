/*
 * Compares the colour constants compiled into the code with the palette file of the content, so
 * that a colour changed in one place alone fails here. The file is read into a map from name to
 * hex text, and each constant is written as hex to be compared with it.
 */
#include "base/Palette.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

/// The colours of the content's palette by name.
std::map<std::string, std::string> contentPalette() {
    std::map<std::string, std::string> colors;
    std::ifstream file(sourceFolder() + "/content/palette.tsv");
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string name;
        std::string color;
        // Comment lines and lines with fewer than two fields are skipped; of two lines with the
        // same name, the later one counts.
        if (line.starts_with('#') || !(fields >> name >> color))
            continue;
        colors[name] = color;
    }
    return colors;
}

} // namespace

TEST(Palette, TheCodesColoursAreThoseThatTheLayoutsName) {
    const std::map<std::string, std::string> content = contentPalette();
    // A file that cannot be opened gives an empty map, which stops the test here.
    ASSERT_FALSE(content.empty());
    const std::pair<const char*, std::uint32_t> named[] = {
        {"paper", palette::PAPER},       {"card", palette::CARD},     {"sand", palette::SAND},
        {"hairline", palette::HAIRLINE}, {"ink", palette::INK},       {"muted", palette::MUTED},
        {"faint", palette::FAINT},       {"petrol", palette::PETROL}, {"night", palette::NIGHT},
        {"teal", palette::TEAL},         {"cream", palette::CREAM},   {"brass", palette::BRASS},
        {"green", palette::GREEN},       {"gold", palette::GOLD},     {"red", palette::RED},
        {"blue", palette::BLUE},         {"good", palette::GOOD},     {"bad", palette::BAD},
        {"link", palette::LINK},         {"steel", palette::STEEL},   {"sky", palette::SKY},
    };
    for (const auto& [name, color] : named) {
        // Stops at a missing name, for which at() would throw.
        ASSERT_TRUE(content.contains(name)) << name;
        EXPECT_EQ(palette::hex(color), content.at(name)) << name;
    }
}

TEST(Palette, WritesAColourAsSixHexDigits) {
    EXPECT_EQ(palette::hex(palette::BRASS), "C8963E");
    EXPECT_EQ(palette::hex(0x00000A), "00000A");
}
