/*
 * Fills the prize list from the managers' current state and leads a click on a row's button to
 * where that voucher is spent. After loading, and again on each redeemed ticket or coin exchange,
 * fill() refreshes the level and coins and builds the rows anew. A row's prize code comes from its
 * icon; the same code decides the held count, whether the button may show and, in useVoucher,
 * which screen opens.
 */
#include "screens/station/lottery/LotteryDetails.h"

#include "enums/vestrel/CorporationTitles.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/lottery/LotteryManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/association/Association.h"
#include "screens/licences/Licences.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/profile/Profile.h"
#include "screens/station/lottery/BelowStatusBar.h"
#include "screens/station/lottery/LotteryPrizeContainer.h"
#include "screens/station/lottery/RedeemCoins.h"
#include "screens/train/TrainDetails.h"
#include "screens/vehicles/Vehicles.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"

#include <cmath>

namespace {

using Kind = LotteryPrizeData;

constexpr int PERCENT = 100;
constexpr std::pair<const char*, int> COIN_MARKERS[] = {
    {"mMarkerCoin01", ResourceTypes::TOKEN_1},
    {"mMarkerCoin02", ResourceTypes::TOKEN_2},
    {"mMarkerCoin03", ResourceTypes::TOKEN_3},
};

/// The vouchers whose count a row shows.
constexpr std::string_view VOUCHERS[] = {
    Kind::COUPON_ITEM,
    Kind::COUPON_BOOST,
    Kind::COUPON_BUILDING_PRICE_REDUCTION,
    Kind::COUPON_CORPORATION_DONATION,
    Kind::COUPON_FREE_BUILDING,
    Kind::COUPON_INVESTMENT,
    Kind::COUPON_LICENCE,
    Kind::COUPON_MECHANIC,
    Kind::COUPON_RAIL,
    Kind::COUPON_SKIN,
    Kind::COUPON_TRAIN,
    Kind::COUPON_WAGGON,
    Kind::UPGRADE_COUPON,
};

// Only the kinds in VOUCHERS are looked up as a resource by their name. For any other prize the
// count is 0, which hides the row's indicator and its button.
int heldVouchers(const std::string& prize) {
    if (std::ranges::find(VOUCHERS, prize) == std::end(VOUCHERS))
        return 0;
    return static_cast<int>(core()->profileManager()->getResource(ResourceTypes::getResourceTypeByName(prize)));
}

// The first train in the manager's sorted order, or null when the player has none, so callers have
// to check.
Ref<Train> firstTrain() {
    const auto trains = core()->trainManager()->getSortedTrains();
    return trains.empty() ? nullptr : trains.front();
}

/// Where a held voucher of that kind is spent, if the game has that place.
bool hasPlaceToUse(const std::string& prize) {
    // These kinds open a train's details, so without a train there is nowhere to go. The kinds
    // accepted in this function have to match the branches of useVoucher: one accepted here
    // without a branch there would show a button that does nothing.
    if (prize == Kind::COUPON_MECHANIC || prize == Kind::COUPON_BOOST || prize == Kind::UPGRADE_COUPON)
        return firstTrain() != nullptr;
    if (prize == Kind::COUPON_SKIN || prize == Kind::COUPON_TRAIN || prize == Kind::COUPON_WAGGON ||
        prize == Kind::COUPON_RAIL || prize == Kind::COUPON_BUILDING_PRICE_REDUCTION ||
        prize == Kind::COUPON_FREE_BUILDING || prize == Kind::COUPON_ITEM || prize == Kind::COUPON_LICENCE)
        return true;
    if (prize == Kind::COUPON_CORPORATION_DONATION) {
        const Ref<CorporationManager> association = core()->corporationManager();
        // The title has to compare below APPLICANT, so a player who has only applied gets no
        // button.
        return association && association->hasCorporation() && association->getTitle() < CorporationTitles::APPLICANT;
    }
    // COUPON_INVESTMENT ends here: it is in VOUCHERS, so its count is shown, but its row gets no
    // button.
    return false;
}

} // namespace

LotteryDetails::LotteryDetails() {
    loadXML(sharedLayout("StationLotteryDetails"));
}

LotteryDetails::~LotteryDetails() = default;

void LotteryDetails::onLoadComplete() {
    Screen::onLoadComplete();
    placeBelowStatusBar(*this);
    registerEventListener(core(), CoreEvents::REDEEM_LOTTO, {this, &LotteryDetails::fill});
    registerEventListener(core(), CoreEvents::REDEEM_COINS, {this, &LotteryDetails::fill});
    fill();
}

void LotteryDetails::fill() {
    showLevel();
    showCoins();
    showPrizes();
}

