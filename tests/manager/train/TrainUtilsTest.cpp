/*
 * Checks lookups and small rules about trains that are keyed by numeric ids. The first test reads
 * the real property tables through a property manager, which must be initialised before the
 * lookups and disposed after them. The other tests need no tables, as they call static functions
 * with plain values.
 */
#include "manager/train/TrainUtils.h"

#include "manager/train/SkinController.h"

#include "manager/properties/PropertyManagerDefault.h"
#include "manager/train/ItemIDUtil.h"

#include <gtest/gtest.h>

TEST(TrainUtils, FindsRowsUpgradesAndResalePrices) {
    const auto properties = make<PropertyManagerDefault>();
    properties->init(Value::record({{"tutorial", true}}));

    // The id of a variant finds the row of its engine: 110203 leads to the row whose ID is 110200.
    // An id without a row gives an absent value, not an error.
    EXPECT_EQ(ItemIDUtil::getConstData(*properties, 110203)["ID"], Value("110200"));
    EXPECT_EQ(ItemIDUtil::getConstData(*properties, 210001)["type"], Value("5"));
    EXPECT_TRUE(ItemIDUtil::getConstData(*properties, 410100).isAbsent());
    EXPECT_EQ(TrainUtils::getTrainSellPrice(*properties, 110100), 6600);
    // The price of a variant is found as well, although the table row belongs to 110200.
    EXPECT_EQ(TrainUtils::getTrainSellPrice(*properties, 110203), 15400);
    // -1 tells that no train belongs to this technology.
    EXPECT_EQ(TrainUtils::getTrainIdByTechID(*properties, 210101), -1);

    std::vector<std::string> upgrades;
    for (const auto& [id, row] : TrainUtils::getUpgradesByTrain(*properties, 110100).members())
        upgrades.push_back(id);
    EXPECT_EQ(upgrades, (std::vector<std::string>{"210101", "210102", "210103", "210104"}));
    properties->dispose();
}

TEST(TrainUtils, TheServerSkinIsTheFirstFreeOneOfTheEngine) {
    // The second number must be 0 for a skin to qualify. For 110200 the skin 110201 is passed over
    // because of its 30, so 110203 is chosen; an engine without a match gets its own id back.
    const std::vector<TrainSkin> skins = {{110101, 0}, {110201, 30}, {110203, 0}};
    EXPECT_EQ(TrainUtils::getServerSkinID(skins, 110100), 110101);
    EXPECT_EQ(TrainUtils::getServerSkinID(skins, 110200), 110203);
    EXPECT_EQ(TrainUtils::getServerSkinID(skins, 110300), 110300);
}

TEST(TrainUtils, GradesChangeAtTheirBounds) {
    // The values sit on the edges of the grades: 1 is still very low while 2 is low, and 15 is
    // high while 16 is very high. A negative value falls into the lowest grade.
    const std::pair<int, std::string_view> words[] = {{-1, "IDS_VERY_LOW"}, {1, "IDS_VERY_LOW"}, {2, "IDS_LOW"},
                                                      {9, "IDS_MEDIUM"},    {15, "IDS_HIGH"},    {16, "IDS_VERY_HIGH"}};
    for (const auto& [acceleration, word] : words)
        EXPECT_EQ(TrainUtils::getAccelerationType(acceleration), word);
    // The lower bound of green is inclusive, so 70 is green and 69.9 is already yellow.
    EXPECT_EQ(TrainUtils::getReliabilityColor(70), "SpriteUIMeterStandardGreen");
    EXPECT_EQ(TrainUtils::getReliabilityColor(69.9), "SpriteUIMeterStandardYellow");
    EXPECT_EQ(TrainUtils::getReliabilityColor(49), "SpriteUIMeterStandardRed");
}

TEST(TrainUtils, ItsPassengerTestDiffersFromThatOfTheIds) {
    // The two functions share a name but agree only on the first id here. Replacing one by the
    // other would change the answer for 310201 and 510101.
    EXPECT_TRUE(TrainUtils::isPersonTrain(310200) && ItemIDUtil::isPersonTrain(310200));
    EXPECT_TRUE(!TrainUtils::isPersonTrain(310201) && ItemIDUtil::isPersonTrain(310201));
    EXPECT_TRUE(TrainUtils::isPersonTrain(510101) && !ItemIDUtil::isPersonTrain(510101));
}
