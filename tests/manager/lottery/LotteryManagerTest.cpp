/*
 * Plays lottery tickets in a running game against a simulated world and checks the manager's
 * phase, its ticket counts, the purchases reported to analytics and the jackpot notices. A play
 * draws a ticket and a redeem cashes it in; since the manager holds back actions while a request
 * is out, the tests settle or wait between steps, or leave that out on purpose to see an action
 * ignored. The fixture's listener records the play and redeem events in the order of their
 * arrival.
 */
#include "manager/lottery/LotteryManager.h"
#include "base/Log.h"
#include "drive/ElementQuery.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/profile/ProfileManager.h"
#include "platform/io/LocalStore.h"
#include "support/game/PurchaseRecorder.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXUI.h"

namespace {

using Fault = localworld::Steering::Fault;

class LotteryManagerTest : public RunningGameTest {
protected:
    void SetUp() override {
        for (const char* event : {CoreEvents::PLAY_LOTTO, CoreEvents::REDEEM_LOTTO})
            listener->registerEventListener(core(), event,
                                            Listener(listener.get(), [this](Event& e) { events.push_back(e.type()); }));
    }
    // The callbacks write into the fixture's event list, so their owner is disposed of before that
    // list is destroyed.
    void TearDown() override { listener->dispose(); }

    static Ref<LotteryManager> lottery() { return core()->lotteryManager(); }
    void answer(const std::string& name, Value body) { driver.world().steering().answer(name, std::move(body)); }
    // Looks only at the direct children of the UI root, where the notices are placed; a match adds
    // 1 to the count.
    static int jackpotNotices() {
        int count = 0;
        for (const Ref<FXElement>& child : FXUI::getInstance()->getChildren())
            count += child->hasName("LotteryJackpotOther");
        return count;
    }

