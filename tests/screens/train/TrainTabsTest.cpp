/*
 * Opens the details window and the context menu of the veteran's trains and checks what they
 * offer, ask and refuse as prices, money, coupons, rights or the train itself change. The helpers
 * of the fixture do the common part: they open the window, find elements on the screen and read
 * numbers from their text. Tests mix scripted taps with direct calls on the managers and screens,
 * which sets a change at a moment a tap would miss.
 */
#include "screens/train/TrainDetails.h"

#include "region/trains/TrainNavigation.h"
#include "screens/train/care/TrainOffers.h"
#include "support/TestPaths.h"

#include "drive/ElementQuery.h"
#include "enums/vestrel/ResourceTypes.h"
#include "enums/vestrel/SitterRights.h"
#include "manager/core/Core.h"
#include "manager/core/GameModel.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/train/care/TrainContextMenu.h"
#include "screens/train/tabs/TabTrainSchedule.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXElement.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

/// The veteran's fleet.
class TrainTabsTest : public RunningGameTest {
protected:
    void openDetails(Train& train) {
        train.openDetails();
        play("until mBarCondition\n wait 500");
    }

    // An element that is not on the screen comes back as an empty Ref, which is how the tests
    // check for absence.
    static Ref<FXElement> shown(std::string_view name) { return drive::findShown(name); }

    static int shownNumber(std::string_view name) {
        std::string digits = drive::shownText(*shown(name));
        // Drops currency signs and separators, so "$1,250" reads as 1250. A minus sign goes too,
        // and text without digits gives 0, because std::stoi throws on an empty string.
        std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
        return digits.empty() ? 0 : std::stoi(digits);
    }

    void openUpgradesOfAPlainTrain() {
        const auto trains = core()->trainManager()->getTrains();
        const auto plain = std::ranges::find_if(trains, [](const Ref<Train>& train) {
            return train->trainUpgrade()->upgrades().empty() && !train->isBonusTrain();
        });
        ASSERT_NE(plain, trains.end());
        openDetails(**plain);
        play("tap mBtUpgrades\n until mLbUpgrades\n wait 500");
    }

    /// As the game tells the screens, before the profile has the new amount.
    void tellMoney(int money) {
        shown("TrainDetails")
            .as<TrainDetails>()
            ->updateUI({GameModel::UPDATE_PROFILE_DATA,
                        Value::record({{"resources", Value::record({{ResourceTypes::MONEY, double(money)}})}})});
        play("wait 100");
    }
};

TEST_F(TrainTabsTest, InstantDispatchIsOfferedOnlyOnceTheServerHasToldItsPrice) {
    const auto trains = core()->trainManager()->getTrains();
    // Trains that cannot be dispatched count as a wait of 0: of 40, 90 and a barred 120, the 90
    // wins. If none can be dispatched a barred train may win, which the next assertion catches.
    const auto longestWait = std::ranges::max_element(trains, {}, [](const Ref<Train>& train) {
        return TrainOffers::canBeDispatched(*train) ? train->trainNavigation()->waitTime() : 0;
    });
    ASSERT_TRUE(TrainOffers::canBeDispatched(**longestWait));
    openDetails(**longestWait);
    EXPECT_TRUE(shown("mBtInstantDispatch")->enabled());
    play("tap TrainDetails.mBtClose\n wait 500");

    play("answer-file Train.cancelWaitCosts " + sourceFolder() + "/tests/journeys/answers/schedule-closed.json");
    openDetails(**longestWait);
    play("tap Popup.mBtConfirm\n wait 500");
    // The train has to be still waiting; otherwise the disabled button could come from its
    // departure and not from the missing price.
    EXPECT_TRUE((*longestWait)->isWaiting());
    EXPECT_FALSE(shown("mBtInstantDispatch")->enabled());
}

TEST_F(TrainTabsTest, TheDetailsOfATrainThatGoesWhileTheyLoadCloseThemselves) {
    const Ref<Train> train = core()->trainManager()->getTrains().front();
    train->openDetails();
    // No script runs between the opening and the removal, so the window is still loading. The
    // local Ref keeps the train alive.
    core()->trainManager()->removeTrainById(train->getID());
    play("wait 1500");
    EXPECT_FALSE(shown("TrainDetails"));
    play("tap mBtTrainList\n until mLbTrains");
}

TEST_F(TrainTabsTest, TheDetailsAskNothingAboutATrainWhoseSaleIsOnItsWay) {
    const auto trains = core()->trainManager()->getTrains();
    const auto sold = std::ranges::find_if(trains, [](const Ref<Train>& train) { return !train->isBonusTrain(); });
    ASSERT_NE(sold, trains.end());
    openDetails(**sold);
    play("tap mBtSell");
    // Counted once the window has loaded, so that a rise would come from the tab opened during the
    // sale.
    const int asked = callCount("Train.getRepairCosts");
    // The map's own calls take some of the late replies.
    play("fault delay 4\n tap Popup.mBtConfirm\n tap mBtStatus");
    ASSERT_TRUE((*sold)->isBeingSold());
    EXPECT_EQ(callCount("Train.getRepairCosts"), asked);
    play("wait 2000");
    EXPECT_FALSE(shown("TrainDetails"));
}

} // namespace

