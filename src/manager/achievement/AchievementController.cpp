/*
 * Keeps the player's achievement models in step with the server and passes progress on to the game
 * services. The list's answer builds the models from the property table, marks those the server
 * names as done and settles the locks once the era is known. Redeeming, condition amounts and
 * extra data later change those same models, which the pool finds by id and mSorted holds in
 * order. The query methods filter mSorted into new vectors, but the models in them are shared, so
 * a change shows in lists already handed out.
 */
#include "manager/achievement/AchievementController.h"

#include "base/GUIDUtil.h"
#include "enums/vestrel/AchievementStatus.h"
#include "manager/achievement/AchievementManager.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "manager/interfaces/INotifier.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "mobile/GooglePlayCtrl.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"

#include <algorithm>

namespace {

/// A platform achievement granted when a figure of the player's finished rounds meets a bound.
struct RoundGoal {
    bool (*reached)(int figure);
    const char* unlock;
    const char* reveal;
};

// The bounds are not exclusive. A figure of 10 meets the first two rows: 135001 is unlocked and
// 135101 revealed, then 135101 is unlocked and 135301 revealed.
constexpr RoundGoal ROUNDS_PLAYED[] = {
    {[](int rounds) { return rounds >= 3; }, "135001", "135101"},
    {[](int rounds) { return rounds >= 10; }, "135101", "135301"},
    {[](int rounds) { return rounds >= 100; }, "135301", ""},
};

/// A rank of 0 is none.
constexpr RoundGoal BEST_RANK[] = {
    {[](int rank) { return rank > 0 && rank <= 1000; }, "136001", "136101"},
    {[](int rank) { return rank > 0 && rank <= 100; }, "136101", "136201"},
    {[](int rank) { return rank > 0 && rank <= 10; }, "136201", "136301"},
    {[](int rank) { return rank == 1; }, "136301", ""},
};

constexpr RoundGoal ASSOCIATION_RANK[] = {
    {[](int rank) { return rank <= 100; }, "137001", "137101"},
    {[](int rank) { return rank <= 10; }, "137101", "137201"},
    {[](int rank) { return rank == 1; }, "137201", ""},
};

// An empty id skips its call, so either half of a grant can be left out.
void grant(const char* unlock, const char* reveal) {
    const Ref<GooglePlayCtrl> services = GooglePlayCtrl::getInstance();
    if (*unlock)
        services->unlockAchievement(unlock);
    if (*reveal)
        services->revealAchievement(reveal);
}

// Nothing here remembers earlier grants, so a figure that still meets a bound is granted again at
// each profile answer.
void grantReached(std::span<const RoundGoal> goals, int figure) {
    for (const RoundGoal& goal : goals) {
        if (goal.reached(figure))
            grant(goal.unlock, goal.reveal);
    }
}

void announce(const char* event) {
    core()->dispatchEvent(event);
}

} // namespace

// Needs the profile manager to be in place. The models are made only when the answer reaches
// onList, not here.
void AchievementController::init(const Value&, const Callback<>&) {
    mManager = make<AchievementManager>();
    mManager->init(core()->profileManager()->getUserID(), {this, &AchievementController::onList});
}

void AchievementController::onList(const Value& answer) {
    // Failed calls arrive here too. Without a list the pool is not built, nothing is locked and no
    // update is announced.
    if (!answer.isList())
        return;
    buildPool();
    for (const Value& record : answer.items()) {
        const Ref<AchievementModel> achievement = getAchievementById(record["achievement_id"].toString());
        if (!achievement)
            continue;
        // Being named in the answer is what makes an achievement done; the status only adds
        // whether it was redeemed.
        achievement->done = true;
        achievement->finished = achievement->finished || record["status"].toInt() == AchievementStatus::REDEEMED;
    }
    // Comes after the loop because locking reads the done flags: a level is shown or hidden by
    // whether the one before it is done.
    lockWhenEraKnown();
}

void AchievementController::buildPool() {
    if (!mPool)
        mPool = make<ObjectPool<AchievementModel>>(make<AchievementFactory>());
    const Value table = core()->propertyManager()->getProperty("const_achievements");
    // The pool is kept between calls but the list is refilled, so a second answer does not list a
    // model twice.
    mSorted.clear();
    for (const auto& [id, row] : table.members())
        mSorted.push_back(mPool->createObject(std::string(id), row));
    mAmountAchievements = static_cast<int>(mSorted.size());
    // lockAchievements compares each model with its neighbour, so the levels of a series must
    // stand together and ascend.
    std::ranges::stable_sort(mSorted, [](const auto& a, const auto& b) { return sortData(*a, *b); });
}

