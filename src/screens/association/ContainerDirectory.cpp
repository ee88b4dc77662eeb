/*
 * Shows one association in the search results, or the closing row that says there are no more. The
 * list takes the request from requestVCard, and when the card arrives onVCard fills in the rank,
 * description and flag. revertToDummyElement turns the row into the closing one; from then on it
 * requests no card and cannot be selected.
 */
#include "screens/association/ContainerDirectory.h"

#include "base/GUIDUtil.h"
#include "base/Text.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/vcard/VCardCorporation.h"
#include "screens/association/MemberListing.h"
#include "screens/utils/SitterRightsHelper.h"

namespace {

constexpr double END_ROW_HEIGHT = 112;
constexpr double END_ROW_TEXT_TOP = 40;

} // namespace

ContainerDirectory::ContainerDirectory(const FXScreen& screen, Value record)
    : RankingRow(screen, "tUIContainerSearchFA", std::move(record)) {
    SitterRightsHelper::prepareForSitterMode(require("mBtApply"));
}

std::optional<VCardDescriptorCorporation> ContainerDirectory::requestVCard() {
    if (mIsDummy || getCorpId() == NIL_GUID)
        return std::nullopt;
    VCardObjectCorporation view;
    view.setShowMemberCount(data()["showMemberCount"].toBool());
    view.setShowPrestige(true);
    // NONE is the fallback for a record without a prestige.
    view.setPrestige(data()["prestige"].toInt(VCardObjectCorporation::NONE));
    view.setShowCorporationDescription(true);
    return VCardDescriptorCorporation{getCorpId(), this, getContainer(), view, {this, &ContainerDirectory::onVCard}};
}

void ContainerDirectory::onVCard(VCardCorporation& card, VCardRequestCorporation&) {
    showRank(data()["rank"].toInt());
    // Trimmed first, so that a description of blanks counts as none. A real one is set as literal
    // text, since it is not a string key like the line for none.
    const std::string description = trim(card.getCorporationDescription());
    if (description.empty())
        require("mTextDescription")->setText("IDS_NO_DESCRIPTION");
    else
        require("mTextDescription")->setLiteralText(description);
    require("mImgFlags")->setVisible(card.getCorporationCountry() != 0);
    // In the player's own association the apply button becomes the leave button, in text and
    // style.
    if (card.getID() == core()->corporationManager()->getID()) {
        const Ref<FXElement> apply = require("mBtApply");
        apply->setText("IDS_BTN_LEAVE_CORP");
        MemberListing::styleAction(*apply, "IDS_BTN_LEAVE_CORP");
    }
}

void ContainerDirectory::revertToDummyElement() {
    // The flag is what makes requestVCard and the mouse handler pass this row over.
    mIsDummy = true;
    require("mTextDescription")->setText("IDS_NO_FURTHER_ASSOCIATIONS_FOUND");
    for (const char* name : {"mTextMembers", "mTextAssociation", "mTextPrestige", "mTextRanking", "mTextRank"})
        require(name)->setLiteralText("");
    for (const char* name : {"mImgPrestige", "mImgFlags"})
        require(name)->setVisible(false);
    // Nothing to apply to: no button that only waits, and no room kept for a crest and figures.
    const Ref<FXElement> apply = require("mBtApply");
    apply->setEnable(false);
    apply->setVisible(false);
    require("mTextDescription")->setY(END_ROW_TEXT_TOP);
    // The container and the row both take the lower height, so that what is drawn and the room
    // kept for it agree.
    getContainer()->setHeight(END_ROW_HEIGHT);
    setHeight(END_ROW_HEIGHT);
}

void ContainerDirectory::onDescendantMouseUp(FXElement& element, const FXPointer& pointer) {
    // The apply button acts as itself; a release anywhere else selects the row, unless it stands for nothing.
    if (!mIsDummy && !require("mBtApply")->isDescendant(Ref<FXElement>(&element)))
        onMouseUp(pointer);
}
