/*
 * Keeps the auctions and the player's own licences in step with the server and reports changes as
 * events on Core. Server answers fill or update the auctions, whose delayed events come back here;
 * a finished auction is fetched once more before its winners are read. Own licences enter through
 * addUserLicence(), whether loaded, won or bought, and the listener set there takes them out when
 * they expire. init() fills both lists, the licences first.
 */
#include "manager/licence/LicenceManager.h"

#include "base/GUIDUtil.h"
#include "base/Log.h"
#include "enums/vestrel/EffectTypes.h"
#include "manager/comm/ChatManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "manager/interfaces/INotifier.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/station/BuildingManager.h"
#include "mobile/ApplicationRaterCtrl.h"
#include "rules/Competitions.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr const char* LICENCE_INTERFACE = "Licence";

// The duration serves as both end time and display time, because both count from the moment the
// record is made.
Ref<LicenceDataOwn> newOwnLicence(int resourceType, int price, int duration) {
    return make<LicenceDataOwn>(
        Value::record({{"PayedPrice", price}, {"Revenue", 0}, {"ResourceType", resourceType}, {"EndTime", duration}}),
        duration);
}

} // namespace

// onReady waits for the auctions' answer, so it finds the player's licences already in place.
void LicenceManager::init(const Value& userLicences, const Callback<>& onReady) {
    setUserLicences(userLicences);
    updateAllAuctions(onReady);
}

void LicenceManager::dispose() {
    killArray(mUserLicenses);
    killArray(mLicenceAuctions);
    RootObject::dispose();
}

// Auctions

void LicenceManager::updateAllAuctions(const Callback<>& cb) {
    const auto onLoaded = [=, this](const DataObject& answer) {
        setAuctions(answer.value);
        cb();
        core()->dispatchEvent(CoreEvents::EVENT_LICENCE_AUCTIONS_UPDATE);
    };
    // A failed call drops the old auctions and still runs cb, so init() completes, but no update
    // event follows.
    const auto onFailed = [=, this] {
        setAuctions({});
        cb();
    };
    serverCall(LICENCE_INTERFACE, "getAuctions", {}, {this, onLoaded}, {this, onFailed});
}

void LicenceManager::setAuctions(const Value& entries) {
    // Listeners are released before the auctions are killed, so that an old auction can no longer
    // call into this manager.
    for (const Ref<LicenceDataAuction>& auction : mLicenceAuctions)
        releaseEventListeners(auction);
    killArray(mLicenceAuctions);
    for (const Value& entry : entries.items()) {
        const auto auction = mLicenceAuctions.emplace_back(make<LicenceDataAuction>(entry));
        registerEventListener(auction, LicenceData::EVENT_LICENCE_STARTED, {this, &LicenceManager::onAuctionStarted});
        registerEventListener(auction, LicenceData::EVENT_LICENCE_FINISHED, {this, &LicenceManager::onAuctionFinished});
    }
}

void LicenceManager::updateAuction(const std::string& auctionID, const Callback<const std::string&>& cb) {
    serverCall(LICENCE_INTERFACE, "getSingleAuction", {auctionID},
               {this, [=, this](const DataObject& answer) {
                    // Looked up only when the answer arrives, as updateAllAuctions() may have
                    // replaced the list meanwhile. cb runs only if the auction is still listed and
                    // the answer has an ID, and onAuctionResult() relies on that.
                    if (const Ref<LicenceDataAuction> auction = findAuction(auctionID);
                        auction && answer.value["AuctionId"]) {
                        auction->updateAuction(answer.value);
                        cb(auctionID);
                    }
                }});
}

void LicenceManager::bidOnLicence(const std::string& auctionID, int amount, const Callback<const std::string&>& cb) {
    const auto onPlaced = [=, this] {
        const Ref<LicenceDataAuction> auction = findAuction(auctionID);
        // Carries the auctionID and userID that handleData() reads for a bid, but not the amount.
        // The good is 0 when the auction has left the list.
        core()->chatManager()->update(Value::record({{"text", CoreEvents::EVENT_UPDATE_LICENCE},
                                                     {"auctionID", auctionID},
                                                     {"userName", core()->profileManager()->getUserName()},
                                                     {"userID", core()->profileManager()->getUserID()},
                                                     {"resourceId", auction ? auction->getType() : 0}}));
        // Takes the new offers into the bidder list before cb runs.
        updateAuction(auctionID, cb);
    };
    serverCall(LICENCE_INTERFACE, "placeOffer", {auctionID, amount}, {this, onPlaced});
}

