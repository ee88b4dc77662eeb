/*
 * Answers the station's questions from plain numbers: what an upgrade costs and brings, which
 * steps allow or lock an action, what a lottery ticket holds and where the scene's box should
 * stand. Nothing is stored here, so equal arguments give equal answers, apart from texts that
 * follow the locale.
 */
#include "tutorial/station/TutorialStationRules.h"

#include "enums/vestrel/BuildingTypes.h"
#include "system/lang/Locale.h"
#include "tutorial/steps/TutorialStepIds.h"
#include "utils/Utils.h"

#include <algorithm>

namespace TutorialStationRules {

namespace {

constexpr int ENGINE_HOUSE = vestrel::BuildingTypes::ENGINE_HOUSE;
constexpr int MAINTENANCE_HALL = vestrel::BuildingTypes::MAINTENANCE_HALL;

constexpr int FIRST_PRICE = 5000;
constexpr int LATER_PRICE = 60000;
constexpr int FIRST_SECONDS = 10;
constexpr int LATER_SECONDS = 1200;
constexpr int FIRST_GOLD = 30;
constexpr int LATER_MONEY = 46000;

bool hasLesson(int buildingType) {
    return buildingType == ENGINE_HOUSE || buildingType == MAINTENANCE_HALL;
}

/// The engine house counts its engines; each level of the hall adds two tracks to the four of the first.
int effectAt(int buildingType, int level) {
    // The hall has 4 tracks at level 1 and 6 at level 2; other buildings show the level itself.
    return buildingType == MAINTENANCE_HALL ? 2 * level + 2 : level;
}

std::string effectText(int buildingType, int level) {
    return Locale::translate("IDS_BUILDING_EFFECT_" + Utils::ndigits(buildingType, 2),
                             {Locale::number(effectAt(buildingType, level))});
}

} // namespace

BuildingUpgradeFacts upgradeFacts(int buildingType, int level) {
    BuildingUpgradeFacts facts{.buildingType = buildingType,
                               .level = level,
                               .currentEffect = effectText(buildingType, level),
                               .nextLevel = Locale::number(level + 1),
                               .nextEffect = effectText(buildingType, level + 1)};
    // Without a lesson, costs, reward and highest level keep the defaults of the struct.
    if (!hasLesson(buildingType))
        return facts;
    // Only level 1 has the first price of 5000; any other level costs 60000. upgradeSeconds draws
    // the same line, so the two should change together.
    const bool first = level == 1;
    facts.costs = first ? FIRST_PRICE : LATER_PRICE;
    facts.reward = first ? "2" : "5";
    facts.maxLevel = buildingType == ENGINE_HOUSE ? "7" : "30";
    return facts;
}

int upgradeSeconds(int buildingType, int level) {
    if (!hasLesson(buildingType))
        return 0;
    return level == 1 ? FIRST_SECONDS : LATER_SECONDS;
}

bool mayUpgrade(int buildingType, int step) {
    return hasLesson(buildingType) && step >= TutorialStepIds::FIRST_UPGRADE;
}

// The steps are listed one by one because they form no single range; steps between the groups
// leave the details closeable.
bool detailsCloseLocked(int step) {
    constexpr int LOCKED[] = {TutorialStepIds::FIRST_UPGRADE, TutorialStepIds::FIRST_UPGRADE + 1,
                              TutorialStepIds::HALL_LESSON, TutorialStepIds::HALL_LESSON + 1,
                              TutorialStepIds::HALL_DETAILS_LOCKED};
    return std::ranges::find(LOCKED, step) != std::end(LOCKED);
}

TicketLook ticketLook(int ticketsPlayed) {
    TicketLook look{.touchesNeeded = LOTTERY_STROKES};
    if (ticketsPlayed == 0) {
        look.prizeText = Locale::number(FIRST_GOLD) + " " + Locale::translate("IDS_GOLD");
        look.prizeIcon = "Icons/IcoGold-64";
    } else {
        look.prizeText = Locale::currency(LATER_MONEY);
        look.prizeIcon = "Icons/IcoMoney-64";
    }
    return look;
}

bool mayBuyTicket(int step) {
    return step <= TutorialStepIds::LAST_TICKET;
}

bool mayCloseLottery(int step) {
    return step >= TutorialStepIds::LOTTERY_CLOSEABLE;
}

// The second test sees the x that the first may have moved. From 0 towards 100 the result is 10,
// but from 95 it goes to 105 and back to 95, so the box rests once it is less than a step short of
// the target.
double glide(double x, double target) {
    if (target > x)
        x += GLIDE_STEP;
    if (target < x)
        x -= GLIDE_STEP;
    return x;
}

double centredFocus(double sceneX, double scale, double sceneWidth, double stageWidth, double clearFrom) {
    // On a stage 1000 wide the middle is 500, or 700 when only the part right of 400 is clear.
    const double middle = (std::clamp(clearFrom, 0.0, stageWidth) + stageWidth) / 2;
    // With a middle of 500, a point at 800, scale 1 and a scene 2000 wide, x is -300, within -1000
    // to 0. The min keeps the lower bound from rising above 0 when the scene is narrower than the
    // stage, as std::clamp needs ordered bounds; x is then 0.
    return std::clamp(middle - sceneX * scale, std::min(0.0, stageWidth - sceneWidth * scale), 0.0);
}

} // namespace TutorialStationRules
