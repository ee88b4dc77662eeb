/*
 * Prices the order, decides what the two buy buttons offer and carries the purchase out.
 * updateOrder() calculates the price first, because both the buttons and the conditions read
 * mPrice. The money path leads from askForMoney() through a question to buyForMoney(); the gold
 * path leads from askForGold() to a bonus engine, a skin or an engine ahead of research. Orders
 * for money and those ahead of research meet in sendOrder(), and while one is under way
 * mIsOrdering makes checkConditions() keep both buttons disabled. A successful order closes the
 * screen.
 */
#include "screens/train/buy/TrainBuy.h"

#include "base/Numbers.h"
#include "enums/vestrel/BuildingTypes.h"
#include "enums/vestrel/EffectTypes.h"
#include "enums/vestrel/EventType.h"
#include "manager/analytics/TrackingEvents.h"
#include "manager/core/Core.h"
#include "manager/event/EventData.h"
#include "manager/event/EventManager.h"
#include "manager/game/GameManager.h"
#include "manager/interfaces/IStartFlowCtrl.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/SkinController.h"
#include "manager/train/TechManager.h"
#include "manager/train/TrainManager.h"
#include "mobile/ApplicationRaterCtrl.h"
#include "mobile/ConversionCtrl.h"
#include "platform/io/LocalStore.h"
#include "region/trains/Train.h"
#include "rules/ItemIds.h"
#include "rules/TrainRules.h"
#include "screens/base/Popup.h"
#include "screens/controls/ValueControl.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/train/EngineView.h"
#include "screens/train/TrainDiscounts.h"
#include "screens/train/buy/BonusTrainBuyPopup.h"
#include "screens/train/upgrades/TrainBuyUpgradeContainer.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "system/lumerd/Lumerd.h"
#include "utils/Utils.h"

#include <algorithm>
#include <map>

namespace {

using Offer = EnginePurchase::Offer;
using Obstacle = EnginePurchase::Obstacle;

// Stands for the free slots directly, but for the depot and passenger room it is the ceiling from
// which the player's engines are subtracted: with 40 trains, depotRoom is 60.
constexpr int UNKNOWN_ROOM = 100;
constexpr int REFUSAL_NOT_RESEARCHED = 2;
/// A player with this many trains is asked to rate the game.
constexpr int SETTLED_FLEET = 5;

// showHint() reads this with at(), which throws on a missing key, so a new obstacle needs an entry
// here. NONE needs no text because the hint is hidden then.
const std::map<Obstacle, const char*> OBSTACLE_TEXTS = {
    {Obstacle::BONUS_ENGINE_OWNED, "IDS_BONUS_ENGINE_ALREADY_OWNED"},
    {Obstacle::BONUS_ENGINE_TOO_EARLY, "IDS_BONUS_ENGINE_NEXT_ERA"},
    {Obstacle::RESEARCH, "IDS_ERROR_TRAIN_BUY_RESEARCH"},
    {Obstacle::ENGINE_HOUSE_FULL, "IDS_ORDER_TRAIN_NONE"},
    {Obstacle::NO_FREE_SLOT, "IDS_ERROR_TRAIN_BUY"},
    {Obstacle::PASSENGER_LIMIT, "IDS_ORDER_TRAIN_NO_PASSENGER_TRAIN"},
    {Obstacle::MONEY, "IDS_ERROR_CODE_28"},
};

int currentEnginePrice(int listPrice) {
    if (!core()->eventManager()->isEvent(EventType::CHEAP_TRAINS))
        return listPrice;
    return reducedEnginePrice(listPrice,
                              core()->propertyManager()->getConstProperty("event_cheap_trains_effect").toDouble());
}

/// Once for each avatar on a device.
void reportSettledFleet() {
    // Runs after each successful order, so a fleet above the threshold is the normal case later
    // on; the mark stored under the avatar's ID is what stops a repeat.
    if (core()->trainManager()->trainsLength() < SETTLED_FLEET || !(Utils::isAndroid() || Utils::isIOS()))
        return;
    const Ref<LocalStore> store = LocalStore::open(LocalStore::LOCAL_DATA);
    const std::string avatarID = Lumerd::getInstance()->getSelectedGameWorld()->getAvatarID();
    if (store->get(avatarID))
        return;
    store->set(avatarID, "true");
    ConversionUser user;
    user.email = core()->startFlowCtrl()->userEMail();
    ConversionCtrl::getInstance()->trackEventName("FiveTrainsFinalised", user);
    ApplicationRaterCtrl::getInstance()->setAppRating(true);
}

} // namespace

