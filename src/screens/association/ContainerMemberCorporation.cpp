/*
 * Shows a player in the association's lists and places the visit and options buttons. requestVCard
 * builds one request for the player and his association, and onVCard keeps it and passes the card
 * on to ContainerMemberManager under the member's title. enableButtons then sets the buttons by
 * the viewer's title and may be called again whenever that changes.
 */
#include "screens/association/ContainerMemberCorporation.h"

#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardRequest.h"
#include "screens/association/AssociationRules.h"
#include "screens/association/ContainerMemberManager.h"
#include "screens/utils/SitterRightsHelper.h"

namespace {

/// How far the visit button moves down when it stands alone.
constexpr double VISIT_ALONE_OFFSET = 32;

bool isViewer(const std::string& userID) {
    return userID == core()->profileManager()->getUserID();
}

} // namespace

ContainerMemberCorporation::ContainerMemberCorporation(const FXScreen& screen, Value record)
    : RankingRow(screen, "tUIContainerMember", std::move(record)) {
    require("mTextRanking")->setVisible(false);
    require("mTextRank")->setVisible(data()["rank"].toInt() != 0);
    const Ref<FXElement> visit = require("mBtVisit");
    visit->setVisible(!isViewer(getUserID()));
    // Both positions are fixed once, from the layout: a button at 20 gets 20 beside the options
    // and 52 alone. Later calls choose between them, so the offset never adds up.
    mPosTopY = visit->y();
    mPosCenterY = mPosTopY + VISIT_ALONE_OFFSET;
    if (!require("mBtOptions")->visible())
        visit->setY(mPosCenterY);
}

VCardDescriptor ContainerMemberCorporation::requestVCard() {
    const bool showsEmblem = data()["showCorpEmblem"].toBool();
    VCardObject player;
    player.setShowPrestige(true);
    player.setShowTrend(false);
    player.setShowCountry(true);
    // Rank 0 means none, so the card is given no rank, just as the constructor hides the rank
    // text.
    if (const int rank = data()["rank"].toInt(); rank != 0)
        player.setRank(rank);
    player.setShowCorporationEmblem(showsEmblem);

    VCardObjectCorporation association;
    association.setShowCorporationName(true);
    association.setShowCountry(false);
    // A field of its own, or the association's name would take the place of the player's.
    association.setExtraNameField(require("mTextStatus"));
    if (showsEmblem)
        association.setExtraEmblemField(require("mImgAssociation"));
    VCardDescriptor request{getUserID(), this, getContainer(), player, {this, &ContainerMemberCorporation::onVCard}};
    request.corporation = {.containerFX = getContainer(), .vcardObject = association};
    return request;
}

void ContainerMemberCorporation::onVCard(VCard& card, VCardRequest& request) {
    // Kept so that dispose can end the request before the row's fields go.
    mVCardRequest = &request;
    ContainerMemberManager::getInstance()->setVCard(getMemberTitle(), card);
}

void ContainerMemberCorporation::dispose() {
    mVCardRequest = kill(mVCardRequest);
    RankingRow::dispose();
}

void ContainerMemberCorporation::enableButtons() {
    const Ref<CorporationManager> association = core()->corporationManager();
    const int viewerTitle = association->hasCorporation() ? association->getTitle() : CorporationManager::NO_TITLE;
    const Ref<FXElement> options = require("mBtOptions");
    // The button carries the row's record, from which a click handler can tell whose options were
    // asked for.
    options->setData(data());
    const bool own = isViewer(getUserID());
    // The player's own row comes first, because the rules would offer a leader the options there
    // too. When they give no answer, the button stays as it was.
    if (own)
        options->setVisible(false);
    else if (const std::optional<bool> offered = AssociationRules::offersOptions(viewerTitle, getMemberTitle()))
        options->setVisible(*offered);

    const Ref<FXElement> visit = require("mBtVisit");
    visit->setVisible(!own);
    // Read after the options button is settled, since its visibility decides where the visit
    // button stands.
    visit->setY(options->visible() ? mPosTopY : mPosCenterY);
    SitterRightsHelper::prepareForSitterMode(options);
}
