/*
 * Plays the lottery's ticket, prize list and coin exchange against a steered local server.
 * LotteryScreensTest puts a screen straight into FXUI, while LotteryScratchTest walks in from the
 * station in both orientations. Tests prepare their case through the profile's resources and the
 * server's answers or faults, which have to be set before the screen or tap that depends on them.
 * They judge the outcome by what is shown and by how many Lottery calls went out.
 */
#include "drive/ElementQuery.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/lottery/LotteryManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingManager.h"
#include "platform/window/Stage.h"
#include "screens/base/AbstractTab.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/station/lottery/LotteryDetails.h"
#include "screens/station/lottery/RedeemCoins.h"
#include "screens/station/lottery/StationLotteryScreen.h"
#include "screens/vehicles/Vehicles.h"
#include "screens/vehicles/VehiclesTabTrains.h"
#include "screens/vehicles/VehiclesTabWaggons.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"

namespace {

using Fault = localworld::Steering::Fault;

class LotteryScreensTest : public RunningGameTest {
protected:
    // Makes the screen a direct child of FXUI, so no station has to be entered first, and returns
    // once the named element is on show. That element therefore has to be one that appears on T.
    template <class T> Ref<T> open(std::string_view shown) {
        const Ref<T> screen = make<T>();
        FXUI::getInstance()->addChild(screen);
        player.waitFor(shown);
        return screen;
    }
    // The result is dereferenced unchecked, so the element must be on show. Where it may be
    // absent, shown() is the one to ask.
    static std::string textOf(std::string_view query) { return drive::shownText(*drive::findShown(query)); }
    static bool shown(std::string_view query) { return static_cast<bool>(drive::findShown(query)); }
    static Ref<ProfileManager> profile() { return core()->profileManager(); }
};

TEST_F(LotteryScreensTest, ATapOnTheScratchLayerRedeemsTheTicketAndTheNextTapPlaysTheNext) {
    open<StationLotteryScreen>("mTextScratchNow");
    EXPECT_TRUE(shown("mImgLot03"));
    EXPECT_FALSE(shown("mImgLot04")) << "one free ticket waits behind the played one";
    tap("ImgLotteryTicketScratch");
    EXPECT_EQ(callCount("Lottery.redeem"), 1);
    player.waitFor("mTextContinue");
    // The first play comes from opening the screen. If the release counted as a tap of its own, it
    // would already ask for the next ticket and make this 2.
    EXPECT_EQ(callCount("Lottery.play"), 1) << "the release of that tap";
    EXPECT_FALSE(shown("ImgLotteryTicketScratch"));

    tap("mImgLot02");
    player.waitFor("mTextScratchNow");
    EXPECT_EQ(callCount("Lottery.play"), 2);
    // The ticket that was waiting is now the played one, so its picture is gone as well.
    EXPECT_FALSE(shown("mImgLot03"));
}

TEST_F(LotteryScreensTest, TheThirdCoinOffersTheExchange) {
    // With none of this coin held and the draw fixed to it, the ticket brings the coin that
    // completes the three.
    profile()->setResource(ResourceTypes::TOKEN_3, 0);
    driver.world().steering().answer("Lottery.play", "TOKEN_3");
    open<StationLotteryScreen>("mTextScratchNow");
    // What the server pays out is its own draw.
    core()->serverCall("Lottery", "play");
    // The answer to the extra play has to arrive before the ticket is scratched.
    driver.settle();
    tap("ImgLotteryTicketScratch");
    EXPECT_NE(popupText().find("all three lottery coins"), std::string::npos);
    tap("Popup.mBtConfirm");
    player.waitFor("RedeemCoins.mBtConvert01");
}

TEST_F(LotteryScreensTest, WithoutTicketsOrGoldTheTicketSaysSoAndOffersTheShop) {
    driver.world().steering().answer("Lottery.getScreen", Value::record({{"freeUsages", 0}}));
    driver.wait(1500);
    // The steered answer counts from the next request on, so the manager is told to update and the
    // reply is awaited before the screen is built.
    core()->lotteryManager()->updateInfo();
    driver.settle();
    profile()->setResource(ResourceTypes::PAYMENT, 0);
    open<StationLotteryScreen>("mBtBuyThree");
    EXPECT_FALSE(shown("ImgLotteryTicketScratch"));
    EXPECT_FALSE(shown("mTextWin"));
    tap("mBtBuyThree");
    EXPECT_NE(popupText().find("enough gold"), std::string::npos);
    // Missing gold is noticed before the purchase is put to the player, so the popup comes in
    // place of the MTXDialog.
    EXPECT_FALSE(shown("MTXDialog"));
    EXPECT_TRUE(shown("Popup.mBtCancel")) << "the shop is offered, and can be declined";
    tap("Popup.mBtCancel");
    driver.wait(500);
    EXPECT_TRUE(shown("mBtBuyThree")) << "the lottery stays open";
}

TEST_F(LotteryScreensTest, BesideTheStationListTheCardEndsWhereItsLastControlEnds) {
    const Ref<StationLotteryScreen> card = make<StationLotteryScreen>(true);
    FXUI::getInstance()->addChild(card);
    player.waitFor("mTextScratchNow");
    ASSERT_FALSE(shown("mBtBuyOne")) << "a free ticket hides the buy buttons";
    // The strip between the bottom of mBtWinnings and the bottom of the card. With a button 60
    // high, it has to stay under 60.
    const double band =
        card->getAbsoluteBounds().bottom() - drive::findShown("mBtWinnings")->getAbsoluteBounds().bottom();
    EXPECT_LT(band, drive::findShown("mBtWinnings")->getAbsoluteBounds().height)
        << "no empty bar is left where the buy buttons were";
}

TEST_F(LotteryScreensTest, ThePrizeListShowsLevelCoinsAndVouchers) {
    open<LotteryDetails>("mLbPrizes");
    EXPECT_EQ(textOf("mTextLevel"), "4");
    EXPECT_EQ(textOf("mTextHintGrowth"), "36,000 more prestige for the next level");
    EXPECT_TRUE(shown("mMarkerCoin02"));
    EXPECT_TRUE(drive::findShown("mBtRedeemCoins")->enabled());

    player.waitFor("tUIContainerPrize#1");
    // The checks on the upgrade voucher sit inside a branch, so without this flag a list that
    // lacks the row would pass.
    bool sawUpgrades = false;
    // Rows count from 1, and the first number that is not on show ends the loop.
    for (int row = 1; drive::findShown("tUIContainerPrize#" + std::to_string(row)); ++row) {
        const std::string name = "tUIContainerPrize#" + std::to_string(row);
        const std::string prize = textOf(name + ".mTextPrize");
        if (prize == "Track voucher") {
            // The player is at level 4, as checked above, one short of what this prize needs.
            EXPECT_EQ(textOf(name + ".mTextWarning"), "From level 5");
            EXPECT_FALSE(shown(name + ".mBtCenter")) << "none held";
        } else if (prize == "Engine upgrade voucher") {
            sawUpgrades = true;
            EXPECT_EQ(textOf(name + ".mIndicator"), "2");
            EXPECT_TRUE(shown(name + ".mBtCenter"));
            EXPECT_FALSE(shown(name + ".mTextWarning"));
        }
    }
    EXPECT_TRUE(sawUpgrades);
}

TEST_F(LotteryScreensTest, AFleetVoucherOpensTheFleetOnThePageWhereItIsSpent) {
    // A row has its mBtCenter when a voucher is held, so one of each kind is needed for the taps
    // below.
    profile()->setResource(ResourceTypes::COUPON_TRAIN, 1);
    profile()->setResource(ResourceTypes::COUPON_WAGGON, 1);
    const auto pageAfterTapping = [&](std::string_view voucher) -> Ref<AbstractTab> {
        open<LotteryDetails>("tUIContainerPrize#1");
        for (int row = 1; drive::findShown("tUIContainerPrize#" + std::to_string(row)); ++row) {
            const std::string name = "tUIContainerPrize#" + std::to_string(row);
            if (textOf(name + ".mTextPrize") != voucher)
                continue;
            tap(name + ".mBtCenter");
            player.waitFor("mBtWaggons");
            // If another kind of screen is active, the null tab fails the caller's check.
            const Ref<Vehicles> fleet = core()->gameOverlay()->activeScreen().as<Vehicles>();
            return fleet ? fleet->getCurrentTab() : nullptr;
        }
        // ASSERT macros need a function that returns void, so the failure is added here and null
        // is returned.
        ADD_FAILURE() << voucher << " is not listed";
        return nullptr;
    };
    EXPECT_TRUE(pageAfterTapping("Engine voucher").as<VehiclesTabTrains>());
    EXPECT_TRUE(pageAfterTapping("Free wagon").as<VehiclesTabWaggons>());
}

TEST_F(LotteryScreensTest, TheCoinExchangeSendsOneRequestAtATime) {
    const Ref<RedeemCoins> exchange = open<RedeemCoins>("mBtConvert01");
    // Half of 65 is 32.5, and the label shows it rounded down.
    EXPECT_EQ(textOf("mTextReward03"), "32 research points") << "half the laboratory's limit of 65";

    // Money at its maximum leaves no room for the reward, so the tap ends in a popup and no
    // request goes out.
    profile()->setResource(ResourceTypes::MONEY, core()->effectManager()->getEffect(EffectTypes::MAX_MONEY));
    tap("mBtConvert01");
    EXPECT_NE(popupText().find("no room"), std::string::npos);
    tap("Popup.mBtConfirm");
    EXPECT_EQ(callCount("Lottery.exchangeCoins"), 0);
    // Both stores are emptied so that the exchanges below are not refused for lack of room.
    profile()->setResource(ResourceTypes::MONEY, 0);
    profile()->setResource(ResourceTypes::RESEARCH, 0);

    driver.world().steering().fault(Fault::EXCEPTION, 1);
    tap("mBtConvert03");
    EXPECT_EQ(callCount("Lottery.exchangeCoins"), 1);
    EXPECT_TRUE(drive::findShown("mBtConvert03")->enabled()) << "a failed exchange may be tried again";

    // Money is asked for with the parameter 0, which the request layer does not hold back.
    const Ref<FXButton> money = exchange->require<FXButton>("mBtConvert01");
    // The handler is called directly, so no frame runs between the two clicks. The count goes from
    // 1 to 2 and not to 3: the second click sends nothing.
    exchange->onButtonClick(*money);
    exchange->onButtonClick(*money);
    EXPECT_EQ(callCount("Lottery.exchangeCoins"), 2);
    EXPECT_FALSE(shown("RedeemCoins"));
    EXPECT_EQ(profile()->getResource(ResourceTypes::TOKEN_2), 0);
}

} // namespace

