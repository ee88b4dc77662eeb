/*
 * Fills the page of one coupling, whose layout is chosen by the coupling's id. The engines on it
 * become links, while the coupling itself shows its points and a button to spend on it; taps
 * return through `onAction` and leave as events of `Techtree`.
 */
#include "screens/train/research/TechScreenCoupling.h"

#include "screens/train/research/Techtree.h"
#include "screens/utils/FXElementHelper.h"

TechScreenCoupling::TechScreenCoupling(ITechPageSource& source, int couplingID) : TechScreenBase(source) {
    loadXML(orientedLayout("TechTree" + std::to_string(couplingID)));
}

void TechScreenCoupling::showItem(FXElement& item, std::string_view kind, const TechState& tech) {
    if (kind == "Train")
        showEngineLink(item, tech);
    else if (kind == "Coupling")
        showCoupling(item, tech);
}

void TechScreenCoupling::showCoupling(FXElement& item, const TechState& coupling) const {
    const Ref<FXElement> button = item.require("mBtSpend");
    item.require("mImgTrain")->setImage("Trains/ImgCoupling-512");
    // Without a row in the upgrades table, the item gets no points, no spending action and no lock
    // explanation here.
    if (upgradeRow(mSource.properties(), coupling.id)) {
        showPoints(item, coupling, "SpriteUIIndicator");
        offerSpending(*button, "upgrade", coupling.id, coupling.allowed && !coupling.isFull());
        explainLock(*button, coupling);
    }
    if (coupling.allowed || coupling.isFull())
        button->setAlpha(1);
    // Applied last, so that the researched look has the final word.
    if (coupling.isFull())
        FXElementHelper::apply(item, researchedUpgradeProperties());
}

void TechScreenCoupling::onAction(const Value& action) {
    if (action["type"] == "goto")
        dispatchEvent(Techtree::GOTO_DETAIL_SCREEN, action["value"]);
    else
        dispatchEvent(Techtree::UPGRADE, action);
}
