/*
 * Keeps a pool of search games, keyed by their type as text, in step with what the server
 * confirms. Creation builds the manager and the pool, then asks the manager for records and hands
 * them to the pool. A find or a redemption goes to the manager first and comes back through
 * onFound or onRedeemed, where the model changes, the matching event goes out on the core and the
 * caller's callback runs last. Lookups find nothing once dispose has dropped the pool.
 */
#include "manager/event/MinigameSearchController.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/event/AdventCalPrizeData.h"
#include "manager/event/EventManager.h"
#include "manager/event/MinigameSearchConfig.h"
#include "manager/event/MinigameSearchManager.h"
#include "manager/lottery/LotteryManager.h"
#include "manager/profile/AccountManager.h"

void MinigameSearchController::onCreate() {
    mManager = make<MinigameSearchManager>();
    mGames = make<ObjectPool<MinigameSearchModel, MinigameSearchGameRecord>>(make<MinigameSearchFactory>());
    // The map may be ready before the first poll of the events has answered.
    if (const auto events = core()->eventManager(); events && events->isLoaded())
        return setUp();
    registerEventListener(core(), CoreEvents::EVENT_UPDATE_EVENTS, {this, [this] {
                                                                        // The listeners on the core are released first, so
                                                                        // that a later update of the events does not load
                                                                        // the games a second time.
                                                                        releaseEventListeners(core());
                                                                        setUp();
                                                                    }});
}

void MinigameSearchController::setUp() {
    mManager->init({this, &MinigameSearchController::onGames});
}

void MinigameSearchController::onGames(const std::vector<MinigameSearchGameRecord>& records,
                                       const Callback<>& onReady) {
    for (const MinigameSearchGameRecord& record : records)
        mGames->createObject(std::to_string(record.type), record);
    // Without records no update is announced, but onReady still runs.
    if (!records.empty())
        core()->dispatchEvent(CoreEvents::MINIGAME_SEARCH_UPDATE);
    onReady();
}

void MinigameSearchController::findObject(const Ref<MinigameSearchObjectModel>& object, const Callback<>& callback) {
    mManager->findObject(object, {this, &MinigameSearchController::onFound}, callback);
}

void MinigameSearchController::onFound(const Ref<MinigameSearchObjectModel>& object, const Callback<>& callback) {
    const Ref<MinigameSearchModel> game = getModelByType(object->type);
    if (game) {
        // The model counts the find before the event is chosen, so the comparisons below see the
        // new number. With 12 prizes, the 11th find sends MINIGAME_SEARCH_FIND_LAST_NORMAL, the
        // 12th MINIGAME_SEARCH_FIND_SPECIAL and the ten before them MINIGAME_SEARCH_FIND.
        game->find(object);
        const char* event = game->amountFound() == game->amountTotal() - 1
                                ? CoreEvents::MINIGAME_SEARCH_FIND_LAST_NORMAL
                            : game->amountFound() == game->amountTotal() ? CoreEvents::MINIGAME_SEARCH_FIND_SPECIAL
                                                                         : CoreEvents::MINIGAME_SEARCH_FIND;
        core()->dispatchEvent(event, game);
    }
    callback();
}

void MinigameSearchController::redeemObject(const Ref<MinigameSearchRewardModel>& prize, const Callback<>& callback) {
    mManager->redeemObject(prize, {this, &MinigameSearchController::onRedeemed}, callback);
}

void MinigameSearchController::onRedeemed(const Ref<MinigameSearchRewardModel>& prize, const Callback<>& callback) {
    if (const Ref<MinigameSearchModel> game = getModelByType(prize->type)) {
        game->redeem(prize);
        // The count already includes this prize. With 12 prizes, the redemption that brings it to
        // 12 sends the last-item event and then the end event, in place of the usual one.
        if (game->amountRedeemed() == game->amountTotal()) {
            core()->dispatchEvent(CoreEvents::MINIGAME_SEARCH_REDEEM_LAST_ITEM, prize);
            core()->dispatchEvent(CoreEvents::MINIGAME_SEARCH_ENDED, prize);
        } else {
            core()->dispatchEvent(CoreEvents::MINIGAME_SEARCH_REDEEM, prize);
        }
    }
    // These two kinds of prize change data that another manager holds, so that manager is told to
    // update. If it does not exist, the step is skipped and the callback still runs.
    const auto lottery = core()->lotteryManager();
    const auto accounts = core()->accountManager();
    if (prize->name == AdventCalPrizeData::LOTTERY && lottery)
        lottery->updateInfo();
    else if (prize->name == AdventCalPrizeData::PLUS && accounts)
        accounts->updateAccounts();
    callback();
}

// The key must be built just as in onGames, or the game is not found.
Ref<MinigameSearchModel> MinigameSearchController::getModelByType(int type) const {
    return mGames ? mGames->getObject(std::to_string(type)) : nullptr;
}

bool MinigameSearchController::isMinigameActive(int type) const {
    const Ref<MinigameSearchModel> game = getModelByType(type);
    return game && game->isActive();
}

MinigameSearchController::Games MinigameSearchController::getActiveMinigames(bool checkMinigameConditions) const {
    Games active;
    if (!mGames)
        return active;
    for (const auto& [type, game] : mGames->getAllObjects()) {
        if (game->isActive(checkMinigameConditions))
            active.push_back(game);
    }
    return active;
}

// The activity check also looks at the calendar, so where a calendar model exists, it must already
// show the last door as opened when this event arrives.
void MinigameSearchController::handleCoreEvent(const GameModel& model) {
    if (model.type == CoreEvents::ADVENT_CALENDAR_OPEN_LAST_DOOR &&
        isMinigameActive(MinigameSearchConfig::MINIGAME_TYPE_CHRISTMAS))
        core()->dispatchEvent(CoreEvents::MINIGAME_SEARCH_START);
}

void MinigameSearchController::dispose() {
    mManager = kill(mManager);
    mGames = kill(mGames);
    RootObject::dispose();
}
