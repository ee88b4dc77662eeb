#include "base/Numbers.h"
#include "base/Text.h"
#include "enums/vestrel/BuildingTypes.h"
#include "enums/vestrel/EffectTypes.h"
#include "enums/vestrel/PersonalityTypes.h"
#include "enums/vestrel/ResourceIDs.h"
#include "rules/ItemIds.h"
#include "tables/StaticTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

constexpr int ERA_COUNT = 6;

class TableConsistency : public testing::TestWithParam<TableSet> {
protected:
    Value table(const std::string& name) const { return mTables["const_" + name]; }

    Value mTables = buildStaticTables(GetParam());
};

std::vector<int> inputsOf(const Value& factory) {
    std::vector<int> inputs;
    for (const std::string& input : split(factory["incoming"].toString(), ",")) {
        if (!input.empty())
            inputs.push_back(std::stoi(input));
    }
    return inputs;
}

bool isResearchable(const Value& tech, int era, const std::set<int>& researched) {
    const auto hasAll = [&](const Value& ids) {
        return std::ranges::all_of(ids.items(), [&](const Value& id) { return researched.contains(id.toInt()); });
    };
    return std::ranges::all_of(tech["check"].items(), [&](const Value& check) {
        const std::string function = check["func"].toString();
        if (function == "getCurrentEra")
            return era >= check["return"][">="].toInt();
        if (function == "hasOneOfTheseTechCombinations")
            return std::ranges::any_of(check["param"].items(), hasAll);
        return function == "getResearchPointsForTech" || (function == "hasTech" && hasAll(check["param"]));
    });
}

double haulingPower(const Value& engine) {
    return engine["speed"].toNumber() * engine["max_num_waggons"].toNumber();
}

} // namespace

TEST_P(TableConsistency, EveryGoodCanBeProducedInItsEra) {
    std::set<int> producible;
    for (int era = 0; era < ERA_COUNT; ++era) {
        std::vector<Value> open = table("factories").items();
        std::erase_if(open, [&](const Value& row) { return row["ID"].toInt() < 1 || row["firstEra"].toInt() != era; });
        EXPECT_LE(open.size(), 10u);
        const auto produce = [&](const Value& factory) {
            return std::ranges::all_of(inputsOf(factory), [&](int input) { return producible.contains(input); }) &&
                   producible.insert(factory["ID"].toInt()).second;
        };
        while (std::erase_if(open, produce) > 0) {
        }
        EXPECT_EQ(open, ValueList{}) << "era " << era;
    }
    EXPECT_EQ(producible.size(), ResourceIDs::PASSENGERS - 1u);
}

TEST_P(TableConsistency, TheTablesOfGoodsAgree) {
    ASSERT_EQ(table("resources").size(), ResourceIDs::PASSENGERS);
    for (int good = 1; good < ResourceIDs::PASSENGERS; ++good) {
        SCOPED_TRACE(good);
        const Value factory = table("factories")[good];
        const Value flows = table("factory_era")[good][factory["firstEra"]];
        EXPECT_EQ(table("resources")[good - 1]["ID"].toInt(), good);
        EXPECT_EQ(flows[good]["incoming"], Value("0"));
        EXPECT_EQ(flows.size() - 1u, inputsOf(factory).size());
        for (const int input : inputsOf(factory))
            EXPECT_EQ(flows[input]["incoming"], Value("1"));
    }
    for (const Value& worker : table("personalities").items()) {
        if (worker["type"].toInt() == PersonalityTypes::WARES_BONUS) {
            EXPECT_TRUE(table("factories").has(worker["use1"]) && table("factories").has(worker["use2"])) << worker;
        }
    }
}

