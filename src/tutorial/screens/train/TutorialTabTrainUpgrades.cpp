/*
 * Sells upgrades for a train: it lists those that fit the engine, adds up the ticked ones and
 * installs them for the account's money. rebuild creates the rows from the constants, the
 * account's research and what the train already has, and showSelection derives the sum from the
 * ticks. That sum, mPrice, is what buy charges, so it has to be refreshed after every change of
 * the ticks. Ticks are also reported to the lessons, which may point their arrow at one of the
 * rows.
 */
#include "tutorial/screens/train/TutorialTabTrainUpgrades.h"

#include "manager/properties/IPropertyManager.h"
#include "screens/base/Popup.h"
#include "screens/train/EngineView.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialItemIDUtil.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/screens/train/TutorialTrainDetails.h"
#include "tutorial/steps/TutorialStep.h"

#include <algorithm>

namespace {

/// How the lessons know a tick of an upgrade.
constexpr const char* UPGRADE_ROW = "mBtUpgradeContainer";

// Null when no tutorial core exists; the callers then list nothing, count no money and buy
// nothing.
Ref<TutorialAccount> tutorialAccount() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    return tutorial ? tutorial->tutorialAccount() : nullptr;
}

} // namespace

TutorialTabTrainUpgrades::TutorialTabTrainUpgrades(const Ref<Screen>& screenContainer, std::string trainID)
    : TutorialTrainTab(screenContainer, sharedLayout("TrainDetailsTabUpgrades"), std::move(trainID)) {}

// Without an account or a core the list is empty, which the page shows like an engine that has no
// upgrades.
std::vector<UpgradeEntry> TutorialTabTrainUpgrades::upgradesOf(int engine, const std::map<int, bool>& installed) {
    std::vector<UpgradeEntry> entries;
    const Ref<TutorialAccount> owner = tutorialAccount();
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    if (!owner || !tutorial)
        return entries;
    for (const Value& upgrade : tutorial->propertyManager()->getProperty("const_train_upgrades").items()) {
        const int id = upgrade["ID"].toInt();
        if (!TutorialItemIDUtil::isTechForTrain(engine, id))
            continue;
        entries.push_back({.techID = id,
                           .isResearched = owner->isTechResearched(id),
                           .buildIn = installed.contains(id),
                           .upgrade = TutorialItemIDUtil::getConstData(id)});
    }
    // Researched upgrades come first, and the stable sort keeps the order of the constants within
    // both groups: 3, 5, 7, 9 with 5 and 9 researched becomes 5, 9, 3, 7.
    std::ranges::stable_sort(entries, std::greater(), &UpgradeEntry::isResearched);
    return entries;
}

void TutorialTabTrainUpgrades::onLoadComplete() {
    TutorialTrainTab::onLoadComplete();
    require("mBtDonate")->setEnable(false);
    mLb = require<FXListBox>("mLbUpgrades");
    // From here on the lessons close the details for the player.
    if (const Ref<Screen> details = getScreenContainer())
        if (const Ref<FXElement> close = details->searchElementByName("mBtClose"))
            close->setEnable(false);
    updateScreen();
}

void TutorialTabTrainUpgrades::updateScreen(const GameModel& model) {
    followTrain(model);
    if (!screenLoaded())
        return;
    // A change of the profile refreshes only the sums and the button. A rebuild would replace the
    // rows and lose the player's ticks.
    if (model.type == GameModel::UPDATE_PROFILE_DATA)
        return showSelection();
    rebuild();
}

void TutorialTabTrainUpgrades::updateByEvent(const Value& data) {
    const Ref<TutorialTrain> train = data["train"].as<TutorialTrain>();
    if (!train)
        return;
    showTrain(train->getID());
    // The rows are rebuilt at once only while the page is showing.
    if (getShowTab())
        rebuild();
}