void LicenceManager::handleData(const GameModel& model) {
    if (model.type != CoreEvents::EVENT_UPDATE_LICENCE)
        return;
    // A bid for an auction that is not listed is dropped without an event.
    if (const Ref<LicenceDataAuction> auction = findAuction(model.object["auctionID"].toString())) {
        auction->addBid(model.object["userID"].toString());
        core()->dispatchEvent(CoreEvents::EVENT_LICENCE_AUCTION_NEW_BIDDER);
    }
}

void LicenceManager::onAuctionStarted(Event& event) {
    const Value auction = event.getParam();
    delayCall(DELAY, {this, [auction] { core()->dispatchEvent(CoreEvents::EVENT_LICENCE_AUCTION_STARTED, auction); }});
}

void LicenceManager::onAuctionFinished(Event& event) {
    // Only the ID is kept over the delay, so the auction is looked up afresh afterwards. The fetch
    // is needed because other players' amounts are not told during bidding, and getWinners() sorts
    // by them.
    const std::string auctionID = event.getParam().as<LicenceDataAuction>()->getID();
    delayCall(DELAY, {this, [=, this] { updateAuction(auctionID, {this, &LicenceManager::onAuctionResult}); }});
}

void LicenceManager::onAuctionResult(const std::string& auctionID) {
    const Ref<LicenceDataAuction> auction = findAuction(auctionID);
    const std::string player = core()->profileManager()->getUserID();
    // The won licence is added here without reloading the player's licences, at the price of his
    // bid. getBidder() cannot give null in this branch, since winners are drawn from the bidders.
    // Adding comes before reportNewLicence(), which counts the list.
    if (std::ranges::count(auction->getWinners(), player) > 0) {
        addUserLicence(
            newOwnLicence(auction->getType(), auction->getBidder(player)->amount(), LicenceDataOwn::licenceDuration()));
        reportNewLicence(auction->getType());
        ApplicationRaterCtrl::getInstance()->checkMetConditions();
    }
    // Dispatched whether or not the player won, and after his licence is listed.
    core()->dispatchEvent(CoreEvents::EVENT_LICENCE_AUCTION_RESULT, auction);
}

Ref<LicenceDataAuction> LicenceManager::findAuction(std::string_view auctionID) const {
    const auto found =
        std::ranges::find_if(mLicenceAuctions, [&](const auto& auction) { return auction->getID() == auctionID; });
    return found == mLicenceAuctions.end() ? nullptr : *found;
}

LicenceManager::Auctions LicenceManager::getAuctionByType(int resourceType) const {
    Auctions chosen = mLicenceAuctions;
    // Filters a copy of the references; the manager's own list keeps its entries.
    std::erase_if(chosen, [&](const auto& auction) { return auction->getType() != resourceType; });
    return chosen;
}

Ref<LicenceDataAuction> LicenceManager::getNextAuction() const {
    Ref<LicenceDataAuction> next;
    for (const Ref<LicenceDataAuction>& auction : mLicenceAuctions) {
        const bool isCurrent = auction->isActive() || auction->isShowResult();
        // A showing result has a negative remaining time and so goes before a running auction: -5
        // is chosen over 40.
        if (isCurrent && (!next || auction->getRemainingTime() < next->getRemainingTime()))
            next = auction;
    }
    return next;
}

LicenceManager::IndicatorData LicenceManager::getIndicatorData() const {
    const Ref<LicenceDataAuction> auction = getNextAuction();
    return auction ? IndicatorData{auction->isActive(), auction->getType(), auction} : IndicatorData();
}

