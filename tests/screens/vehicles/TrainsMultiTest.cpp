/*
 * Plays through the overlays that act on several trains at once: servicing, sale, museum, route
 * adoption and parking. Scripts tap through the real screens, answers set beforehand make chosen
 * server calls fail, and the tests then look at ticks, buttons, popups and the number of calls
 * sent. Money reaches an overlay as an update model, either directly or through the fleet screen.
 * An answer must be set before the tap that sends its request, and the waits in the scripts give
 * requests and double taps time to pass.
 */
#include "screens/vehicles/multi/AbstractTrainsMulti.h"

#include "drive/ElementQuery.h"
#include "enums/vestrel/EffectTypes.h"
#include "enums/vestrel/ResourceTypes.h"
#include "enums/vestrel/SitterRights.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/base/Preloader.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/vehicles/TrainListContainer.h"
#include "screens/vehicles/Vehicles.h"
#include "screens/vehicles/multi/TrainsMultiSell.h"
#include "shell/RouteTargets.h"
#include "support/TestPaths.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXCheckBox.h"
#include "system/UI/fxUI/FXUI.h"

#include <gmock/gmock.h>

namespace {

/// The veteran's fleet, on the trains tab.
class TrainsMultiTest : public RunningGameTest {
protected:
    // The script runs in the constructor, so the base class must have the game running once its
    // own constructor is done. Each test therefore starts with the train list open.
    TrainsMultiTest() { play("tap mBtTrainList\n until mLbTrains"); }

    // The result is empty when no overlay of that name is shown, and the tests use this to see
    // that an overlay has closed.
    Ref<AbstractTrainsMulti> overlay(std::string_view name) const {
        return drive::findShown(name).as<AbstractTrainsMulti>();
    }

    /// The ticked check boxes of the trains.
    static int ticked(const FXElement& parent) {
        // Walks the whole tree below parent, depth first. The cast gives an empty reference for
        // other elements, and the name keeps check boxes with another purpose out of the count.
        int count = 0;
        for (const Ref<FXElement>& child : parent.getChildren()) {
            const auto box = child.as<FXCheckBox>();
            count += (box && box->hasName("mChkTrain") && box->isPressed()) + ticked(*child);
        }
        return count;
    }

    /// As the game tells the screens, before the profile has the new amount.
    static GameModel moneyUpdate(std::int64_t money) {
        return {GameModel::UPDATE_PROFILE_DATA,
                Value::record({{"resources", Value::record({{ResourceTypes::MONEY, double(money)}})}})};
    }

    /// Parks the first two trains; `answers` wait for the first one's route.
    void parkTwo(const std::string& answers) {
        // The answers are placed after the choice but before the tap on the popup's confirm
        // button, so they are ready when the first route is sent. A caller's answers must end in a
        // line break, because the next command is joined on directly.
        play("tap mBtPark\n until TrainsMultiPark\n wait 1000\n tap mLbTrains.mChkTrain\n tap mLbTrains.mChkTrain#2\n"
             "tap mBtConfirm\n until Popup\n" +
             answers + "tap Popup.mBtConfirm\n wait 8000");
    }

