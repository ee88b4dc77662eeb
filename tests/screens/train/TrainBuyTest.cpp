/*
 * Runs the engine showroom on the veteran's game and checks what it asks, what it sends to the
 * server and what the player then owns. A typical test notes the gold, money or fleet, opens the
 * showroom through the game overlay, plays a script of taps and expectations, and compares the
 * managers afterwards. Where gold is spent, a PurchaseRecorder handed to Analytics shows that a
 * sale is reported only after the server has agreed. The EnginePurchase rules are tested alone,
 * without a running game.
 */
#include "screens/train/buy/TrainBuy.h"

#include "base/Log.h"
#include "drive/ElementQuery.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "rules/ItemIds.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/train/care/TrainContextMenu.h"
#include "support/game/PurchaseRecorder.h"
#include "support/game/RunningGameTest.h"

namespace {

/// The veteran, who holds two upgrade coupons. The parameter is "portrait".
class TrainBuyTest : public RunningGameTest, public testing::WithParamInterface<bool> {
protected:
    TrainBuyTest() : RunningGameTest(drive::Start::VETERAN, GetParam()) {}

    void shot(const std::string& name) { saveShot((GetParam() ? "portrait/" : "landscape/") + ("engine-" + name)); }

    // Settles on era 1, so the prices in a script belong to known engines. Tests that call
    // addTrainBuyScreen themselves begin at the engine the showroom opens with.
    void openShowroom() {
        core()->gameOverlay()->addTrainBuyScreen();
        play("tap mBtEra1\n wait 500");
    }
};

} // namespace

TEST(EnginePurchaseTest, ARoomBelowNothingLimitsTheOrder) {
    EnginePurchase order{.slots = 2, .isResearched = true, .freeSlots = 3, .depotRoom = 20};
    EXPECT_EQ(order.amountLimit(), 2);
    EXPECT_EQ(order.obstacle(), EnginePurchase::Obstacle::NONE);
    // The limit does not promise that an order goes through: it allows two engines here, and with
    // two the free slots already stand in the way.
    order.amount = 2;
    EXPECT_EQ(order.obstacle(), EnginePurchase::Obstacle::NO_FREE_SLOT);
    // Negative room still leaves a limit of 1, not 0 or less. The amount is still 2, so the slots
    // are short as well, yet the full engine house is the obstacle reported.
    order.depotRoom = -1;
    EXPECT_EQ(order.amountLimit(), 1);
    EXPECT_EQ(order.obstacle(), EnginePurchase::Obstacle::ENGINE_HOUSE_FULL);
}

TEST_P(TrainBuyTest, ShowsASalesDiscountOnlyWhileTheSaleLowersThePrice) {
    // With StartTime 600 the sale is announced but has not begun, so the button keeps the full
    // price and hides the mark.
    pollEvents(R"([{"Type": 9, "StartTime": 600, "Duration": 3600, "ActivationDelay": 900}])");
    openShowroom();
    play("expect mBtBuy text 77,000\n expect mBtBuy.mDiscount hidden");
    play("back\n wait 600");
    // A negative StartTime puts the beginning in the past, so the sale now runs. Twenty percent
    // off 77,000 leaves 61,600, which the button shows as 62,000.
    pollEvents(R"([{"Type": 9, "StartTime": -60, "Duration": 3600}])");
    openShowroom();
    play("expect mBtBuy text 62,000\n expect mBtBuy.mDiscount text 20%");
}

TEST_P(TrainBuyTest, OnlyAListOfEnginesIsAPurchase) {
    openShowroom();
    play("tap mBtPrevious\n tap mCheckUpgrade\n expect mBtBuy text 110,000\n lint");
    shot("upgrades");
    play("tap mBtBuy\n until Popup\n back\n expect mBtBuy enabled");
    // A bare true is a successful reply without any engines in it. The screen has to treat it as a
    // failed purchase and let the player order again.
    play("answer Train.buy true\n tap mBtBuy\n tap Popup.mBtConfirm\n wait 1500\n expect mText text not go through");
    play("tap Popup.mBtConfirm\n expect mBtBuy enabled");
}

TEST_P(TrainBuyTest, SellsBothBonusEnginesForLess) {
    const int gold = core()->profileManager()->getMTX();
    openShowroom();
    play("tap mBtNext\n tap mBtBuyMTX\n until mBtBuyAll\n wait 500\n lint");
    shot("bonus");
    // It goes back to the showroom by the arrow before its title, where every screen has it.
    const Rect back = drive::findShown("mNavigationBar.mBtScreenBack")->getAbsoluteBounds();
    EXPECT_LE(back.right(), drive::findShown("mNavigationBar.mLabel")->getAbsoluteBounds().x);
    play("tap mBtBuyAll\n tap MTXDialog.mBtMTX\n wait 3000\n expect TrainBuy hidden");
    EXPECT_EQ(core()->profileManager()->getMTX(), gold - 4500);
}