Ref<LicenceDataAuction> LicenceManager::getDefaultLicence(int resourceType) {
    const Ref<IPropertyManager> tables = core()->propertyManager();
    const Value eras = tables->getProperty("const_eras");
    // Rows count from 0, goods from 1. An era past the end of the table takes the last row: with 6
    // rows, era 8 reads row 5.
    const int price =
        licenceMinimumPrice(resourceType, tables->getProperty("const_resources")[resourceType - 1]["baseprice"].toInt(),
                            eras[std::min(core()->gameManager()->getEra(), eras.size() - 1)]["licenceFactor"].toInt(),
                            tables->getConstProperty("licence_multiplier").toInt());
    // An end of -1 is already past, so no event is scheduled. The record is not put among the
    // auctions, so findAuction() and getNextAuction() do not meet it.
    const Value entry = Value::record({{"LicenceCount", 1},
                                       {"AuctionId", NIL_GUID},
                                       {"MinimumPrice", price},
                                       {"ResourceType", resourceType},
                                       {"EndTime", -1}});
    return make<LicenceDataAuction>(entry, true);
}

// The player's licences

Ref<LicenceDataOwn> LicenceManager::getDefaultLicenceOwn(int resourceType, int duration, bool forFree) {
    // A price of 0 marks the licence as free, which getAmountLicences() can leave out.
    return newOwnLicence(resourceType, forFree ? 0 : getDefaultLicence(resourceType)->getBasePriceFake(), duration);
}

void LicenceManager::updateUserLicences() {
    serverCall(LICENCE_INTERFACE, "getLicences", {}, {this, [this](const DataObject& answer) {
                                                          // Only a collection of licences replaces them: any other
                                                          // answer would take the player's licences from his view.
                                                          if (!answer.value.isList() && !answer.value.isRecord()) {
                                                              logWarning("the player's licences were not reloaded");
                                                              return;
                                                          }
                                                          // An empty collection counts as an answer and leaves
                                                          // the player with no licences.
                                                          setUserLicences(answer.value);
                                                          core()->dispatchEvent(CoreEvents::EVENT_LICENCES_OWN_UPDATE);
                                                      }});
}

void LicenceManager::setUserLicences(const Value& licencesByGood) {
    // The reference is copied because removeUserLicence() erases the list entry before it kills
    // the licence; a reference into the list would no longer name that licence.
    while (!mUserLicenses.empty())
        removeUserLicence(Ref(mUserLicenses.back()));
    for (const Value& ofOneGood : licencesByGood.items()) {
        ValueList entries = ofOneGood.items();
        // The latest end comes first, so the front entry gives the display time for the whole
        // good. Ends of 100, 500 and 300 become 500, 300 and 100, each with display time 500. A
        // good without entries is skipped, as front() is read only inside the loop.
        std::ranges::stable_sort(entries, std::greater(), [](const Value& entry) { return entry["EndTime"].toInt(); });
        for (const Value& entry : entries)
            addUserLicence(make<LicenceDataOwn>(entry, entries.front()["EndTime"].toInt()));
    }
}

void LicenceManager::addUserLicence(const Ref<LicenceDataOwn>& licence) {
    mUserLicenses.push_back(licence);
    registerEventListener(licence, LicenceData::EVENT_LICENCE_FINISHED, {this, &LicenceManager::onLicenceExpired});
}

// The caller must hold its own reference, not one inside mUserLicenses. Listeners go first, so
// that killing the licence cannot bring onLicenceExpired() back in.
void LicenceManager::removeUserLicence(const Ref<LicenceDataOwn>& licence) {
    releaseEventListeners(licence);
    std::erase(mUserLicenses, licence);
    kill(licence);
}

void LicenceManager::onLicenceExpired(Event& event) {
    removeUserLicence(event.getParam().as<LicenceDataOwn>());
    core()->dispatchEvent(CoreEvents::EVENT_LICENCE_OWN_FINISHED);
}

void LicenceManager::fakeLicence(int resourceType, bool withCoupon, const Callback<>& cb) {
    // The coupon flag goes on to onLicenceBought(), where it makes the new licence free.
    serverCall(LICENCE_INTERFACE, "fakeLicence", {resourceType, withCoupon},
               {this, [=, this] { onLicenceBought(resourceType, withCoupon, cb); }});
}

