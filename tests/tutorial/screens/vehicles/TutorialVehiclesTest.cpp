/*
 * Drives a running game's tutorial through its steps and checks what the train, waggon and track
 * screens show, charge and unlock. A fixture first plays a guest's way to the step INPUT_UNLOCKED;
 * a test then skips to the step it needs, puts a screen on the overlay and reads rows, texts and
 * the account. Purchases are pressed through the screens' handlers and judged by money, stock and
 * step. The account takes changes, not totals, so a test that needs a set sum adds that sum less
 * what is there.
 */
#include "tutorial/screens/vehicles/TutorialVehicles.h"
#include "base/Palette.h"
#include "enums/vestrel/ResourceIDs.h"
#include "region/tracks/Rail.h"
#include "region/trains/TrainProperties.h"
#include "support/game/RunningGameTest.h"
#include "support/game/TutorialSteps.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrackList.h"
#include "tutorial/manager/TutorialTrackManager.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/mapObjects/TutorialTrainProperties.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/screens/vehicles/TutorialBuyTrack.h"
#include "tutorial/screens/vehicles/TutorialBuyWaggon.h"
#include "tutorial/screens/vehicles/TutorialTrainListContainer.h"
#include "tutorial/screens/vehicles/TutorialVehiclesTabWaggons.h"
#include "tutorial/steps/TutorialStep.h"
#include "tutorial/steps/TutorialStepIds.h"

#include <gtest/gtest.h>

namespace {

/// The step whose buy button fills the depot.

/// A guest in the tutorial's first chapter.
class TutorialVehiclesRun : public RunningGameTest {
protected:
    // The script passes the opening screens in the order the game shows them and ends at
    // INPUT_UNLOCKED, so a test starts from that step with a fresh guest.
    explicit TutorialVehiclesRun(bool portrait = false) : RunningGameTest(drive::Start::FRESH, portrait) {
        play(
            "tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\nuntil-step WELCOME\n"
            "tap mBtTutorialBubble\nuntil-step INPUT_UNLOCKED\n");
    }

