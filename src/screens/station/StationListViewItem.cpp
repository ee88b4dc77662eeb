/*
 * Fills one row's container from its building data and keeps it current with two countdowns, one
 * for construction and one for the bonus. refresh draws everything and starts the countdowns; when
 * construction ends it runs again, so each part first kills the countdown it is about to replace.
 * The list view makes the items, locks the bonus button through updateHarvestButton and fetches
 * the dialog after onItemClicked.
 */
#include "screens/station/StationListViewItem.h"

#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"
#include "screens/station/BuildingTexts.h"
#include "screens/station/BuildingUpgradeMaximumScreen.h"
#include "screens/station/BuildingUpgradeScreen.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"
#include "utils/timer/CountDown.h"

namespace {

constexpr double HARVESTED_ALPHA = 0.33;
constexpr int UPGRADE_SCREEN_MARGIN = 104;

} // namespace

// The item takes over the container and kills it in dispose.
StationListViewItem::StationListViewItem(Ref<BuildingData> building, Ref<FXElement> container, bool mayCollect)
    : mBuilding(std::move(building)), mContainer(std::move(container)), mMayCollect(mayCollect) {}

StationListViewItem::~StationListViewItem() = default;

void StationListViewItem::onCreate() {
    refresh();
}

bool StationListViewItem::hasBonus(int buildingType) {
    // Depends on the numbering of the types: whatever lies from HOTEL to MALL counts as having a
    // bonus. The list picks the row's layout by the same test.
    return buildingType >= BuildingTypes::HOTEL && buildingType <= BuildingTypes::MALL;
}

int StationListViewItem::buildingID() const {
    return mBuilding->getType();
}

void StationListViewItem::refresh() {
    mContainer->require("mTextLabelBuilding")->setText(BuildingManager::getNameByType(buildingID()));
    mContainer->require("mTextBuilding")->setText(BuildingTexts::summary(*mBuilding));
    mContainer->require("mTextLevel")->setText(Locale::number(mBuilding->getLevel()));
    mContainer->require("mImgBuilding")->setImage("Station/IcoStationGrounds" + Utils::ndigits(buildingID(), 2));
    if (hasBonus(buildingID()))
        showBonus();
    showConstruction();
}

void StationListViewItem::showBonus() {
    const Ref<FXElement> button = mContainer->require("mBtConvert");
    button->setVisible(mMayCollect);
    // Without the right to collect, the hidden button needs neither a value nor a countdown.
    if (!mMayCollect)
        return;

    const bool isPrestige = buildingID() == BuildingTypes::HOTEL;
    button->getChildByName("mIcon")->setImage(isPrestige ? "Icons/IcoPrestige-64" : "Icons/IcoMoney-64");
    button->require("mValue")->setText(
        isPrestige ? Locale::number(mBuilding->getEffectCurrentLevel(EffectTypes::INCOME_POINTS))
                   : Locale::currency(mBuilding->getEffectCurrentLevel(EffectTypes::INCOME_MONEY)));

    const int remaining = mBuilding->getRemainingBonusDuration();
    // Time left means that the bonus was already taken, so the button is locked and shows its
    // clock; at 0 it can be tapped at once.
    updateHarvestButton(remaining > 0);
    mBonusCountDown = kill(mBonusCountDown);
    if (remaining <= 0)
        return;
    mBonusCountDown = make<CountDown>(remaining, button->require("tUIClockDynamic")->require("mLabel"));
    // Unlocks the button when the time is up, without building the row anew.
    registerEventListener(mBonusCountDown, CountDown::FINISHED_EVENT, {this, [this] { updateHarvestButton(false); }});
}

void StationListViewItem::updateHarvestButton(bool harvested) {
    const Ref<FXElement> button = mContainer->require("mBtConvert");
    button->setClickable(!harvested);
    button->require("tUIClockDynamic")->setVisible(harvested);
    for (const char* name : {"mIcon", "mValue", "mSkin"})
        button->require(name)->setAlpha(harvested ? HARVESTED_ALPHA : 1);
}

void StationListViewItem::showConstruction() {
    const int remaining = mBuilding->getRemainingBuildDuration();
    // The level and the progress bar exclude each other: the level shows only while nothing is
    // being built.
    for (const char* name : {"mTextLevel", "mImgLevel"})
        mContainer->require(name)->setVisible(remaining <= 0);
    for (const char* name : {"mBarUpgradingBackground", "mBarUpgrading"})
        mContainer->require(name)->setVisible(remaining > 0);

    mConstructionCountDown = kill(mConstructionCountDown);
    if (remaining <= 0)
        return;
    mConstructionCountDown = make<CountDown>(remaining);
    registerEventListener(mConstructionCountDown, CountDown::UPDATE_EVENT, {this, &StationListViewItem::showProgress});
    // A full refresh, as the level, the summary and the bonus value may all differ once the
    // building is done.
    registerEventListener(mConstructionCountDown, CountDown::FINISHED_EVENT, {this, &StationListViewItem::refresh});
    // Draws the bar now instead of leaving it unset until the first update event.
    showProgress();
}

void StationListViewItem::showProgress() {
    // Needs mConstructionCountDown, so it may be called only while construction runs.
    mContainer->require("mBarUpgrading")
        ->setProgress(mBuilding->buildProgress(mConstructionCountDown->getRemainingSeconds()));
}

void StationListViewItem::onItemClicked() {
    kill(mUpgradeScreen);
    // At level 4 of 5 the upgrade screen opens, at 5 of 5 the one for the maximum. The upgrade
    // screen gets the player's own ID, so callers must make sure that the station is theirs, as
    // openRow does.
    if (mBuilding->getLevel() < mBuilding->getMaxLevel())
        mUpgradeScreen = make<BuildingUpgradeScreen>(buildingID(), core()->profileManager()->getUserID());
    else
        mUpgradeScreen = make<BuildingUpgradeMaximumScreen>(buildingID());
    FXUI::getInstance()->addChild(mUpgradeScreen);
    mUpgradeScreen->setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_TOP, UPGRADE_SCREEN_MARGIN);
}

void StationListViewItem::dispose() {
    // The countdowns go first, since their listeners write to the container. mUpgradeScreen is not
    // killed, so an open dialog outlives the row when the list is rebuilt.
    mConstructionCountDown = kill(mConstructionCountDown);
    mBonusCountDown = kill(mBonusCountDown);
    kill(mContainer);
    RootObject::dispose();
}