void AchievementController::lockWhenEraKnown() {
    // Levels that need a later era would be shown, or all hidden, if the era were decided before the server says it.
    if (const auto game = core()->gameManager(); game && game->getEra() >= 0)
        return applyLocks();
    registerEventListener(core(), CoreEvents::EVENT_UPDATE_ERA, {this, [this] {
                                                                     // Dropped at the first event, so later era updates
                                                                     // do not run the locks again from here.
                                                                     releaseEventListeners(core());
                                                                     applyLocks();
                                                                 }});
}

// Needs a game manager, so it runs only after the era check or the era event.
void AchievementController::applyLocks() {
    // Hears only of levels hidden behind an undone one; those held back by their era are not
    // passed on.
    lockAchievements(mSorted, core()->gameManager()->getEra(), [](const AchievementModel& hidden) {
        GooglePlayCtrl::getInstance()->revealAchievement(hidden.id());
    });
    announce(CoreEvents::EVENT_ACHIEVEMENTS_UPDATE);
}

// No flag changes until the server has answered; onRedeemed then does the rest.
void AchievementController::redeemAchievement(const std::string& id) {
    const Ref<AchievementModel> achievement = getAchievementById(id);
    if (!achievement)
        return;
    // The lookup above has already turned away unknown ids, which matters because stoi throws on
    // text that does not start with a number.
    mManager->redeemAchievement(std::stoi(id), {this, [this, achievement] { onRedeemed(achievement); }});
}

void AchievementController::onRedeemed(const Ref<AchievementModel>& achievement) {
    achievement->finished = true;
    achievement->done = true;
    const Ref<GooglePlayCtrl> services = GooglePlayCtrl::getInstance();
    services->unlockAchievement(achievement->id());
    services->revealNextAchievement(achievement->id());
    // Announced after the flags are set, so a listener that asks for the open achievements no
    // longer gets this one.
    announce(CoreEvents::EVENT_ACHIEVEMENTS_UPDATE);
    if (const auto widget = core()->notifier())
        widget->addSMS(SMSData::NOTIFICATION_ACHIEVEMENT_REDEEMED);
}

void AchievementController::updateAchievementCondition(const std::string& ids, const Callback<>& callback) {
    mManager->updateConditions(ids, {this, &AchievementController::onConditions}, callback);
}

void AchievementController::onConditions(const Value& answer) {
    for (const Value& record : answer.items()) {
        // A record maps ids to lists of amounts. With goals 10 and 3, the amounts 10 and 2 leave
        // done as it was, while 10 and 3 set it.
        for (const auto& [id, amounts] : record.members()) {
            const Ref<AchievementModel> achievement = getAchievementById(std::string(id));
            if (!achievement)
                continue;
            achievement->currentAmountOne = amounts[0].toInt();
            if (amounts.size() > 1) {
                achievement->currentAmountTwo = amounts[1].toInt();
                // Neither branch clears done, so an achievement stays done even if a later amount
                // falls below its goal.
                achievement->done = achievement->done || achievement->goalsReached();
            } else if (achievement->currentAmountOne >= achievement->amountGoalOne) {
                achievement->done = true;
                GooglePlayCtrl::getInstance()->unlockAchievement(achievement->id());
            }
        }
    }
    announce(CoreEvents::EVENT_CONDITIONS_UPDATE);
}

void AchievementController::updateExtraData(const GameModel& model) {
    bool changed = false;
    for (const Value& id : model.object["achievements"].items()) {
        const Ref<AchievementModel> achievement = getAchievementById(id.toString());
        // Skipping the done ones means that a repeated answer neither announces nor notifies
        // again.
        if (!achievement || achievement->done)
            continue;
        achievement->done = true;
        achievement->locked = false;
        changed = true;
        // Opens one further level. The series comes in ascending level, so the first locked model
        // is the nearest: if level 1 is reached while 2 and 3 are locked, 2 is opened and the
        // break leaves 3 hidden.
        for (const Ref<AchievementModel>& next : getAchievementsByType(achievement->type)) {
            if (next->locked) {
                next->locked = false;
                GooglePlayCtrl::getInstance()->revealAchievement(next->id());
                break;
            }
        }
    }
    // One announcement and one notification cover the whole answer, however many ids it brought.
    if (!changed)
        return;
    announce(CoreEvents::EVENT_ACHIEVEMENTS_UPDATE);
    if (const auto widget = core()->notifier())
        widget->addSMS(SMSData::NOTIFICATION_ACHIEVEMENT_COMPLETED);
}

