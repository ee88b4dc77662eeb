/*
 * Lists a train's upgrades as selectable rows, totals the picked ones and orders them from the
 * server. rebuild creates the rows and resets the coupon count, which the rows then draw on
 * through this page as their host. Each pick leads to showTotals, which derives mPrice and the
 * state of the buy button. After a purchase, onInstalled tells the rows that their coupons are
 * spent before it refreshes the train, and the refresh ends in rebuild.
 */
#include "screens/train/tabs/TabTrainUpgrades.h"

#include "manager/core/Core.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/ItemIDUtil.h"
#include "manager/train/TechManager.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/base/Popup.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/train/EngineView.h"
#include "screens/train/TrainDetails.h"
#include "screens/train/TrainDiscounts.h"
#include "screens/train/upgrades/TrainUpgradeContainer.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"

namespace {

/// The researched ones first, and among like ones the installed.
std::vector<UpgradeEntry> upgradeEntriesOf(const Train& train) {
    // The nested loops yield four groups: researched and installed, researched only, installed
    // only, neither. An absent discount is entered as 0 percent.
    std::vector<UpgradeEntry> entries;
    for (const bool isResearched : {true, false}) {
        for (const bool isInstalled : {true, false}) {
            for (const Value& row : core()->techManager()->getTrainUpgrades(train.getID(), isResearched, isInstalled)) {
                const int id = row["ID"].toInt();
                entries.push_back({.techID = id,
                                   .isResearched = isResearched,
                                   .buildIn = isInstalled,
                                   .upgrade = ItemIDUtil::getConstData(id),
                                   .discountPercent = TrainDiscounts::upgrades().value_or(0)});
            }
        }
    }
    return entries;
}

} // namespace

TabTrainUpgrades::TabTrainUpgrades(const Ref<Screen>& screenContainer, std::string trainID)
    : AbstractTab(screenContainer, sharedLayout("TrainDetailsTabUpgrades")), mTrainID(std::move(trainID)) {}

TabTrainUpgrades::~TabTrainUpgrades() = default;

Ref<Train> TabTrainUpgrades::train() const {
    return core()->trainManager()->getTrain(mTrainID);
}

// No rows are created here; rebuild runs from updateByEvent, updateScreen and after an
// installation.
void TabTrainUpgrades::onLoadComplete() {
    AbstractTab::onLoadComplete();
    if (const Ref<Train> shown = train())
        TrainDetails::announceTrain(*getScreenContainer(), shown);
}

// The page switches to the announced train, so mTrainID can change while a purchase for the
// previous one is still under way.
void TabTrainUpgrades::updateByEvent(const Value& data) {
    if (const Ref<Train> announced = data["train"].as<Train>()) {
        mTrainID = announced->getID();
        rebuild();
    }
}

// For a profile update the balance comes from the model, with the profile manager's figure as the
// default. Rebuilding here would throw away the player's picks.
void TabTrainUpgrades::updateScreen(const GameModel& model) {
    if (model.type != GameModel::UPDATE_PROFILE_DATA)
        rebuild();
    else if (screenLoaded())
        showTotals(model.object["resources"][ResourceTypes::MONEY].toInt(core()->profileManager()->getMoney()));
}

// Does nothing before the layout has loaded or when the train cannot be found, leaving the old
// rows in place.
void TabTrainUpgrades::rebuild() {
    const Ref<Train> shown = train();
    if (!screenLoaded() || !shown)
        return;
    const auto list = require<FXListBox>("mLbUpgrades");
    list->clearData();
    mUpgradeContainer.clear();
    // Read after the old rows are cleared: a row holding a coupon gives it back on disposal, and
    // that must not be added on top of the fresh count.
    mNumCoupons = core()->profileManager()->getUpgradeCoupon();
    mIsBuying = false;

    for (const UpgradeEntry& entry : upgradeEntriesOf(*shown)) {
        const auto row = make<TrainUpgradeContainer>(getLocalLibrary(), entry, this);
        registerEventListener(row, TrainUpgradeContainer::UPDATE_EVENT, {this, &TabTrainUpgrades::onPicked});
        mUpgradeContainer.push_back(row);
        list->addRow(row);
    }
    require("mTextEmpty")->setVisible(mUpgradeContainer.empty());
    getScreenContainer()->dispatchEvent(TrainDetails::TRAIN_UPGRADE, Value::record({{"train", shown}}));
    onPicked();
}