namespace {

/// The station's own ticket, as a player reaches it. The parameter is "portrait".
class LotteryScratchTest : public RunningGameTest, public testing::WithParamInterface<bool> {
protected:
    LotteryScratchTest() : RunningGameTest(drive::Start::VETERAN, GetParam()) {}
};

} // namespace

TEST_P(LotteryScratchTest, AFingerScratchesTheTicketOpenAsFarAsAMouseDoes) {
    play("option 86 0\n tap mBtTrainStation\n until mLbStationGrounds\n portrait tap mBtLottery\n"
         " until ImgLotteryTicketScratch\n wait 500");
    const Rect foil = drive::findShown("ImgLotteryTicketScratch")->getAbsoluteBounds();
    const Ref<Stage> stage = Stage::getInstance();
    // A finger reports many small moves a frame. It rubs to and fro over the middle: the first stroke of a few pixels
    // leaves most of the foil, and a few more strokes take it away before the finger lets go.
    Point finger = foil.center() - Point{30, 10};
    stage->pressPointer(finger);
    driver.runFrame();
    int moved = 0;
    // At most 60 frames of 4 moves, or 480 pixels of rubbing. The loop ends as soon as the ticket
    // is redeemed, with the finger still down.
    for (int frame = 0; frame < 60 && callCount("Lottery.redeem") == 0; ++frame) {
        for (int move = 0; move < 4; ++move, ++moved) {
            // The direction turns every 30 moves: 0 to 29 go right and 30 to 59 go back. A stroke
            // is thus 60 pixels wide, from 30 left of the centre to 30 right of it, and drifts by
            // 6 pixels in y.
            finger = finger + Point{(moved / 30) % 2 == 0 ? 2.0 : -2.0, 0.2};
            stage->movePointer(finger);
        }
        driver.runFrame();
        // This is the third frame: 3 times 4 moves of 2 pixels make 24.
        if (frame == 2) {
            EXPECT_EQ(callCount("Lottery.redeem"), 0) << "after 24 pixels";
        }
    }
    EXPECT_EQ(callCount("Lottery.redeem"), 1) << "scratched before the finger lets go";
    // Moves come in fours, so 28 of them, or 56 pixels, is the least that passes.
    EXPECT_GT(moved * 2, 50) << "pixels rubbed";
    stage->releasePointer(finger);
    driver.runFrame();
}

