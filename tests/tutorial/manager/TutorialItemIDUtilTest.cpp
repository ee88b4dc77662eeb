/*
 * Checks the arithmetic on six-digit item ids and the look-ups built on it, against the tutorial's
 * own tables. The fixture registers a property manager in the shared TutorialCore, builds an
 * account on it and takes both down after each test. The static helpers are handed only ids;
 * whatever else they need comes from that core.
 */
#include "tutorial/manager/TutorialItemIDUtil.h"

#include "manager/properties/PropertyManagerDefault.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrainUtils.h"

#include <gtest/gtest.h>

namespace {

/// A tutorial's registry with its tables and account, and no map.
class TutorialItemIDUtilTest : public testing::Test {
protected:
    void SetUp() override {
        // The tables have to be registered first, because the account below is built from the
        // core's property manager.
        core()->registerAndInit(CtrlTypes::PROPERTY_MANAGER, Ref<IPropertyManager>(make<PropertyManagerDefault>()),
                                Value::record({{"tutorial", true}}));
        core()->setTutorialAccount(make<TutorialAccount>(*core()->propertyManager()));
    }
    void TearDown() override {
        // These look-ups are reached through a static getter, as the core is, so both are cleared
        // lest the next test meet this one's state.
        TutorialTrainUtils::reset();
        core()->dispose();
    }

    static Ref<TutorialCore> core() { return TutorialCore::getInstance(); }
};

} // namespace

TEST_F(TutorialItemIDUtilTest, SplitsIdsIntoTheirDigits) {
    using Fields = ItemIds::Fields;
    // From the left an id holds one digit of type, one of era counted from 1, two of train and two
    // of tech: 541207 gives type 5, era 4 - 1 = 3, train 12 and tech 7.
    const std::pair<int, Fields> ids[] = {
        {210101, {.type = 2, .era = 0, .train = 1, .tech = 1}},
        {110100, {.type = 1, .era = 0, .train = 1, .tech = 0}},
        {541207, {.type = 5, .era = 3, .train = 12, .tech = 7}},
        // With an era digit of 0 the era is read off the real quotient.
        {300100, {.type = 3, .era = 0, .train = 1, .tech = 0}},
        {300000, {.type = 3, .era = -1, .train = 0, .tech = 0}},
    };
    for (const auto& [id, fields] : ids)
        EXPECT_EQ(TutorialItemIDUtil::split(id), fields) << id;
    // create() takes the era digit as it stands in the id, 1 here, while split() gives era 0 for
    // the same id.
    EXPECT_EQ(TutorialItemIDUtil::create(2, 1, 1, 1), 210101);
    EXPECT_EQ(TutorialItemIDUtil::getTrainByUpgrade(210104), 110100);
    EXPECT_TRUE(TutorialItemIDUtil::isCouplingUpgrade(210001));
    EXPECT_FALSE(TutorialItemIDUtil::isCouplingUpgrade(210101));
}

TEST_F(TutorialItemIDUtilTest, TellsWhichUpgradesFitAnEngine) {
    // The fitting pair shares era digit 1 and train 01. Each refusal changes one thing: the
    // upgrade's train, the upgrade's type, then the engine's type.
    EXPECT_TRUE(TutorialItemIDUtil::isTechForTrain(110100, 210103));
    EXPECT_FALSE(TutorialItemIDUtil::isTechForTrain(110100, 210203));
    EXPECT_FALSE(TutorialItemIDUtil::isTechForTrain(110100, 510103));
    EXPECT_FALSE(TutorialItemIDUtil::isTechForTrain(310100, 210103));
    EXPECT_TRUE(TutorialItemIDUtil::isPersonTrain(410100));
    // Type 3 alone does not decide it: train 02 of that type counts, train 01 does not.
    EXPECT_TRUE(TutorialItemIDUtil::isPersonTrain(310200));
    EXPECT_FALSE(TutorialItemIDUtil::isPersonTrain(310100));
}

TEST_F(TutorialItemIDUtilTest, FindsTheTableRowsOfEnginesAndUpgrades) {
    EXPECT_EQ(TutorialItemIDUtil::getConstData(110107)["price"], TutorialItemIDUtil::getConstData(110100)["price"]);
    // Keeps the comparison above from passing on two missing prices.
    EXPECT_GT(TutorialItemIDUtil::getConstData(110100)["price"].toInt(), 0);
    EXPECT_TRUE(TutorialItemIDUtil::getConstData(210101).isRecord());
    EXPECT_TRUE(TutorialItemIDUtil::getConstData(410100).isNull());
}

TEST_F(TutorialItemIDUtilTest, TheCouplingLetsAnEngineCarryTheNextErasGoods) {
    EXPECT_EQ(TutorialItemIDUtil::getTransportableEra(110100), 0);
    // 210001 is the coupling with era digit 1, which is era 0, so the engine's reach grows from
    // era 0 to 1.
    core()->tutorialAccount()->updateProfile(Value::record({{"tech", 210001}}));
    EXPECT_TRUE(TutorialItemIDUtil::isCouplingForEraResearched(0));
    EXPECT_EQ(TutorialItemIDUtil::getTransportableEra(110100), 1);
}

TEST_F(TutorialItemIDUtilTest, TrainLookUpsUseTheTutorialsTables) {
    const Ref<TutorialTrainUtils> utils = TutorialTrainUtils::getInstance();
    EXPECT_EQ(utils->getTrainSellPrice(110100), 6600);
    EXPECT_EQ(utils->getServerSkinID(110100), 110100);
    const Value upgrades = utils->getUpgradesByTrain(110100);
    EXPECT_EQ(upgrades.size(), 4);
    for (const int id : {210101, 210102, 210103, 210104})
        EXPECT_TRUE(upgrades.has(id)) << id;
    EXPECT_EQ(utils->getTrainIdByTechID(-12345), -1);
    EXPECT_EQ(TutorialTrainUtils::getTrainIdBySkinID(110137), 110100);
    EXPECT_EQ(TutorialTrainUtils::ICONS.at(4), "Shapes/ShpAccleleration");

    // The values sit on the edges of the bands: 5 is low and 6 is medium, 15 is high and 16 very
    // high.
    const std::pair<int, std::string_view> accelerations[] = {
        {1, "IDS_VERY_LOW"}, {5, "IDS_LOW"}, {6, "IDS_MEDIUM"}, {15, "IDS_HIGH"}, {16, "IDS_VERY_HIGH"}};
    for (const auto& [acceleration, word] : accelerations)
        EXPECT_EQ(TutorialTrainUtils::getAccelerationType(acceleration), word) << acceleration;
    const std::pair<int, std::string_view> meters[] = {{70, "SpriteUIMeterStandardGreen"},
                                                       {69, "SpriteUIMeterStandardYellow"},
                                                       {50, "SpriteUIMeterStandardYellow"},
                                                       {49, "SpriteUIMeterStandardRed"}};
    for (const auto& [reliability, sprite] : meters)
        EXPECT_EQ(TutorialTrainUtils::getReliabilityColor(reliability), sprite) << reliability;
}