TEST_P(TrainBuyTest, AnUpgradeIsInstalledWithACouponAndLasts) {
    const auto lacksUpgrade = [](const Ref<Train>& train) { return train->trainUpgrade()->upgrades().empty(); };
    const auto trains = core()->trainManager()->getTrains();
    const auto plain = std::ranges::find_if(trains, lacksUpgrade);
    ASSERT_NE(plain, trains.end());
    // Kept as text, so that the same train can be looked up in the fleet after the relaunch.
    const std::string id = (*plain)->getID();
    core()->gameOverlay()->addSubScreen(make<TrainContextMenu>(id), core()->gameOverlay(), false);
    play("until mBtService\n wait 500\n lint");
    shot("menu");
    // The pattern takes one character of currency sign and then a lone zero: a coupon covers the
    // pick, so nothing is left to pay.
    play("tap TrainContextMenu.mBtUpgrades\n tap mCheckUpgrade\n expect mTextTotalSum text ^.0$\n lint");
    shot("coupon");
    play("tap mBtDonate\n until mImgCheckBought\n expect mBtDonate disabled\n relaunch\n wait 2000");
    EXPECT_EQ(core()->trainManager()->getTrain(id)->trainUpgrade()->upgrades().size(), 1U);
    EXPECT_EQ(core()->profileManager()->getUpgradeCoupon(), 1);
}

TEST_P(TrainBuyTest, SellsTheNextEngineAheadOfResearchForGold) {
    const int gold = core()->profileManager()->getMTX();
    const int trains = core()->trainManager()->trainsLength();
    core()->gameOverlay()->addTrainBuyScreen();
    play("until mBtBuy\n wait 500\n tap mBtPrevious\n expect mBtBuy hidden\n expect mBtBuyMTX.mValue text ^50$");
    play("tap mStepperAmount.mBtPlus\n expect mBtBuyMTX.mValue text ^100$\n lint");
    shot("ahead");
    const auto recorder = make<PurchaseRecorder>();
    Analytics::initialize(recorder, {});
    play("answer Train.buy true\n tap mBtBuyMTX\n tap MTXDialog.mBtMTX\n wait 1500\n expect mText text not go through");
    EXPECT_TRUE(recorder->purchases.empty()) << "the server sold nothing";
    play("tap Popup.mBtConfirm\n wait 1000");
    // The stepper is not touched again, so the 2 in the call shows that the amount outlived the
    // failed order. At 50 gold each that makes 100, reported as one purchase and not two.
    play("tap mBtBuyMTX\n tap MTXDialog.mBtMTX\n expect-call Train.buy [2, 150400, [], \"*\", true]");
    play("wait 3000\n expect TrainBuy hidden");
    EXPECT_EQ(core()->profileManager()->getMTX(), gold - 100);
    EXPECT_EQ(core()->trainManager()->trainsLength(), trains + 2);
    EXPECT_EQ(recorder->purchases, std::vector<std::string>{"GOLD_TRAIN_BUY_NEXT 100"});
}

// The order refused for gold must not leave its price behind. Otherwise the next engine, bought
// for money, would be recorded as a gold purchase once its Train.buy succeeds.
TEST_P(TrainBuyTest, AnEngineRefusedAheadOfResearchLeavesNoGoldToTheNextOrder) {
    core()->gameOverlay()->addTrainBuyScreen();
    const auto recorder = make<PurchaseRecorder>();
    Analytics::initialize(recorder, {});
    play("until mBtBuy\n wait 500\n tap mBtPrevious\n answer Train.buy {\"number\":2}\n tap mBtBuyMTX\n tap "
         "MTXDialog.mBtMTX\n until Popup\n"
         " expect Popup text not researched\n tap Popup.mBtConfirm\n until Popup hidden");
    play(
        "tap mBtNext\n tap mBtBuy\n tap Popup.mBtConfirm\n expect-call Train.buy\n wait 3000\n expect TrainBuy hidden");
    EXPECT_TRUE(recorder->purchases.empty()) << "the engine was paid in money";
}

