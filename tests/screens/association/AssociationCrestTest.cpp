/*
 * Checks the rules for an association's name and the numbering, picture names and random choice of
 * its crest. Crests pass through two numberings: the server's, where 0 means none, and the
 * pictures', which is one lower. The random test draws many crests from one seed and checks both
 * their ranges and how often each shape comes.
 */
#include "base/Random.h"
#include "screens/association/AssociationCrestConfig.h"
#include "screens/association/AssociationRules.h"

#include <gtest/gtest.h>

#include <array>

using Config = AssociationCrestConfig;

TEST(AssociationNameTest, TrimsOnlySpacesAndRefusesEveryForbiddenCharacter) {
    EXPECT_EQ(AssociationRules::trimName("  Iron Hills  "), "Iron Hills");
    EXPECT_EQ(AssociationRules::trimName("\tTab "), "\tTab");
    EXPECT_EQ(AssociationRules::trimName("    "), "");
    // An empty name is refused, so a name of spaces alone is refused too once it is trimmed.
    EXPECT_FALSE(AssociationRules::isValidName(""));

    for (const char* allowed : {"Iron_Hills", "Dampf Zürich", "Ærø 42", "Поезд"})
        EXPECT_TRUE(AssociationRules::isValidName(allowed)) << allowed;
    const char* forbidden[] = {"+", "*", "§", "!", "$", "?",  "=", "~", "%", "&", "\\", ".", ";",
                               ":", "(", ")", "{", "}", "\"", "'", "-", ",", "<", ">",  "#", "@",
                               "€", "£", "Ұ", "^", "|", "[",  "]", "/", "·", "¥", "•"};
    // A forgotten comma would join two neighbouring literals into one string and drop a case
    // unnoticed; the count catches that.
    EXPECT_EQ(std::size(forbidden), 37u);
    for (const char* character : forbidden)
        EXPECT_FALSE(AssociationRules::isValidName(std::string("Rail") + character + "way")) << character;
}

TEST(AssociationCrestTest, ServerNumberingIsOneAbovePictureNumbering) {
    // Server shape 2, no pattern, symbol 17 is picture shape 1, none and symbol 16, and back again unchanged.
    EmblemData server;
    server.setBackground(2);
    server.setPattern(0);
    server.setIcon(17);
    server.setColor(0xDD0000, EmblemData::COLOR_ICON);
    const EmblemData pictures = Config::toPictureNumbering(server);
    EXPECT_EQ(pictures.getBackground(), 1);
    // One below the server's 0 is no picture, so it becomes NONE, and the way back must turn NONE
    // into 0 again.
    EXPECT_EQ(pictures.getPattern(), Config::NONE);
    EXPECT_EQ(pictures.getIcon(), 16);
    EXPECT_EQ(pictures.getColor(EmblemData::COLOR_ICON), 0xDD0000);
    const EmblemData back = Config::toServerNumbering(pictures);
    EXPECT_EQ(back.getBackground(), 2);
    EXPECT_EQ(back.getPattern(), 0);
    EXPECT_EQ(back.getIcon(), 17);

    // Picture numbers are padded to two digits, and NONE gives an empty name instead of a path.
    EXPECT_EQ(Config::pictureName(Config::PATTERN_PATH, 13), "128/Pattern_13");
    EXPECT_EQ(Config::pictureName(Config::CREST_PATH, 0), "128/Crest_00");
    EXPECT_EQ(Config::pictureName(Config::SYMBOL_PATH, Config::NONE), "");
}

TEST(AssociationCrestTest, RandomCrestsAvoidPictureZeroAndFavourPictureOne) {
    // The fixed seed makes the same crests come in each run, so the ratio below cannot fail by
    // chance.
    Random random(7);
    std::array<int, Config::OUTLINE_LENGTH> shapes{};
    for (int round = 0; round < 5000; ++round) {
        const EmblemData crest =
            Config::getRandomEmblemData(Config::OUTLINE_LENGTH, Config::PATTERN_LENGTH, Config::SYMBOL_LENGTH, random);
        ++shapes[crest.getBackground()];
        ASSERT_GE(crest.getPattern(), 1);
        ASSERT_LE(crest.getPattern(), 13);
        ASSERT_GE(crest.getIcon(), 1);
        ASSERT_LE(crest.getIcon(), 39);
        for (const auto slot : {EmblemData::COLOR_ICON, EmblemData::COLOR_PATTERN, EmblemData::COLOR_BACKGROUND}) {
            ASSERT_NE(std::ranges::find(Config::COLORS, static_cast<std::uint32_t>(crest.getColor(slot))),
                      Config::COLORS.end());
        }
    }
    EXPECT_EQ(shapes[0], 0);
    // Shape 1 comes about twice as often as any later shape, as if it also had the share of shape
    // 0. The tolerance of 0.3 allows for the scatter of 5000 draws.
    for (int shape = 2; shape < Config::OUTLINE_LENGTH; ++shape)
        EXPECT_NEAR(shapes[1] / static_cast<double>(shapes[shape]), 2.0, 0.3) << shape;
}