// Starts from nothing each time, so ticks do not survive it. The old highlight is dropped first,
// because it would otherwise point at a row that is no longer listed.
void TutorialTabTrainUpgrades::rebuild() {
    mLb->clearData();
    mUpgradeContainer.clear();
    mHighlightContainer = nullptr;
    if (mTrain) {
        for (const UpgradeEntry& entry : upgradesOf(mTrain->getType(), mTrain->upgrades())) {
            // No coupons in the tutorial: a row's price is its cost.
            const auto row = make<TrainUpgradeContainer>(getLocalLibrary(), entry, nullptr, false);
            mUpgradeContainer.push_back(row);
            registerEventListener(row, TrainUpgradeContainer::UPDATE_EVENT,
                                  {this, &TutorialTabTrainUpgrades::onTicked});
            mLb->addRow(row);
            // The last researched row wins. As researched ones come first, that is the row at the
            // end of their group.
            if (entry.isResearched)
                mHighlightContainer = row;
        }
    }
    // Also shown when there is no train, since no rows are made then.
    require("mTextEmpty")->setVisible(mUpgradeContainer.empty());
    showSelection();
    pointAtUpgrade();
}

/// The page loads after the tap that opened it has moved the lessons on, so the step that asks for a tick finds the
/// rows only now.
void TutorialTabTrainUpgrades::pointAtUpgrade() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<TutorialCtrl> machine = tutorial ? tutorial->tutorialCtrl() : nullptr;
    const Ref<GameOverlayTutorial> hud = TutorialTrainDetails::tutorialHud();
    if (hud && mHighlightContainer && machine && machine->currentStep() &&
        machine->currentStep()->resolveButtonName() == UPGRADE_ROW)
        hud->setHighlightArrow(mHighlightContainer);
}

// A tick arrives as an event of the row, so it is passed to the lessons here under the name that
// their step asks for.
void TutorialTabTrainUpgrades::onTicked() {
    showSelection();
    TutorialTrainDetails::reportTap(UPGRADE_ROW);
}

int TutorialTabTrainUpgrades::money() const {
    const Ref<TutorialAccount> owner = tutorialAccount();
    return owner ? owner->money() : 0;
}

// Adds up from zero on each call instead of adjusting the old sum, so it may be called at any
// time. Ticked rows of 300 and 500 give an amount of 2 and a price of 800.
void TutorialTabTrainUpgrades::showSelection() {
    int ticked = 0;
    mPrice = 0;
    for (const Ref<TrainUpgradeContainer>& row : mUpgradeContainer) {
        if (row->isSelected()) {
            ++ticked;
            mPrice += row->getPrice();
        }
    }
    require("mTextAmount")->setText(Locale::number(ticked));
    require("mTextTotalSum")->setText(Locale::currency(mPrice));
    const Ref<FXElement> button = require("mBtDonate");
    button->setText(TrainUpgradeContainer::installText(mUpgradeContainer));
    button->setEnable(ticked > 0 && mPrice < money());
    EngineView::showDiscount(*button, std::nullopt);
    EngineView::showCoupons(*button, 0);
}

void TutorialTabTrainUpgrades::onButtonClick(FXButton& button) {
    if (button.hasName("mBtDonate"))
        buy();
    TutorialTrainTab::onButtonClick(button);
}

// Runs before the base class gets the click, and charges the sum that showSelection worked out
// last.
void TutorialTabTrainUpgrades::buy() {
    const Ref<TutorialAccount> owner = tutorialAccount();
    if (!owner || !mTrain)
        return;
    if (mPrice > owner->money())
        return Popup::showPopup("IDS_MESSAGE_TEXT_NO_MONEY");
    for (const Ref<TrainUpgradeContainer>& row : mUpgradeContainer) {
        if (!row->isSelected())
            continue;
        mTrain->addUpgrade(row->getID());
        // Each upgrade lets the train pull one more: two ticked rows raise mCanPull from 4 to 6.
        // The schedule editor uses that figure as the amount of a stop.
        ++mTrain->mCanPull;
    }
    const int paid = mPrice;
    mPrice = 0;
    // The account takes a change, not a new balance, so a price of 800 is sent as -800.
    owner->updateProfile(Value::record({{"money", -paid}}));
    require("mBtDonate")->setEnable(false);
    // Comes after addUpgrade, so that the new rows show what was bought as built in.
    rebuild();
}

// The rows and the list are let go before the base class takes the page down.
void TutorialTabTrainUpgrades::dispose() {
    mHighlightContainer = nullptr;
    mLb = nullptr;
    mUpgradeContainer.clear();
    mPrice = 0;
    TutorialTrainTab::dispose();
}
