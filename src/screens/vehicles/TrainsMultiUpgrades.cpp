/*
 * Lets the player tick upgrades for many trains at once and orders them together. fillList() makes
 * one block for each engine type, and the blocks report ticks to onUpgradeSelected(). A change of
 * ticks ends in setCoupons(), which marks the cells that coupons pay for, and then in
 * updatePrice() and buyAvailiability(), which bring the sum and the confirm button up to date.
 * upgradeTrains() sends one order per train with ticks; the screen closes when the last of these
 * trains has been read back, or at the first failure. mToUpgrade counts the orders sent and also
 * marks that the screen is waiting.
 */
#include "screens/vehicles/TrainsMultiUpgrades.h"

#include "manager/core/Core.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/controls/FilterScreen.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/train/EngineView.h"
#include "screens/train/TrainDiscounts.h"
#include "screens/train/upgrades/TrainBuyUpgradeContainer.h"
#include "screens/vehicles/TrainTypeUpgradeContainer.h"
#include "screens/vehicles/VehicleListProperties.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <set>

namespace {

// Usable only while the list has at least one block.
constexpr const char* SORT_BUTTONS[] = {"mBtSelectAll", "mBtDeselectAll", "mBtFilter"};

} // namespace

TrainsMultiUpgrades::TrainsMultiUpgrades(bool isMuseum) : mIsMuseum(isMuseum) {
    loadXML(sharedLayout("TrainUpgradeMulti"));
}

TrainsMultiUpgrades::~TrainsMultiUpgrades() = default;

// The list and the button are looked up before fillList(), which fills the one and ends by setting
// the text and state of the other.
void TrainsMultiUpgrades::onLoadComplete() {
    Screen::onLoadComplete();
    mLbTrains = require<FXListBox>("mLbTrains");
    mBtConfirm = require<FXButton>("mBtConfirm");
    // The coupons that the player holds when the screen opens.
    EngineView::showCoupons(*mBtConfirm, core()->profileManager()->getUpgradeCoupon());
    fillList();
    enableSortButtons();
}

// The list

void TrainsMultiUpgrades::fillList() {
    // The old blocks go before the rows are cleared: a block asks the list which rows it still
    // shows and disposes of the others itself.
    for (const Ref<TrainTypeUpgradeContainer>& block : mVecTrainTypeUpgradeContainer)
        releaseEventListeners(block);
    killArray(mVecTrainTypeUpgradeContainer);
    mLbTrains->clearData();

    // The set drops repeated types and puts the highest number first: trains of types 3, 7 and 3
    // give the blocks 7 and 3.
    std::set<int, std::greater<>> types;
    for (const Ref<Train>& train : core()->trainManager()->getTrains()) {
        if (!train->isBonusTrain() && train->isInMuseum() == mIsMuseum)
            types.insert(train->getMainType());
    }
    for (const int type : types) {
        const auto block = make<TrainTypeUpgradeContainer>(type, *this, *this, mLbTrains, mIsMuseum);
        registerEventListener(block, TrainTypeUpgradeContainer::UPDATE_EVENT,
                              {this, &TrainsMultiUpgrades::onUpgradeSelected});
        mVecTrainTypeUpgradeContainer.push_back(block);
    }
    mLbTrains->updateSize();
    require("mTextEmpty")->setVisible(types.empty());
    // Also needed with no cells at all, as it sets the sum back to 0 and the button to its request
    // for a choice.
    setCoupons();
}

void TrainsMultiUpgrades::enableSortButtons() {
    for (const char* name : SORT_BUTTONS)
        require(name)->setEnable(!mVecTrainTypeUpgradeContainer.empty());
}

// Ticking

void TrainsMultiUpgrades::onUpgradeSelected(Event& event) {
    const Value tick = event.getParam();
    // No train ID means that a type's cell was ticked, so its state is copied to the trains' cells
    // with the same upgrade. Blocks whose cells are not made yet have no records and are passed
    // over. A tick on a single train's cell needs only the new sums.
    if (tick["trainID"].toString().empty()) {
        const auto typeCell = tick["container"].as<TrainBuyUpgradeContainer>();
        const bool value = typeCell && typeCell->selected();
        for (const Ref<TrainTypeUpgradeContainer>& block : mVecTrainTypeUpgradeContainer) {
            for (const TrainTypeUpgradeContainerData& record : block->vecContainerData())
                record.selectTech(tick["techID"].toInt(), value);
        }
    }
    setCoupons();
}

