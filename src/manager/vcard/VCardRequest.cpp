/*
 * Fills the named elements of a player's row once its card is served. handle starts listening for
 * status changes and connection errors, writes the row through fillRow, asks for the association's
 * card if the descriptor wants one, and then calls back. Elements are looked up by name, so rows
 * of different layouts share this code. Later events only refresh the status icon.
 */
#include "manager/vcard/VCardRequest.h"

#include "enums/vestrel/ResourceTypes.h"
#include "manager/comm/MessageIOEvent.h"
#include "manager/core/Core.h"
#include "manager/icons/IconUtils.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/lang/Locale.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Caps the pictures that showTitles fills, even when the group has more children.
constexpr int MAX_TITLES = 4;
/// More than any row has pictures for.
constexpr int MAX_STARS = 99;

} // namespace

void VCardRequest::handle(AbstractVCard& card) {
    mCard = &dynamic_cast<VCard&>(card);
    registerEventListener(mCard, VCard::EVENT_ONLINE_STATUS, {this, &VCardRequest::onOnlineStatus});
    registerEventListener(core(), MessageIOEvent::CONNECTION_ERROR, {this, &VCardRequest::onConnectionError});
    if (hasRow()) {
        fillRow();
        requestCorporation();
    }
    mDescriptor.cb(static_cast<VCard&>(card), *this);
}

void VCardRequest::fillRow() {
    const VCardObject& options = vcardObject();
    showBackground();
    showTexture(find("mImgAvatar"), mCard->getLayer2DAvatar());
    setText("mTextPlayerName", mCard->getUserName());
    showOnlineStatus();
    if (options.getRank() != VCardObject::NONE)
        setText("mTextRank", Locale::number(options.getRank()));
    else
        setVisible("mTextRank", false);
    showValue();
    showBadges();
    if (options.getShowTrend())
        setImage("mImgTrend", mCard->isOwn() ? "Icons/IcoTendencyRising-24" : "Icons/IcoTendencyConstant-24");
    else
        setVisible("mImgTrend", false);
    // Must come after showValue, which may have written a number into the same text or hidden it.
    // A title of 3 shows the text IDS_CORP_STATUS_3.
    if (options.getShowCorporationTitle()) {
        setVisible("mTextPrestige", true);
        setText("mTextPrestige", translate("IDS_CORP_STATUS_" + std::to_string(mCard->getCorporationTitle())));
    }
}

void VCardRequest::showBackground() {
    const bool isOwn = mCard->isOwn();
    setVisible("mImgContainerOwn", isOwn);
    // A row with a standard background swaps it with the own one and hides mImgContainer. In other
    // rows mImgContainer takes the standard part.
    if (const Ref<FXElement> standard = find("mImgContainerStandard")) {
        standard->setVisible(!isOwn);
        setVisible("mImgContainer", false);
    } else if (const Ref<FXElement> container = find("mImgContainer")) {
        container->setVisible(!isOwn);
        if (!isOwn && container->image() == "SpriteUIContainerGrey")
            container->setImage("SpriteUIContainer");
    }
}

void VCardRequest::showOnlineStatus() {
    setImage("mImgServerState", VCard::getStatusImage(mCard->getUserStatus()));
    if (mCard->isDeleted())
        setVisible("mImgServerState", false);
}

void VCardRequest::showValue() {
    const VCardObject& options = vcardObject();
    const bool showPrestige = options.getShowPrestige();
    const bool hasPrestige = options.getPrestige() != VCardObject::NONE;
    const bool hasMoney = options.getMoney() != VCardObject::NONE;
    setVisible("mImgBar", showPrestige || hasMoney);
    setVisible("mImgIcon", showPrestige);
    setVisible("mImgPrestige", showPrestige);

    const Ref<FXElement> value = find("mTextPrestige");
    // A prestige set in the options goes before the card's: 500 there and 300 on the card shows
    // 500. The card's -1 before loading equals NONE, so it is not written as a number.
    const int prestige = hasPrestige ? options.getPrestige() : mCard->getPrestige();
    if (value && showPrestige && prestige != VCardObject::NONE) {
        value->setText(Locale::number(prestige));
        setVisible("mImgMoney", false);
    } else if (value && !showPrestige && hasMoney) {
        // Money is shown when a value is set, and 0 counts as one, since NONE is -1.
        value->setText(Locale::number(options.getMoney()));
        setVisible("mImgMoney", true);
    } else if (!hasPrestige) {
        setVisible("mImgPrestige", false);
        if (!hasMoney)
            setVisible("mTextPrestige", false);
    } else if (!hasMoney) {
        setVisible("mImgMoney", false);
    }
}