void AchievementController::updateGameCenterExclusives() {
    const std::string userID = core()->profileManager()->getUserID();
    serverCall("Profile", "getProfile", {userID},
               {this, [this](const DataObject& answer) { onProfile(answer.value); }});
}

void AchievementController::onProfile(const Value& profile) {
    const Value meta = profile["meta"];
    // Without this record only the rounds and rank goals are skipped; those below draw on the
    // local managers and are still tried.
    if (meta.isRecord()) {
        grantReached(ROUNDS_PLAYED, meta["count"].toInt());
        grantReached(BEST_RANK, meta["player"].toInt());
    }

    const Ref<GameManager> game = core()->gameManager();
    const std::string home = core()->profileManager()->getLocationID();
    if (game->capitalsData().contains(home))
        grant("138001", "138101");
    if (const Ref<EndgameInfoData> endgame = game->endgameInfoData(); endgame && !endgame->cityID().empty()) {
        const Ref<City> target = core()->objectManager()->getCity(endgame->cityID());
        // The city object may be absent, so its connection is tested only when it is there. The
        // home test below needs just the id.
        if (target && target->isConnected())
            grant("138101", "138201");
        if (endgame->cityID() == home)
            grant("138201", "");
    }

    const Ref<CorporationManager> association = core()->corporationManager();
    // The rank arrives later through its own callback, so these grants may follow well after the
    // others.
    if (association && association->getID() != NIL_GUID)
        association->getRank(association->getID(), {this, &AchievementController::grantAssociationRank});
}

void AchievementController::grantAssociationRank(int rank) {
    grantReached(ASSOCIATION_RANK, rank);
}

AchievementController::Achievements AchievementController::getOpenAchievements(bool withLocked) const {
    Achievements open;
    std::ranges::copy_if(mSorted, std::back_inserter(open), [=](const auto& achievement) {
        return !achievement->finished && (withLocked || !achievement->locked);
    });
    // False sorts before true, hence the negated done. An unlocked done model at position 9 gives
    // (false, false, 9) and precedes an unlocked undone one at position 2, (false, true, 2).
    std::ranges::stable_sort(open, {}, [](const auto& achievement) {
        return std::tuple(achievement->locked, !achievement->done, achievement->position);
    });
    return open;
}

// Tests done, not finished, so an achievement that waits to be redeemed is both in here and among
// the open ones.
AchievementController::Achievements AchievementController::getFinishedAchievements() const {
    Achievements done;
    std::ranges::copy_if(mSorted, std::back_inserter(done), [](const auto& achievement) { return achievement->done; });
    std::ranges::stable_sort(done, {}, [](const auto& achievement) { return achievement->position; });
    return done;
}

AchievementController::Achievements AchievementController::getDoneAchievements() const {
    Achievements done;
    std::ranges::copy_if(mSorted, std::back_inserter(done), [](const auto& achievement) {
        return achievement->done && !achievement->finished && !achievement->locked;
    });
    return done;
}

Ref<AchievementModel> AchievementController::getAchievementById(const std::string& id) const {
    return mPool ? mPool->getObject(id) : nullptr;
}

// Keeps the order of mSorted, so levels ascend; updateExtraData relies on this to find the next
// one.
AchievementController::Achievements AchievementController::getAchievementsByType(int type) const {
    Achievements series;
    std::ranges::copy_if(mSorted, std::back_inserter(series),
                         [type](const auto& achievement) { return achievement->type == type; });
    return series;
}

// The list lets go of its models before the pool that made them is killed, and the base class is
// disposed last.
void AchievementController::dispose() {
    mManager = kill(mManager);
    mSorted.clear();
    mPool = kill(mPool);
    RootObject::dispose();
}
