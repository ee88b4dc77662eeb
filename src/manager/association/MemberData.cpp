/*
 * Keeps what is known of one member, filling it from server entries. The title is passed on to the
 * member's card, while later prestige is taken from that card.
 */
#include "manager/association/MemberData.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManager.h"

void MemberData::updateData(const Value& entry) {
    const auto take = [&](const char* key, int& field) { field = entry[key] ? entry[key].toInt() : field; };
    if (entry["user_id"])
        mID = entry["user_id"].toString();
    take("title", mTitle);
    take("prestigeToday", mPrestige);
    take("prestigeYesterday", mPrestigeLastDay);
    if (entry["hasInvested"]) {
        mHasInvested = entry["hasInvested"] != "0";
        // `setInvestmentTime` sets the flag anew from the seconds, so a time of 1,
        // `NO_INVESTMENT`, ends as not invested.
        if (mHasInvested && entry["investmentTime"].toInt() != 0)
            setInvestmentTime(entry["investmentTime"].toInt());
    }
    // `take` has stored the title already; this also writes it to the card, which is looked up by
    // `mID`, so the id must be set first.
    setTitle(mTitle);
    dispatchEvent(EVENT_UPDATE_DATA);
}

void MemberData::handleData(const GameModel& model) {
    if (model.type != CoreEvents::EVENT_VCARD_UPDATE)
        return;
    if (const auto card = model.object["vcard"].as<VCard>())
        mPrestige = card->getPrestige();
}

void MemberData::setTitle(int title) {
    mTitle = title;
    const Ref<VCardManager> cards = core()->vcardManager();
    if (const Ref<VCard> card = cards ? cards->getVCard(mID) : nullptr)
        card->setCorporationTitle(title);
}

void MemberData::setInvestmentTime(int seconds) {
    mHasInvested = seconds != NO_INVESTMENT;
    mInvestTime = seconds;
    mInvestSetTime = {};
}
