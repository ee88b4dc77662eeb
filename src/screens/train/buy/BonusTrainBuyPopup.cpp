/*
 * Offers a chosen bonus engine alone or the two engines of an era together at a joint price. A
 * click on a buy button opens a confirmation, whose answer carries the gold on to buy. The popup
 * stays open behind the question and closes when the purchase calls back.
 */
#include "screens/train/buy/BonusTrainBuyPopup.h"

#include "manager/core/Core.h"
#include "manager/profile/AccountManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/ItemIDUtil.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/train/EngineView.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/lang/Locale.h"

namespace {

int bonusEnginePrice(std::string_view offer) {
    // Read from the properties at each call, so the price shown and the price confirmed come from
    // the same entry.
    return core()->propertyManager()->getProperty("const_payment_costs")[offer].toInt();
}

void confirmBonusEngines(const std::string& question, int price, const Callback<int>& onConfirmed) {
    MTXData data;
    data.mtx = price;
    data.costs = price;
    data.msg = question;
    MTXDialog::showMTXPopup(AccountManager::BUY_BONUS_ENGINE, onConfirmed, {}, data);
}

} // namespace

// The two engines of the pair follow from the era, while the selected one is given by the caller.
BonusTrainBuyPopup::BonusTrainBuyPopup(int skin, int era, const Callback<>& cb, bool useBackButton)
    : Screen(useBackButton), mSelectedID(skin), mFirstID(ItemIds::getBonusTrainID(era, false)),
      mSecondID(ItemIds::getBonusTrainID(era, true)), mCB(cb) {
    loadXML(orientedLayout("NewEraTrainBuyPop"));
}

int BonusTrainBuyPopup::priceOfOne() {
    return bonusEnginePrice("bonus_train_one");
}

int BonusTrainBuyPopup::priceOfBoth() {
    return bonusEnginePrice("bonus_train_two");
}

void BonusTrainBuyPopup::onLoadComplete() {
    Screen::onLoadComplete();
    showOffers();
    showEngines();
}

void BonusTrainBuyPopup::showOffers() {
    const auto owned = core()->trainManager()->bonusTrainsDictionary();
    require("mBtBuyTrain1.mValue")->setText(Locale::number(priceOfOne()));
    // An engine the player already owns cannot be bought a second time.
    require("mBtBuyTrain1")->setEnable(!owned.contains(mSelectedID));
    require("mBtBuyAll.mValue")->setText(Locale::number(priceOfBoth()));
    require("mBtBuyAll")->setEnable(!owned.contains(mSelectedID) && !owned.contains(mSecondID));

    const int separately = 2 * priceOfOne();
    // Compares the pair with two single purchases. At 100 for one and 150 for both, that is (200 -
    // 150) * 100 / 200 = 25 percent. The division drops the fraction, and a price of zero gives 0
    // instead of dividing by it.
    const int saving = separately > 0 ? (separately - priceOfBoth()) * 100 / separately : 0;
    require("mNavigationBar.mLabel")->setText(translate("IDS_OFFER_SAVE", {Locale::percentage(saving)}));
}

void BonusTrainBuyPopup::showEngines() {
    require("mTextOffer01")->setText(TrainProperties::getName(mSelectedID));
    require("mTextOffer2")
        ->setText(
            translate("IDS_OFFER_BOTH", {TrainProperties::getName(mFirstID), TrainProperties::getName(mSecondID)}));
    // The single offer shows the selected engine, the joint offer the pair.
    EngineView::showPicture(require<FXImage>("mImgTrain1"), core()->appURL(), mSelectedID);
    EngineView::showPicture(require<FXImage>("mImgTrain2"), core()->appURL(), mFirstID);
    EngineView::showPicture(require<FXImage>("mImgTrain3"), core()->appURL(), mSecondID);
    require("mImgPassengersIcon1")->setVisible(ItemIDUtil::getConstData(mSelectedID)["isPassengerTrain"].toInt() == 1);
}

void BonusTrainBuyPopup::onButtonClick(FXButton& button) {
    // The callback is bound to this popup and buys just the selected engine.
    if (button.hasName("mBtBuyTrain1"))
        confirmOne(mSelectedID, {this, [this](int gold) { buy({mSelectedID}, gold); }});
    else if (button.hasName("mBtBuyAll"))
        confirmBoth();
    else if (button.hasName("mBtCloseBackground"))
        dispose();
    Screen::onButtonClick(button);
}

// Asks without buying: what happens after a yes is up to the callback, which receives the gold.
// The engine is a parameter and need not be the one this popup has selected.
void BonusTrainBuyPopup::confirmOne(int engineID, const Callback<int>& onConfirmed) {
    confirmBonusEngines(translate("IDS_BUY_BONUS_TRAIN_CONFIRM_ONE", {TrainProperties::getName(engineID)}),
                        priceOfOne(), onConfirmed);
}

void BonusTrainBuyPopup::confirmBoth() {
    confirmBonusEngines(translate("IDS_BUY_BONUS_TRAIN_CONFIRM_TWO",
                                  {TrainProperties::getName(mFirstID), TrainProperties::getName(mSecondID)}),
                        priceOfBoth(), {this, [this](int gold) {
                                            // Buys the era's pair, whichever engine was selected.
                                            buy({mFirstID, mSecondID}, gold);
                                        }});
}

void BonusTrainBuyPopup::buy(const std::vector<int>& engines, int gold) {
    // The caller's callback runs as soon as the player has confirmed, before the purchase is sent,
    // so it must not count on the engines being owned yet.
    mCB();
    // Closing is left to the purchase's callback, so the popup remains until then.
    core()->trainManager()->buyBonusTrain(engines, gold, {this, &BonusTrainBuyPopup::dispose});
}