// Makes the cells of blocks that were never unfolded, so the choice covers folded blocks too. The
// last setCoupons() settles coupons and price once all ticks are in place.
void TrainsMultiUpgrades::selectAll(bool value) {
    for (const Ref<TrainTypeUpgradeContainer>& block : std::vector(mVecTrainTypeUpgradeContainer))
        block->setSelectAll(value);
    setCoupons();
}

// Goes through the trains in list order, each with its dearest upgrade first, and spends coupons
// before money. With 1 coupon, 1000 in money and prices of 600, 500 and 400, the coupon takes the
// first, and the others leave 500 and then 100. Ticks that no longer fit the budget are removed.
void TrainsMultiUpgrades::autoSelect() {
    int money = core()->profileManager()->getMoney();
    int coupons = core()->profileManager()->getUpgradeCoupon();
    for (const Ref<TrainTypeUpgradeContainer>& block : mVecTrainTypeUpgradeContainer) {
        block->setContainers();
        for (const TrainTypeUpgradeContainerData& record : block->vecContainerData()) {
            for (const Ref<TrainBuyUpgradeContainer>& cell : record.upgradesData()) {
                const bool isTaken = cell->researched() && !cell->builtIn() && (coupons > 0 || money > cell->price());
                if (isTaken) {
                    // Silent, because an event would run setCoupons() in the middle of the walk
                    // and share out the coupons over a half-made selection.
                    cell->forceSelectionEvent(TrainBuyUpgradeContainer::SELECT, true);
                    if (coupons == 0) {
                        money -= cell->price();
                    } else {
                        --coupons;
                        cell->setUseCoupon(true);
                    }
                } else if (cell->selected()) {
                    cell->forceSelectionEvent(TrainBuyUpgradeContainer::DESELECT, true);
                    cell->setUseCoupon(false);
                }
            }
        }
    }
    // Shares the coupons out again across all trains. If a 300 upgrade of an earlier train took
    // the only coupon and a later one of 900 was counted as money, the coupon moves to the 900 and
    // 300 remains to pay. The move goes towards dearer cells, so it cannot raise the sum above
    // what was budgeted.
    setCoupons();
}

// The type's own cells are left out: they only pass their state on to the trains and are not
// bought themselves.
std::vector<Ref<TrainBuyUpgradeContainer>> TrainsMultiUpgrades::trainCells() const {
    std::vector<Ref<TrainBuyUpgradeContainer>> cells;
    for (const Ref<TrainTypeUpgradeContainer>& block : mVecTrainTypeUpgradeContainer) {
        for (const TrainTypeUpgradeContainerData& record : block->vecContainerData())
            std::ranges::copy(record.upgradesData(), std::back_inserter(cells));
    }
    return cells;
}

/// The coupons go to the dearest ticks, across all trains.
void TrainsMultiUpgrades::setCoupons() {
    // Starts from the profile's full number each time, so nothing has to be given back when a tick
    // is removed. With 2 coupons and ticks of 900, 500 and 300, the first two are covered and 300
    // is left to pay.
    int coupons = core()->profileManager()->getUpgradeCoupon();
    std::vector<Ref<TrainBuyUpgradeContainer>> cells = trainCells();
    std::ranges::stable_sort(cells, std::greater{}, &TrainBuyUpgradeContainer::price);
    for (const Ref<TrainBuyUpgradeContainer>& cell : cells) {
        const bool isPaidByCoupon = cell->selected() && !cell->builtIn() && coupons > 0;
        coupons -= isPaidByCoupon ? 1 : 0;
        // Written for unticked cells too, which clears flags left from an earlier selection.
        cell->setUseCoupon(isPaidByCoupon);
    }
    // Has to follow the loop, because costs() leaves out the cells flagged for a coupon.
    updatePrice();
}

