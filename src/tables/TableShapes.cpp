/*
 * Turns parsed table documents into records that can be looked up by key. The simple shapes only
 * file rows under their ids; those for buildings, achievements and quests also interpret the
 * function names and parameters that the documents use for conditions, checks and rewards, and
 * boil them down to plain numbers. The public functions walk a document and the helpers above them
 * each convert one part of an entry.
 */
#include "tables/TableShapes.h"

#include "enums/vestrel/EffectTypes.h"
#include "enums/vestrel/ResourceIDs.h"
#include "enums/vestrel/ResourceTypes.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace {

// Effects whose value is taken over unchanged, under the number of the effect. Those that need a
// part picked out of their value are handled in `levelEffects`.
constexpr std::pair<std::string_view, int> PLAIN_EFFECTS[] = {
    {"TRAINS", EffectTypes::MAX_TRAINS},
    {"RAILS", EffectTypes::MAX_RAILS},
    {"BUILDING_TIME_REDUCTION", EffectTypes::BUILD_TIME_BONUS},
    {"MONEY_LIMIT", EffectTypes::MAX_MONEY},
    {"LICENCE", EffectTypes::MAX_LICENCES},
    {"RESEARCH", EffectTypes::MAX_RESEARCH},
    {"TRAINS_LIMIT", EffectTypes::MAX_TRAINS_MUSEUM},
    {"TRAINS_PERSON", EffectTypes::MAX_TRAINS_PERSON},
    {"WAITTIME_REDUCTION", EffectTypes::WAITTIME_REDUCTION},
    {"BONUS_PRESTIGE_PERSON", EffectTypes::BONUS_PRESTIGE_PERSON},
    {"BONUS_MONEY_PERSON", EffectTypes::BONUS_MONEY_PERSON},
};

// Reward types that are filed under their own number; see `questRewardKey`.
constexpr int QUEST_REWARD_TYPES[] = {
    ResourceTypes::MONEY,        ResourceTypes::PAYMENT,       ResourceTypes::PRESTIGE,
    ResourceTypes::RESEARCH,     ResourceTypes::COUPON_WAGGON, ResourceTypes::COUPON_ITEM,
    ResourceTypes::COUPON_BOOST, ResourceTypes::COUPON_TRAIN,  ResourceTypes::COUPON_RAIL,
};

constexpr std::string_view ADD_RESOURCE = "Resources.addResource";
constexpr std::string_view ADD_RESOURCE_PER_ERA = "Resources.addResourcePerEra";
constexpr std::string_view ADD_TRAIN = "Train.addTrainOfThisEra";
constexpr std::string_view ADD_WAGGONS = "Waggon.addWaggons";
constexpr std::string_view CURRENT_ERA = "Era.getCurrentEra";

/// The record under `key`, made when it is missing.
Value innerRecord(Value record, const Value& key) {
    if (!record.has(key))
        record.set(key, Value::record());
    return record[key];
}

// A "FARM" effect yields either points or money: with a prestige of 5 and money of 100, only the
// points are kept. The money is used when the prestige is 0. An effect with an unknown name is
// left out.
Value levelEffects(const Value& effectsByName) {
    Value effects = Value::record();
    for (const auto& [name, value] : effectsByName.members()) {
        const auto* plain = std::ranges::find(PLAIN_EFFECTS, name, &std::pair<std::string_view, int>::first);
        if (plain != std::end(PLAIN_EFFECTS))
            effects.set(plain->second, value);
        else if (name == "INCOME_BONUS")
            effects.set(EffectTypes::INCOME_BONUS, value["MONEY"]);
        else if (name == "FARM" && value["PRESTIGE"].toDouble() != 0)
            effects.set(EffectTypes::INCOME_POINTS, value["PRESTIGE"]);
        else if (name == "FARM")
            effects.set(EffectTypes::INCOME_MONEY, value["MONEY"]);
    }
    return effects;
}

Value levelResources(const Value& afterUpgrade) {
    // Stays null when the upgrade adds no resource, which differs from the empty record for an
    // upgrade that adds only money.
    Value resources = nullptr;
    for (const Value& action : afterUpgrade.items()) {
        if (action["function"].textView() != ADD_RESOURCE)
            continue;
        resources = Value::record();
        if (action["parameter"][0].textView() == "PRESTIGE")
            resources.set(ResourceTypes::PRESTIGE, action["parameter"][1]);
    }
    return resources;
}

struct LevelConditions {
    // The money that the level asks for, or 0 when no condition names any.
    int costs = 0;
    /// The level needs a later era than this one.
    std::optional<int> aboveEra;
};

// A "MONEY" condition with ">=" 500 gives costs of 500, and a current era with ">" 2 gives an
// `aboveEra` of 2. Conditions on other functions are passed over.
LevelConditions levelConditions(const Value& conditions) {
    LevelConditions result;
    for (const Value& condition : conditions.items()) {
        const std::string function = condition["function"].toString();
        if (function == "Resources.getResource" && condition["parameter"][0].textView() == "MONEY")
            result.costs = condition["compare"][">="].toInt();
        else if (function == CURRENT_ERA)
            result.aboveEra = condition["compare"][">"].toInt();
    }
    return result;
}

