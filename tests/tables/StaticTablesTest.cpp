#include "tables/StaticTables.h"

#include "base/Json.h"
#include "tables/TableShapes.h"

#include <gtest/gtest.h>

namespace {

Value tableJson(std::string_view text) {
    return parseJson(text).value();
}

} // namespace

TEST(StaticTables, ABuildingLevelIsDerivedFromItsRules) {
    const Value buildings = buildStaticTables(TableSet::DEFAULT)["const_buildings"];
    EXPECT_EQ(buildings[1]["level"][2], tableJson(R"({"effects": {"15": 2}, "costs": 15000, "resources": {"2": 25},
        "productionTime": 0, "buildingTime": 3600, "eraCondition": 0, "maxLevel": {"0": 22}})"));
    EXPECT_EQ(buildings[7]["level"][5]["effects"], tableJson(R"({"8": 13, "9": 8, "17": 5})"));
    EXPECT_EQ(buildings[8]["level"][1]["effects"], tableJson(R"({"7": 2500})"));
    EXPECT_TRUE(buildings[8]["level"][1]["resources"].isNull());
    EXPECT_EQ(buildings[0]["level"][1]["maxLevel"],
              tableJson(R"({"0": 8, "1": 12, "2": 16, "3": 20, "4": 23, "5": 25})"));
}

TEST(StaticTables, AchievementsGetTheirGoalsAndEra) {
    const Value table = achievementTable(tableJson(R"({
        "1": {"type": 1, "level": 2, "position": 3, "icon": 4, "reward": [{"param": ["PRESTIGE", 50]}], "check": [
            {"func": "Train.count", "return": {">=": 20}}, {"func": "Era.getCurrentEra", "return": {">": 1}}]},
        "2": {"check": [{"func": "Transport.getDaysWithEarnedMoneyForTransports", "param": [900, 7], "return": {">": 0}}]}
    })"));
    EXPECT_EQ(table[1], tableJson(R"({"type": 1, "level": 2, "position": 3, "icon": 4, "reward": 50, "era": 2,
        "amountOne": 20, "amountTwo": 0})"));
    EXPECT_EQ(table[2]["amountOne"], Value(7));
    EXPECT_EQ(table[2]["amountTwo"], Value(900));
}

TEST(StaticTables, QuestRewardsAreKeyedByWhatTheyGive) {
    const Value table = questTable(tableJson(R"({"20101": {"autoTrigger": true, "check": [{"func": "getClientOK"}],
        "reward": [{"func": "Resources.addResourcePerEra", "params": ["MONEY", 500]},
                   {"func": "Resources.addResource", "params": ["COUPON_RAIL", 1]},
                   {"func": "Train.addTrainOfThisEra", "params": [2]},
                   {"func": "Waggon.addWaggons", "params": ["WOOD", 3]},
                   {"func": "Mail.send", "params": ["PRESTIGE"]}]}})"));
    EXPECT_EQ(table[20101], tableJson(R"({"rewards": {"0": {"amount": 500, "eraFactor": true},
        "67": {"amount": 1, "eraFactor": false}, "70": {"amount": 2, "eraFactor": false},
        "waggon": {"amount": 3, "eraFactor": false, "resourceTypes": 4}}, "autoTrigger": true, "isClienStep": true})"));
}

TEST(StaticTables, TheSpeedSetScalesReplacesAndAdds) {
    const Value normal = buildStaticTables(TableSet::DEFAULT);
    const Value speed = buildStaticTables(TableSet::SPEED);
    EXPECT_EQ(speed["const_eras"][0]["duration_days"], Value("7"));
    EXPECT_EQ(speed["const_resources"][0]["consumption"], Value("0.025"));
    EXPECT_EQ(speed["const_buildings"][4]["level"][1]["effects"][4], Value(400000));
    EXPECT_EQ(speed["const_lottery_1"]["MONEY_5000"]["chance"], Value(17997));
    EXPECT_EQ(speed["const_lottery_1"]["MONEY_5000"]["reward"], normal["const_lottery_1"]["MONEY_5000"]["reward"]);
    EXPECT_EQ(speed["const_properties"].size(), normal["const_properties"].size() + 8);
    EXPECT_EQ(speed["const_properties"]["factory_growth_plus"]["value"], Value("2"));
    EXPECT_EQ(speed["const_trains"], normal["const_trains"]);
}
