/*
 * Keeps the worker auctions and the association's hired workers in step with the server. A full
 * load replaces both lists, after which answers for one auction, bids, dismissals and timers
 * change single entries. A bid or dismissal goes to the server first, then reaches the other
 * members as a record that handleData reads on their side. Results go out as events on core(),
 * dispatched after the lists have been changed. While the push connection is down, a chain of
 * delayed calls reads the next auction instead.
 */
#include "manager/association/PersonalityManager.h"

#include "base/GUIDUtil.h"
#include "enums/vestrel/CorporationTitles.h"
#include "manager/association/CorporationManager.h"
#include "manager/association/PersonalityDataAuction.h"
#include "manager/association/PersonalityDataOwn.h"
#include "manager/comm/ChatManager.h"
#include "manager/comm/MessageIOEvent.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/interfaces/INotifier.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"

#include <algorithm>

namespace {

constexpr const char* WORKER_INTERFACE = "Personality";

// A sender counts as a member only if the current list from the CorporationManager holds the id.
// An empty or unknown id therefore takes the cautious path in handleData.
bool isFromMember(const std::string& senderID) {
    const std::vector<std::string> others = core()->corporationManager()->getMembers(false);
    return std::ranges::find(others, senderID) != others.end();
}

/// The nearer an auction's end, the more often it is read while no pushes come.
int auctionPollDelayMs(int remainingSeconds) {
    // Each limit is exclusive: with 3601 seconds left the delay is 15 minutes, with exactly 3600
    // it is 5 minutes, and with 300 or less it is 15 seconds.
    struct Pace {
        int aboveSeconds;
        int delayMs;
    };
    // The rows must stay in descending order, because the first limit that is exceeded decides.
    // With the 300 row in front, an auction with two hours left would be read every minute.
    for (const Pace pace : {Pace{3600, 900'000}, {600, 300'000}, {300, 60'000}}) {
        if (remainingSeconds > pace.aboveSeconds)
            return pace.delayMs;
    }
    return 15'000;
}

} // namespace

void PersonalityManager::init(const Value&, const Callback<>& onReady) {
    updatePersonalityManager(onReady);
}

void PersonalityManager::dispose() {
    killArray(mAuctions);
    killArray(mPersonalities);
    RootObject::dispose();
}

int PersonalityManager::personalityDuration() {
    return core()->propertyManager()->getConstProperty("person_duration").toInt() * SECONDS_PER_HOUR;
}

// The callback runs after the answer has been applied, so it already finds the new lists.
void PersonalityManager::updatePersonalityManager(const Callback<>& cb) {
    serverCall(WORKER_INTERFACE, "getPersonalitiesInformation", {}, {this, [=, this](const DataObject& answer) {
                                                                         applyInformation(answer.value);
                                                                         cb();
                                                                     }});
}

// Builds new auction objects rather than updating the old ones. A reference held from before is no
// longer the one in the list, which is why the code that waits for an answer keeps the auction's
// id and looks it up again.
void PersonalityManager::applyInformation(const Value& information) {
    const Ref<CorporationManager> association = core()->corporationManager();
    if (association->hasCorporation())
        association->getCorporationData()->setFreePersonalitySlots(information["paidSlots"].toInt());

    for (const Ref<PersonalityDataAuction>& auction : mAuctions)
        releaseEventListeners(auction);
    killArray(mAuctions);
    for (const Value& entry : information["auctions"].items()) {
        // Times in the answer are seconds relative to now, negative for the past. An ended auction
        // stays listed for the length of one contract: with a contract of 86400 seconds, an end
        // time of -3600 is kept and one of -86400 is dropped.
        if (entry["endTime"].toInt() <= -personalityDuration())
            continue;
        const auto auction = mAuctions.emplace_back(make<PersonalityDataAuction>(entry));
        registerEventListener(auction, PersonalityDataAuction::EVENT_AUCTION_READY,
                              {this, &PersonalityManager::onAuctionReady});
        registerEventListener(auction, PersonalityDataAuction::EVENT_AUCTION_FINISHED,
                              {this, &PersonalityManager::onAuctionFinished});
    }
    // For an applicant the workers in the answer are ignored, and hireWorkers sends no update
    // event.
    if (association->getTitle() != CorporationTitles::APPLICANT)
        hireWorkers(information["personalities"]);
}

// Workers

void PersonalityManager::hireWorkers(const Value& entries) {
    // Removing a worker erases its map entry, so the loop takes the first key afresh each time
    // instead of holding an iterator.
    while (!mPersonalities.empty())
        removePersonality(mPersonalities.begin()->first);
    for (const Value& entry : entries.items()) {
        // A contract that is already over is left out. With a length of 86400 seconds, a hire at
        // -86400 is dropped, while one at -86399 still has a second to run.
        if (entry["dateOfHire"].toInt() <= -personalityDuration())
            continue;
        const auto worker = make<PersonalityDataOwn>(entry, personalityDuration());
        // If an id occurs twice, the later entry wins. The earlier worker has to go through
        // removePersonality, since a plain assignment would skip releasing its listeners and
        // killing it.
        removePersonality(worker->getPersonalityID());
        mPersonalities[worker->getPersonalityID()] = worker;
        registerEventListener(worker, PersonalityDataOwn::EVENT_PERSONALITY_TIMED_OUT,
                              {this, &PersonalityManager::onPersonalityTimedOut});
    }
    // Sent once, after the whole list is in place, and also when the list has become empty.
    core()->dispatchEvent(CoreEvents::EVENT_UPDATE_ALL_PERSONALITIES);
}

void PersonalityManager::removePersonality(int personalityID) {
    // The entry leaves the map before the worker is killed, so lookups no longer find it by then.
    // For an unknown id the extracted node is empty and nothing happens, so the same dismissal may
    // arrive more than once.
    if (const auto worker = mPersonalities.extract(personalityID)) {
        releaseEventListeners(worker.mapped());
        kill(worker.mapped());
    }
}

// The worker is removed before the event is passed on, so that listeners count and sum without it.
void PersonalityManager::onPersonalityTimedOut(Event& event) {
    removePersonality(event.getParam()["personalityID"].toInt());
    core()->dispatchEvent(CoreEvents::EVENT_PERSONALITY_TIMED_OUT, event.getParam());
}

// Nothing changes here until the server has confirmed the dismissal. Then the worker is removed,
// the members are told, and the local event follows.
void PersonalityManager::deletePersonality(int personalityID) {
    const auto onDismissed = [=, this] {
        removePersonality(personalityID);
        // The members' clients match on "text" and "action" in handleData and remove the worker by
        // "personalityID", so these keys and values must agree with the ones read there.
        core()->corporationManager()->sendToMembers(Value::record({{"text", CoreEvents::EVENT_UPDATE_PERSONALITIES},
                                                                   {"action", "delete"},
                                                                   {"personalityID", personalityID}}));
        core()->dispatchEvent(CoreEvents::EVENT_PERSONALITY_DELETED);
    };
    serverCall(WORKER_INTERFACE, "dismissPersonality", {personalityID}, {this, onDismissed});
}

bool PersonalityManager::hasPersonalityByType(int type) const {
    return std::ranges::any_of(mPersonalities, [&](const auto& entry) { return entry.second->getType() == type; });
}

// Two matching workers with effects 5 and 10 give 15. With no match the sum is 0 and the result is
// -1, so a caller must compare with NO_EFFECT before using it as a number.
int PersonalityManager::getPersonalityEffectByType(int type, int resourceType) const {
    int sum = 0;
    for (const auto& [id, worker] : mPersonalities) {
        if (worker->getType() == type && (resourceType == ANY_RESOURCE || worker->getUse1() == resourceType))
            sum = toInt32(sum + worker->getEffect());
    }
    return sum > 0 ? sum : NO_EFFECT;
}

// Auctions

Ref<PersonalityDataAuction> PersonalityManager::getAuction(std::string_view auctionID) const {
    const auto found =
        std::ranges::find_if(mAuctions, [&](const auto& auction) { return auction->getID() == auctionID; });
    return found == mAuctions.end() ? nullptr : *found;
}

Ref<PersonalityDataAuction> PersonalityManager::getNextPersonalityAuction() const {
    Ref<PersonalityDataAuction> next;
    for (const Ref<PersonalityDataAuction>& auction : mAuctions) {
        // An auction with 0 seconds left counts as ended. Of remaining times -20, 500 and 90, the
        // one with 90 is chosen; on a tie the earlier in the list stays.
        if (auction->getRemainingTime() > 0 && (!next || auction->getRemainingTime() < next->getRemainingTime()))
            next = auction;
    }
    return next;
}

// The callback gets the auction after its update. It is not called when neither the answer's id
// nor the requested one is in the list.
void PersonalityManager::updateAuction(const std::string& auctionID, const AuctionCallback& cb) {
    // An answer that names no auction, or none, leaves the auction as it was known, and whoever waits goes on with it.
    const auto goOnWithKnown = [=, this] {
        // The lookup happens when the answer arrives, not when the call is made, because a full
        // load may have replaced the list in between.
        if (const Ref<PersonalityDataAuction> known = getAuction(auctionID))
            cb(known);
    };
    serverCall(WORKER_INTERFACE, "getAuction", {auctionID},
               {this,
                [=, this](const DataObject& answer) {
                    if (const Ref<PersonalityDataAuction> auction = getAuction(answer.value["ID"].toString())) {
                        auction->update(answer.value);
                        cb(auction);
                    } else {
                        goOnWithKnown();
                    }
                }},
               {this, [goOnWithKnown](const DataObject&) { goOnWithKnown(); }});
}

// Without a running auction there is no server call, and the callback is not run.
void PersonalityManager::updateActiveAuction(const AuctionCallback& cb) {
    if (const Ref<PersonalityDataAuction> next = getNextPersonalityAuction())
        updateAuction(next->getID(), cb);
}

void PersonalityManager::onAuctionReady(Event& event) {
    core()->dispatchEvent(CoreEvents::EVENT_AUCTION_START, event.getParam());
}

// The leader known here may be out of date at the end, so the auction is read once more before the
// result is judged and announced.
void PersonalityManager::onAuctionFinished(Event& event) {
    const auto onResult = [this](const Ref<PersonalityDataAuction>& auction) {
        const Ref<CorporationManager> association = core()->corporationManager();
        // When the own association leads at the end, the full load brings in its new worker. The
        // finished event below does not wait for that answer.
        if (association->hasCorporation() && auction->getLeader().getID() == association->getID())
            updatePersonalityManager();
        core()->dispatchEvent(CoreEvents::EVENT_AUCTION_FINISHED, auction);
    };
    updateAuction(event.getParam().as<PersonalityDataAuction>()->getID(), {this, onResult});
}

// Bids

void PersonalityManager::bidOnPersonality(const std::string& auctionID, int amount, const Callback<>& cb) {
    // Runs once the server has taken the offer. The auction is looked up again, and if it has left
    // the list only the announcement is omitted: the callback and the notification still follow.
    const auto onOffered = [=, this] {
        const Ref<PersonalityDataAuction> auction = getAuction(auctionID);
        if (auction && core()->corporationManager()->hasCorporation())
            announceBid(*auction, amount);
        cb();
        if (const auto notifications = core()->notifier())
            notifications->addSMS(SMSData::NOTIFICATION_PERSONALITY_BID);
    };
    serverCall(WORKER_INTERFACE, "offer", {auctionID, amount}, {this, onOffered});
}

// Must run before the bid is applied: the lead is worked out from the own bids without this
// amount, which applyBid adds afterwards.
void PersonalityManager::announceBid(const PersonalityDataAuction& auction, int amount) {
    const Ref<CorporationManager> association = core()->corporationManager();
    const PersonalityDataAuctionCorporation& leader = auction.getLeader();
    const bool ledAlready = leader.getID() == association->getID();
    // Reaching the leader's amount is not enough. If the leader has 100 and the own bids stand at
    // 70, a bid of 30 does not take the lead and one of 31 does. The factor 1.0 makes the sum a
    // double, so large bids cannot overflow an int.
    const bool takesLead = !ledAlready && 1.0 * amount + auction.getOwnBids().getAmount() > leader.getAmount();
    // "amount" is this bid alone, not the total. "leaderSMS" is set only when another association
    // loses the lead, not when nobody led before.
    const Value bid = Value::record({{"text", CoreEvents::EVENT_UPDATE_PERSONALITIES},
                                     {"action", "invested"},
                                     {"userID", core()->profileManager()->getUserID()},
                                     {"corporationID", association->getID()},
                                     {"corporationName", association->getName()},
                                     {"personalityName", auction.getName()},
                                     {"ID", auction.getID()},
                                     {"amount", amount},
                                     {"leader", takesLead},
                                     {"leaderInvest", ledAlready},
                                     {"leaderSMS", takesLead && leader.getID() != NIL_GUID}});

    if (takesLead || ledAlready) {
        // The whole world hears of it; without a connection only this client does.
        const Ref<ChatManager> chat = core()->chatManager();
        chat->update(bid);
        if (chat->isOnline())
            return;
    } else {
        association->sendToMembers(bid);
    }
    applyBid(bid);
}

// Shared by bids made here and those of other members. A bid on an auction that is not in the list
// is dropped.
void PersonalityManager::applyBid(const Value& bid) {
    const std::string auctionID = bid["ID"].toString();
    const Ref<PersonalityDataAuction> auction = getAuction(auctionID);
    if (!auction)
        return;
    // A change of lead needs the server's figures, so the event waits for the fresh auction. Other
    // bids are added locally without a call, including a raise by an association that led already,
    // since its "leader" is false.
    if (bid["leader"]) {
        updateAuction(auctionID, {this, [auctionID] {
                                      core()->dispatchEvent(CoreEvents::EVENT_PERSONALITY_AUCTION_LEADERCHANGE,
                                                            auctionID);
                                  }});
    } else {
        auction->addOwnBid(bid["userID"].toString(), bid["amount"].toInt());
        core()->dispatchEvent(CoreEvents::EVENT_PERSONALITY_AUCTION_OFFER, auctionID);
    }
}

// Pushes, and polling in their place

void PersonalityManager::handleData(const GameModel& model) {
    if (model.type == CoreEvents::EVENT_UPDATE_PERSONALITIES) {
        const bool isDismissal = model.object["action"] == "delete";
        const bool isBid = model.object["action"] == "invested";
        // Anybody in the world can send one: what does not come from a member is only a cue to ask the server.
        if (!isFromMember(model.object["senderID"].toString())) {
            // The worker id in the message is not used here; the full load shows whether anybody
            // is really gone.
            if (isDismissal)
                updatePersonalityManager();
            else if (isBid)
                // Another association's bid may have taken the lead: the auction page follows it.
                updateAuction(model.object["ID"].toString(),
                              {this, [](const Ref<PersonalityDataAuction>& auction) {
                                   if (auction)
                                       core()->dispatchEvent(CoreEvents::EVENT_PERSONALITY_AUCTION_LEADERCHANGE,
                                                             auction->getID());
                               }});
        } else if (isDismissal) {
            removePersonality(model.object["personalityID"].toInt());
        } else if (isBid) {
            applyBid(model.object);
        }
    } else if (model.type == MessageIOEvent::LOGIN_FAILED || model.type == MessageIOEvent::CONNECTION_ERROR) {
        // Polling stands in for the pushes from a failed login or connection error until a login
        // succeeds.
        schedulePoll();
    } else if (model.type == MessageIOEvent::LOGIN_SUCCEEDED) {
        releaseDelayCall();
    }
}

void PersonalityManager::handleCorporation(const GameModel& model) {
    // An empty list removes all workers and still sends the update event. The auctions stay.
    if (model.type == CoreEvents::EVENT_CORPORATION_LEAVE)
        hireWorkers({});
}

void PersonalityManager::schedulePoll() {
    // Dropping the pending call first keeps a single poll chain, even when several connection
    // errors come in a row. If no auction is running, none is scheduled.
    releaseDelayCall();
    if (const Ref<PersonalityDataAuction> next = getNextPersonalityAuction())
        delayCall(auctionPollDelayMs(next->getRemainingTime()), {this, &PersonalityManager::onPoll});
}

void PersonalityManager::onPoll() {
    // The next poll is set before the server is asked, so the chain does not depend on an answer.
    // With 4000 seconds left the wait is 900 seconds; at 3100 the next one is 300.
    schedulePoll();
    updateActiveAuction();
}
