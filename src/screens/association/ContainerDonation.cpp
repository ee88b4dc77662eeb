/*
 * Shows one donor with his place and the prestige he earned. The constructor hides the container,
 * requestVCard asks for the player's card together with that of his association, and onVCard
 * reveals the row. The request is kept from then on and ends in dispose.
 */
#include "screens/association/ContainerDonation.h"

#include "base/GUIDUtil.h"
#include "manager/vcard/VCardRequest.h"
#include "system/lang/Locale.h"

ContainerDonation::ContainerDonation(const FXScreen& screen, const std::string& userID, int prestige, int position)
    : RankingRow(screen, "tContainerDonation", Value::record({{"userID", userID}})), mPrestige(prestige),
      mPosition(position) {
    for (const char* part : {"mImgFlags", "mGroupTitles", "mGroupStars", "mImgPrestige", "mTextPrestige"})
        setPartVisible(part, false);
    showRank(position);
    getContainer()->setVisible(false);
}

std::string ContainerDonation::getPlayerID() const {
    const std::string id = data()["userID"].toString();
    // A place without a donor has an empty id, which becomes the nil GUID so that the request
    // still has a well-formed one.
    return id.empty() ? std::string(NIL_GUID) : id;
}

VCardDescriptor ContainerDonation::requestVCard() {
    VCardObject player;
    player.setPrestige(mPrestige);
    // The card leaves the prestige out because onVCard writes the donation's own figure through
    // showPrestigePlus.
    player.setShowPrestige(false);
    player.setShowTrend(false);
    player.setShowCountry(false);
    player.setShowCorporationEmblem(true);
    player.setPosition(mPosition);
    VCardObjectCorporation association;
    association.setShowCorporationName(true);
    association.setExtraNameField(require("mTextStatus"));
    association.setExtraEmblemField(require("mImgAssociation"));
    VCardDescriptor request{getPlayerID(), this, getContainer(), player, {this, &ContainerDonation::onVCard}};
    request.corporation = {.containerFX = getContainer(), .vcardObject = association};
    return request;
}

void ContainerDonation::onVCard(VCard&, VCardRequest& request) {
    mVCardRequest = &request;
    showPrestigePlus(mPrestige);
    getContainer()->setVisible(true);
}

void ContainerDonation::dispose() {
    // Ended before the base is disposed, as the request was given this row's container and fields
    // to fill.
    mVCardRequest = kill(mVCardRequest);
    RankingRow::dispose();
}