    static Ref<TutorialCore> tutorial() { return TutorialCore::getInstance(); }
    static Ref<TutorialCtrl> machine() { return tutorial()->tutorialCtrl(); }
    static Ref<TutorialAccount> account() { return tutorial()->tutorialAccount(); }
    static int step() { return machine()->currentStepNumber(); }
    /// The step before `id` is left as in play, so that the HUD shows `id` with its screen type.
    static void skipTo(int id) {
        // Steps only go forward: with the tutorial already at or past `id` neither part runs and
        // nothing is undone. For id 20 from step 5 the loop ends at 19, and the plain call makes
        // the last move to 20.
        while (step() < id - 1)
            machine()->nextStep(true);
        if (step() < id)
            machine()->nextStep();
    }
    // Gives an empty reference for an element that is not on show, which the tests use to prove
    // that a screen has closed; `list` goes through `require` instead, for lists that must be
    // there.
    template <class T> static Ref<T> shown(std::string_view name) {
        return FXUI::getInstance()->searchElementByName(name).as<T>();
    }
    void openVehicles(int state = TutorialVehicles::STATE_TRAINS) {
        tutorial()->gameOverlay()->addScreen(make<TutorialVehicles>(state));
        play("until TutorialVehicles\nwait 100\n");
    }
    static Ref<FXListBox> list(const char* name) { return FXUI::getInstance()->require<FXListBox>(name); }
    // Calls the screen's handler directly instead of tapping, so the press of a disabled button
    // reaches it too. That lets a test prove that the handler itself refuses a second or an
    // unaffordable purchase.
    static void click(const Ref<FXScreen>& screen, const Ref<FXElement>& button) {
        screen->onButtonClick(*button.as<FXButton>());
    }
    static Ref<TutorialTrain> train(const std::string& id) { return account()->trains().at(id); }
    static Ref<TutorialTrackList> trackForSale() {
        // The first buyable connection will do. Null means that none is for sale, so callers
        // assert the result before they use it.
        for (const auto& [key, track] : tutorial()->regionTutorial()->trackManager()->connections())
            if (track->getState() == TrackStates::STATE_BUYABLE)
                return track;
        return nullptr;
    }
};

class TutorialVehiclesRunInPortrait : public TutorialVehiclesRun {
protected:
    TutorialVehiclesRunInPortrait() : TutorialVehiclesRun(true) {}
};

TEST_F(TutorialVehiclesRun, TheListHasAFreeSlotForEachSlotWithoutATrainAndTheBuyButtonFollowsThem) {
    openVehicles();
    ASSERT_EQ(list("mLbTrains")->getNumRows(), 1);
    EXPECT_TRUE(list("mLbTrains")->getRows()[0]->hasName("tUIContainerFreeSlotModified"));
    play("expect BtBuyEngine enabled\nexpect mBtMuseum disabled\n");
    EXPECT_FALSE(FXUI::getInstance()->searchElementByName("mBtServiceAllTrains"));

    // The one slot now holds a train: there is still a single row, but of the train's kind, and
    // with no slot left the buy button goes off.
    account()->updateProfile(Value::record({{"train", "1"}}));
    tutorial()->gameOverlay()->killActiveScreen();
    openVehicles();
    ASSERT_EQ(list("mLbTrains")->getNumRows(), 1);
    EXPECT_TRUE(list("mLbTrains")->getRows()[0].as<TutorialTrainListContainer>());
    play("expect BtBuyEngine disabled\n");
}

TEST_F(TutorialVehiclesRun, ARowShowsTheSleepingSignWithoutAScheduleAndTheGoodsOfItsStopsWithOne) {
    account()->updateProfile(Value::record({{"train", "1"}}));
    const Ref<TutorialTrain> first = train("1");
    openVehicles();
    const Ref<FXElement> row = list("mLbTrains")->getRows()[0];
    // No schedule has been set yet, so the first load circle serves as the alert sign and its
    // amount stays hidden.
    EXPECT_TRUE(row->require("mImgLoad01")->visible());
    EXPECT_EQ(row->require("mImgLoad01.ImgSpriteUICircle-72")->image(), TrainRowView::ALERT_CIRCLE);
    EXPECT_FALSE(row->require("mImgLoad01.ImgDisplayAmount")->visible());

    // A good of 0 leaves the stop's resources empty, which makes a stop that the train only
    // visits.
    const auto stop = [](const char* place, int good, ScheduleRow::Transfer transfer) {
        TutorialStop row;
        row.targetPosition = place;
        if (good > 0)
            row.resources[good] = transfer;
        return row;
    };
    // Stops that move no goods leave nothing to show: the alert goes because a schedule exists,
    // and both load circles stay hidden.
    first->tutorialProperties()->setSchedule(
        {stop(TutorialProperties::MAPOBJECT_CITY, 0, {}), stop(TutorialProperties::MAPOBJECT_WOOD, 0, {})});
    auto container = row.as<TutorialTrainListContainer>();
    container->updateData();
    EXPECT_FALSE(row->require("mImgLoad01")->visible());
    EXPECT_FALSE(row->require("mImgLoad02")->visible());

    // The same good is loaded at one stop and unloaded at the next. It is listed once for each
    // stop, not merged, so that both circles have something to show.
    first->tutorialProperties()->setSchedule(
        {stop(TutorialProperties::MAPOBJECT_COAL, ResourceIDs::COAL, {.load = 2}),
         stop(TutorialProperties::MAPOBJECT_CITY, ResourceIDs::COAL, {.unload = 2})});
    EXPECT_EQ(TutorialTrainListContainer::scheduleGoods(*first),
              (std::vector<int>{ResourceIDs::COAL, ResourceIDs::COAL}));
    container->updateData();
    // The amounts are compared with the train's own load, so the test holds no fixed capacity; the
    // second is negative because the city's stop unloads.
    const int load = first->currentScheduleLoad();
    EXPECT_EQ(row->require("mImgLoad01.mAmount")->text(), std::to_string(load));
    EXPECT_EQ(row->require("mImgLoad02.mAmount")->text(), std::to_string(-load));
}

TEST_F(TutorialVehiclesRun, TheDepotOffersGrainFromItsStepAndNamesEachRowByItsGood) {
    // The boundary is checked from both sides: the rule itself at the last step without grain,
    // then the opened screen at a step that has it, with wood still in the first row.
    EXPECT_EQ(TutorialVehiclesTabWaggons::depotGoods(TutorialStepIds::LAST_WITHOUT_GRAIN),
              (std::vector<int>{ResourceIDs::WOOD}));
    skipTo(tutorialStep("STOP_FARM"));
    openVehicles(TutorialVehicles::STATE_WAGGONS);
    const Ref<FXListBox> rows = list("mLbWaggons");
    ASSERT_EQ(rows->getNumRows(), 2);
    EXPECT_EQ(rows->getRows()[0]->require("mTextWaggonName")->text(), "Wood");
    EXPECT_EQ(rows->getRows()[1]->require("mTextWaggonName")->text(), "Grain");
}

TEST_F(TutorialVehiclesRun, TheStepThatTheDepotResolvesGrantsAndChargesTheOrderThatItShowed) {
    // The step's reward carries both halves of the purchase: the waggons as a gain and their price
    // as a negative sum of money. Both must follow from DEFAULT_COUNTER, or the row would show an
    // order other than the one that is granted.
    const Value reward = machine()->steps().at(TutorialStepIds::DEPOT)->reward();
    const int counter = TutorialVehiclesTabWaggons::DEFAULT_COUNTER;
    EXPECT_EQ(reward["waggon"][ResourceIDs::WOOD].toInt(), counter);
    EXPECT_EQ(reward["money"].toInt(), -TutorialVehiclesTabWaggons::orderCost(counter));

    skipTo(TutorialStepIds::DEPOT);
    openVehicles(TutorialVehicles::STATE_WAGGONS);
    const Ref<FXElement> row = list("mLbWaggons")->getRows()[0];
    EXPECT_EQ(row->require("mTextCosts")->text(), "$10,000");
    // A price the player can pay is not shown in the warning red.
    EXPECT_EQ(row->require("mTextCosts")->color(), palette::INK);
    // Read after the skipping, since the steps passed on the way may change the money.
    const int money = account()->money();
    // One press moves the tutorial on, and the account then differs by exactly one order: 10,000
    // less money and the counter's waggons in stock.
    click(shown<FXScreen>("TutorialVehiclesTabWaggons"), row->require("mBtOK"));
    EXPECT_EQ(step(), tutorialStep("WAGGONS_BOUGHT"));
    EXPECT_EQ(account()->money(), money - 10000);
    EXPECT_EQ(account()->waggons()[ResourceIDs::WOOD], counter);
    EXPECT_EQ(row->require("mAmount")->text(), "2");
    EXPECT_FALSE(row->require("mBtOK")->enabled());

    // Less money than the order: the buy button is off.
    account()->updateProfile(Value::record({{"money", 5000 - account()->money()}}));
    // The screen is opened anew with 5,000 in hand, half of the 10,000 that the order costs.
    tutorial()->gameOverlay()->killActiveScreen();
    openVehicles(TutorialVehicles::STATE_WAGGONS);
    EXPECT_FALSE(list("mLbWaggons")->getRows()[0]->require("mBtOK")->enabled());
}

TEST_F(TutorialVehiclesRun, TheBackKeyKeepsTheScreenWhileItsCloseIsLockedAndElseCountsAsTheClose) {
    skipTo(tutorialStep("CLOSE_TRAINS"));
    openVehicles();
    const Ref<FXElement> close = shown<TutorialVehicles>("TutorialVehicles")->require("mBtClose");
    // The back key goes by the close button's state: while that is off, neither the screen nor the
    // step may change.
    close->setEnable(false);
    play("back\nwait 300\n");
    EXPECT_TRUE(shown<TutorialVehicles>("TutorialVehicles"));
    EXPECT_EQ(step(), tutorialStep("CLOSE_TRAINS"));
    close->setEnable(true);
    // With the button on again the key does both parts of a close: it removes the screen and moves
    // the step from CLOSE_TRAINS to TRAIN_WAITS.
    play("back\nwait 300\n");
    EXPECT_FALSE(shown<TutorialVehicles>("TutorialVehicles"));
    EXPECT_EQ(step(), tutorialStep("TRAIN_WAITS"));
}

TEST_F(TutorialVehiclesRun, ATrackIsChargedOnceWhateverTheTapsAndEvenBelowZero) {
    const Ref<TutorialTrackList> forSale = trackForSale();
    ASSERT_TRUE(forSale);
    // The profile takes a change: with 10,000 in hand this would add -7,000 and leave 3,000, less
    // than the track's 5,000.
    account()->updateProfile(Value::record({{"money", 3000 - account()->money()}}));
    tutorial()->gameOverlay()->addScreen(make<TutorialBuyTrack>(forSale));
    // The one track the depot still allows is told in words, as the game's purchase tells it.
    play("until TutorialBuyTrack\nwait 100\nexpect mBtBuyRoute text 5,000\n"
         "expect mTextHint text ^You can lay one more track\\.$\n");
    const auto dialog = shown<TutorialBuyTrack>("TutorialBuyTrack");
    click(dialog, dialog->require("mBtBuyRoute"));
    // The second press reaches the handler although the first has sold the track. One charge gives
    // 3,000 - 5,000 = -2,000; a second would give -7,000.
    click(dialog, dialog->require("mBtBuyRoute"));
    EXPECT_EQ(account()->money(), -2000);
    EXPECT_TRUE(forSale->isBuilding());
    EXPECT_FALSE(dialog->require("mBtBuyRoute")->enabled());
    // Beside the map the dialog stays; upright it would hide the construction, and closes.
    play("wait 500\n");
    EXPECT_TRUE(shown<TutorialBuyTrack>("TutorialBuyTrack"));
    // It no longer offers the track that it has sold.
    play("expect mTextHint text ^You cannot lay any more tracks\\.$\n");
}

TEST_F(TutorialVehiclesRunInPortrait, AnUprightTrackPurchaseMakesWayForTheMapOnceBought) {
    const Ref<TutorialTrackList> forSale = trackForSale();
    ASSERT_TRUE(forSale);
    const int money = account()->money();
    tutorial()->gameOverlay()->addScreen(make<TutorialBuyTrack>(forSale));
    play("until TutorialBuyTrack\nwait 100\n");
    const auto dialog = shown<TutorialBuyTrack>("TutorialBuyTrack");
    click(dialog, dialog->require("mBtBuyRoute"));
    // The dialog closes in the frames that follow the purchase, so these must pass before its
    // absence is checked.
    play("wait 500\n");
    EXPECT_FALSE(shown<TutorialBuyTrack>("TutorialBuyTrack"));
    EXPECT_TRUE(forSale->isBuilding());
    EXPECT_EQ(account()->money(), money - TutorialBuyTrack::PRICE);
}

// One case of the offer: what the train can pull, the free waggons at hand, the player's money and
// the number that may be bought.
struct Offer {
    int pull;
    int free;
    int money;
    int affordable;
};

TEST(TutorialBuyWaggonRules, OffersWhatTheMoneyPaysUpToWhatTheTrainPulls) {
    // The answer is the smaller of the missing waggons, `pull` less `free`, and the whole waggons
    // that the money pays at 5,000 each. With pull 3, free 1 and 5,000 two are missing but one is
    // paid for, so 1; with pull 2, free 1 and 50,000 the money would pay ten but one is missing,
    // so 1.
    const Offer offers[] = {
        {.pull = 2, .free = 0, .money = 29000, .affordable = 2},
        // Exactly the price of the missing ones: not more than, so the money decides, which gives the same.
        {.pull = 2, .free = 0, .money = 10000, .affordable = 2},
        {.pull = 2, .free = 0, .money = 4000, .affordable = 0},
        {.pull = 3, .free = 1, .money = 5000, .affordable = 1},
        {.pull = 2, .free = 1, .money = 50000, .affordable = 1},
    };
    for (const Offer& offer : offers)
        EXPECT_EQ(TutorialBuyWaggon::affordableAmount(offer.pull, offer.free, 5000, offer.money), offer.affordable)
            << offer.money;
    // Money equal to the whole price is enough: 2 x 5,000 is 10,000.
    EXPECT_TRUE(TutorialBuyWaggon::canPay(2, 5000, 10000));
    EXPECT_FALSE(TutorialBuyWaggon::canPay(1, 5000, 4000));
}

TEST_F(TutorialVehiclesRun, TheWaggonOfferConfirmsOnceWhatItShowsAndAShortPurseOrTheCloseBuysNothing) {
    // Starts at -1, which no order gives, so that a confirmation can be told from none.
    int bought = -1;
    int cancelled = 0;
    // The callbacks write to this test's locals, so they may run only while the test does.
    const auto open = [&](int wanted, int free) {
        tutorial()->gameOverlay()->addChild(make<TutorialBuyWaggon>(
            ResourceIDs::WOOD, wanted, free, 2, Callback<int>::unowned([&](int amount) { bought = amount; }),
            Callback<>::unowned([&] { ++cancelled; })));
        play("until TutorialBuyWaggon\nwait 100\n");
        return shown<TutorialBuyWaggon>("TutorialBuyWaggon");
    };
    Ref<TutorialBuyWaggon> dialog = open(1, 0);
    EXPECT_EQ(dialog->amount(), 1);
    // The offer takes the table's price of a waggon.
    EXPECT_EQ(dialog->require("mTextPrice")->text(), "$1,000");
    EXPECT_EQ(dialog->require("mTextHeadline")->text(), "IDS_WARNING_WAGGONS");
    click(dialog, dialog->require("mBtConfirm"));
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(dialog->isClosing());

    // 500 in hand is less than the $1,000 of a single waggon, so the next offer cannot be
    // confirmed.
    account()->updateProfile(Value::record({{"money", 500 - account()->money()}}));
    dialog = open(2, 1);
    // Free waggons at hand change the question.
    EXPECT_EQ(dialog->require("mTextHeadline")->text(), "IDS_QUESTION_WAGGONS");
    EXPECT_EQ(dialog->require("mBtConfirm")->state(), "disabled");
    // The press goes past the disabled state, and the handler must still neither confirm nor
    // close.
    click(dialog, dialog->require("mBtConfirm"));
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(dialog->isClosing());
    click(dialog, dialog->require("mBtCancel"));
    EXPECT_EQ(cancelled, 1);
    // Neither the purchase nor the refusal has moved the tutorial on.
    EXPECT_EQ(step(), tutorialStep("INPUT_UNLOCKED"));
}

} // namespace

TEST_F(TutorialVehiclesRunInPortrait, TheArrowWaitsUnseenWhileAScreenHidesTheTabBarItPointsInto) {
    skipTo(TutorialStepIds::FIRST_FREE_MAP);
    play("wait 500\n");
    const Ref<GameOverlayTutorial> hud = tutorial()->gameOverlay();
    const Ref<FXElement> arrow = hud->highlightArrow();
    ASSERT_TRUE(arrow && arrow->visible());
    // Kept to show that the arrow comes back to the same place and is not merely visible again.
    const double left = arrow->getAbsoluteX();
    hud->showTabBar(false);
    play("wait 100\n");
    EXPECT_FALSE(arrow->visible()) << "it would point at nothing";
    hud->showTabBar(true);
    play("wait 100\n");
    EXPECT_TRUE(arrow->visible());
    EXPECT_DOUBLE_EQ(arrow->getAbsoluteX(), left);
}