TEST_P(LotteryScratchTest, UprightTheTicketAndItsButtonStandInTheMiddleOfTheRoomUnderTheJackpot) {
    // The skip returns from the test, so what follows runs in portrait alone.
    if (!GetParam())
        GTEST_SKIP() << "beside the list the card ends under its button";
    play(
        "option 86 0\n tap mBtTrainStation\n until mLbStationGrounds\n tap mBtLottery\n until ImgLotteryTicketScratch");
    const Rect body = drive::findShown("mGroupBody")->getAbsoluteBounds();
    const Rect jackpot = drive::findShown("mJackpot")->getAbsoluteBounds();
    const Rect ticket = drive::findShown("mGroupTicket")->getAbsoluteBounds();
    const Rect prizes = drive::findShown("mBtWinnings")->getAbsoluteBounds();
    // The ticket and the button under it are measured as one block: the room above the ticket
    // against the room below the button. With 100 above, 101 below passes and 103 does not.
    const double above = ticket.y - jackpot.bottom();
    const double below = body.bottom() - prizes.bottom();
    EXPECT_NEAR(above, below, 2);
    // Two equal gaps could both be large, so the lower one is limited as well: under a button 50
    // high it has to stay below 100.
    EXPECT_LT(below, 2 * prizes.height) << "no empty foot under the button";
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, LotteryScratchTest, testing::Bool());