void LotteryDetails::showLevel() {
    const int level = core()->effectManager()->getBuildingLevel(BuildingTypes::LOTTERY);
    const int next = LotteryManager::getLottoPrestige(level + 1);
    const int prestige = core()->profileManager()->getPrestige();
    require("mTextLevel")->setText(Locale::number(level));
    // The share is counted from zero prestige, not from the current level's threshold, and is
    // rounded down: 450 of 600 gives 75, and 599 of 600 gives 99, so the bar is not full too
    // early. The cast keeps the fraction until floor() drops it. The hint below names the rest,
    // 150 in the first case.
    require("mProgressLevel")->setProgress(std::floor(static_cast<double>(PERCENT) * prestige / next));
    require("mTextHintGrowth")->setText(Locale::translate("IDS_HINT_0140", {Locale::number(next - prestige)}));
}

void LotteryDetails::showCoins() {
    // An exchange takes one coin of each kind. With 2, 1 and 0 held, two markers show and the
    // button stays disabled, however many there are of the first.
    bool allHeld = true;
    for (const auto& [marker, coin] : COIN_MARKERS) {
        const bool held = core()->profileManager()->getResource(coin) > 0;
        require(marker)->setVisible(held);
        allHeld = allHeld && held;
    }
    require("mBtRedeemCoins")->setEnable(allHeld);
}

void LotteryDetails::showPrizes() {
    const Ref<FXListBox> list = require<FXListBox>("mLbPrizes");
    // The list is emptied before its rows are killed, so that it does not go on holding rows that
    // are gone. dispose() keeps the same order.
    list->clearData(false);
    killArray(mRows);
    const int level = core()->effectManager()->getBuildingLevel(BuildingTypes::LOTTERY);
    for (const LotteryPrizeData::Row& row : LotteryPrizeData::fullWinningList()) {
        const std::string prize = LotteryPrizeData::prizeCodeByImage(row.look.icon);
        const auto container = make<LotteryPrizeContainer>(
            getLocalLibrary(), LotteryPrizeContainer::Facts{row, heldVouchers(prize), hasPlaceToUse(prize), level});
        mRows.push_back(container);
        list->addRow(container);
    }
    invalidate();
}

void LotteryDetails::onButtonClick(FXButton& button) {
    if (button.hasName("mBtRedeemCoins")) {
        FXUI::getInstance()->addChild(make<RedeemCoins>());
    } else if (button.hasName("mBtCenter")) {
        // The rows share this button name, so the prize is found through the row that contains the
        // clicked button. A button outside a row is ignored.
        if (const Ref<LotteryPrizeContainer> row = button.ancestor<LotteryPrizeContainer>())
            useVoucher(row->prize());
    }
    Screen::onButtonClick(button);
}

void LotteryDetails::useVoucher(const std::string& prize) {
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    if (prize == Kind::COUPON_MECHANIC || prize == Kind::COUPON_BOOST || prize == Kind::UPGRADE_COUPON) {
        // The train is looked up again at the click, because the one that made the button visible
        // may be gone by then.
        if (const Ref<Train> train = firstTrain()) {
            const int tab =
                prize == Kind::UPGRADE_COUPON ? TrainDetails::STATE_TRAIN_UPGRADES : TrainDetails::STATE_TRAIN_DETAILS;
            hud->addScreen(make<TrainDetails>(tab, train->getID()));
        }
    } else if (prize == Kind::COUPON_SKIN || prize == Kind::COUPON_TRAIN) {
        hud->addScreen(FeatureScreens::vehicles(Vehicles::STATE_TRAINS));
    } else if (prize == Kind::COUPON_WAGGON) {
        hud->addScreen(FeatureScreens::vehicles(Vehicles::STATE_WAGGONS));
    } else if (prize == Kind::COUPON_LICENCE) {
        hud->addScreen(FeatureScreens::licences(Licences::STATE_UPCOMING));
    } else if (prize == Kind::COUPON_CORPORATION_DONATION) {
        hud->addScreen(FeatureScreens::association(Association::STATE_HEADQUARTER));
    } else if (prize == Kind::COUPON_ITEM) {
        hud->addScreen(FeatureScreens::profile(core()->profileManager()->getUserID(), Profile::TAB_AVATAR));
    } else if (prize == Kind::COUPON_RAIL) {
        // Off to the map, to build track.
        hud->hideStationScreen();
        FXUI::getInstance()->closeAllScreens();
    } else if (prize == Kind::COUPON_BUILDING_PRICE_REDUCTION || prize == Kind::COUPON_FREE_BUILDING) {
        // Back to the station, to choose a building.
        FXUI::getInstance()->closeAllScreens();
    }
}

void LotteryDetails::dispose() {
    // The list is searched for and checked for null, so that disposing does not depend on the
    // layout having been loaded.
    if (const Ref<FXListBox> list = searchElementByName("mLbPrizes").as<FXListBox>())
        list->clearData(false);
    killArray(mRows);
    Screen::dispose();
}