// Needs the stepper, so neither this nor purchase() may be called before onLoadComplete() has
// created it.
int TrainBuy::amount() const {
    return toInt32(mVC->getValue());
}

// Takes a new snapshot on each call, except for the price, which is whatever updatePrice() left
// last. Ownership is looked up for mSkin, but research for engineID(), since a chosen skin has an
// ID of its own.
EnginePurchase TrainBuy::purchase() const {
    const Ref<ProfileManager> profile = core()->profileManager();
    const Ref<TrainManager> trains = core()->trainManager();
    const Ref<BuildingManager> station = core()->effectManager();
    const bool isBonusTrain = ItemIds::isBonusTrain(mSkin);
    // Without the station's figures, the limits are left to the server.
    const auto limit = [&](int effect) { return station ? station->getEffect(effect) : UNKNOWN_ROOM; };
    return {.era = mEraSelected,
            .slots = mTrainProperties["train_slots"].toInt(),
            .isPassengerTrain = mTrainProperties["isPassengerTrain"].toInt() == 1,
            .isBonusTrain = isBonusTrain,
            .isOwned = isBonusTrain ? trains->bonusTrainsDictionary().contains(mSkin)
                                    : core()->skinCtrl()->hasTrainSkin(mSkin),
            .isResearched = core()->techManager()->isTechnologyResearched(engineID()),
            .isPreviousResearched = core()->techManager()->isPreviousTrainResearched(engineID()),
            .amount = amount(),
            .price = mPrice,
            .currentEra = core()->gameManager()->getEra(),
            .money = profile->getMoney(),
            .freeSlots = station ? profile->getTrains() : UNKNOWN_ROOM,
            .depotRoom = limit(EffectTypes::MAX_TRAINS_MUSEUM) - profile->getTotalTrains(),
            .passengerRoom = limit(EffectTypes::MAX_TRAINS_PERSON) - trains->passengerEnginesOnLimit()};
}

// Price and conditions

void TrainBuy::limitAmount() {
    const int limit = purchase().amountLimit();
    mVC->setRange(1, limit);
    // Lowers the amount but does not raise it: 4 becomes 2 on an engine that allows 2, and stays 2
    // when the next one allows 5.
    mVC->setValue(std::min(amount(), limit));
}

void TrainBuy::updateOrder() {
    updatePrice();
    showBuyButtons();
    checkConditions(core()->profileManager()->getMoney());
}

void TrainBuy::updatePrice() {
    // The event reduces the price of a single engine, before it is multiplied. The 64-bit type
    // keeps the product from overflowing an int.
    const long long enginePrice = currentEnginePrice(mTrainProperties["price"].toInt());
    // Each train coupon makes one engine free: 3 engines at 50,000 with 1 coupon cost 100,000.
    // With more coupons than engines the factor stops at 0 and does not turn negative.
    mPrice = enginePrice * std::max(0, amount() - core()->profileManager()->getCouponTrains());
    require("mTextPrice")->setText(Locale::currency(mPrice));

    // The last reservation goes back first, or every recalculation would reserve on top of it. The
    // counter is zeroed in the same step, so the early return for a single engine leaves nothing
    // reserved.
    returnCoupon(std::exchange(mTrainsAmountReservedCoupons, 0));
    // The first engine's upgrades are priced by their rows in the loop; this order holds the same
    // upgrades for the other engines, so an amount of 3 gives 2 here. It may use only coupons that
    // no row holds.
    EngineOrder further{.amount = amount() - 1, .upgradeCosts = {}, .upgradeCoupons = mNumCoupons};
    for (const auto& upgrade : tickedUpgrades()) {
        mPrice += upgrade->price();
        further.upgradeCosts.push_back(upgrade->costConst());
    }
    if (further.amount < 1)
        return;
    std::ranges::sort(further.upgradeCosts, std::greater());
    // Only the upgrades are taken from the result, because the engines themselves are already in
    // mPrice.
    const EngineOrderPrice price = priceOfOrder(further);
    mPrice += price.upgrades;
    mTrainsAmountReservedCoupons = price.upgradeCouponsUsed;
    // Moves the coupons from free to reserved, so couponsCount() stays the same: 5 free with 2
    // used becomes 3 plus 2.
    takeCoupon(mTrainsAmountReservedCoupons);
}

