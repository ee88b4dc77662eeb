/*
 * Runs the chain of tutorial quests. A step passes through two server calls, first to solved and
 * then to redeemed, and its flags change when the server has answered. `solveStepQuest` picks the
 * call from the step's current state, so reporting the same id again after the first answer
 * carries it further. `checkAllQuestsForSuccess` covers goals that the player reached before they
 * were due, by looking at the game's other managers. The model comes from `init`, and a check made
 * earlier waits for it.
 */
#include "manager/quest/QuestController.h"

#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/licence/LicenceManager.h"
#include "manager/profile/Item.h"
#include "manager/profile/ItemManager2.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/SkinController.h"
#include "manager/train/TechManager.h"
#include "manager/train/WaggonManager.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"

#include <algorithm>
#include <utility>

namespace {

struct BuildingGoal {
    int step;
    int building;
    int level;
};

constexpr BuildingGoal BUILDING_GOALS[] = {
    {QuestSteps::CONSTRUCTION_YARD_UPGRADED, BuildingTypes::CONSTRUCTION_YARD, 2},
    {QuestSteps::RESTAURANT_UPGRADED, BuildingTypes::RESTAURANT, 2},
    {QuestSteps::MALL_UPGRADED, BuildingTypes::MALL, 2},
    {QuestSteps::HOTEL_UPGRADED, BuildingTypes::HOTEL, 2},
    {QuestSteps::BANK_UPGRADED, BuildingTypes::BANK, 2},
    {QuestSteps::LABORATORY_UPGRADED, BuildingTypes::LABOR, 3},
    {QuestSteps::ENGINE_HOUSE_UPGRADED, BuildingTypes::ENGINE_HOUSE, 3},
    {QuestSteps::LICENCE_OFFICE_UPGRADED, BuildingTypes::LICENCE, 3},
};

bool isAchievedAlready(int id) {
    const auto* goal = std::ranges::find(BUILDING_GOALS, id, &BuildingGoal::step);
    // The level is a minimum: a restaurant at level 3 meets the goal of 2. While there is no
    // building manager, nothing counts as built.
    if (goal != std::end(BUILDING_GOALS))
        return core()->effectManager() && core()->effectManager()->getBuildingLevel(goal->building) >= goal->level;

    switch (id) {
    case QuestSteps::SKIN_ADDED:
        return core()->skinCtrl()->hasAllTrainSkins();
    case QuestSteps::ITEM_BOUGHT:
        // Looks at the saved outfit, not at the items owned, and a slot in it may be empty. One
        // item with a price above 0 is enough, and on a PTR server the step counts without any.
        return core()->gameManager()->isPtrServer() ||
               std::ranges::any_of(core()->itemManager()->getUserItems(),
                                   [](const auto& worn) { return worn.second && worn.second->adjustedPrice() > 0; });
    case QuestSteps::ASSOCIATION_JOINED:
        return core()->corporationManager()->hasCorporation();
    case QuestSteps::FIRST_LICENCE:
        return !core()->licenceManager()->getUserLicenses().empty();
    case QuestSteps::SECOND_LICENCE:
        return core()->licenceManager()->getUserLicenses().size() > 1;
    case QuestSteps::PASSENGER_ENGINE_RESEARCHED:
        return std::ranges::any_of(core()->techManager()->getAllTechnologies(), [](const auto& tech) {
            return tech.second.isResearched() && ItemIds::isPersonTrain(tech.first);
        });
    case QuestSteps::CITY_CONNECTED: {
        const auto cities = core()->objectManager()->getConnectedCities();
        // A connection takes two cities, and at least one of them must have reached the passenger
        // level. In schedule mode the step does not count.
        return cities.size() > 1 && !core()->region2D()->scheduleMode() &&
               std::ranges::any_of(cities, [](const auto& city) { return city->level() >= City::PASSENGER_LEVEL; });
    }
    default:
        return false;
    }
}

} // namespace

void QuestSteps::report(int id) {
    if (const auto quests = core()->questCtrl())
        quests->solveStepQuest(id);
}

void QuestController::init(const Value&, const Callback<>& onReady) {
    const auto onList = [=, this](const DataObject& answer) {
        mModel = make<QuestModel>(core()->propertyManager()->getProperty("const_tutorialQuests"), answer.value);
        onReady();
        // Makes up for a check that came before the model; the flag is cleared first, so that it
        // runs once.
        if (std::exchange(mIsCheckWaiting, false))
            checkAllQuestsForSuccess();
    };
    serverCall("Tutorial", "getTutorial", {}, {this, onList});
}

bool QuestController::isOffered() {
    return core()->propertyManager()->Get("version").toBool();
}

void QuestController::solveStepQuest(int id, const StepCallback& callback) {
    const Ref<QuestData> step = find(id);
    if (!step || !isOffered() || core()->isSitterMode())
        return;
    // An auto-trigger step may be solved ahead of its turn, but redeeming waits until the step
    // before is solved. A solved, unredeemed step whose predecessor is still open therefore does
    // nothing here, and its callback does not run.
    const bool isInOrder = mModel->isPreviousQuestSolved(id);
    if (step->isDone())
        callback(step);
    else if (!step->isSolved && (isInOrder || step->isAutoTrigger))
        solveStep(step, callback);
    else if (isInOrder)
        redeemStep(step, callback);
}

void QuestController::solveStep(const Ref<QuestData>& step, const StepCallback& callback) {
    const auto onSolved = [=, this] {
        step->isSolved = true;
        // The step before may have been redeemed while this one was on its way.
        if (!mModel->isPreviousQuestSolved(step->id))
            return;
        dispatchEvent(QUEST_SOLVED, step);
        if (const auto hud = core()->hud())
            hud->onQuestSolved(step);
        callback(step);
    };
    serverCall("Tutorial", "setClientOk", {step->id}, {this, onSolved});
}

void QuestController::redeemStep(const Ref<QuestData>& step, const StepCallback& callback) {
    const auto onRedeemed = [=, this] {
        step->isRedeemed = true;
        // Resources come with every answer, waggons do not: without this, the schedule editor would offer to sell
        // the player waggons that the reward has just given.
        const auto isWaggon = [](const QuestReward& reward) { return reward.type == QuestReward::WAGGON; };
        if (const auto waggons = core()->waggonManager(); waggons && std::ranges::any_of(step->rewards, isWaggon))
            waggons->reloadWaggonData();
        // The end of the tutorial is told by the event in place of the callback, so a caller must
        // not count on its callback for the step that finishes it.
        if (isFinished())
            dispatchEvent(EVENT_TUTORIAL_FINISHED);
        else
            callback(step);
    };
    serverCall("Tutorial", "redeem", {step->id}, {this, onRedeemed});
}

void QuestController::checkAllQuestsForSuccess() {
    if (!mModel) {
        mIsCheckWaiting = true;
        return;
    }
    for (const Ref<QuestData>& step : mModel->getQuests()) {
        // BONUS_COLLECTED is passed on whatever its state, so this check can also redeem it. Other
        // steps must be unsolved, auto-triggered and already achieved.
        if (step->id == QuestSteps::BONUS_COLLECTED ||
            (!step->isSolved && step->isAutoTrigger && isAchievedAlready(step->id)))
            solveStepQuest(step->id);
    }
}

void QuestController::dispose() {
    mModel = kill(mModel);
    RootObject::dispose();
}
