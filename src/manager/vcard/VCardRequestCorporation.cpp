/*
 * Puts an association's card on screen. handle first offers the card to the extra fields of
 * another row, and only when neither the name nor the emblem found a place there does it fill a
 * row of its own. The descriptor's options decide which parts show, and its callback runs last,
 * when the texts and images are already set.
 */
#include "manager/vcard/VCardRequestCorporation.h"

#include "manager/association/CorporationManager.h"
#include "manager/association/HQData.h"
#include "manager/core/Core.h"
#include "manager/icons/IconUtils.h"
#include "manager/vcard/VCardCorporation.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/lang/Locale.h"

// The card must be a VCardCorporation; the reference cast throws std::bad_cast for another kind.
// Without a row both fill steps are skipped, but the callback still gets the card.
void VCardRequestCorporation::handle(AbstractVCard& card) {
    auto& corporation = dynamic_cast<VCardCorporation&>(card);
    if (hasRow() && !fillExtraFields(corporation))
        fillRow(corporation);
    mDescriptor.cb(corporation, *this);
}

bool VCardRequestCorporation::fillExtraFields(const VCardCorporation& card) {
    const VCardObjectCorporation& options = vcardObject();
    const bool showsName = options.getExtraNameField() && options.getShowCorporationName();
    if (showsName)
        options.getExtraNameField()->setLiteralText(card.getCorporationName());
    // showTexture has to stay on the left: with the operands swapped, a shown name would end the
    // evaluation and the emblem would never be set.
    return showTexture(options.getExtraEmblemField(), card.getLayer2DEmblem()) || showsName;
}

void VCardRequestCorporation::fillRow(const VCardCorporation& card) {
    const bool isOwn = card.getID() == core()->corporationManager()->getID();
    setVisible("mImgContainerOwn", isOwn);
    // Layouts differ in the name of the container for foreign associations, so the one that exists
    // in this row is switched.
    setVisible(find("mImgContainer") ? "mImgContainer" : "mImgContainerStandard", !isOwn);
    showTexture(find("mImgCrest"), card.getLayer2DEmblem());
    setText("mTextAssociation", card.getCorporationName());
    if (vcardObject().getShowCorporationDescription()) {
        const std::string& description = card.getCorporationDescription();
        setText("mDescription", description.empty() ? translate("IDS_NO_DESCRIPTION") : description);
    }
    showValue(card);
    showRank();
    showFlagAndMembers(card);
}

void VCardRequestCorporation::showValue(const VCardCorporation& card) {
    const VCardObjectCorporation& options = vcardObject();
    if (options.getShowPrestige() && card.getPrestige() != VCardObjectCorporation::NONE) {
        setText("mTextPrestige", Locale::number(card.getPrestige()));
    } else {
        setVisible("mTextPrestige", options.getShowTimer());
        setVisible("mImgPrestige", false);
    }
    // Money shares the text field with prestige and is written after it, so it wins when both are
    // wanted. The field is made visible again because the branch above may have hidden it.
    if (options.getShowMoney() && options.getMoney() != VCardObjectCorporation::NONE) {
        setVisible("mTextPrestige", true);
        setText("mTextPrestige", Locale::currency(options.getMoney()));
    }
}

void VCardRequestCorporation::showRank() {
    const int rank = vcardObject().getRank();
    const bool hasRank = rank != VCardObjectCorporation::NONE;
    const bool isLarge = vcardObject().getShowTextRankLarge();
    // Rank 5 shows in the small field, or in the large one if the options ask for that, never in
    // both. Rank 0 shows only in the large field, and NONE hides both.
    if (hasRank && rank != 0 && !isLarge)
        setText("mTextRank", Locale::number(rank));
    else
        setVisible("mTextRank", false);
    setVisible("mTextRankLarge", hasRank && isLarge);
    if (hasRank && isLarge)
        setText("mTextRankLarge", Locale::number(rank));
}

void VCardRequestCorporation::showFlagAndMembers(const VCardCorporation& card) {
    const int country = card.getCorporationCountry();
    // Country 0 means there is no flag to show. With a country but without the option, the flag's
    // visibility stays as the layout has it.
    if (country == 0) {
        setVisible("mImgFlags", false);
    } else if (vcardObject().getShowCountry()) {
        setVisible("mImgFlags", true);
        setImage("mImgFlags", IconUtils::getIconName(country, IconUtils::GROUP_COUNTRY_FLAG));
    }
    // The member count takes the place of a missing flag.
    setX("mTextMembers", country == 0 ? -BADGE_WIDTH : 0);
    if (vcardObject().getShowMemberCount()) {
        // The upper limit depends on the association's level, through the headquarters data, while
        // the current count comes from the card.
        const int limit = CorporationManager::getHqData(card.getCorporationLevel()).getMembers();
        setText("mTextMembers",
                translate("IDS_MEMBERS_X_OF_Y_SHORT", {Locale::number(card.getCorporationMembersCount()), limit}));
    }
}

void VCardRequestCorporation::dispose() {
    // Replacing the descriptor also drops this request's copy of the callback, and with it what
    // that copy has captured.
    mDescriptor = {};
    AbstractVCardRequest::dispose();
}
