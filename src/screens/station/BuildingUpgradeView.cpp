/*
 * Writes prepared facts into the named elements of an upgrade layout, translating names and
 * formatting numbers and prices on the way. It decides nothing about levels or money itself. A
 * screen at the highest level needs just the first method, while one with an upgrade to offer
 * calls both on the same layout.
 */
#include "screens/station/BuildingUpgradeView.h"

#include "base/Palette.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"

namespace {

constexpr uint32_t UNAFFORDABLE_COLOR = palette::RED;

} // namespace

void BuildingUpgradeView::showCurrentLevel(FXElement& screen, const BuildingUpgradeFacts& facts) {
    const std::string type = Utils::ndigits(facts.buildingType, 2);
    screen.require("mImgPanel.mLabel")->setText(Locale::translate("IDS_BUILDING_" + type));
    screen.require("mImgBuilding")->setImage("Station/IcoStationGrounds" + type);
    screen.require("mTextCurrentLevel")->setText(Locale::number(facts.level));
    screen.require("mTextCurrentEffect")->setText(facts.currentEffect);

    const Ref<FXElement> plusNote = screen.require("mTextPlusAccount");
    plusNote->setVisible(facts.showsPlusNote);
    // The hidden note gives up its height as well.
    if (!plusNote->visible())
        plusNote->setHeight(0);
}

void BuildingUpgradeView::showNextLevel(FXElement& screen, const BuildingUpgradeFacts& facts) {
    screen.require("mTextNextLevel")->setText(facts.nextLevel);
    screen.require("mTextNextEffect")->setText(facts.nextEffect);
    const std::string price = Locale::currency(facts.costs);
    screen.require("mTextCosts")->setText(price);
    // An affordable price is left in the layout's own colour.
    if (!facts.affordable)
        screen.require("mTextCosts")->setColor(UNAFFORDABLE_COLOR);
    screen.require("mBtUpgrade")->setText(Locale::translate("IDS_EXPAND_VALUE", {price}));
    screen.require("mTextReward")->setText(facts.reward);
    screen.require("mTextLevelMaxLevel")->setText(facts.maxLevel);
}