    /// The first train gets the calculator's best route, and its copy is offered to the next two.
    void chooseTwoForTheBestRoute() {
        // One train is ticked by its check box and the next by its row. The taps fall on different
        // trains, so they do not count as a double tap. The closing wait of 500 ms lets the double
        // tap time run out before a test goes on.
        play("tap mTextTrainName\n until mBarCondition\n tap mBtCalculator\n until mBtAcceptSchedule\n wait 1500\n"
             "tap mBtAcceptSchedule\n tap BuyWaggonSchedule.mBtConfirm\n until mTextCurrent\n wait 6000\n"
             "tap mBtSchedule\n until mGroupActive\n tap mBtAdopt\n until TrainsMultiAdopt\n wait 1000\n"
             "tap mLbTrains.mChkTrain\n tap mTextTrainName#2\n wait 500");
    }
};

// Two taps on a train in quick succession extend the first tap's result to all trains with the
// same engine. The three rounds cover ticking, unticking and the edge of the time window.
TEST_F(TrainsMultiTest, ASecondTapWithin400msChoosesTheWholeEngineType) {
    play("tap mBtMechanic\n until TrainsMultiMechanic\n wait 1000");
    const Ref<AbstractTrainsMulti> mechanics = overlay("TrainsMultiMechanic");
    ASSERT_TRUE(mechanics);
    const auto first = drive::findShown("mLbTrains.tUIContainerTrainModified")->parent().as<TrainListContainer>();
    ASSERT_TRUE(first);
    const int engine = first->getTrain()->getMainType();
    const auto trains = core()->trainManager()->getTrains();
    // Trains in the museum are left out, since this list offers those in service.
    const int sameEngine = int(std::ranges::count_if(
        trains, [engine](const Ref<Train>& train) { return train->getMainType() == engine && !train->isInMuseum(); }));
    // With a single train of this engine, choosing one and choosing all would look the same.
    ASSERT_GT(sameEngine, 1);

    play("tap mLbTrains.mChkTrain\n tap mTextTrainName");
    EXPECT_EQ(ticked(*mechanics), sameEngine) << "the second tap, on the row, keeps the first tap's tick";
    // The pause of 500 ms starts a fresh pair of taps. All trains of the engine are ticked, so the
    // first tap unticks one and the second carries that over to the rest.
    play("wait 500\n tap mLbTrains.mChkTrain\n tap mLbTrains.mChkTrain");
    EXPECT_EQ(ticked(*mechanics), 0);
    // Exactly 400 ms is already too late. The first tap ticks one train and the second unticks it,
    // which gives 0; as a double tap the pair would leave all of the engine's trains ticked.
    play("wait 500\n tap mLbTrains.mChkTrain\n wait 400\n tap mLbTrains.mChkTrain");
    EXPECT_EQ(ticked(*mechanics), 0) << "400 ms apart, one train is ticked and unticked";
}

TEST_F(TrainsMultiTest, AnEmptyListOffersNothingToChoose) {
    const auto trains = core()->trainManager()->getTrains();
    // The sale below is opened for the museum, so it has an empty list only if no train is there.
    ASSERT_TRUE(std::ranges::none_of(trains, &Train::isInMuseum));
    const auto sale = make<TrainsMultiSell>(nullptr, true);
    // The overlay is made without a fleet screen and hung straight into the UI, so the test also
    // has to dispose of it.
    FXUI::getInstance()->addChild(sale);
    play("wait 1000");
    for (const char* button : {"mBtSelectAll", "mBtDeselectAll", "mBtFilter", "mBtAuto", "mBtConfirm"})
        EXPECT_FALSE(sale->require(button)->enabled()) << button;
    sale->dispose();
}

TEST_F(TrainsMultiTest, TheSaleFollowsTheMoneyOfTheUpdateUpToTheBank) {
    play("tap mBtSell\n until TrainsMultiSell\n wait 1000\n tap mBtSelectAll");
    const Ref<AbstractTrainsMulti> sale = overlay("TrainsMultiSell");
    ASSERT_TRUE(sale);
    EXPECT_TRUE(sale->require("mBtConfirm")->enabled());

    const int cap = core()->effectManager()->getEffect(EffectTypes::MAX_MONEY);
    // This leaves room for 1000 below the cap, less than the ticked trains bring in. The profile
    // itself is unchanged, so the button can react only to the amount in the update.
    sale->updateUI(moneyUpdate(cap - 1000));
    EXPECT_FALSE(sale->require("mBtConfirm")->enabled());
    EXPECT_TRUE(sale->require("mHint")->visible());
    // A tap on the disabled button must not reach the server.
    play("tap mBtConfirm\n wait 500");
    EXPECT_EQ(callCount("Train.sellTrains"), 0);

    // With no money in the bank the same ticks fit again, so the block is lifted without a new
    // choice.
    sale->updateUI(moneyUpdate(0));
    EXPECT_TRUE(sale->require("mBtConfirm")->enabled());
    EXPECT_FALSE(sale->require("mHint")->visible());
}

TEST_F(TrainsMultiTest, BothTrainPagesPassNewMoneyToTheirOpenAction) {
    // Two trains go to the museum first, so that the museum page has something to sell in the
    // second round of the loop.
    play("tap mToolBar.mBtMuseum\n until TrainsMultiMuseum\n wait 500\n tap mLbTrains.mChkTrain\n"
         "tap mLbTrains.mChkTrain#2\n tap mBtConfirm\n wait 3000");
    const int cap = core()->effectManager()->getEffect(EffectTypes::MAX_MONEY);
    const std::string sellAll =
        "\n wait 1000\n tap mToolBar.mBtSell\n until TrainsMultiSell\n wait 1000\n tap mBtSelectAll";
    for (const std::string page : {"mBtTrains", "mBtMuseum"}) {
        play("tap mGroupTabs." + page + sellAll);
        const Ref<AbstractTrainsMulti> sale = overlay("TrainsMultiSell");
        ASSERT_TRUE(sale) << page;
        ASSERT_TRUE(sale->require("mBtConfirm")->enabled()) << page;
        const Ref<Vehicles> fleet = core()->gameOverlay()->activeScreen().as<Vehicles>();
        ASSERT_TRUE(fleet);

        // The update goes to the fleet screen and not to the overlay. The button changes only if
        // the current page hands the update on to the action it has open.
        fleet->updateUI(moneyUpdate(cap - 1000));
        EXPECT_FALSE(sale->require("mBtConfirm")->enabled()) << page;
        fleet->updateUI(moneyUpdate(0));
        EXPECT_TRUE(sale->require("mBtConfirm")->enabled()) << page;
        // The overlay has to go before the next round, which taps the tabs and looks up a sale by
        // the same name.
        sale->dispose();
    }
}

TEST_F(TrainsMultiTest, TheAdoptionFollowsTheMoneyOfTheUpdate) {
    chooseTwoForTheBestRoute();
    const Ref<AbstractTrainsMulti> adoption = overlay("TrainsMultiAdopt");
    ASSERT_TRUE(adoption);
    ASSERT_TRUE(adoption->require("mBtConfirm")->enabled());

    // An amount of 10 does not pay for the waggons that the two adopters need, so the button is
    // off and the hint names the reason.
    adoption->updateUI(moneyUpdate(10));
    EXPECT_FALSE(adoption->require("mBtConfirm")->enabled());
    EXPECT_EQ(adoption->require("mHint.mLabel")->text(), RootObject::translate("IDS_ERROR_CODE_28"));
    adoption->updateUI(moneyUpdate(100'000'000));
    EXPECT_TRUE(adoption->require("mBtConfirm")->enabled());
}

// The run has two stages, first the waggons and then the schedules. Here the second stage fails,
// and the next attempt must go on with the waggons that were already bought.
TEST_F(TrainsMultiTest, ConfirmingAgainAfterAFailedRequestBuysNoWaggonsTwice) {
    chooseTwoForTheBestRoute();
    // Setting up the first train's route may have bought waggons too, so the checks count from
    // here.
    const int bought = callCount("Waggon.buyWaggons");
    play("answer-file Train.setSchedule " + sourceFolder() + "/tests/journeys/answers/schedule-closed.json" +
         "\n tap mBtConfirm\n wait 6000");
    ASSERT_TRUE(overlay("TrainsMultiAdopt"));
    EXPECT_EQ(callCount("Waggon.buyWaggons"), bought + 1);

    // The first tap closes the failure notice, and the second confirms the choice that is still
    // there. This time the schedules go through and the overlay closes.
    play("tap Popup.mBtConfirm\n wait 500\n tap mBtConfirm\n wait 8000");
    EXPECT_FALSE(overlay("TrainsMultiAdopt"));
    EXPECT_EQ(callCount("Waggon.buyWaggons"), bought + 1);
}

// Here the first stage fails. No schedule may follow, because the trains lack the waggons for it,
// and the overlay must be ready for another attempt.
TEST_F(TrainsMultiTest, AFailedWaggonPurchaseEndsTheRunAndLetsThePlayerConfirmAgain) {
    chooseTwoForTheBestRoute();
    const int bought = callCount("Waggon.buyWaggons");
    play("answer-file Waggon.buyWaggons " + sourceFolder() + "/tests/journeys/answers/schedule-closed.json" +
         "\n tap mBtConfirm\n wait 3000");
    const Ref<AbstractTrainsMulti> adoption = overlay("TrainsMultiAdopt");
    ASSERT_TRUE(adoption);
    EXPECT_EQ(callCount("Waggon.buyWaggons"), bought + 1);
    EXPECT_EQ(callCount("Train.setSchedule"), 1) << "only the source's own schedule";
    // The busy indicator is shown by being attached to a parent, so no parent means that it is
    // down.
    EXPECT_FALSE(core()->gameOverlay()->preloader()->parent());
    EXPECT_EQ(ticked(*adoption), 2);

    play("tap Popup.mBtConfirm\n wait 500\n tap mBtConfirm\n wait 8000");
    EXPECT_FALSE(overlay("TrainsMultiAdopt"));
    // Two more than before: the failed purchase and the repeated one, since the first brought no
    // waggons.
    EXPECT_EQ(callCount("Waggon.buyWaggons"), bought + 2);
}

TEST_F(TrainsMultiTest, AFailedGoldPurchaseTakesTheBusyIndicatorDownAndKeepsTheChoice) {
    // The failing answer is set before the gold button of the dialog is tapped, which is the step
    // that sends the purchase.
    play("tap mBtMechanic\n until TrainsMultiMechanic\n wait 1000\n answer-file Train.buyMechanics " + sourceFolder() +
         "/tests/journeys/answers/schedule-closed.json\n tap mLbTrains.mChkTrain\n tap mBtConfirm\n until MTXDialog\n"
         " tap MTXDialog.mBtMTX\n wait 3000");
    EXPECT_EQ(callCount("Train.buyMechanics"), 1);
    const Ref<AbstractTrainsMulti> mechanics = overlay("TrainsMultiMechanic");
    ASSERT_TRUE(mechanics);
    EXPECT_EQ(ticked(*mechanics), 1);
    EXPECT_FALSE(core()->gameOverlay()->preloader()->parent());
}

TEST_F(TrainsMultiTest, ASitterWithoutTheRightsNeitherSellsNorParks) {
    // The owner lets this sitter do nothing that the gates guard.
    sitForTheOwner();
    ASSERT_FALSE(core()->hasSitterRights(SitterRights::SELL_TRAINS_WAGGONS));
    ASSERT_FALSE(core()->hasSitterRights(SitterRights::CHANGE_ROADMAPS));

    // The constructor opened the list before the change to the owner's account, so it has to be
    // opened again here.
    play("tap mBtTrainList\n until mLbTrains\n wait 500");
    // The owner has just bought the Plus account, which brings the bar of actions.
    routeTo::vehicles({CoreEvents::EVENT_ACCOUNT_BOUGHT, Value::record({{"hasPlusAccount", true}})});
    play("wait 500");
    saveShot("landscape/fleet-sitter");
    // Both buttons can be tapped, and the refusal comes as a popup. Each popup is closed so that
    // it does not cover the next button.
    for (const char* button : {"mBtSell", "mBtPark"}) {
        tap(button);
        EXPECT_THAT(popupText(), testing::StartsWith(RootObject::translate("IDS_MESSAGE_TEXT_NO_RIGHTS_FOR_SITTER")))
            << button;
        tap("Popup.mBtConfirm");
    }
    EXPECT_FALSE(overlay("TrainsMultiSell"));
    EXPECT_FALSE(overlay("TrainsMultiPark"));
}

TEST_F(TrainsMultiTest, ATrainWhoseRouteIsRefusedHoldsUpNoneOfTheOthers) {
    parkTwo("answer-file Train.setSchedule " + sourceFolder() + "/tests/journeys/answers/schedule-closed.json\n");
    // One refused call for the first train and one for the second: a refusal is not tried again
    // and does not stop the run.
    EXPECT_EQ(callCount("Train.setSchedule"), 2);
    EXPECT_FALSE(core()->gameOverlay()->preloader()->parent());
    EXPECT_FALSE(overlay("TrainsMultiPark"));
    // The server's refusal is the notice.
    EXPECT_THAT(popupText(), testing::Not(testing::HasSubstr("could not be sent")));
    EXPECT_FALSE(popupText().empty());
}

TEST_F(TrainsMultiTest, ATrainThatTheServerNeverTakesIsGivenUpAndCounted) {
    std::string answers;
    // Ten such answers use up all attempts for the first train, so the second one meets a normal
    // answer.
    for (int attempt = 0; attempt < 10; ++attempt)
        answers += "answer Train.setSchedule 2\n";
    // The 8 seconds in parkTwo and the 8 that follow make 16, enough for the pauses of a second
    // between ten attempts.
    parkTwo(answers);
    // A call like the one just answered waits a second.
    play("wait 8000");
    // Ten attempts for the first train and one for the second. The popup then counts one train as
    // not sent.
    EXPECT_EQ(callCount("Train.setSchedule"), 11);
    EXPECT_FALSE(core()->gameOverlay()->preloader()->parent());
    EXPECT_FALSE(overlay("TrainsMultiPark"));
    EXPECT_THAT(popupText(), testing::HasSubstr("could not be sent: 1"));
}

} // namespace
