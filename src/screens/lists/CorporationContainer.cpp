/*
 * Fills an association's row in two steps: the constructor sets up what the record decides at
 * once, and requestVCard() describes the card to load, with onVCard() as its callback. There a
 * ranking row takes its rank from the record, while a row among friends and rivals asks the
 * corporation manager for it.
 */
#include "screens/lists/CorporationContainer.h"

#include "base/GUIDUtil.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "system/lang/Locale.h"

AbstractCorporationContainer::AbstractCorporationContainer(const FXScreen& screen, Value record)
    : RankingRow(screen, "tContainerAssociation", std::move(record)) {
    if (data()["hideBar"])
        setPartVisible("mImgBar", false);
}

std::optional<VCardDescriptorCorporation> AbstractCorporationContainer::requestVCard() {
    if (getCorpId() == NIL_GUID)
        return std::nullopt;
    VCardObjectCorporation view;
    view.setShowMemberCount(data()["showMemberCount"].toBool());
    view.setShowPrestige(data()["showPrestige"].toBool());
    // NONE stands in when the record has no prestige number.
    view.setPrestige(data()["prestige"].toInt(VCardObjectCorporation::NONE));
    view.setShowTimer(data()["showTimer"].toBool());
    return VCardDescriptorCorporation{
        getCorpId(), this, getContainer(), view, {this, &AbstractCorporationContainer::onVCard}};
}

void CorporationContainer::onVCard() {
    showRank(data()["rank"].toInt());
    // In the endgame the prestige text shows the delivered amount, and the prestige itself goes to
    // showPrestigePlus().
    if (!data()["endgame"])
        return;
    require("mTextPrestige")->setText(Locale::number(data()["delivered"].toDouble()));
    showPrestigePlus(data()["prestige"].toInt());
    setPartVisible("mTextMembers", false);
    setPartVisible("mImgPrestige", false);
}

RelationsCorporationContainer::RelationsCorporationContainer(const FXScreen& screen, Value record)
    : AbstractCorporationContainer(screen, std::move(record)) {
    // The title stays hidden until the card is in, when onVCard() shows it.
    setPartVisible("mGroupTitle", false);
    setPartVisible("mImgPrestige", false);
}

void RelationsCorporationContainer::onVCard() {
    setPartVisible("mGroupTitle", true);
    core()->corporationManager()->getRank(getCorpId(), {this, [this](int rank) { showRank(rank); }});
}