// Adds everything up anew instead of adjusting the old sums, so it can be called after any change
// of ticks or coupons.
void TrainsMultiUpgrades::updatePrice() {
    mPrice = 0;
    mSelectedUpgrades = 0;
    for (const Ref<TrainTypeUpgradeContainer>& block : mVecTrainTypeUpgradeContainer) {
        for (const TrainTypeUpgradeContainerData& record : block->vecContainerData()) {
            mPrice += record.costs();
            mSelectedUpgrades += record.numSelectedUpgrades();
        }
    }
    buyAvailiability(core()->profileManager()->getMoney());
}

void TrainsMultiUpgrades::buyAvailiability(int money) {
    // The button is null once dispose() has run.
    if (!mBtConfirm)
        return;
    // A price of 0 with something ticked means that coupons cover it all, which is allowed
    // whatever the money is.
    const bool isAffordable = mSelectedUpgrades > 0 && (mPrice == 0 || mPrice <= money);
    // Nothing ticked has no price yet: the button asks for a choice rather than offer to install nothing for $0.
    mBtConfirm->setText(mSelectedUpgrades > 0 ? translate("IDS_UPGRADE_VALUE", {Locale::currency(mPrice)})
                                              : translate("IDS_PLEASE_SELECT"));
    // While orders are running the button stays off, even if a profile update calls this in the
    // meantime.
    mBtConfirm->setEnable(isAffordable && mToUpgrade == 0);
    EngineView::showDiscount(*mBtConfirm, isAffordable && mPrice > 0 ? TrainDiscounts::upgrades() : std::nullopt);
}

/// The resources of the model are newer than the profile's, which takes them in after the screens.
void TrainsMultiUpgrades::updateUI(const GameModel& model) {
    // Falls back on the profile's money when the update carries none.
    if (model.type == GameModel::UPDATE_PROFILE_DATA)
        buyAvailiability(model.object["resources"][ResourceTypes::MONEY].toInt(core()->profileManager()->getMoney()));
}

// Buttons

void TrainsMultiUpgrades::onButtonClick(FXButton& button) {
    // Each block's header has a button of this name, so the right block is found by asking whose
    // header contains the one clicked.
    if (button.hasName("mBtExpand")) {
        for (const Ref<TrainTypeUpgradeContainer>& block : mVecTrainTypeUpgradeContainer) {
            if (block->header()->isDescendant(Ref<FXElement>(&button)))
                block->expandButtonClick();
        }
    } else if (button.hasName("mBtSelectAll") || button.hasName("mBtDeselectAll")) {
        selectAll(button.hasName("mBtSelectAll"));
    } else if (button.hasName("mBtAuto")) {
        autoSelect();
    } else if (button.hasName("mBtFilter")) {
        openFilterScreen();
    } else if (button.hasName("mBtConfirm")) {
        upgradeTrains();
    }
    // Reached for handled buttons as well, so the base class sees each click.
    Screen::onButtonClick(button);
}

// A popup that is still open is closed first, so there is one at a time. The new one is added to
// the screen only after it has loaded, when its title can be looked up.
void TrainsMultiUpgrades::openFilterScreen() {
    closeFilterScreen();
    mFilterScreen = make<FilterScreen>();
    mFilterScreen->setItems(VehicleListProperties::filterItems());
    mFilterScreen->setDefaultItem(mSelectedFilter);
    registerEventListener(mFilterScreen, FilterScreen::ITEM_IS_CHOSEN, {this, &TrainsMultiUpgrades::onItemChoosen});
    registerEventListener(mFilterScreen, FXScreen::SCREEN_LOADED,
                          {this, [this] {
                               mFilterScreen->require("mTextTitle")->setText("IDS_SORT");
                               addChild(mFilterScreen);
                           }});
}

/// The choice is the fleet's order of trains; it drops the ticks here.
void TrainsMultiUpgrades::onItemChoosen(Event& event) {
    // The choice is read from the event before closeFilterScreen() disposes of the popup that sent
    // it.
    const TrainListFilter choice = VehicleListProperties::sortChoiceOf(event.getParam());
    mSelectedFilter = choice.selectedIdx;
    mDescendingTrain = choice.order;
    mTrainFilter = choice.filter;
    core()->profileManager()->setTrainListFilter(choice);
    closeFilterScreen();
    fillList();
    enableSortButtons();
}

