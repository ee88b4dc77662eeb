/*
 * Makes a carrier's row whose content is set only when the player's card arrives: requestVCard
 * names onVCard as the callback, which then reads rank, amount and prestige from the ranking
 * record.
 */
#include "screens/city/CityTransportsContainer.h"

#include "manager/icons/ResourceUtil.h"
#include "system/lang/Locale.h"

CityTransportsContainer::CityTransportsContainer(const FXScreen& screen, const Value& record, int resourceID,
                                                 bool required)
    : RankingRow(screen, "tContainerCarrier", record), mResourceID(resourceID), mRequired(required) {}

VCardDescriptor CityTransportsContainer::requestVCard() {
    return associationOfPlayer(getUserID(), {this, &CityTransportsContainer::onVCard});
}

void CityTransportsContainer::onVCard() {
    showRank(data()["Position"].toInt());
    const double amount = data()["Amount"].toDouble();
    const double best = data()["maxAmount"].toDouble();
    const auto bar = require("mBarRankings");
    // The best carrier fills the bar: 30 of 120 tons give 25. A best of 0 gives an empty bar
    // instead of a division by zero.
    bar->setProgress(best > 0 ? amount / best * 100 : 0);
    bar->setText(Locale::number(amount) + Locale::translate("IDS_TONS_SHORT"));
    require("mImgIcon")->setImage(ResourceUtil::getIconName(mResourceID, ResourceUtil::SIZE_SMALL));
    setPartVisible("mImgIcon", true);
    setPartVisible("mTextPrestige", false);
    setPartVisible("mImgPrestige", false);
    if (mRequired)
        showPrestigePlus(data()["Prestige"].toInt());
}
