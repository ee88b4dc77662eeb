/*
 * Builds the table of hints and filters it by era, day, scope and the state of the game.
 * getValidHints() copies the table and drops what check() refuses; check() joins the range tests
 * with the scope and, for a conditional hint, checkCondition(). The helpers look a hint up by id
 * and answer false for an id that is not in the table.
 */
#include "screens/utils/HintData.h"

#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/TechManager.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "utils/Utils.h"

#include <algorithm>

namespace {

constexpr int FIRST_HINT = 1001;
constexpr int LAST_HINT = 1014;
constexpr int ERA_COUNT = 6;
constexpr int BONUS_ENGINE_LOTTERY_LEVEL = 3;

enum ConditionalHint {
    HINT_LOTTERY_TICKET = 83,
    HINT_NEXT_LOTTERY_LEVEL = 140,
    HINT_BONUS_ENGINE = 143,
    HINT_START_PACKAGE = 144,
    HINT_START_PACKAGE_AGAIN = 145,
    HINT_RESEARCH = 148,
};

// Points into the table that hints() keeps for the whole run, so the result stays valid. Null for
// an unknown id.
const HintData::Hint* findHint(int id) {
    const auto found = std::ranges::find(HintData::hints(), id, &HintData::Hint::ID);
    return found == HintData::hints().end() ? nullptr : &*found;
}

// Both ends belong to the range.
bool isWithin(HintData::Range range, int value) {
    return range.min <= value && value <= range.max;
}

// True when some row of the bonus engine's lottery level has a key below the player's prestige and
// the player has no bonus train. The comparison is strict: a row with the key 500 counts from a
// prestige of 501.
bool lacksBonusEngineWithinReach(int prestige) {
    const auto isReached = [prestige](const Value::Member& row) {
        return row.value["lottery_level"].toInt() == BONUS_ENGINE_LOTTERY_LEVEL && Value(row.key).toInt() < prestige;
    };
    return std::ranges::any_of(core()->propertyManager()->getProperty("const_prestige").members(), isReached) &&
           std::ranges::none_of(core()->trainManager()->getTrains(),
                                [](const auto& train) { return train->isBonusTrain(); });
}

} // namespace

const std::vector<HintData::Hint>& HintData::hints() {
    static const std::vector<Hint> table = [] {
        std::vector<Hint> all;
        // Both ends are included, which makes 14 hints. They fit any scope, eras 1 to 6 and the
        // whole range of days, and are not conditional.
        for (int id = FIRST_HINT; id <= LAST_HINT; ++id)
            all.push_back({.ID = id, .scope = {SCOPE_ALWAYS}, .era = {1, ERA_COUNT}, .eraDay = {1, Utils::ERA_DAYS}});
        return all;
    }();
    return table;
}

std::string HintData::ndigits(int number, int digits) {
    return Utils::ndigits(number, digits);
}

std::vector<HintData::Hint> HintData::getValidHints(int era, int eraDay, int scope, bool checkHints) {
    std::vector<Hint> valid = hints();
    if (checkHints)
        std::erase_if(valid, [&](const Hint& hint) { return !check(hint.ID, era, eraDay, scope); });
    return valid;
}

bool HintData::check(int id, int era, int eraDay, int scope) {
    const Hint* hint = findHint(id);
    const auto fitsScope = [scope](int allowed) { return allowed == scope || allowed == SCOPE_ALWAYS; };
    // The condition comes last, so the game's managers are not asked about a hint that is
    // unconditional or already ruled out.
    return hint && matchEra(id, era) && matchEraDay(id, eraDay) && std::ranges::any_of(hint->scope, fitsScope) &&
           (!hint->conditional || checkCondition(id));
}

bool HintData::matchEra(int id, int era) {
    const Hint* hint = findHint(id);
    // The caller's era counts from 0 and the table's from 1: era 0 is tested as 1 and era 5 as 6,
    // while 6 becomes 7 and falls outside the range.
    return hint && isWithin(hint->era, era + 1);
}

bool HintData::matchEraDay(int id, int eraDay) {
    const Hint* hint = findHint(id);
    return hint && isWithin(hint->eraDay, eraDay);
}

bool HintData::checkCondition(int id) {
    const Ref<ProfileManager> profile = core()->profileManager();
    switch (id) {
    case HINT_LOTTERY_TICKET:
        return profile->getLotteryTickets() > 0;
    case HINT_NEXT_LOTTERY_LEVEL:
        // The gap must be at least 2: with 92 needed, a prestige of 90 passes and 91 does not. A
        // prestige of 0 fails whatever the gap.
        return profile->getPrestige() != 0 && profile->getPrestigeForNextLotteryLevel() - profile->getPrestige() > 1;
    case HINT_BONUS_ENGINE:
        return lacksBonusEngineWithinReach(profile->getPrestige());
    case HINT_START_PACKAGE:
    case HINT_START_PACKAGE_AGAIN:
        return profile->isStartPackageAvailable() && profile->getPlayerLevel() > 1 && !core()->isSitterMode();
    case HINT_RESEARCH:
        return profile->getResearch() > 0 && !core()->techManager()->hasAllUpgrades();
    default:
        return false;
    }
}