int TrainBuy::goldPrice() const {
    switch (purchase().offer()) {
    case Offer::BONUS_ENGINE:
        return BonusTrainBuyPopup::priceOfOne();
    case Offer::SKIN: {
        const TrainSkin* skin = core()->skinCtrl()->getSkinData(mSkin);
        // A skin coupon brings the price down to 0.
        return skin && core()->profileManager()->getCouponSkin() <= 0 ? skin->adjustedPrice : 0;
    }
    // Also reached when the engine is sold for money; showBuyButtons() then writes the result on a
    // button that it has hidden.
    default:
        return MtxActionManager::getActionCosts(MtxActions::TRAIN_BUY_NEXT) * amount();
    }
}

void TrainBuy::showBuyButtons() {
    const EnginePurchase order = purchase();
    const Ref<ProfileManager> profile = core()->profileManager();
    const Ref<FXElement> moneyButton = require("mBtBuy");
    // This condition and the one for the gold button are opposites, so one of the two buttons is
    // visible at a time.
    moneyButton->setVisible(order.offer() == Offer::FOR_MONEY);
    moneyButton->setText(translate("IDS_BUY_VALUE", {Locale::currency(mPrice)}));
    EngineView::showCoupons(*moneyButton, order.isResearched ? profile->getCouponTrains() : 0);

    const bool isSkin = order.offer() == Offer::SKIN;
    const Ref<FXElement> goldButton = require("mBtBuyMTX");
    goldButton->setVisible(order.offer() != Offer::FOR_MONEY);
    goldButton->setText(isSkin ? "IDS_UNLOCK_SKIN" : "IDS_BUY_TRAIN");
    goldButton->require("mValue")->setText(Locale::number(goldPrice()));
    EngineView::showCoupons(*goldButton, isSkin && !core()->gameManager()->isGameOver() ? profile->getCouponSkin() : 0);
}

void TrainBuy::updateUI(const GameModel& model) {
    // An update can come before the stepper exists or while the screen closes. The money in the
    // message takes precedence and the profile's only fills in for it, which is why
    // checkConditions() takes the sum as a parameter.
    if (model.type == GameModel::UPDATE_PROFILE_DATA && mVC && !isClosing())
        checkConditions(model.object["resources"][ResourceTypes::MONEY].toInt(core()->profileManager()->getMoney()));
}

void TrainBuy::checkConditions(int money) {
    EnginePurchase order = purchase();
    // purchase() has filled in the profile's money; the caller's figure has to replace it before
    // the obstacle is determined.
    order.money = money;
    mCurrentError = order.obstacle();
    const bool isPossible = mCurrentError == Obstacle::NONE && !mIsOrdering;
    require("mBtBuy")->setEnable(isPossible);
    // A finished game blocks purchases with gold, but not those with money.
    require("mBtBuyMTX")->setEnable(isPossible && !core()->gameManager()->isGameOver());
    // The discount is left out while the player has train coupons.
    const bool showsDiscount = isPossible && core()->profileManager()->getCouponTrains() <= 0;
    EngineView::showDiscount(*require("mBtBuy"), showsDiscount ? TrainDiscounts::engines() : std::nullopt);
    showHint();
}

void TrainBuy::showHint() {
    const bool isShown = mCurrentError != Obstacle::NONE;
    const Ref<FXElement> hint = require("mHint");
    hint->setVisible(isShown);
    if (isShown) {
        hint->require("mLabel")->setText(OBSTACLE_TEXTS.at(mCurrentError));
        const Ref<FXElement> icon = hint->require("mIcon");
        icon->setVisible(mCurrentError != Obstacle::MONEY);
        // The research icon is tested first, then the bonus engine; the remaining obstacles
        // concern the station.
        icon->setImage(mCurrentError == Obstacle::RESEARCH ? "Icons/IcoResearch-64"
                       : ItemIds::isBonusTrain(mSkin)      ? "Icons/IcoInfo-64"
                                                           : "Icons/IcoStation-64");
    }
    const Ref<FXElement> details = require("mScrollableArea");
    // Makes room below the scrolling details for as long as the hint is shown; without the reset
    // to 0 the gap would remain.
    details->setPropertyAndInvalidate(PROPERTY_MARGIN_BOTTOM, isShown ? hint->height() : 0);
    details->invalidate();
}

