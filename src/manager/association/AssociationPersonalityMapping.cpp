/*
 * Looks up picture names for workers and their effects in fixed tables indexed by id, effect type
 * or resource. Both public functions check the range before reading and answer with empty text
 * when nothing fits, so the position of each table entry is its meaning and new entries belong at
 * the end.
 */
#include "manager/association/AssociationPersonalityMapping.h"

#include "enums/vestrel/PersonalityTypes.h"
#include "manager/icons/ResourceUtil.h"

#include <fmt/core.h>

#include <span>

namespace {

/// The portrait's number by worker id; 0 is none. Most serve an early worker and its later counterpart.
constexpr int PERSONALITY_MAPPING[] = {
    0,  1,  2,  3,  4,  5,  0,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 3,  12, 10, 11, 9,  15,
    0,  0,  14, 6,  13, 16, 4,  8,  7,  17, 18, 5,  20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
    34, 35, 36, 37, 38, 39, 21, 20, 32, 38, 28, 30, 25, 26, 27, 29, 24, 23, 0,  19, 34, 33, 35, 36, 31, 22,
    40, 40, 41, 81, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 44, 51, 47,
    46, 45, 41, 81, 48, 46, 50, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 62, 63, 63, 64, 64};

/// By effect type.
constexpr const char* PERSONALITY_EFFECT_MAPPING[] = {
    "",
    "Icons/IcoEffectFasterSteam-64",
    "Icons/IcoEffectCheaperEngineUpgrade-64",
    "Icons/IcoEffectCheaperServicing-64",
    "Icons/IcoEffectCityPrestige-64",
    "Icons/IcoEffectCheaperRoutes-64",
    "",
    "Icons/IcoEffectFasterBonusGeneration-64",
    "Icons/IcoEffectFasterStationUpgrade-64",
    "Icons/IcoEffectCheaperStationUpgrade-64",
    "Icons/IcoEffectFasterWaitingTime-64",
    "Icons/IcoResearch-64",
    "Icons/IcoEffectCheaperInvestment-64",
    "Icons/IcoEffectFasterDiesel-64",
    "Icons/IcoEffectFasterElectric-64",
};

/// By resource, for the workers who grant one.
constexpr const char* PERSONALITY_EFFECT_RESOURCE_TYPE_MAPPING[] = {"Icons/IcoMoney-64", "Icons/IcoGold-64",
                                                                    "Icons/IcoPrestige-64", "Icons/IcoResearch-64"};

// Takes a span so that tables of different lengths share one check. The comparison is signed, so a
// negative index is refused instead of turning into a huge one.
std::string iconAt(std::span<const char* const> icons, int index) {
    return index >= 0 && index < std::ssize(icons) ? icons[index] : "";
}

} // namespace

// Ids 3 and 20 both map to 3 and give "workers/3.png". Id 6 maps to 0 and gives empty text, as
// does an id outside the table.
std::string AssociationPersonalityMapping::portraitOf(int personalityID) {
    const bool isKnown = personalityID > 0 && personalityID < std::ssize(PERSONALITY_MAPPING);
    const int portrait = isKnown ? PERSONALITY_MAPPING[personalityID] : 0;
    return portrait == 0 ? "" : fmt::format("workers/{}.png", portrait);
}

// What `use` means depends on the type: a ware for ResourceUtil, or a position in the resource
// table, where 1 gives the gold icon. For other types it is ignored, and type 3 gives the
// servicing icon.
std::string AssociationPersonalityMapping::effectIconOf(int type, int use) {
    if (type == PersonalityTypes::WARES_BONUS)
        return ResourceUtil::getIconName(use);
    if (type == PersonalityTypes::DAILY_RESSOURCE_FOR_USER)
        return iconAt(PERSONALITY_EFFECT_RESOURCE_TYPE_MAPPING, use);
    return iconAt(PERSONALITY_EFFECT_MAPPING, type);
}