TEST_P(TableConsistency, EveryEngineAndUpgradeCanBeResearchedInItsEra) {
    std::set<int> researched{ItemIds::FIRST_TRAIN};
    for (int era = 0; era < ERA_COUNT; ++era) {
        for (std::size_t known = 0; known != researched.size();) {
            known = researched.size();
            for (const auto& [id, tech] : table("techtree").members()) {
                if (isResearchable(tech, era, researched) && researched.insert(std::stoi(id)).second) {
                    EXPECT_EQ(ItemIds::getEra(std::stoi(id)), era) << id;
                }
            }
        }
        EXPECT_TRUE(researched.contains(table("eras")[era]["firstTrainTech"].toInt()));
    }

    std::set<int> items;
    for (const Value& engine : table("trains").items()) {
        if (!ItemIds::isBonusTrain(engine["ID"].toInt()))
            items.insert(engine["ID"].toInt());
    }
    for (const Value& upgrade : table("train_upgrades").items()) {
        const int id = upgrade["ID"].toInt();
        items.insert(id);
        EXPECT_TRUE(ItemIds::isCouplingUpgrade(id) || table("trains").has(ItemIds::getTrainByUpgrade(id))) << id;
        EXPECT_LE(ItemIds::getTech(id), 9);
    }
    EXPECT_EQ(researched, items);
    EXPECT_EQ(table("techtree").size() + 1u, items.size());
    for (const Value& skin : tableDocument("skins", GetParam()).items())
        EXPECT_TRUE(table("trains").has(ItemIds::getTrainIdBySkinID(skin["ID"].toInt()))) << skin;
}

TEST_P(TableConsistency, EachErasEnginesOutdoThoseBefore) {
    const Value trains = table("trains");
    for (int era = 0; era < ERA_COUNT; ++era) {
        EXPECT_EQ(trains[ItemIds::getBonusTrainID(era, false)]["isPassengerTrain"], Value("0"));
        EXPECT_EQ(trains[ItemIds::getBonusTrainID(era, true)]["isPassengerTrain"], Value("1"));
        for (int number = 1; era > 0 && number <= 4; ++number) {
            const Value engine = trains[ItemIds::create(1, era + 1, number)];
            EXPECT_GT(haulingPower(engine), 1.5 * haulingPower(trains[ItemIds::create(1, era, number)])) << engine;
            EXPECT_GT(haulingPower(engine), haulingPower(trains[ItemIds::create(1, era, 4)]) * 0.75) << engine;
        }
    }
}

TEST_P(TableConsistency, AFirstTrainPaysForASecondWithinTheHour) {
    constexpr double TILES_TO_A_SUPPLIER = 5;
    constexpr double SECONDS_AT_EACH_STOP = 20;
    const Value engine = table("trains")[ItemIds::FIRST_TRAIN];
    const double waggons = engine["max_num_waggons"].toNumber();
    const double metres = TILES_TO_A_SUPPLIER * table("properties")["meterPerTile"]["value"].toNumber();
    const double secondsALeg = metres / (engine["speed"].toNumber() / 3.6) + SECONDS_AT_EACH_STOP;

    const double income =
        SECONDS_PER_HOUR / (2 * secondsALeg) * waggons * table("resources")[0]["baseprice"].toNumber();
    EXPECT_GT(income, engine["price"].toNumber() + waggons * table("factories")[1]["waggonPrice"].toNumber());
}

TEST_P(TableConsistency, EveryBuildingLevelIsWithinReach) {
    const Value bankLevels = table("buildings")[BuildingTypes::BANK]["level"];
    const auto moneyLimit = [&](int level) { return bankLevels[level]["effects"][EffectTypes::MAX_MONEY].toNumber(); };
    const double highestLimit = moneyLimit(bankLevels.size());
    EXPECT_LT(2 * highestLimit, std::numeric_limits<int>::max()) << "premium doubles the limit";
    for (int level = 2; level <= bankLevels.size(); ++level)
        EXPECT_LT(bankLevels[level]["costs"].toNumber(), moneyLimit(level - 1));

    for (const Value& building : table("buildings").items()) {
        for (const Value& level : building["level"].items()) {
            EXPECT_LT(level["costs"].toNumber(), highestLimit);
            EXPECT_LE(std::max(level["buildingTime"].toInt(), level["productionTime"].toInt()), SECONDS_PER_HOUR);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSets, TableConsistency, testing::Values(TableSet::DEFAULT, TableSet::SPEED));