    Ref<RootObject> listener = make<RootObject>();
    std::vector<std::string> events;
};

TEST_F(LotteryManagerTest, PlaysAndRedeemsOneTicketAtATime) {
    // The later counts build on this start: two free tickets and none drawn.
    ASSERT_EQ(lottery()->getLottoPhase(), LotteryManager::LOTTO_GET_PLAY);
    ASSERT_EQ(lottery()->getFreeLottoNum(), 2);
    lottery()->redeemLotto();
    EXPECT_EQ(callCount("Lottery.redeem"), 0) << "nothing has been played";

    // The request layer holds a call back for a second after the same one.
    driver.wait(1500);
    lottery()->updateInfo();
    lottery()->playFreeLotto();
    EXPECT_EQ(callCount("Lottery.play"), 0) << "a refresh is out";

    // Although playFreeLotto() is called twice around the refresh, only one play reaches the
    // server, as the call count further down confirms.
    lottery()->playFreeLotto();
    driver.settle();
    const std::string prize = lottery()->getLottoPrize();
    EXPECT_FALSE(prize.empty());
    EXPECT_FALSE(lottery()->getPrizeText().empty());
    EXPECT_EQ(lottery()->getLottoPhase(), LotteryManager::LOTTO_GET_PLAY);
    EXPECT_EQ(lottery()->waitingTickets(), 2) << "one free, one played";

    // The play follows while the redeem is still unanswered, so it is dropped and not made up for
    // later: the free tickets stay at 1 even after the wait.
    lottery()->redeemLotto();
    lottery()->playFreeLotto();
    driver.wait(1500);
    EXPECT_EQ(callCount("Lottery.play"), 1) << "a redeem was out";
    EXPECT_EQ(lottery()->getLottoPhase(), LotteryManager::LOTTO_GET_REDEEM);
    EXPECT_EQ(lottery()->getLottoPrize(), "") << "the refresh had no pending ticket";
    EXPECT_EQ(lottery()->getFreeLottoNum(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{CoreEvents::PLAY_LOTTO, CoreEvents::REDEEM_LOTTO}));
}

TEST_F(LotteryManagerTest, AFailedRedeemGivesTheTicketBackAndHoldsFurtherPlays) {
    lottery()->playFreeLotto();
    driver.settle();
    // The fault hits one call, here the redeem. The played ticket is counted as free again, which
    // brings the number from 1 back to 2, but the phase stays at LOTTO_SEND_REDEEM, and in that
    // phase a further play sends nothing.
    driver.world().steering().fault(Fault::EXCEPTION, 1);
    lottery()->redeemLotto();
    driver.settle();
    EXPECT_EQ(lottery()->getLottoPhase(), LotteryManager::LOTTO_SEND_REDEEM);
    EXPECT_EQ(lottery()->getFreeLottoNum(), 2);
    lottery()->playFreeLotto();
    EXPECT_EQ(callCount("Lottery.play"), 1);
    EXPECT_TRUE(std::ranges::find(events, CoreEvents::REDEEM_LOTTO) == events.end());
}

TEST_F(LotteryManagerTest, AGoldTicketIsReportedOnlyOnceTheServerHasSoldIt) {
    const auto recorder = make<PurchaseRecorder>();
    Analytics::initialize(recorder, {});
    // The first sale fails and the second succeeds. Only the 12 of the second may turn up in the
    // record; the 5 of the first must not.
    driver.world().steering().fault(Fault::EXCEPTION, 1);
    lottery()->playPaidLotto(5);
    driver.settle();
    Log::takeErrors();
    EXPECT_TRUE(recorder->purchases.empty()) << "the server sold no ticket";
    driver.wait(1500);
    lottery()->playThreeLotto(12);
    driver.settle();
    EXPECT_EQ(recorder->purchases, std::vector<std::string>{"GOLD_LOTTERY_TICKET_THREE 12"});
}

TEST_F(LotteryManagerTest, AnOwnJackpotIsAnnouncedWithTheLastAmountBeforeItStartedAgain) {
    answer("Lottery.play", "JACKPOT");
    lottery()->playFreeLotto();
    driver.settle();
    // The server's draw is not the jackpot, but it holds a ticket that can be redeemed.
    core()->serverCall("Lottery", "play");
    driver.settle();
    // The fall from 3000 to 2500 is the sign that the jackpot has started again after a win. The
    // getter follows the new amount, while the win window has to show the 3000 that stood before
    // the fall.
    lottery()->setJackpot(3000);
    lottery()->setJackpot(2500);
    EXPECT_EQ(lottery()->jackpot(), 2500);
    lottery()->redeemLotto();
    // The window opens only after the redeem has been answered, so the text is waited for before
    // it is read.
    player.waitFor("LotteryJackpotWin.mTextNumber");
    EXPECT_EQ(drive::shownText(*drive::findShown("LotteryJackpotWin.mTextNumber")), "3,000");
}

TEST_F(LotteryManagerTest, AnnouncesAnotherPlayersWinOnceAndOnlyOnTheOpenTicket) {
    const std::string rival = "00000000-0000-0000-0000-00000000beef";
    // Builds a report as the manager receives it, with the age of the win in seconds as text.
    const auto news = [&](const std::string& winner, int secondsAgo) {
        lottery()->updateJackpot({winner, std::to_string(secondsAgo), "4000"});
    };
    news(rival, 30);
    EXPECT_EQ(jackpotNotices(), 0) << "no ticket is open";

    const auto ticket = make<RootObject>();
    lottery()->setTicketScreen(ticket);
    news(core()->profileManager()->getUserID(), 30);
    EXPECT_EQ(jackpotNotices(), 0) << "the player's own win";
    // Reports carry an age and no identity, so wins are told apart by time. Ages of 30 and 25
    // seconds lie 5 seconds apart and count as one win; an age of 60 lies at least 30 seconds from
    // both and counts as another.
    news(rival, 30);
    news(rival, 25);
    EXPECT_EQ(jackpotNotices(), 1) << "the same win, reported twice";
    news(rival, 60);
    EXPECT_EQ(jackpotNotices(), 2) << "a win half a minute earlier";

    // The manager is not told that the screen has gone. Disposing of it must be enough to stop
    // further notices, so the count stays at 2.
    ticket->dispose();
    news(rival, 600);
    EXPECT_EQ(jackpotNotices(), 2);
    driver.settle();
    EXPECT_EQ(jackpotNotices(), 0) << "the world has no card of that player, so nothing is shown";
}

TEST_F(LotteryManagerTest, LotteryLevelsBeginAtThePrestigeOfTheirFirstPlayerLevel) {
    // The first level has to start at 0, so that a player without prestige has a lottery level
    // too.
    EXPECT_EQ(LotteryManager::getLottoPrestige(1), 0);
    EXPECT_EQ(LotteryManager::getLottoPrestige(2), 1000);
    EXPECT_EQ(LotteryManager::getLottoPrestige(5), 60000);
    EXPECT_EQ(LotteryManager::getLottoPrestige(6), 100000);
}

} // namespace
