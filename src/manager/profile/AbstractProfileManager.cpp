/*
 * Answers questions about the local player from state that a derived class can fill in. Durations
 * are not ticked down: a starting value is kept beside the clock reading it belongs to, and the
 * getters add the seconds that have passed since. Amounts sit in one table by resource id. The
 * free train slots and the rank are worked out on demand from other managers, and are 0 while
 * those are null.
 */
#include "manager/profile/AbstractProfileManager.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "enums/vestrel/EffectTypes.h"
#include "manager/core/Core.h"
#include "manager/game/SitterData.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/TrainManager.h"
#include "manager/vcard/VCardManager.h"
#include "region/trains/Train.h"

#include <algorithm>

void AbstractProfileManager::setUserID(std::string_view userID) {
    mUserID = core()->isSitterMode() ? core()->sitterData()->userID() : userID;
}

void AbstractProfileManager::setUserName(std::string_view name) {
    mUserName = core()->isSitterMode() ? core()->sitterData()->userName() : name;
}

bool AbstractProfileManager::isChatMod() const {
    return mProfileData["isChatMod"].looseEquals("1");
}

int AbstractProfileManager::clockSeconds() {
    return static_cast<int>(nowMs() / MS_PER_SECOND);
}

// Set to -3600, the start is stored as an age of 3600; 60 seconds after `mInitTime` this gives
// 3660. The result is right only if `mInitTime` was read from `clockSeconds` when the age was set.
int AbstractProfileManager::getAvatarAge() const {
    return mAvatarAge + clockSeconds() - mInitTime;
}

int AbstractProfileManager::getRemainingNoobDuration() const {
    return core()->propertyManager()->getConstProperty("noob_protection_period").toInt() - getAvatarAge();
}

// Counts down one day from the last joining. With 72000 seconds since then at `mJoinClock`, and
// 1000 more on the clock, 86400 - 73000 leaves 13400. Zero or less means that the day is over.
int AbstractProfileManager::getSecondsUntilCorporationApplication() const {
    return SECONDS_PER_DAY - (mLastJoinedCorporation + clockSeconds() - mJoinClock);
}

double AbstractProfileManager::getResource(int resourceID) const {
    const auto found = mResources.find(resourceID);
    return found == mResources.end() ? 0 : found->second;
}

int AbstractProfileManager::wholeAmount(int resourceID) const {
    return toInt32(getResource(resourceID));
}

int AbstractProfileManager::getTrains() const {
    const Ref<TrainManager> trains = core()->trainManager();
    const Ref<BuildingManager> station = core()->effectManager();
    if (!trains || !station)
        return 0;
    int active = 0;
    int inMuseum = 0;
    for (const auto& train : trains->getTrains()) {
        if (!train->isBonusTrain())
            (train->isInMuseum() ? inMuseum : active) += train->getSlots();
    }
    // Active trains count against both limits, those in the museum only against the second. With
    // limits of 10 and 14, 8 slots active and 5 in the museum, the smaller of 2 and 1 is returned.
    return std::min(station->getEffect(EffectTypes::MAX_TRAINS) - active,
                    station->getEffect(EffectTypes::MAX_TRAINS_MUSEUM) - active - inMuseum);
}

int AbstractProfileManager::getRank() const {
    const Ref<VCard> card = ownCard();
    return card ? card->getRank() : 0;
}

Ref<VCard> AbstractProfileManager::ownCard() const {
    const Ref<VCardManager> cards = core()->vcardManager();
    return cards ? cards->getVCard(mUserID) : nullptr;
}

std::optional<MarketingBonus> AbstractProfileManager::getNextMarketingBonus() {
    if (mLoginBonuses.empty())
        return std::nullopt;
    // Moved out before the erase, which destroys the element.
    MarketingBonus bonus = std::move(mLoginBonuses.front());
    mLoginBonuses.erase(mLoginBonuses.begin());
    return bonus;
}

void AbstractProfileManager::dispose() {
    mProfileData = {};
    mResources.clear();
    mLoginBonuses.clear();
    RootObject::dispose();
}