TEST_F(TrainTabsTest, TheDiscountOnServiceFadesWhileServiceIsOutOfReach) {
    openDetails(*core()->trainManager()->getTrains().front());
    const Ref<FXElement> button = shown("mBtService");
    const Ref<FXElement> mark = button->require("mDiscount");
    button->setEnable(true);
    // The mark takes over the button's state when a frame runs, so each change needs a frame
    // before the alpha is read.
    driver.runFrame();
    const double live = mark->getProperty(FXElement::PROPERTY_ALPHA).toDouble(1);

    button->setEnable(false);
    driver.runFrame();
    EXPECT_LT(mark->getProperty(FXElement::PROPERTY_ALPHA).toDouble(1), live);

    button->setEnable(true);
    driver.runFrame();
    EXPECT_EQ(mark->getProperty(FXElement::PROPERTY_ALPHA).toDouble(1), live);
}

TEST_F(TrainTabsTest, TheUpgradeTotalsFollowTheMoneyOfTheUpdate) {
    openUpgradesOfAPlainTrain();
    // The two coupons pay for the first two picks, so the third one costs money.
    play("tap mCheckUpgrade\n tap mCheckUpgrade#2\n"
         "tap mCheckUpgrade#3\n expect mBtDonate enabled");
    const int total = shownNumber("mTextTotalSum");
    ASSERT_GT(total, 0);

    // Tries both sides of the limit: at a total of 500, 499 disables the button and brings the
    // hint, and 500 is enough.
    tellMoney(total - 1);
    EXPECT_FALSE(shown("mBtDonate")->enabled());
    EXPECT_TRUE(shown("mHint"));
    tellMoney(total);
    EXPECT_TRUE(shown("mBtDonate")->enabled());
    EXPECT_FALSE(shown("mHint"));
}

TEST_F(TrainTabsTest, AnAdoptedRouteLoadsNoMoreThanTheTrainPulls) {
    Train& train = *core()->trainManager()->getTrains().at(0);
    const std::string trainID = train.getID();
    openDetails(train);
    const int capacity = train.trainUpgrade()->maxNumWaggons();
    play("tap mBtCalculator\n until mBtAcceptSchedule\n wait 1500\n tap mBtAcceptSchedule\n until BuyWaggonSchedule");
    // Waggons that stand free already and more that are bought exceed what the engine pulls.
    ASSERT_LT(shownNumber("BuyWaggonSchedule.mValue"), capacity);
    // The plus button goes dead at the upper end, which stops the loop; the value must then equal
    // the capacity. Having begun below it, the loop adds at least one waggon.
    while (shown("BuyWaggonSchedule.mBtPlus")->enabled())
        play("tap BuyWaggonSchedule.mBtPlus");
    ASSERT_EQ(shownNumber("BuyWaggonSchedule.mValue"), capacity);

    play("tap BuyWaggonSchedule.mBtConfirm\n until mTextCurrent\n wait 3000\n expect Popup hidden");
    const auto loads = core()->trainManager()->getTrain(trainID)->getWaggonsBySchedule();
    // An empty list would let the loop below pass without checking a load.
    ASSERT_FALSE(loads.empty());
    for (const Train::ScheduledLoad& load : loads)
        EXPECT_EQ(load.value, capacity);
}

TEST_F(TrainTabsTest, AnUpgradeBoughtWithACouponLowersTheCoupons) {
    openUpgradesOfAPlainTrain();
    const int coupons = shownNumber("mBtDonate.mCoupon.mIndicatorValue");
    ASSERT_GT(coupons, 0);
    play("tap mCheckUpgrade\n tap mBtDonate\n until mImgCheckBought\n wait 1000");
    EXPECT_EQ(shownNumber("mBtDonate.mCoupon.mIndicatorValue"), coupons - 1);
    // The coupon left pays for the next pick.
    ASSERT_GT(coupons, 1);
    play("tap mCheckUpgrade\n expect mTextTotalSum text ^.0$");
}

TEST_F(TrainTabsTest, ASitterWithoutTheRightPlansNoSchedule) {
    sitForTheOwner();
    ASSERT_FALSE(core()->hasSitterRights(SitterRights::CHANGE_ROADMAPS));

    openDetails(*core()->trainManager()->getTrains().at(0));
    play("tap mBtSchedule\n until mLbSchedule\n wait 500");
    const Ref<TabTrainSchedule> tab = shown("TrainDetails").as<TrainDetails>()->getScheduleTab();
    // Both the button for a train without a schedule and the one for a running schedule are guarded.
    for (const char* name : {"mBtChange", "mBtEdit"}) {
        // Calls the handler directly, so that both buttons are tried on one train whatever its
        // schedule.
        tab->onButtonClick(*tab->require<FXButton>(name));
        EXPECT_THAT(popupText(), testing::HasSubstr("not allowed")) << name;
        EXPECT_FALSE(tab->trainScheduleDialog()) << name;
        // Closes the message, so that the next round reads its own.
        play("tap Popup.mBtConfirm");
    }
}

TEST_F(TrainTabsTest, ASittersTrainMenuOffersNeitherPlanningNorSale) {
    sitForTheOwner();
    const auto trains = core()->trainManager()->getTrains();
    // Parked, museum and bonus trains are passed over, so that a missing entry points to the
    // sitter's rights and not to the kind of train.
    const auto running = std::ranges::find_if(trains, [](const Ref<Train>& train) {
        return !train->isParked() && !train->isInMuseum() && !train->isBonusTrain();
    });
    ASSERT_NE(running, trains.end());
    core()->gameOverlay()->addSubScreen(make<TrainContextMenu>((*running)->getID()), core()->gameOverlay(), false);
    // Rename and boost must be there first: they show that the menu is built before the absence of
    // the others is checked.
    play("until mBtUpgrades\n wait 500\n expect mBtRename shown\n expect mBtBoost shown");
    for (const char* name : {"mBtChangeSchedule", "mBtCopySchedule", "mBtCalculator", "mBtSell"})
        EXPECT_FALSE(shown(name)) << name;
}
