/*
 * Fills the rows of a factory's investor ranking, one kind for players and one for associations.
 * The constructor picks the row's template from the share held, requestVCard() names onVCard() as
 * the callback, and onVCard() writes the rank, the investment and the remaining parts from the
 * row's record.
 */
#include "screens/factory/InvestorRows.h"

#include "manager/core/Core.h"
#include "manager/properties/IPropertyManager.h"
#include "rules/InvestorRules.h"
#include "system/lang/Locale.h"

namespace {

int shareOf(const Value& record) {
    return investorShare(record["investment"].toDouble(), record["total"].toDouble());
}

bool isMajorityRow(const Value& record) {
    return holdsMajority(shareOf(record));
}

void showInvestment(FXElement& row) {
    const auto bar = row.require("mBarRankings");
    // The bar's length is the investor's share, while its text is the money invested.
    bar->setProgress(shareOf(row.data()));
    bar->setText(Locale::currency(row.data()["investment"].toDouble()));
}

} // namespace

// The template is chosen from the `record` argument because the base class, and with it data(),
// does not exist yet.
FactoryPlayerContainer::FactoryPlayerContainer(const FXScreen& screen, const Value& record, int factoryPrestige,
                                               int basePrestige)
    : RankingRow(screen, isMajorityRow(record) ? "tContainerInvestmentsGreen" : "tContainerInvestments", record),
      mFactoryPrestige(factoryPrestige), mBasePrestige(basePrestige) {}

VCardDescriptor FactoryPlayerContainer::requestVCard() {
    return associationOfPlayer(getUserID(), {this, &FactoryPlayerContainer::onVCard});
}

void FactoryPlayerContainer::onVCard() {
    const int position = data()["position"].toInt();
    showRank(position);
    showInvestment(*this);
    // The plain prestige parts give way to the "plus" group filled below.
    setPartVisible("mTextPrestige", false);
    setPartVisible("mImgPrestige", false);
    require("mTextTime")->setText(Locale::countdownWithoutHours(data()["time"].toInt()));

    const double factor = core()->propertyManager()->getConstProperty("investment_prestige_factor").toDouble();
    const int prestige = investorPrestige(mFactoryPrestige, factor, position);
    // The extra depends on the share and the base prestige, not on the position as `prestige`
    // does.
    const int extra = majorityPrestige(mBasePrestige, shareOf(data()));
    const auto text = require("mTextPrestigePlus");
    RankingUtils::setPrestigeBgImg(*require("mImgBonusPrestige"), *text, prestige, extra);
    // A prestige of 120 with an extra of 30 reads "120+30"; without an extra it is just "120".
    text->setText(Locale::number(prestige) + (extra != 0 ? "+" + Locale::number(extra) : ""));
    require("mGroupPrestigePlus")->setVisible(true);
}

FactoryCorporationContainer::FactoryCorporationContainer(const FXScreen& screen, const Value& record)
    : RankingRow(screen, isMajorityRow(record) ? "tContainerAssociationGreen" : "tContainerAssociationShare", record) {}

VCardDescriptorCorporation FactoryCorporationContainer::requestVCard() {
    return {getCorpId(), this, getContainer(), {}, {this, &FactoryCorporationContainer::onVCard}};
}

void FactoryCorporationContainer::onVCard() {
    showRank(data()["position"].toInt());
    showInvestment(*this);
    for (const char* part : {"mGroupTitle", "mTextPrestige", "mImgPrestige"})
        setPartVisible(part, false);
}
