/*
 * Turns a building's effects into translated texts. The effects of a level are wrapped in
 * EffectFigures, which formats single values; effectParameters picks the values for the building's
 * type, and the translation puts them into the text. The engine house has two limits, one for
 * trains in use and one for trains owned, so the public functions treat it apart from the other
 * types.
 */
#include "screens/station/BuildingTexts.h"

#include "base/Numbers.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"

#include <algorithm>

namespace {

constexpr int MINUTE_DIGITS = 2;

/// One level's effects, ready to be put into a text.
struct EffectFigures {
    BuildingEffects effects;

    // An effect that the level doesn't have counts as 0, so the formatting functions need no check
    // of their own.
    double value(int effect) const { return effects.contains(effect) ? effects.at(effect) : 0; }
    std::string number(int effect) const { return Locale::number(value(effect)); }
    // With a limit of 100 and 60 used, this gives 40.
    std::string left(int effect, int used) const { return Locale::number(value(effect) - used); }
    std::string money(int effect) const { return Locale::currency(value(effect)); }
    std::string percent(int effect) const { return Locale::percentage(value(effect)); }
    // Durations come in seconds: 90 becomes 1.5.
    std::string minutes(int effect) const { return Locale::number(value(effect) / SECONDS_PER_MINUTE, MINUTE_DIGITS); }
};

/// Only the plain form of the effects has the bank's doubling, and only the other has the cycle times.
bool needsCycleTimes(int type) {
    // Depends on the numeric order of the building types: LABOR and every type numbered above it
    // get the form with cycle times. A new type has to be numbered accordingly.
    return type >= BuildingTypes::LABOR;
}

EffectFigures currentFigures(const BuildingData& building) {
    return {building.getEffectsCurrentLevel(needsCycleTimes(building.getType()))};
}

// The order of the values is part of the contract with the translated texts, which receive them by
// position. Changing it here means changing the texts too, and the rotation in summary.
ValueList effectParameters(int type, const EffectFigures& level) {
    switch (type) {
    case BuildingTypes::ENGINE_HOUSE:
        return {level.number(EffectTypes::MAX_TRAINS), level.number(EffectTypes::MAX_TRAINS_MUSEUM)};
    case BuildingTypes::STATION:
        return {level.number(EffectTypes::MAX_TRAINS_PERSON)};
    case BuildingTypes::MAINTENANCE_HALL:
        // The limit first, then what the rails already in the profile leave of it.
        return {level.number(EffectTypes::MAX_RAILS),
                level.left(EffectTypes::MAX_RAILS, core()->profileManager()->getRails())};
    case BuildingTypes::CONSTRUCTION_YARD:
        return {level.percent(EffectTypes::BUILD_TIME_BONUS)};
    case BuildingTypes::BANK:
        return {level.money(EffectTypes::MAX_MONEY)};
    case BuildingTypes::LICENCE:
        return {level.number(EffectTypes::MAX_LICENCES)};
    case BuildingTypes::LABOR:
        return {level.minutes(EffectTypes::RESEARCH_TIME), level.number(EffectTypes::MAX_RESEARCH)};
    case BuildingTypes::HOTEL:
        return {level.number(EffectTypes::INCOME_POINTS), level.percent(EffectTypes::INCOME_BONUS),
                level.minutes(EffectTypes::INCOME_DURATION)};
    // Every type not named above is taken to earn money in cycles, so a new type with other
    // effects needs a case of its own.
    default:
        return {level.money(EffectTypes::INCOME_MONEY), level.minutes(EffectTypes::INCOME_DURATION)};
    }
}

std::string effectText(int type, const EffectFigures& level, bool addFree) {
    return Locale::translate(BuildingManager::getEffectByType(type, addFree), effectParameters(type, level));
}

} // namespace

// From HOTEL on, the last value moves to the front: points, bonus, minutes become minutes, points,
// bonus, and money, minutes become minutes, money. This works because those types have their
// duration last. Types numbered below HOTEL keep their order.
std::string BuildingTexts::summary(const BuildingData& building) {
    ValueList parameters = effectParameters(building.getType(), currentFigures(building));
    // The list's texts take the length of a bonus cycle first.
    if (building.getType() >= BuildingTypes::HOTEL)
        std::rotate(parameters.begin(), parameters.end() - 1, parameters.end());
    return Locale::translate("IDS_STATION_INFO_" + Utils::ndigits(building.getType(), 2), parameters);
}

std::string BuildingTexts::currentEffect(const BuildingData& building) {
    const EffectFigures level = currentFigures(building);
    if (building.getType() != BuildingTypes::ENGINE_HOUSE)
        return effectText(building.getType(), level, true);
    // The first line sets the trains in use against their limit. The second gives the limit for
    // owned trains and what is left of it: a limit of 50 with 30 owned leaves 20.
    const Ref<ProfileManager> profile = core()->profileManager();
    return Locale::translate("IDS_BUILDING_EFFECT_00_FREE_MUSEUM_USE",
                             {level.number(EffectTypes::MAX_TRAINS), profile->getTrains()}) +
           "\n" +
           Locale::translate("IDS_BUILDING_EFFECT_00_FREE_MUSEUM_OWN",
                             {level.number(EffectTypes::MAX_TRAINS_MUSEUM),
                              level.left(EffectTypes::MAX_TRAINS_MUSEUM, profile->getTotalTrains())});
}

std::string BuildingTexts::nextEffect(const BuildingData& building) {
    // Uses the same form of the effects as the current level, so the two texts can be compared.
    const std::optional<BuildingEffects> effects = building.getEffectsNextLevel(needsCycleTimes(building.getType()));
    // Has to come before the optional is dereferenced: without a next level there is nothing to
    // read.
    if (!effects)
        return {};
    const EffectFigures level{*effects};
    if (building.getType() != BuildingTypes::ENGINE_HOUSE)
        return effectText(building.getType(), level, false);
    // Names only the limits and not what is left of them, unlike currentEffect.
    return Locale::translate("IDS_BUILDING_EFFECT_00_MUSEUM_USE", {level.number(EffectTypes::MAX_TRAINS)}) + "\n" +
           Locale::translate("IDS_BUILDING_EFFECT_00_MUSEUM_OWN", {level.number(EffectTypes::MAX_TRAINS_MUSEUM)});
}

std::string BuildingTexts::maximumEffect(const BuildingData& building) {
    // For other types the wording doesn't depend on being at the last level; only the engine house
    // has a separate text, with one line instead of two.
    if (building.getType() != BuildingTypes::ENGINE_HOUSE)
        return currentEffect(building);
    const EffectFigures level = currentFigures(building);
    return Locale::translate("IDS_BUILDING_EFFECT_00_FREE",
                             {level.number(EffectTypes::MAX_TRAINS),
                              level.left(EffectTypes::MAX_TRAINS, core()->profileManager()->getTotalTrains())});
}
