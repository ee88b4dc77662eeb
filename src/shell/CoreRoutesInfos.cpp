/*
 * Works the "Infos" of a server answer into the game. `onResourcesChangeRequest` parses the
 * resources, lets the profile take them over and then gathers the status figures for the
 * achievements and the HUD from the updated profile, the buildings and the answer. News of the
 * endgame, the lottery and the first payment is passed on last.
 */
#include "shell/CoreRoutes.h"

#include "base/Json.h"
#include "base/Text.h"
#include "manager/achievement/AchievementController.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/lottery/LotteryManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"
#include "screens/base/IMoneyDataScreen.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/welcome/FirstGoldRewardManager.h"
#include "shell/RouteTargets.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"

namespace {

/// The "research" text and the seconds to the next point, "nextResearch". Read once the answer's resources are in, so
/// that the text tells the same points as the HUD's research bar.
Value researchFigures() {
    // Without a building manager or a `LABOR` building these defaults stay, so receivers find both
    // fields in either case.
    Value figures = Value::record({{"research", ""}, {"nextResearch", 0}});
    if (const auto buildings = core()->effectManager();
        buildings && buildings->getSingleBuildingData(BuildingTypes::LABOR)) {
        const int limit = buildings->getEffect(EffectTypes::MAX_RESEARCH);
        figures.set("research",
                    Locale::translate("IDS_TWO_VALUES_2", {core()->profileManager()->getResearch(), limit}));
        figures.set("nextResearch", buildings->getRemainingBonusDuration(BuildingTypes::LABOR));
    }
    return figures;
}

void updateMoneyScreen(const GameModel& model) {
    // The engine purchase stands on the root, above the HUD.
    std::vector<Ref<FXElement>> screens = FXUI::getInstance()->getChildren();
    screens.push_back(routeTo::activeScreen());
    for (const Ref<FXElement>& screen : screens) {
        // Screens are picked by interface and not by name, so a new one takes part by implementing
        // `IMoneyDataScreen`. A null pointer fails the cast and is skipped before `visible()` is
        // asked.
        if (auto* moneyScreen = dynamic_cast<IMoneyDataScreen*>(screen.get()); moneyScreen && screen->visible())
            moneyScreen->updateUI(model);
    }
}

void addStatusFigures(Value& status, const Value& infos, const ProfileManager& profile) {
    status.set("position", infos["Position"])
        .set("prestige", profile.getPrestige())
        .set("money", profile.getMoney())
        .set("mtx", profile.getMTX())
        .set("maintenance", infos["Maintenance"].toString());
    // Set only if the answer names any: "3,7" becomes a list of "3" and "7".
    if (const Value reached = infos["NewAchievements"])
        status.set("achievements", Value::listOf(split(reached.toString(), ",")));
}

void passOnWorldNews(const Value& infos) {
    if (const auto game = core()->gameManager(); game && infos["LeadingCapital"])
        game->updateEndgame(split(infos["LeadingCapital"].toString(), ","));
    if (const auto lottery = core()->lotteryManager(); lottery && infos["JackpotInfo"])
        lottery->updateJackpot(split(infos["JackpotInfo"].toString(), ":"));
    // An answer without "FirstPayment" counts as a possible change of prestige, so one of the two
    // calls is made for each answer that gets this far.
    if (const auto reward = core()->firstGoldRewardManager())
        infos["FirstPayment"] ? reward->onFirstPaymentDone() : reward->onPrestigeChanged();
}

} // namespace

void CoreRoutes::onResourcesChangeRequest(const Value& infos) {
    const std::optional<Value> resources = parseJson(infos["Resources"].toString());
    const Ref<ProfileManager> profile = core()->profileManager();
    // If the resources can't be parsed, the rest of the answer's "Infos" is left unused as well.
    if (!resources || !profile)
        return;

    GameModel model{GameModel::UPDATE_PROFILE_DATA, Value::record({{"resources", *resources}})};
    // Has to come before `updateProfile`: the comparison is with the old money, and afterwards
    // there would be no difference to find.
    if (profile->hasMoneyChanged(*resources))
        updateMoneyScreen(model);
    profile->updateProfile(model);

    Value status = researchFigures();
    addStatusFigures(status, infos, *profile);
    // The model is used again with the same type, but from here its object holds the status
    // figures in place of the raw resources.
    model.object = status;
    if (const auto achievements = core()->achievementCtrl())
        achievements->updateExtraData(model);
    // While the game is still starting only the HUD is left out; the profile, the achievements and
    // the world news are served all the same.
    if (core()->initialization())
        routeTo::hud(model);
    passOnWorldNews(infos);
}