// Obstacles without a branch, such as missing money or a bonus engine that is already owned, lead
// nowhere.
void TrainBuy::followHint() {
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    const auto showBuilding = [&](int type) {
        hud->showStationScreen(core()->profileManager()->getUserID(), AbstractGameOverlay::OWN_STATION, type);
    };
    if (mCurrentError == Obstacle::RESEARCH)
        hud->showTechtreeScreen(mEraSelected);
    else if (mCurrentError == Obstacle::ENGINE_HOUSE_FULL || mCurrentError == Obstacle::NO_FREE_SLOT)
        showBuilding(BuildingTypes::ENGINE_HOUSE);
    else if (mCurrentError == Obstacle::PASSENGER_LIMIT)
        showBuilding(BuildingTypes::STATION);
}

// Orders

void TrainBuy::askForMoney() {
    // Disabled at once, so that a second tap does not open a second question.
    require("mBtBuy")->setEnable(false);
    if (core()->profileManager()->getMoney() < mPrice)
        return Popup::showPopup("IDS_MESSAGE_TEXT_NO_MONEY");
    const char* question = amount() > 1 ? "IDS_CONFIRMATION_TRAIN_BUY_MULTI" : "IDS_CONFIRMATION_TRAIN_BUY";
    Popup::ask(translate(question, {Locale::currency(mPrice)}), {this, &TrainBuy::buyForMoney});
    // However the question ends: the back key answers neither yes nor no.
    const auto onClosed = [this] { checkConditions(core()->profileManager()->getMoney()); };
    // Has to follow Popup::ask(), so that the current popup is the question. After a yes,
    // mIsOrdering keeps the button disabled if the order is already on its way.
    registerEventListener(Popup::current(), SCREEN_CLOSED, {this, onClosed});
}

void TrainBuy::buyForMoney() {
    Upgrades ticked = tickedUpgrades();
    // The request carries the number of coupons but not the upgrades they are meant for, so
    // upgrades with a coupon lead the list. The others keep their order: A, B with a coupon and C
    // become B, A, C.
    std::ranges::stable_partition(ticked, [](const auto& upgrade) { return upgrade->useCoupon(); });
    Value ids = Value::list();
    for (const auto& upgrade : ticked)
        ids.push(upgrade->techID());
    sendOrder(std::to_string(mSkin), ids, false);
}

void TrainBuy::askForGold() {
    MTXData data;
    data.mtx = goldPrice();
    switch (purchase().offer()) {
    // The collected data is not used for a bonus engine, whose dialogs are opened by
    // offerBonusEngine().
    case Offer::BONUS_ENGINE:
        return offerBonusEngine();
    case Offer::SKIN:
        data.name = TrainProperties::getSeries(mSkin);
        data.trainName = TrainProperties::getName(mSkin);
        return MTXDialog::showMTXPopup(MtxActions::SKIN, {this, &TrainBuy::buySkin}, {}, data);
    default:
        return MTXDialog::showMTXPopup(MtxActions::TRAIN_BUY_NEXT, {this, &TrainBuy::buyAheadOfResearch}, {}, data);
    }
}

void TrainBuy::offerBonusEngine() {
    const Callback<> close{this, &TrainBuy::dispose};
    const auto owned = core()->trainManager()->bonusTrainsDictionary();
    // The popup with both engines appears only if the player owns neither. Once one is owned, the
    // pair is no longer on offer and the shown engine is sold alone.
    if (!owned.contains(ItemIds::getBonusTrainID(mEraSelected, false)) &&
        !owned.contains(ItemIds::getBonusTrainID(mEraSelected, true)))
        return FXUI::getInstance()->addChild(make<BonusTrainBuyPopup>(mSkin, mEraSelected, close));

    // Engine and callback are captured by value, because the dialog answers after this method has
    // returned.
    const auto buy = [engine = mSkin, close](int gold) {
        core()->trainManager()->buyBonusTrain({engine}, gold, close);
    };
    BonusTrainBuyPopup::confirmOne(mSkin, {this, buy});
}