void TabTrainUpgrades::onPicked() {
    showTotals(core()->profileManager()->getMoney());
}

// Recomputes everything from the rows, so it can be called at any time after loading. With picked
// rows costing 300 and 200 and 450 in money, picked is 2 and mPrice 500, so the hint appears and
// the button is disabled. A balance of exactly 500 is enough.
void TabTrainUpgrades::showTotals(int money) {
    int picked = 0;
    mPrice = 0;
    for (const auto& row : mUpgradeContainer) {
        picked += row->isSelected() ? 1 : 0;
        mPrice += row->isSelected() ? row->getPrice() : 0;
    }
    require("mTextAmount")->setText(Locale::number(picked));
    require("mTextTotalSum")->setText(Locale::currency(mPrice));
    require("mHint")->setVisible(mPrice > money);

    const Ref<FXElement> button = require("mBtDonate");
    button->setText(TrainUpgradeContainer::installText(mUpgradeContainer));
    button->setEnable(picked > 0 && mPrice <= money && !mIsBuying);
    // The discount badge is shown only on an enabled button, whereas the coupon count is passed on
    // in either case.
    EngineView::showDiscount(*button, button->enabled() ? TrainDiscounts::upgrades() : std::nullopt);
    EngineView::showCoupons(*button, mNumCoupons);
}

void TabTrainUpgrades::onButtonClick(FXButton& button) {
    if (button.hasName("mBtDonate"))
        buy();
    AbstractTab::onButtonClick(button);
}

// Relies on mPrice from the last showTotals, but compares it with the current balance, which may
// have dropped since.
void TabTrainUpgrades::buy() {
    if (mPrice > core()->profileManager()->getMoney())
        return Popup::showPopup("IDS_MESSAGE_TEXT_NO_MONEY");
    Value upgrades = Value::list();
    for (const auto& row : mUpgradeContainer) {
        // Each pick tells the server whether it is paid by coupon, so the flags must be read
        // before onInstalled makes the rows drop them.
        if (row->isSelected())
            upgrades.push(Value::record({{"ID", row->getID()}, {"isFree", row->useCoupon()}}));
    }
    require("mBtDonate")->setEnable(false);
    // The ID is captured because mTrainID may name another train by the time the answer arrives.
    // mIsBuying becomes true only if a request was really created, and it keeps showTotals from
    // enabling the button again until failure or the next rebuild.
    const auto request =
        serverCall("Train", "addUpgrades", {mTrainID, upgrades}, {this, [this, id = mTrainID] { onInstalled(id); }},
                   {this, [this] { mIsBuying = false; }});
    mIsBuying = static_cast<bool>(request);
}

void TabTrainUpgrades::onInstalled(const std::string& trainID) {
    // Must precede the refresh: rows that still believed they held a coupon would return a spent
    // one when rebuild discards them.
    dispatchEvent(AbstractUpgradeContainer::EVENT_UPGRADE_SET_SUCCESS);
    core()->smsWidget()->addSMS(SMSData::NOTIFICATION_UPGRADE_INSTALLED);
    // Refreshes the train that was upgraded, while rebuild lists whichever train the page shows by
    // then.
    if (const Ref<Train> upgraded = core()->trainManager()->getTrain(trainID))
        upgraded->updateData({this, &TabTrainUpgrades::rebuild});
}

void TabTrainUpgrades::dispose() {
    mUpgradeContainer.clear();
    AbstractTab::dispose();
}