/// Flag, stars and titles stand in one line and close its gaps.
void VCardRequest::showBadges() {
    // showFlag and showStars return what they show, which sets the offsets: a flag and two stars
    // put the stars at one BADGE_WIDTH and the titles at three.
    const int flags = showFlag() ? 1 : 0;
    setX("mGroupStars", flags * BADGE_WIDTH);
    setX("mGroupTitles", (flags + showStars()) * BADGE_WIDTH);
    showTitles();
}

bool VCardRequest::showFlag() {
    const Ref<FXElement> flag = find("mImgFlags");
    if (!flag)
        return false;
    if (vcardObject().getShowCountry()) {
        if (mCard->getShowCountry() && mCard->getCountry() != 0 && !mCard->isDeleted())
            IconUtils::setIcon(flag, mCard->getCountry(), IconUtils::GROUP_COUNTRY_FLAG);
        else
            flag->setVisible(false);
    }
    // When the options turn the country off, the flag keeps the visibility the row gave it, and if
    // visible it still takes up a place.
    flag->setX(0);
    return flag->visible();
}

int VCardRequest::showStars() {
    const Ref<FXElement> group = find("mGroupStars");
    int shown = 0;
    // Stars at 2 tries mImgStars00, mImgStars01 and mImgStars02. Names the group lacks are skipped
    // and not counted.
    for (int i = 0; group && i <= std::min(mCard->getStars(), MAX_STARS); ++i) {
        if (const Ref<FXElement> star = group->getChildByName(fmt::format("mImgStars{:02}", i))) {
            star->setImage("Icons/IcoStars-32");
            ++shown;
        }
    }
    return shown;
}

void VCardRequest::showTitles() {
    const Ref<FXElement> group = find("mGroupTitles");
    const int places = group ? std::min(group->getNumChildren(), MAX_TITLES) : 0;
    int shown = 0;
    for (const Value& title : mCard->getTitles().items()) {
        const int resource = title["resource"].toInt(-1);
        // Without a group, places is 0 and equals shown from the start, so group is not used
        // below. A title without a resource reads as -1 and takes no place.
        if (resource < 0 || shown == places)
            continue;
        const Ref<FXElement> picture = group->getChildAt(shown++);
        if (resource == ResourceTypes::MONEY)
            picture->setImage("Icons/IcoMoney-64");
        else
            picture->setImage(ResourceUtil::getIconName(resource, ResourceUtil::SIZE_SMALL));
    }
}

void VCardRequest::requestCorporation() {
    // An applicant's association is not shown, as the player is no member yet.
    if (!corporation() || mCard->getCorporationTitle() == CorporationTitles::APPLICANT)
        return;
    VCardDescriptorCorporation descriptor = *corporation();
    descriptor.id = mCard->getCorporationID();
    // The request goes to the row's owner rather than to this object, so it does not end with this
    // one.
    descriptor.requestContainer = mDescriptor.requestContainer;
    core()->vcardCorporationManager()->requestVCard(descriptor);
}

void VCardRequest::onOnlineStatus() {
    // Only the first status event is followed. It comes even when the status did not change, so
    // the listener is not kept waiting for a change.
    releaseEventListeners(mCard);
    showOnlineStatus();
}

void VCardRequest::onConnectionError() {
    // The card decides what this means: an online player goes offline, while the local player
    // stays online and an offline status is kept.
    mCard->setOnlineStatus(VCard::USER_STATUS_OFFLINE_3_DAYS);
    showOnlineStatus();
}

void VCardRequest::dispose() {
    // Drops the references to the owner, the row's element and the callback, so this request no
    // longer holds on to them.
    mDescriptor = {};
    mCard = nullptr;
    AbstractVCardRequest::dispose();
}