void TrainBuy::buyAheadOfResearch(int gold) {
    // Noted before sending, because onOrderAnswered() reads it to report the purchase and clears
    // it.
    mGoldOfOrder = gold;
    Value upgrades = Value::list();
    for (const auto& upgrade : tickedUpgrades())
        upgrades.push(Value::record({{"id", upgrade->techID()}}));
    // Unlike the order for money, this one names the engine's own ID and not the chosen skin, and
    // wraps each upgrade in a record.
    sendOrder(engineID(), upgrades, true);
}

void TrainBuy::buySkin(int gold) {
    // The skin is paid for even if this screen has gone by the time of the answer.
    const Ref<SkinController> skins = core()->skinCtrl();
    // Bound to this screen, while the answer itself is bound to the controller. It runs after the
    // bought skins are updated, so showEngine() finds the skin owned and offers the engine in its
    // place.
    const Callback<> show{this, &TrainBuy::showEngine};
    skins->serverCall("Skin", "buySkin", {std::to_string(mSkin)},
                      {skins, [show, gold] {
                           core()->trackPurchase(TrackingEvents::GOLD_TRAIN_SKIN, gold);
                           core()->skinCtrl()->updateAllBoughtSkins(show);
                       }});
}

void TrainBuy::sendOrder(const Value& engine, const Value& upgrades, bool withGold) {
    // With 5 coupons in the profile, 1 held by a row and 2 reserved for further engines,
    // mNumCoupons is 2 and the order uses 3.
    const int couponsUsed = core()->profileManager()->getUpgradeCoupon() - mNumCoupons;
    const auto request = serverCall("Train", "buy", {amount(), engine, upgrades, mSelectedCity["ID"], withGold},
                                    {this, &TrainBuy::onOrderAnswered}, {this, &TrainBuy::onOrderFailed}, couponsUsed);
    // If no request came about, the flag stays false, as there would be no answer to clear it.
    mIsOrdering = static_cast<bool>(request);
    checkConditions(core()->profileManager()->getMoney());
}

void TrainBuy::onOrderAnswered(const DataObject& answer) {
    mIsOrdering = false;
    // The gold belongs to this order alone: a refused one leaves none for the next order, which may be paid in money.
    const int gold = std::exchange(mGoldOfOrder, 0);
    const Value& body = answer.value;
    if (body["message"].toString().find("has not enough capacity in storage") != std::string::npos)
        return Popup::showPopup("IDS_ORDER_TRAIN_NONE");
    if (body["number"].toInt() == REFUSAL_NOT_RESEARCHED)
        return Popup::showPopup("IDS_NOT_RESEARCHED");
    // Success is a list with at least one entry; an empty list counts as a failure like any other
    // body.
    if (!body.isList() || body.size() == 0) {
        onOrderFailed();
        return Popup::showPopup("IDS_TRAIN_BUY_FAILED");
    }

    if (gold)
        core()->trackPurchase(TrackingEvents::GOLD_TRAIN_BUY_NEXT, gold);
    // Sent before dispose(), while the screen and its listeners still exist.
    dispatchEvent(AbstractUpgradeContainer::EVENT_UPGRADE_SET_SUCCESS);
    if (body.size() == 1)
        core()->smsWidget()->addSMS(SMSData::NOTIFICATION_ENGINE_BOUGHT);
    else
        core()->smsWidget()->addSMS(SMSData::NOTIFICATION_ENGINES_BOUGHT, {body.size()});
    // The handler belongs to the train manager because this screen is disposed of right after. The
    // fleet is counted once the update is through, so that the new engines are included.
    core()->trainManager()->updateAll({core()->trainManager(), [] { reportSettledFleet(); }});
    dispose();
}

void TrainBuy::onOrderFailed() {
    // Has to be cleared before checkConditions(), which would otherwise leave the buttons
    // disabled.
    mIsOrdering = false;
    mGoldOfOrder = 0;
    checkConditions(core()->profileManager()->getMoney());
    core()->trainManager()->updateAll();
}
