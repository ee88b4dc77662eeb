/*
 * Turns a number and its group into an image name, and puts that image on an element. Goods are
 * passed on to `ResourceUtil`, flags are built from the number, and effects, events and
 * multipliers are looked up in constant tables. An empty name means no icon throughout, and
 * `setIcon` relies on that to skip the element. The one outside state is the era, read for the
 * acceleration effect.
 */
#include "manager/icons/IconUtils.h"

#include "enums/vestrel/EventType.h"
#include "enums/vestrel/PersonalityTypes.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/icons/ResourceUtil.h"
#include "system/UI/fxUI/FXElement.h"

#include <span>

namespace {

struct IconEntry {
    // A double, so that one lookup serves whole-number types, which convert exactly, and
    // fractional multipliers.
    double key;
    const char* name;
};

constexpr int FIRST_DIESEL_ERA = 2;
constexpr int FIRST_ELECTRIC_ERA = 5;

constexpr IconEntry EFFECT_ICONS[] = {
    {PersonalityTypes::CHEAPER_UPGRADE, "Icons/IcoEffectCheaperEngineUpgrade-64"},
    {PersonalityTypes::CHEAPER_MAINTENANCE, "Icons/IcoEffectCheaperServicing-64"},
    {PersonalityTypes::BONUS_PRESTIGE, "Icons/IcoEffectCityPrestige-64"},
    {PersonalityTypes::CHEAPER_RAILS, "Icons/IcoEffectCheaperRoutes-64"},
    {PersonalityTypes::FASTER_PRODUCTION_BONUS_BUILDINGS, "Icons/IcoEffectFasterBonusGeneration-64"},
    {PersonalityTypes::FASTER_PRODUCTION_BUILDINGS, "Icons/IcoEffectFasterStationUpgrade-64"},
    {PersonalityTypes::CHEAPER_BUILDINGS, "Icons/IcoEffectCheaperStationUpgrade-64"},
    {PersonalityTypes::WAITTIME_REDUCTION, "Icons/IcoEffectFasterWaitingTime-64"},
    {PersonalityTypes::GENERATE_RESEARCH_POINTS, "Icons/IcoResearch-64"},
    {PersonalityTypes::INVESTMENTS, "Icons/IcoEffectCheaperInvestment-64"},
};

// `EventType` values and the `EVENT_ICON_` numbers share this key space, so they must stay
// distinct: the first match wins.
constexpr IconEntry EVENT_ICONS[] = {
    {EventType::CHEAP_REPAIR, "Icons/IcoService-64"},
    {EventType::CHEAP_TRAINS, "Icons/IcoTrain-64"},
    {EventType::MAINTENANCE, "Icons/IcoTracks-64"},
    {EventType::STRIKE, "Icons/IcoStrike-80"},
    {EventType::STORM, "Icons/IcoStorm-64"},
    {EventType::MTX_SHOP_DISCOUNT, "Icons/IcoGold-64"},
    {EventType::CHEAP_MTX_PAYMENT, "Icons/IcoMTXFeatures-48"},
    {EventType::OVERTIME, "Icons/IcoLongHours-64"},
    {EventType::MINIGAME_SEARCH, "Icons/IcoPresentRed-128"},
    {EventType::ADVENT_CALENDAR, "Icons/IcoPresentRed-128"},
    {IconUtils::EVENT_ICON_NOOBPROTECTION, "Icons/IcoNoobProtection-128"},
    {IconUtils::EVENT_ICON_PLUS_ACC, "Icons/IcoPlus-48"},
    {IconUtils::EVENT_ICON_DOUBLE, "Icons/IcoDoubled-48"},
    {IconUtils::EVENT_ICON_STATION, "Icons/IcoBuildingUpgrade-64"},
};

constexpr IconEntry MULTIPLIER_ICONS[] = {
    {2, "Icons/IcoCityCompetitionBonusx2"},
    {1.1, "Icons/IcoCityCompetitionBonusx11"},
    {1.5, "Icons/IcoCityCompetitionBonusx15"},
    {1.25, "Icons/IcoCityCompetitionBonusx125"},
};

std::string iconFor(std::span<const IconEntry> icons, double key) {
    for (const IconEntry& icon : icons) {
        // An exact comparison: 1.1 is found only when the caller's double equals the literal, not
        // when a calculation lands close to it.
        if (icon.key == key)
            return icon.name;
    }
    return {};
}

// The sizes of the two classes are numbered differently, so they are translated:
// `IconUtils::SIZE_SMALL` is 1, which `ResourceUtil` would take for medium. Large shares the
// medium icon, and the two extra sizes give none.
std::string goodsIcon(int resource, int size) {
    if (size == IconUtils::SIZE_SMALL)
        return ResourceUtil::getIconName(resource, ResourceUtil::SIZE_SMALL);
    if (size == IconUtils::SIZE_MEDIUM || size == IconUtils::SIZE_LARGE)
        return ResourceUtil::getIconName(resource, ResourceUtil::SIZE_MEDIUM);
    return {};
}

std::string accelerationIcon(int era) {
    // Era -1, before the first answer, also lands here. Eras 2 to 4 give diesel and 5 electric.
    if (era < FIRST_DIESEL_ERA)
        return "Icons/IcoEffectFasterSteam-64";
    return era < FIRST_ELECTRIC_ERA ? "Icons/IcoEffectFasterDiesel-64" : "Icons/IcoEffectFasterElectric-64";
}

} // namespace

std::string IconUtils::getIconName(int type, int group, int size, double multiplier) {
    switch (group) {
    case GROUP_RESOURCE:
        return goodsIcon(type, size);
    case GROUP_EFFECTS:
        return type == PersonalityTypes::ACCELERATION ? accelerationIcon(core()->gameManager()->getEra())
                                                      : iconFor(EFFECT_ICONS, type);
    case GROUP_EVENTS:
        // The default multiplier of 0 matches no entry, so a money bonus without one has no icon.
        return type == EVENT_ICON_MONEY_BONUS ? iconFor(MULTIPLIER_ICONS, multiplier) : iconFor(EVENT_ICONS, type);
    case GROUP_COUNTRY_FLAG:
        return "Flags/" + std::to_string(type);
    default:
        return {};
    }
}

void IconUtils::setIcon(const Ref<FXElement>& image, int type, int group, int size, double multiplier) {
    if (const std::string name = getIconName(type, group, size, multiplier); !name.empty())
        image->setImage(name);
}
