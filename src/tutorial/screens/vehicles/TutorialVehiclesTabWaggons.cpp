/*
 * Builds a row for each good of the current step and takes an order for waggons of one good at a
 * time. The rows share one counter, while mWaggonContainer marks the row that the price and the
 * purchase concern. A click first makes its own row the current one, then changes the counter or
 * notes the order, then refreshes the price, and last goes to the base class. The account is only
 * read here: money and waggons held decide what the rows show.
 */
#include "tutorial/screens/vehicles/TutorialVehiclesTabWaggons.h"

#include "base/Palette.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/interfaces/SMSData.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/vehicles/WaggonRowView.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/steps/TutorialStepIds.h"
#include "utils/Utils.h"

namespace {

/// The tones of a price on paper: one the player can pay, and one beyond the money held.
constexpr std::uint32_t AFFORDABLE_COLOR = palette::INK;
constexpr std::uint32_t TOO_DEAR_COLOR = palette::BAD;

// Fetched anew at each use and null while there is no tutorial or no account, so callers check it.
Ref<TutorialAccount> account() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    return tutorial ? tutorial->tutorialAccount() : nullptr;
}

int waggonsOf(int good) {
    const Ref<TutorialAccount> owner = account();
    if (!owner)
        return 0;
    // A good without an entry counts as 0, and find, unlike operator[], adds no entry to the
    // account's map.
    const auto found = owner->waggons().find(good);
    return found == owner->waggons().end() ? 0 : found->second;
}

} // namespace

std::vector<int> TutorialVehiclesTabWaggons::depotGoods(int step) {
    // LAST_WITHOUT_GRAIN itself still shows wood alone; the grain row starts with the step after
    // it.
    if (step > TutorialStepIds::LAST_WITHOUT_GRAIN)
        return {ResourceIDs::WOOD, ResourceIDs::CEREAL};
    return {ResourceIDs::WOOD};
}

TutorialVehiclesTabWaggons::TutorialVehiclesTabWaggons(const Ref<Screen>& vehicles)
    : TutorialTab(vehicles, sharedLayout("VehiclesTabWaggons")) {}

void TutorialVehiclesTabWaggons::onLoadComplete() {
    mLb = require<FXListBox>("mLbWaggons");
    // The step must be current before the list is filled, because it decides which goods get a
    // row.
    updateCurrentStep();
    fillList();
    TutorialTab::onLoadComplete();
}

void TutorialVehiclesTabWaggons::fillList() {
    if (!mLb)
        return;
    mLb->clearData();
    // The goods in mOrdered are kept when the list is filled again, so a refill does not open a
    // second order for them.
    mRows.clear();
    for (int good : depotGoods(mCurrentStep))
        addRow(good);
    mLb->updateSize();
    updatePrice();
}

void TutorialVehiclesTabWaggons::addRow(int good) {
    const auto row = make<WaggonRowView>(*this, good);
    row->showAmount(waggonsOf(good));
    row->showName(translate("IDS_RESS_" + Utils::ndigits(good, 3)));
    // The order is fixed: the stepper shows it and takes no input.
    row->stepper()->require("mValue")->setEnable(false);
    for (const char* name : {"mBtMinus", "mBtPlus"})
        row->stepper()->require(name)->setEnable(false);
    row->okButton()->setEnable(waggonsOf(good) == 0);
    row->require("mBtOK.mCoupon")->setVisible(false);
    mRows.push_back(row);
    // Each row takes over as the current one, so after a fill the last good's row is the one that
    // updatePrice works on.
    mWaggonContainer = row;
    showCounter(*row);
    mLb->addRow(row);
}

void TutorialVehiclesTabWaggons::showCounter(const WaggonRowView& row) {
    row.stepper()->require("mValue")->setText(std::to_string(mNumCounter));
}

void TutorialVehiclesTabWaggons::updatePrice() {
    if (!mWaggonContainer)
        return;
    // The default counter of 2 costs 2 * 5000 = 10000, and a balance of exactly 10000 still pays
    // it. Without an account nothing is affordable.
    const int cost = orderCost(mNumCounter);
    const Ref<TutorialAccount> owner = account();
    const bool affordable = owner && cost <= owner->money();
    // The button needs both the money and a good that is not yet in mOrdered.
    mWaggonContainer->okButton()->setEnable(affordable && !mOrdered.contains(mWaggonContainer->getWaggonType()));
    mWaggonContainer->showCosts(Locale::currency(cost), affordable ? AFFORDABLE_COLOR : TOO_DEAR_COLOR);
}

// Climbs from the button through its parents until it meets one of the rows, since a button can
// sit several levels deep, as in the stepper. The result is null only when the button is in no row
// and there is no current row either.
Ref<WaggonRowView> TutorialVehiclesTabWaggons::rowOf(const FXElement& button) const {
    for (const Ref<WaggonRowView>& row : mRows)
        for (const FXElement* parent = button.parent().get(); parent; parent = parent->parent().get())
            if (parent == row.get())
                return row;
    return mWaggonContainer;
}

void TutorialVehiclesTabWaggons::onButtonClick(FXButton& button) {
    // A row's buttons act on their own row; the counter is the page's.
    if (const Ref<WaggonRowView> row = rowOf(button)) {
        // Set before anything else, so that updatePrice at the end prices the row that was tapped.
        mWaggonContainer = row;
        if (button.hasName("mBtPlus")) {
            ++mNumCounter;
            showCounter(*row);
            row->okButton()->setEnable(true);
            row->stepper()->require("mBtMinus")->setEnable(true);
        } else if (button.hasName("mBtMinus") && mNumCounter > 0) {
            --mNumCounter;
            showCounter(*row);
            if (mNumCounter == 0) {
                row->okButton()->setEnable(false);
                row->stepper()->require("mBtMinus")->setEnable(false);
            }
        } else if (button.hasName("mBtOK")) {
            // Noted before updatePrice runs, which then switches this row's button off.
            mOrdered.insert(row->getWaggonType());
            // The step that this resolves grants the order; the row shows it at once.
            row->showAmount(waggonsOf(row->getWaggonType()) + mNumCounter);
            if (const Ref<TutorialCore> tutorial = TutorialCore::existing(); tutorial && tutorial->tutorialSMSWidget())
                tutorial->tutorialSMSWidget()->addSMS(SMSData::NOTIFICATION_WAGGON_BOUGHT);
        }
    }
    updatePrice();
    TutorialTab::onButtonClick(button);
}

// The rows and the list box are let go before the base class is disposed; fillList and updatePrice
// do nothing without them.
void TutorialVehiclesTabWaggons::dispose() {
    mRows.clear();
    mWaggonContainer = nullptr;
    mLb = nullptr;
    TutorialTab::dispose();
}