// The new licence follows those already held for the good. With a duration of 100 and 30 seconds
// left on the old one, its display time grows to 130 and the new licence ends in 130. The old one
// still expires after 30, because extendEndTime() leaves its end and its timer alone. Without an
// earlier licence the new one lasts 100.
void LicenceManager::onLicenceBought(int resourceType, bool withCoupon, const Callback<>& cb) {
    int duration = LicenceDataOwn::licenceDuration();
    for (const Ref<LicenceDataOwn>& licence : mUserLicenses) {
        if (licence->getType() == resourceType) {
            licence->extendEndTime(LicenceDataOwn::licenceDuration());
            duration = std::max(duration, licence->getDisplayTime());
        }
    }
    addUserLicence(getDefaultLicenceOwn(resourceType, duration, withCoupon));
    reportNewLicence(resourceType, cb);
    core()->dispatchEvent(CoreEvents::EVENT_LICENCE_FAKED);
}

// The licence must already be in the list: a size of 1 means it is the first. The size counts
// licences, not goods, so a second one for the same good reports the second step.
void LicenceManager::reportNewLicence(int resourceType, const Callback<>& cb) {
    QuestSteps::report(mUserLicenses.size() == 1 ? QuestSteps::FIRST_LICENCE : QuestSteps::SECOND_LICENCE);
    cb();
    // Without a notifier the message is left out, while the quest step and cb have already run.
    if (const auto notifications = core()->notifier())
        notifications->addSMS(SMSData::NOTIFICATION_LICENCE_WON, {Locale::resource(resourceType)});
}

void LicenceManager::deleteLicence(int resourceType, const Callback<>& cb) {
    serverCall(LICENCE_INTERFACE, "delete", {resourceType},
               {this, [=, this] {
                    // A good can have several licences, so this repeats until the lookup gives
                    // null. The loop variable holds each licence while it is erased and killed.
                    while (const Ref<LicenceDataOwn> licence = getLicenceForResource(resourceType))
                        removeUserLicence(licence);
                    cb();
                    core()->dispatchEvent(CoreEvents::EVENT_LICENCE_OWN_DELETED);
                }});
}

// Gives one licence for each good, the one that ends first, in ascending order of the good's
// number. With 30 and 130 seconds left for one good, the 30 is returned; of equal times, the one
// listed earlier stays.
std::vector<Ref<LicenceDataOwn>> LicenceManager::getUserLicenses() const {
    std::map<int, Ref<LicenceDataOwn>> firstToEnd;
    for (const Ref<LicenceDataOwn>& licence : mUserLicenses) {
        Ref<LicenceDataOwn>& held = firstToEnd[licence->getType()];
        if (!held || licence->getRemainingTime() < held->getRemainingTime())
            held = licence;
    }
    std::vector<Ref<LicenceDataOwn>> licences;
    for (const auto& [good, licence] : firstToEnd)
        licences.push_back(licence);
    return licences;
}

int LicenceManager::getAmountLicences(bool countFreeLicences) const {
    // A set, so that successive licences for one good count once. Two paid licences for good 3 and
    // one for good 5 give 2.
    std::set<int> goods;
    for (const Ref<LicenceDataOwn>& licence : mUserLicenses) {
        if (countFreeLicences || licence->getPrice() > 0)
            goods.insert(licence->getType());
    }
    return static_cast<int>(goods.size());
}

int LicenceManager::getRemainingLicences() const {
    const Ref<BuildingManager> buildings = core()->effectManager();
    // With no building manager the maximum is 0, so the result goes below 0 as soon as a licence
    // counts.
    return (buildings ? buildings->getEffect(EffectTypes::MAX_LICENCES) : 0) - getAmountLicences();
}

// Gives the first match in list order, which need not be the first to end; getUserLicenses()
// chooses by time. Null means that the player holds none for this good, and deleteLicence() ends
// its loop on it.
Ref<LicenceDataOwn> LicenceManager::getLicenceForResource(int resourceType) const {
    const auto found =
        std::ranges::find_if(mUserLicenses, [&](const auto& licence) { return licence->getType() == resourceType; });
    return found == mUserLicenses.end() ? nullptr : *found;
}