Value achievementRecord(const Value& achievement) {
    int era = 0;
    int amountOne = 0;
    int amountTwo = 0;
    for (const Value& check : achievement["check"].items()) {
        const std::string function = check["func"].toString();
        for (const auto& [comparison, value] : check["return"].members()) {
            if (function == CURRENT_ERA) {
                // The check holds above the given era, so "> 2" is stored as 3, the first era that
                // meets it. Without such a check the era stays 0.
                if (comparison == ">")
                    era = value.toInt() + 1;
            } else if (function == "Transport.getDaysWithEarnedMoneyForTransports") {
                // The parameters are stored in reverse: [3, 1000] gives 1000 as the first amount
                // and 3 as the second. The value compared with is not used here, unlike in the
                // branch below.
                amountOne = check["param"][1].toInt();
                amountTwo = check["param"][0].toInt();
            } else {
                amountOne = value.toInt();
            }
        }
    }
    return Value::record({{"type", achievement["type"]},
                          {"level", achievement["level"]},
                          {"position", achievement["position"]},
                          {"icon", achievement["icon"]},
                          {"reward", achievement["reward"][0]["param"][1]},
                          {"era", era},
                          {"amountOne", amountOne},
                          {"amountTwo", amountTwo}});
}

std::string questRewardKey(std::string_view function, const Value& parameters) {
    // The first parameter is a resource name only for the resource functions. For waggons it is a
    // good and for a train an amount, so these are recognised by the function further down.
    const int type = ResourceTypes::getResourceTypeByName(parameters[0].toString());
    if (std::ranges::count(QUEST_REWARD_TYPES, type) > 0)
        return std::to_string(type);
    if (function == ADD_WAGGONS)
        return "waggon";
    return function == ADD_TRAIN ? std::to_string(ResourceTypes::TRAIN) : "";
}

/// Absent for a function that the game cannot show as a reward.
Value questReward(std::string_view function, const Value& parameters) {
    // The parameters "MONEY" and 500 give an amount of 500. The era factor is true only for the
    // function that pays per era.
    if (function == ADD_RESOURCE || function == ADD_RESOURCE_PER_ERA)
        return Value::record({{"amount", parameters[1]}, {"eraFactor", function == ADD_RESOURCE_PER_ERA}});
    if (function == ADD_TRAIN)
        return Value::record({{"amount", parameters[0]}, {"eraFactor", false}});
    if (function != ADD_WAGGONS)
        return {};
    Value reward = Value::record({{"amount", parameters[1]}, {"eraFactor", false}});
    // A waggon reward for a name that is no known good keeps its amount and simply lacks this
    // member.
    if (const std::optional<int> good = ResourceIDs::byName(parameters[0].toString()))
        reward.set("resourceTypes", *good);
    return reward;
}

Value questRecord(const Value& quest) {
    Value rewards = Value::record();
    for (const Value& entry : quest["reward"].items()) {
        const std::string function = entry["func"].toString();
        // An absent reward counts as false, so an entry that cannot be shown adds nothing. Rewards
        // are filed by key, so of two with the same key the later one stays.
        if (const Value reward = questReward(function, entry["params"]))
            rewards.set(questRewardKey(function, entry["params"]), reward);
    }
    return Value::record({{"rewards", rewards},
                          {"autoTrigger", quest["autoTrigger"]},
                          {"isClienStep", quest["check"][0]["func"].textView() == "getClientOK"}});
}

// Applies `derive` to each entry and keeps the ids of the document as keys.
Value mapRecords(const Value& document, Value (*derive)(const Value&)) {
    Value table = Value::record();
    for (const auto& [id, entry] : document.members())
        table.set(id, derive(entry));
    return table;
}

} // namespace

// Turns a list into a record: the row with the "ID" 7 is found under 7. If an id occurs twice, the
// later row stays.
Value keyedTable(const Value& document) {
    Value table = Value::record();
    for (const Value& row : document.items())
        table.set(row["ID"], row);
    return table;
}

Value factoryEraTable(const Value& document) {
    Value table = Value::record();
    // Three levels deep: a row for factory 3, era 2 and resource 11 ends up under 3, then 2, then
    // 11. The inner records are made when their first row arrives.
    for (const Value& row : document.items())
        innerRecord(innerRecord(table, row["factory_id"]), row["era"]).set(row["resource_id"], row);
    return table;
}

Value buildingTable(const Value& document) {
    std::vector<Value::Member> sources = document["levels"].members();
    // The level numbers are texts, and as texts "10" would come before "2". The loop below needs
    // them in rising order, because the last level written for an era must be the highest.
    std::ranges::stable_sort(sources, {}, [](const Value::Member& level) { return Value(level.key).toInt(); });

    Value highestLevelByEra = Value::record();
    Value levels = Value::record();
    for (const auto& [number, level] : sources) {
        const auto [costs, aboveEra] = levelConditions(level["conditions"]);
        // Levels without an era condition count for key 0, the others for the first era that
        // allows them. If levels 1 to 3 have no condition and 4 to 6 need an era above 1, the
        // record becomes 3 under 0 and 6 under 2. The "eraCondition" stored below keeps the bound
        // itself, here 1.
        highestLevelByEra.set(aboveEra ? *aboveEra + 1 : 0, Value(number).toInt());
        levels.set(number, Value::record({{"effects", levelEffects(level["effect"])},
                                          {"costs", costs},
                                          {"resources", levelResources(level["afterUpgrade"])},
                                          {"productionTime", level["productionTime"].toInt()},
                                          {"buildingTime", level["buildingTime"].toInt()},
                                          {"eraCondition", aboveEra.value_or(0)},
                                          {"maxLevel", highestLevelByEra}}));
    }
    // This outer "maxLevel" is the plain number of levels, whereas the one inside each level is a
    // record by era.
    return Value::record({{"level", levels}, {"maxLevel", levels.size()}});
}

Value achievementTable(const Value& document) {
    return mapRecords(document, &achievementRecord);
}

Value questTable(const Value& document) {
    return mapRecords(document, &questRecord);
}
