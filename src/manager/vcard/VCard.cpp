/*
 * Turns a player's server record into the values, status and avatar that rows read. setData takes
 * a record only while the card is loading or marked deleted, fills the card through applyDeleted
 * or through applyFields and applyAvatar, and ends in handleData. When the items are not ready
 * yet, onItemManagerReady finishes the avatar later and runs handleData again. The online status
 * comes from both the record and setOnlineStatus.
 */
#include "manager/vcard/VCard.h"

#include "base/Clock.h"
#include "base/GUIDUtil.h"
#include "base/Numbers.h"
#include "manager/core/Core.h"
#include "manager/profile/AvatarWidget2.h"
#include "manager/profile/ItemManager2.h"
#include "manager/profile/ProfileManager.h"
#include "platform/display/Texture.h"
#include "system/lang/LanguageUtils.h"

#include <cmath>

namespace {

/// The server sends a country as its number or as its name.
int countryNumber(const Value& country) {
    // Text that reads as a number is taken as one: "49" gives 49, while a name gives NaN and is
    // looked up.
    if (country.isText() && std::isnan(country.toNumber()))
        return LanguageUtils::getCountryIDbyCountryName(country.textView());
    return country.toInt();
}

} // namespace

std::string VCard::getStatusImage(int status) {
    switch (status) {
    case USER_STATUS_ONLINE:
        return "SpriteUIServerState4";
    case USER_STATUS_OFFLINE_7_DAYS:
        return "SpriteUIServerState2";
    case USER_STATUS_OFFLINE:
        return "SpriteUIServerState1";
    default:
        return "SpriteUIServerState3";
    }
}

bool VCard::isOwn() const {
    const Ref<ProfileManager> profile = core()->profileManager();
    return profile && profile->getUserID() == getID();
}

void VCard::setData(const Value& record) {
    if (!isLoading() && !isDeleted())
        return;
    startLifespan();
    // A record without a user name marks the player as deleted. VCardManager passes an empty
    // record to get this.
    if (record["userName"].toString().empty()) {
        applyDeleted();
    } else {
        applyFields(record);
        applyAvatar(record["avatar"]);
    }
    handleData();
}

void VCard::forgetServedAsDeleted() {
    invalidate();
    mDeleted = false;
}

void VCard::applyDeleted() {
    mDeleted = true;
    mDataLoaded = true;
    mUserName = translate("IDS_DELETED_USER");
    mCorporationID = NIL_GUID;
    mCorporationTitle = CorporationTitles::NOT;
    mCountry = 0;
    mStars = 0;
}

void VCard::applyFields(const Value& record) {
    mUserName = record["userName"].toString();
    mCountry = countryNumber(record["country"]);
    mShowCountry = record["isCountryPublic"].looseEquals("1");
    mLastActivity = record["lastActivity"].toInt();
    // Once the card is online, a new record does not change that; its onlineStatus counts only
    // before.
    if (mStatus != USER_STATUS_ONLINE)
        mStatus = isOwn() ? USER_STATUS_ONLINE : record["onlineStatus"].toInt();
    mCorporationID = record["corporationID"] ? record["corporationID"].toString() : NIL_GUID;
    const Value title = record["corporationTitle"];
    mCorporationTitle = title.toString().empty() ? CorporationTitles::NOT : title.toInt();
    mHomeTownID = record["homeTown"].toString();
    mPrestige = record["prestige"].toInt();
    mStars = record["stars"].toInt();
    // A record without titles keeps the list from the one before.
    if (!record["titles"].isNone())
        mTitles = record["titles"].items();
}

void VCard::applyAvatar(const Value& avatar) {
    const Ref<ItemManager2> items = core()->itemManager();
    // One picture serves all records, so that rows which already show it follow.
    if (!mAvatar)
        mAvatar = make<AvatarWidget2>(isOwn() ? items : nullptr, FACE_WIDTH, FACE_HEIGHT);
    if (!avatar.isNone())
        mAvatarData = avatar;

    if (avatar.isNone() || !items) {
        mAvatar->setItems({});
        mDataLoaded = true;
    } else if (items->ready()) {
        loadAvatarItems();
    } else {
        // This path leaves mDataLoaded alone; loadAvatarItems sets it once the items can be looked
        // up.
        registerEventListener(items, ItemManager2::READY, {this, &VCard::onItemManagerReady});
    }
}

void VCard::onItemManagerReady() {
    releaseEventListeners(core()->itemManager());
    loadAvatarItems();
    handleData();
}

void VCard::loadAvatarItems() {
    Outfit outfit;
    for (const Value& entry : mAvatarData.items()) {
        // Ids without an item are skipped, and of two items of the same type the later one wins.
        if (const Ref<Item> item = core()->itemManager()->getItemByID(entry["item_id"].toString()))
            outfit[item->type()] = item;
    }
    mAvatar->setItems(outfit);
    mDataLoaded = true;
}

void VCard::setOnlineStatus(int state) {
    // An online card accepts only OFFLINE_3_DAYS and any other card only ONLINE, so one at
    // OFFLINE_7_DAYS keeps that value when the player is reported offline.
    if (isOwn())
        mStatus = USER_STATUS_ONLINE;
    else if (state == (mStatus == USER_STATUS_ONLINE ? USER_STATUS_OFFLINE_3_DAYS : USER_STATUS_ONLINE))
        mStatus = state;
    // Sent even when the status stayed the same, so listeners hear of each report.
    dispatchEvent(EVENT_ONLINE_STATUS, Value::record({{"id", getID()}}));
}

void VCard::setRank(int rank) {
    if (isOwn())
        mRank = rank;
}

int VCard::getLastActivityTime() const {
    // The record's figure ages with the card: -60 on a card created 30 seconds ago gives -90.
    return toInt32(mLastActivity + static_cast<double>(creationTime() - nowMs()) / MS_PER_SECOND);
}

Ref<Texture> VCard::getLayer2DAvatar() const {
    return mAvatar ? mAvatar->texture() : nullptr;
}

void VCard::dispose() {
    mAvatar = kill(mAvatar);
    AbstractVCard::dispose();
}