TEST_P(TrainBuyTest, UnlocksASkinAndThenSellsTheEngineInIt) {
    const int gold = core()->profileManager()->getMTX();
    core()->gameOverlay()->addTrainBuyScreen();
    // One button sells two things in turn: with the locked skin chosen it asks 70 for the skin,
    // and once that is unlocked it asks 50 for the engine.
    play("until mBtBuy\n wait 500\n tap mBtPrevious\n tap tContainerSkin01\n expect mBtBuyMTX.mValue text ^70$\n lint");
    shot("skin");
    const auto recorder = make<PurchaseRecorder>();
    Analytics::initialize(recorder, {});
    play("fault exception\n tap mBtBuyMTX\n tap MTXDialog.mBtMTX\n expect-call Skin.buySkin\n wait 1500");
    Log::takeErrors();
    EXPECT_TRUE(recorder->purchases.empty()) << "the server sold nothing";
    play("try tap Popup.mBtConfirm\n wait 1000");
    play("tap mBtBuyMTX\n tap MTXDialog.mBtMTX\n expect-call Skin.buySkin [\"150401\"]\n wait 1500");
    play("expect tContainerSkin01.mIcoLocked hidden\n expect mBtBuyMTX.mValue text ^50$");
    EXPECT_EQ(core()->profileManager()->getMTX(), gold - 70);
    EXPECT_EQ(recorder->purchases, std::vector<std::string>{"GOLD_TRAIN_SKIN 70"});
}

TEST_P(TrainBuyTest, TheResearchHintOpensTheTreeAtTheEnginesEra) {
    core()->gameOverlay()->addTrainBuyScreen();
    play("until mBtBuy\n wait 500\n tap mBtEra6\n expect mBtBuyMTX disabled\n expect mHint text Research this engine");
    play("tap mHint\n until Techtree\n expect TrainBuy hidden\n expect mBtEra06 state selected");
}

TEST_P(TrainBuyTest, AnEngineSaleLowersWhatTheShowroomAsksAndTheBankTakes) {
    // The veteran's world holds its next engine sale within a day.
    play("skip 82000\n relaunch\n wait 3000");
    const int money = core()->profileManager()->getMoney();
    core()->gameOverlay()->addTrainBuyScreen();
    play("until mBtBuy\n wait 500\n tap mBtPrevious\n tap mBtPrevious\n expect mTextPrice text ^\\$4,320,000$");
    play("tap mBtBuy\n tap Popup.mBtConfirm\n wait 3000\n expect TrainBuy hidden");
    EXPECT_EQ(core()->profileManager()->getMoney(), money - 4'320'000);
}

TEST_P(TrainBuyTest, AFullEngineHouseSendsThePlayerToItsUpgrade) {
    core()->gameOverlay()->addTrainBuyScreen();
    // The stepper stops at the free slots, and the order takes them all.
    const std::string toAlpinist = "until mBtBuy\n wait 500\n tap mBtPrevious\n tap mBtPrevious\n";
    play(toAlpinist + "tap mStepperAmount.mBtPlus\n tap mStepperAmount.mBtPlus\n tap mStepperAmount.mBtPlus");
    play("tap mBtBuy\n tap Popup.mBtConfirm\n wait 3000\n expect TrainBuy hidden");
    core()->gameOverlay()->addTrainBuyScreen();
    // The purchase closed the first showroom, so the new one has to be led to the same engine
    // again.
    play(toAlpinist + "expect mBtBuy disabled\n expect mHint text engine slots are taken");
    play("tap mHint\n until BuildingUpgradeScreen\n expect TrainBuy hidden\n expect BuildingUpgradeScreen text Engine "
         "slots");
}

TEST_P(TrainBuyTest, ASwipeBrowsesOnlyWhenItIsLongEnough) {
    core()->gameOverlay()->addTrainBuyScreen();
    play("until mBtBuy\n wait 500\n expect mTextName text Metropolitan");
    // A drag of 20 leaves the engine in place, 400 to the right moves to a neighbour, and 400 to
    // the left leads back.
    play("drag-on mImgTrainCur -20 0 300\n wait 500\n expect mTextName text Metropolitan");
    play("drag-on mImgTrainCur 400 0 300\n wait 500\n expect mTextName text Megavolt");
    play("drag-on mImgTrainCur -400 0 300\n wait 500\n expect mTextName text Metropolitan");
}

// Bool() yields false and true, so each TEST_P above runs once in landscape and once in portrait,
// with its shots in separate folders.
INSTANTIATE_TEST_SUITE_P(BothOrientations, TrainBuyTest, testing::Bool());

using BonusEngineTest = RunningGameTest;

TEST_F(BonusEngineTest, NoBonusEngineTakesRoomOfTheStationsPassengerLimit) {
    const Ref<TrainManager> fleet = core()->trainManager();
    const int before = fleet->passengerEnginesOnLimit();
    const int era = core()->gameManager()->getEra();
    fleet->buyBonusTrain({ItemIds::getBonusTrainID(era, false)});
    play("wait 3000");
    // Without the engine in the fleet an unchanged count would prove nothing, so its arrival is
    // asserted first.
    ASSERT_TRUE(fleet->hasBonusTrain(era, false));
    EXPECT_EQ(fleet->passengerEnginesOnLimit(), before);
    fleet->buyBonusTrain({ItemIds::getBonusTrainID(era, true)});
    play("wait 3000");
    ASSERT_TRUE(fleet->hasBonusTrain(era, true));
    EXPECT_EQ(fleet->passengerEnginesOnLimit(), before);
}