// Empties the member before it disposes of the popup, so a second call finds nothing to do.
// dispose() can therefore call this whether or not a popup is open.
void TrainsMultiUpgrades::closeFilterScreen() {
    if (const Ref<FilterScreen> popup = std::exchange(mFilterScreen, nullptr)) {
        releaseEventListeners(popup);
        kill(popup);
    }
}

// The orders

void TrainsMultiUpgrades::upgradeTrains() {
    // A second click while orders are running must not send them again.
    if (mToUpgrade > 0)
        return;
    for (const Ref<TrainTypeUpgradeContainer>& block : mVecTrainTypeUpgradeContainer) {
        for (const TrainTypeUpgradeContainerData& record : block->vecContainerData()) {
            Value upgrades = Value::list();
            for (const Ref<TrainBuyUpgradeContainer>& cell : record.upgradesData()) {
                // The coupon flag set by setCoupons() goes along as "isFree", so the order matches
                // the price on the button.
                if (cell->selected() && !cell->builtIn())
                    upgrades.push(Value::record({{"ID", cell->techID()}, {"isFree", cell->useCoupon()}}));
            }
            if (upgrades.size() == 0)
                continue;
            // Trains without ticks were skipped above, so this counts orders and not trains: three
            // trains with ticks on two of them give 2.
            ++mToUpgrade;
            const Ref<Train> train = record.train();
            serverCall("Train", "addUpgrades", {train->getID(), upgrades}, {this, [this, train] { onUpgraded(train); }},
                       {this, &TrainsMultiUpgrades::onUpgradeFailed});
        }
    }
    // Nothing was sent, so no answer will come; a spinner put up here would have nothing to take
    // it down.
    if (mToUpgrade == 0)
        return;
    mBtConfirm->setEnable(false);
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay()) {
        hud->addPreloaderToUI();
        mShowsPreloader = true;
    }
}

// An accepted order is not yet the end: the train is read again, and only that answer counts
// towards closing in onReadBack().
void TrainsMultiUpgrades::onUpgraded(const Ref<Train>& train) {
    dispatchEvent(AbstractUpgradeContainer::EVENT_UPGRADE_SET_SUCCESS);
    core()->smsWidget()->addSMS(SMSData::NOTIFICATION_UPGRADE_INSTALLED);
    // A train that cannot be read back ends the wait as a failed order does: the fleet is read again instead.
    registerEventListener(train, Train::EVENT_UPDATE_FAILED, {this, &TrainsMultiUpgrades::onUpgradeFailed});
    train->updateData({this, [this, train] {
                           // From here on, a failed update of this train for some other reason
                           // must not reach onUpgradeFailed().
                           releaseEventListeners(train);
                           onReadBack();
                       }});
}

// With three orders, the first two answers raise the count to 1 and 2 and return; the third makes
// it 3 and closes the screen.
void TrainsMultiUpgrades::onReadBack() {
    if (++mUpgraded < mToUpgrade)
        return;
    removePreloader();
    dispose();
}

/// Orders that went through stand, so the fleet is read again to show them.
void TrainsMultiUpgrades::onUpgradeFailed() {
    // The first failure closes the screen without waiting for the other answers.
    removePreloader();
    core()->trainManager()->updateAll();
    dispose();
}

// The flag is cleared by the first call, even if there is no HUD. The handlers that end the wait
// call this and then dispose(), which calls it again, and the second call leaves the HUD alone.
void TrainsMultiUpgrades::removePreloader() {
    // The spinner is the HUD's: this screen takes it down only when it put it up.
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay(); std::exchange(mShowsPreloader, false) && hud)
        hud->removePreloaderFromActiveScreen();
}

void TrainsMultiUpgrades::dispose() {
    // Both the end of the orders and an ordinary close lead here, so a repeated call must do
    // nothing.
    if (isClosing())
        return;
    closeFilterScreen();
    removePreloader();
    for (const Ref<TrainTypeUpgradeContainer>& block : mVecTrainTypeUpgradeContainer)
        releaseEventListeners(block);
    // The blocks go while the list still has its rows, so they can tell their folded rows from
    // those that the list disposes of.
    killArray(mVecTrainTypeUpgradeContainer);
    mLbTrains = nullptr;
    mBtConfirm = nullptr;
    Screen::dispose();
}
